// `zwp model` and `zwp new` from the outside: output format, exit codes, and the
// examples as `zwp new` makes them.
#include "base/files.h"
#include "lang/language.h"
#include "model/project_file.h"

#include "support/run_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

using namespace zwp;
using Json = nlohmann::ordered_json;

namespace
{

// Runs a shell command; standard error is dropped unless `withErrors`.
test::CommandRun run(const std::string &command, bool withErrors = false)
{
    // The redirection is appended to the command text, so the shell applies it to the last command
    // in it. With `withErrors` the error text lands in the same output string as the normal text.
    return test::runCommand(command + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

const std::string kZwp = std::string(ZWP_STAGE_DIR) + "/zwp";
const std::string kExamples = std::string(ZWP_SOURCE_DIR) + "/examples/";

// Gives each test a directory of its own and points ZWP_REGISTRY_DIR into it. The tool runs as a
// child process and inherits the variable, so it starts with an empty settings store and the
// user's own settings cannot change a result.
struct ToolTest : testing::Test {
    std::filesystem::path dir;
    void SetUp() override
    {
        // Process id and test name together keep tests apart that run at the same time in several
        // processes.
        dir = std::filesystem::temp_directory_path() / ("zwp-tool-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so remains of an aborted run under the same name are
        // removed first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "registry");
        ::setenv("ZWP_REGISTRY_DIR", (dir / "registry").c_str(), 1);
    }
    // GoogleTest calls this also after a failed ASSERT in the test body, so the files go away in
    // either case.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// Loads a project with the library itself, to compare the tool's output with or to look into a
// file the tool wrote. The design is set up by NewDesign before LoadProject fills it. A failed
// load is reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
Design loadInProcess(const std::string &path)
{
    setLanguageIndex(1);
    Design d;
    PanelEnv env;
    NewDesign(d, env);
    EXPECT_TRUE(LoadProject(d, path, env));
    return d;
}

// Returns the keys in the order they stand in the text, since ordered_json keeps insertion order.
// The comparisons below therefore fail on a moved key as well as on a missing or additional one.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

TEST_F(ToolTest, ModelJsonHasTheArchitecturesKeysAndTypes)
{
    const std::string path = kExamples + "insulated-10.5x16.ZWP";
    const test::CommandRun r = run(kZwp + " model " + path + " --json");
    ASSERT_EQ(r.status, 0);
    const Json j = Json::parse(r.output);
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"derived", "purlins", "frames", "studs", "bracing", "cladding",
                                                   "openings", "fieldMarks", "frameSizes"}));
    // A new field in the derived block has to be entered here at the place where the tool writes
    // it.
    const std::vector<std::string> derivedKeys{
        "eavesHeight",     "buildingWidth",    "buildingLength",   "ridgeHeightCm",       "wideSpan",
        "endFieldOffset",  "frontEndDepth",    "backEndDepth",     "frontOpen",           "backOpen",
        "frontRecessed",   "backRecessed",     "endBayClad",       "insulated",           "frameDepth",
        "frameClassA",     "frameClassB",      "ridgeJointLength", "eavesOverhang",       "ridgeJointDrop",
        "purlinClass",     "quarterSpanLevel", "innerRidgeLevel",  "quarterSpanDistance", "apexStrutHeight",
        "apexStrutOffset", "apexStrutSpan",    "trimmerDepth",     "columnHeadDrop",      "eavesBeamBottom",
        "postTopLevel",    "spanLessEdges",    "eavesDetailA",     "eavesDetailB",        "rafterLengthCm"};
    EXPECT_EQ(keysOf(j["derived"]), derivedKeys);

    const Design d = loadInProcess(path);
    const BuildingModel &m = d.model;
    const Json &dv = j["derived"];
    // The parser tells integers from floats by their spelling: 12 is an integer, 12.0 a float. A
    // double that happens to be whole must therefore be written with its decimal point to pass the
    // float checks below.
    EXPECT_TRUE(dv["frameDepth"].is_number_integer());
    EXPECT_TRUE(dv["endFieldOffset"].is_number_integer());
    EXPECT_TRUE(dv["wideSpan"].is_boolean());
    EXPECT_TRUE(dv["ridgeHeightCm"].is_number_float());
    EXPECT_TRUE(dv["eavesOverhang"].is_number_float());
    // Doubles read back to the very same bits.
    EXPECT_EQ(dv["ridgeHeightCm"].get<double>(), m.ridgeHeightCm);
    EXPECT_EQ(dv["eavesDetailA"].get<double>(), m.eavesDetailA);
    EXPECT_EQ(dv["ridgeJointDrop"].get<double>(), m.ridgeJointDrop);
    EXPECT_EQ(dv["quarterSpanLevel"].get<int>(), m.quarterSpanLevel);
    EXPECT_EQ(j["purlins"].get<std::vector<double>>(), m.purlins);

    // The sizes are checked with ASSERT before an element is taken, because operator[] on a const
    // Json array does not check its index. The same holds for the lists further down.
    ASSERT_EQ(j["frames"].size(), m.frames.size());
    const Json &f5 = j["frames"][5];
    EXPECT_EQ(keysOf(f5),
              (std::vector<std::string>{"columnLength", "lowerColumnLength", "columnType", "columnInterrupted",
                                        "headerLevel", "beamSize", "runStart", "runEnd", "lastSide", "inOpenBay",
                                        "wideFrame", "wideInnerFrame", "endFrame", "openBayBoundary", "openBayInner"}));
    EXPECT_EQ(f5["headerLevel"], Json::array({m.frames[5].headerLevel[0], m.frames[5].headerLevel[1]}));
    EXPECT_TRUE(f5["runStart"].is_boolean());
    // Unlike the flags around it, this one is a number for each of the two sides, so it must not
    // turn into true or false.
    EXPECT_TRUE(f5["columnInterrupted"][0].is_number_integer());

    ASSERT_EQ(j["studs"].size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(j["studs"][i].size(), m.studs[i].size());
    EXPECT_EQ(keysOf(j["studs"][0][0]), (std::vector<std::string>{"x", "bottom", "top", "half", "kind", "count",
                                                                  "profile", "allowance", "opening"}));
    ASSERT_FALSE(j["bracing"].empty());
    EXPECT_EQ(keysOf(j["bracing"][0]),
              (std::vector<std::string>{"startV", "startU", "length", "endAllowance", "angle", "profile", "kind",
                                        "fitted", "plateLength", "platePosition"}));
    EXPECT_EQ(j["bracing"][0]["length"].get<double>(), m.bracing[0].length);
    ASSERT_FALSE(j["cladding"].empty());
    EXPECT_EQ(keysOf(j["cladding"][0]),
              (std::vector<std::string>{"x1", "y1", "x2", "topStart", "topEnd", "wall", "placement", "layer",
                                        "cuttable", "offset", "label", "group"}));
    ASSERT_EQ(j["openings"].size(), 7u);
    EXPECT_EQ(keysOf(j["openings"][0]),
              (std::vector<std::string>{
                  "wall",         "door",          "window",   "gate",      "first",         "end",
                  "fields",       "gateAllowance", "width",    "height",    "parapet",       "lintel",
                  "left",         "right",         "maxWidth", "maxLintel", "headerProfile", "secondProfile",
                  "profileCount", "secondValue",   "xLeft",    "xRight",    "headerLength",  "headerAllowance",
                  "member1",      "member2"}));
    // The second opening is used to look at the nested member object, which has key names of its
    // own.
    EXPECT_EQ(keysOf(j["openings"][1]["member1"]), (std::vector<std::string>{"x", "lower", "upper", "type"}));
    EXPECT_EQ(j["openings"][0]["headerProfile"], "C150-2.0");
    EXPECT_TRUE(j["openings"][0]["gate"].get<bool>());

    EXPECT_EQ(j["fieldMarks"], Json(m.fieldMarks));
    const Json &fs = j["frameSizes"];
    EXPECT_EQ(keysOf(fs), (std::vector<std::string>{"columnProfile", "rafterProfile", "m", "g", "l", "frameTypeCode",
                                                    "columnBeamCode", "ridgeCode", "footCode"}));
    // The codes are strings and m is a plain number; these fixed values also catch a change in the
    // calculation that the comparison with the in-process model would let through, as both sides
    // would change together.
    EXPECT_EQ(fs["frameTypeCode"], "SF1052104018");
    EXPECT_EQ(fs["m"], 12);
    EXPECT_EQ(fs["footCode"], "OT 300/6");
}

TEST_F(ToolTest, ModelSummary)
{
    // Only fragments are looked for, so the layout around them may change. The 7 m long example
    // has 8 frames, and each check prints the whole output when it fails.
    const test::CommandRun r = run(kZwp + " model " + kExamples + "plain-5x7.ZWP");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("5.00 x 7.00 m"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frames: 8 of depth 200 mm"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("purlins: 5"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("S5006030"), std::string::npos) << r.output;
}

// Status 2 stands for a command line that cannot be understood, such as a missing file argument or
// an unknown roof word. Status 1 stands for a well-formed request that fails: an unreadable file
// or a value the design rules refuse.
TEST_F(ToolTest, ExitCodes)
{
    const std::string bad = (dir / "bad.ZWP").string(), cut = (dir / "cut.ZWP").string();
    ASSERT_TRUE(writeFileAtomic(bad, "not a design\r\n"));
    // This file has the proper first line but ends right after it, so it gets past the format
    // check that stops the other one.
    ASSERT_TRUE(writeFileAtomic(cut, "ZWP2\r\n\r\n"));
    EXPECT_EQ(run(kZwp + " model " + (dir / "missing.ZWP").string()).status, 1);
    EXPECT_EQ(run(kZwp + " model " + bad).status, 1);
    EXPECT_EQ(run(kZwp + " model " + cut + " --json").status, 1);
    EXPECT_EQ(run(kZwp + " model").status, 2);
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --roof flat").status, 2);
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --length 25").status, 1);
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --colour roof=742").status, 1); // no roof yet
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --roof tile --coating wall=2").status, 1);
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --opening 2,1,2,door").status, 1); // field 1
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --opening 2,3,4,gate").status, 1);
    EXPECT_EQ(run(kZwp + " new " + (dir / "x.ZWP").string() + " --width 10 --overhang none").status, 1);
    // All the refused calls above name the same file, so this one check shows that none of them
    // left anything behind.
    EXPECT_FALSE(fileExists((dir / "x.ZWP").string()));
    // The directory "no" does not exist and is not created for the caller.
    EXPECT_EQ(run(kZwp + " new " + (dir / "no" / "x.ZWP").string()).status, 1);
}

TEST_F(ToolTest, LoadErrorInTheChosenLanguage)
{
    const std::string cut = (dir / "cut.ZWP").string();
    ASSERT_TRUE(writeFileAtomic(cut, "ZWP2\r\nquote\r\n"));
    // No language is given and the settings store is empty, so this run shows the default
    // language. Standard error is merged in so that the message can be searched for in the output.
    const test::CommandRun hu = run(kZwp + " model " + cut, true);
    EXPECT_EQ(hu.status, 1);
    EXPECT_NE(hu.output.find("Hiba történt betöltéskor!"), std::string::npos) << hu.output;
    const test::CommandRun en = run(kZwp + " --lang 2 model " + cut, true);
    EXPECT_EQ(en.status, 1);
    EXPECT_NE(en.output.find("Error reported while opening!"), std::string::npos) << en.output;
}

TEST_F(ToolTest, NewRunsThePanelsRules)
{
    const std::string out = (dir / "n.ZWP").string();
    // 6.3 m becomes 6.5 m; 4.0 m eaves are clamped to 3.5 m for that width; the back
    // variant would leave 2 m closed and falls back to normal.
    ASSERT_EQ(run(kZwp + " new " + out + " --width 6.3 --eaves 4 --length 7 --front 3 --back 4").status, 1);
    // Without the back variant the same call succeeds, although the width is rounded and the eaves
    // are clamped. Those corrections are accepted quietly; a requested end variant that falls back
    // to normal is an error.
    ASSERT_EQ(run(kZwp + " new " + out + " --width 6.3 --eaves 4 --length 7 --front 3").status, 0);
    const Design d = loadInProcess(out);
    EXPECT_EQ(d.model.buildingWidth, 6.5);
    EXPECT_EQ(d.model.eavesHeight, 3.5);
    EXPECT_EQ(d.model.frontEndDepth, 4);
    EXPECT_EQ(d.model.frameDepth, 250);
}

TEST_F(ToolTest, NewAppliesStoredDefaults)
{
    // This store uses the directory that SetUp handed to the tool through the environment. It is
    // still open while the tool runs, so writeInt has to make the value visible to another process
    // at once.
    SettingsStore store((dir / "registry").string());
    ASSERT_TRUE(store.writeInt(Hive::CurrentUser, kProgramKey, "oldalfal", 1));
    const std::string out = (dir / "d.ZWP").string();
    ASSERT_EQ(run(kZwp + " new " + out + " --roof trapezoid").status, 0);
    EXPECT_EQ(loadInProcess(out).panel.oldalfal.itemIndex, 1);
}

TEST_F(ToolTest, ExamplesAreWhatZwpNewMakes)
{
    // The script builds the examples anew in the test directory, and the results are compared with
    // the stored files as a whole. A change to the file format or to a default therefore calls for
    // new examples made with the same script.
    const test::CommandRun r =
        run("bash " + std::string(ZWP_SOURCE_DIR) + "/examples/make-examples.sh " + kZwp + " " + dir.string());
    ASSERT_EQ(r.status, 0);
    for (const char *name : {"plain-5x7.ZWP", "insulated-10.5x16.ZWP", "whole-width-3x3.ZWP"})
        EXPECT_EQ(readFile((dir / name).string()), readFile(kExamples + name)) << name;
}
