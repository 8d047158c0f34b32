// zwp bom: the bills of materials of a design file as JSON, priced against a private
// copy of the price list unless asked to write missing codes back.
#include "base/files.h"
#include "bom/price_scramble.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

const std::string kExamples = std::string(ZWP_SOURCE_DIR) + "/examples/";

// Result of one run of the tool. The status stays apart from the streams because several tests
// expect output together with a failure.
struct Output {
    int status = -1;
    std::string out, err;
};

// Runs the tool with a settings store of its own, so that no stored choice of a list
// creeps in.
Output zwpBom(const TempDir &dir, const std::string &args)
{
    // Both streams go to files in the test's directory. Each run overwrites them, so a test may
    // run the tool several times, but must take what it needs from the returned Output.
    const std::string out = dir / "out.txt", err = dir / "err.txt";
    // The assignment in front of the command sets the variable for the tool alone and leaves the
    // test process untouched.
    const std::string command = "ZWP_REGISTRY_DIR='" + (dir / "registry") + "' '" + std::string(ZWP_TOOL) + "' bom " +
                                args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code. A tool ended by a signal has no exit code
    // and is reported as -1, which none of the tests expects.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out).value_or(""), readFile(err).value_or("")};
}

// Quotes a path for the shell command, so spaces are fine; the path must not contain a single
// quote itself.
std::string q(const std::string &path) { return "'" + path + "'"; }

// A copy of the forint list without the entries of the given codes.
void writeListWithout(const std::string &path, const std::vector<std::string> &codes)
{
    std::vector<std::string> lines = unscrambleLines(readFile(std::string(ZWP_STAGE_DIR) + "/prices.huf").value());
    // The unscrambled list starts with two lines of its own, copied as they are; after them come
    // entries of three lines with the code in the middle. The list must have at least these two
    // lines.
    std::vector<std::string> kept(lines.begin(), lines.begin() + 2);
    // The bound admits only complete entries, so the code at i + 1 and the line after it always
    // exist.
    for (size_t i = 2; i + 2 < lines.size(); i += 3)
        if (std::find(codes.begin(), codes.end(), lines[i + 1]) == codes.end())
            kept.insert(kept.end(), lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 3);
    ASSERT_TRUE(writeFileAtomic(path, scrambleLines(kept)));
}

} // namespace

TEST(BomCommand, JsonHoldsTheRunOfTheDesign)
{
    TempDir dir;
    Output r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --prices " +
                               q(std::string(ZWP_STAGE_DIR) + "/prices.huf"));
    // Stops here on a failed run, whose output need not be JSON and would make the parser throw.
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    for (const char *key : {"rows", "claddingRows", "gutterRows", "grid1", "grid2", "grid3", "totals", "breakdown",
                            "counts", "tallies", "missingPriceCodes"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_TRUE(j["missingPriceCodes"].empty()) << j["missingPriceCodes"].dump();

    // The same run in the engine gives the same structure rows.
    setLanguageIndex(1);
    // The design is set up by NewDesign before LoadProject reads the file into it, and the bill is
    // then run in this process as a reference for the tool's output.
    PanelEnv env;
    Design d;
    NewDesign(d, env);
    ASSERT_TRUE(LoadProject(d, kExamples + "plain-5x7.ZWP", env));
    BomRun run;
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> &rows = run.bom.structure.bomRows;
    // The loop indexes both lists by the same i, so a difference in length has to end the test
    // first.
    ASSERT_EQ(j["rows"].size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(j["rows"][i]["key"], rows[i].key) << i;
        EXPECT_EQ(j["rows"][i]["cells"].get<std::vector<std::string>>(),
                  std::vector<std::string>(rows[i].cell.begin(), rows[i].cell.end()))
            << i;
    }
    EXPECT_EQ(j["grid1"].size(), run.bom.structure.grid1.size());
    EXPECT_EQ(j["grid1"][0][0], "Kód");

    const nlohmann::json &t = j["totals"];
    EXPECT_DOUBLE_EQ(t["structureTotal"].get<double>(), run.bom.structure.structureTotal);
    EXPECT_EQ(t["structureTotalRounded"], run.bom.structureTotalRounded);
    // The grand total adds the rounded parts and does not round the sum: parts of 10.4 and 10.4
    // would give 20, not 21. This way it agrees with the totals shown.
    EXPECT_EQ(t["grandTotal"].get<int64_t>(), t["structureTotalRounded"].get<int64_t>() +
                                                  t["claddingTotalRounded"].get<int64_t>() +
                                                  t["gutterTotalRounded"].get<int64_t>());
    EXPECT_GT(t["claddingTotalRounded"].get<int64_t>(), 0);
    EXPECT_DOUBLE_EQ(j["breakdown"]["structureNetPrice"].get<double>(), run.bom.structureNetPrice);
    EXPECT_EQ(j["tallies"]["ld6t"], run.bom.structure.ld6tTally);
    EXPECT_EQ(j["tallies"]["m12"], 0);
    EXPECT_EQ(j["counts"]["doorCount"], 0);
}

TEST(BomCommand, AMissingCodeNeverRewritesTheListUnlessAsked)
{
    TempDir dir;
    const std::string list = dir / "prices.test";
    // Both codes are needed by the example design, so the run is bound to miss them.
    writeListWithout(list, {"C200-2.0", "LD3T"});
    // Kept to compare the whole file after the run, not only its entries.
    const std::string before = readFile(list).value();

    Output r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --prices " + q(list));
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    const auto missing = j["missingPriceCodes"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "C200-2.0"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "LD3T"), missing.end());
    EXPECT_NE(r.err.find("C200-2.0"), std::string::npos) << "the report of missing prices";
    EXPECT_EQ(readFile(list).value(), before);

    // The same run with the one option that allows the list to be changed.
    r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --write-missing --prices " + q(list));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = unscrambleLines(readFile(list).value());
    auto at = std::find(lines.begin(), lines.end(), "C200-2.0");
    // Both asserts guard the iterator steps below. The step back needs no guard, as the list's two
    // opening lines come before any code.
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    // A written entry has the usual three lines: an empty one, the code and the price 0.
    EXPECT_EQ(*(at + 1), "0");
    EXPECT_EQ(*(at - 1), "");

    // The list now knows the codes (at price 0): nothing is missing any more.
    r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --prices " + q(list));
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["missingPriceCodes"].empty()) << j["missingPriceCodes"].dump();
}

TEST(BomCommand, WithoutAnyPriceListItIsADataError)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "empty");
    // The program directory is empty, no list is named and the private settings store holds no
    // choice, so no source of prices is left.
    Output r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --program-dir " + q(dir / "empty"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("prices.*"), std::string::npos) << r.err;
    // Nothing goes to standard output on such a failure, so a caller never receives half a
    // document.
    EXPECT_EQ(r.out, "");
}

TEST(BomCommand, ADesignThatCannotBeReadIsADataError)
{
    TempDir dir;
    ASSERT_TRUE(writeFileAtomic(dir / "bad.ZWP", "not a design\r\n"));
    Output r = zwpBom(dir, q(dir / "bad.ZWP") + " --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // A call without a design file is a usage error with status 2, distinct from status 1 for data
    // that can't be read.
    EXPECT_EQ(zwpBom(dir, "").status, 2);
}

TEST(BomCommand, SummaryListsTheGridsAndTheGrandTotal)
{
    TempDir dir;
    Output r = zwpBom(dir, q(kExamples + "insulated-10.5x16.ZWP") + " --prices " +
                               q(std::string(ZWP_STAGE_DIR) + "/prices.eur"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Főtartó keretek elemei"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Vázszerkezet összesen:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Mindösszesen: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" EUR"), std::string::npos) << r.out;

    // No list is named this time, so the tool has to find one by itself. Language 2 must reach the
    // grid texts as well as the closing line.
    r = zwpBom(dir, q(kExamples + "insulated-10.5x16.ZWP") + " --lang 2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Steel structure - total sum:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nGrand total: "), std::string::npos) << r.out;
    // The Hungarian label must be gone, not merely joined by the English one.
    EXPECT_EQ(r.out.find("Mindösszesen"), std::string::npos) << r.out;
}

TEST(BomCommand, WithoutTheJointDataTheOutputIsWrittenAndTheStatusSaysIncomplete)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "nodata");
    Output r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json --data-dir " + q(dir / "nodata"));
    // Status 3 lies between success and failure: the bill is written in full form but may lack
    // parts that depend on the absent data.
    EXPECT_EQ(r.status, 3) << r.err;
    // Parsing succeeds only if the warning went to the error stream and not into the JSON.
    EXPECT_FALSE(nlohmann::json::parse(r.out)["rows"].empty());
    EXPECT_NE(r.err.find("Hiányzó fájl:" + (dir / "nodata") + "/OR-CSP.txt"), std::string::npos) << r.err;

    // The same call with the default data directory succeeds, which ties the status 3 above to the
    // empty directory.
    r = zwpBom(dir, q(kExamples + "plain-5x7.ZWP") + " --json");
    EXPECT_EQ(r.status, 0) << r.err;
}
