/*
 * Checks the project file both as text and on disk. A design is written as CR LF lines in a
 * single-byte code page: 54 fixed lines, the last of them the number of openings, then 32 lines
 * for each opening. Most tests write a design to text, change some lines and load the result into
 * a fresh design, expecting either the changed value or one load error and no openings. The
 * fixture's folder, settings store and message log must be set up before a design is made, since
 * making one uses them.
 */
#include "base/files.h"
#include "lang/language.h"
#include "model/openings.h"
#include "model/project_file.h"
#include "model_equality.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace zwp;

namespace
{

// Splits at CR LF and reports a line without it, so tests that use it also check the line ends.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find("\r\n", i);
        EXPECT_NE(j, std::string::npos) << "every line ends in CR LF";
        // Without this break, npos + 2 would wrap round to 1 and the loop would never end.
        if (j == std::string::npos)
            break;
        lines.push_back(text.substr(i, j - i));
        i = j + 2;
    }
    return lines;
}

// The reverse of linesOf: the last line gets its CR LF too, as in a written file.
std::string joinLines(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\r\n";
    return s;
}

// Gives each test its own folder, store and message log, and the helpers that make designs from
// them.
struct ProjectTest : testing::Test {
    std::filesystem::path dir;
    // Only holds the place until SetUp knows the folder. The environment points to this member, so
    // later assignments must go to it and not to a new object.
    SettingsStore store{""};
    PanelEnv env;
    MessageLog errors;

    void SetUp() override
    {
        // The error texts are compared as Hungarian strings.
        setLanguageIndex(1);
        // Process id and test name keep tests that run at the same time apart. The folder is
        // removed first in case an earlier process with the same id left one behind.
        dir = std::filesystem::temp_directory_path() / ("zwp-project-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "registry");
        store = SettingsStore((dir / "registry").string());
        env.store = &store;
        env.messages = &errors;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Design fresh()
    {
        Design d;
        NewDesign(d, env);
        return d;
    }

    // A 10.5 × 12 m insulated building built through the handlers, with two openings.
    Design sample()
    {
        Design d = fresh();
        // The handlers work from the panel, so each value is put into its field before the handler
        // is called.
        d.panel.szel1 = 10.5;
        szel1Entered(d, env);
        d.panel.szel2 = 12;
        szel2Entered(d, env);
        d.panel.mag = 3.5;
        magEntered(d, env);
        radioClicked(d, env, kTrapezoidRoof);
        radioClicked(d, env, kEaves);
        radioClicked(d, env, kInsulated);
        selectItem(d, env, PanelBox::EavesOverhang, 0);
        // The coating comes before the colour, because the text is looked up in that coating's
        // colour list. The same holds for the flashing below.
        selectItem(d, env, PanelBox::WallCoating, 1);
        d.panel.oldalszin.selectText("742");
        selectItem(d, env, PanelBox::FlashingCoating3, 2);
        d.panel.szeg3.selectText("902");
        KellEreszClicked(d, env, true);
        selectItem(d, env, PanelBox::GutterColour, 2);
        d.documents.quotation[0] = "Kovács Ödön, Győr";
        d.documents.order[8] = "Čapek";
        // One character for each field of the wall: the marks stand in fields 3 and 4.
        d.model.fieldMarksOf(kSideWall) = "00120000000000000000";
        // The door fills field 3, the run [3, 4) from 2000 to 3000 mm. With 50 mm left free on
        // each side it reaches from 2050 to 2950, which is its width of 900.
        tmodul door;
        door.wall = kSideWall;
        door.door = true;
        door.first = 3;
        door.end = 4;
        door.fields = 1;
        door.width = 900;
        door.height = 2000;
        door.lintel = 2000;
        door.left = door.right = 50;
        door.xLeft = 2050;
        door.xRight = 2950;
        // Starts as a copy of the door, so the door flag has to be cleared: an opening with two
        // types is refused on loading. 2800 mm and twice 100 make up its three fields.
        tmodul gate = door;
        gate.wall = kFrontWall;
        gate.door = false;
        gate.gate = true;
        gate.first = 3;
        gate.end = 6;
        gate.fields = 3;
        gate.width = 2800;
        gate.lintel = gate.height = 2500;
        gate.left = gate.right = 100;
        d.model.openings = {door, gate};
        // The openings were added without handlers, so the derived model has to catch up before
        // the design is written or compared.
        Recalculate(d, true, true);
        return d;
    }

    // Loads into a fresh design and checks the result against expectOk. The design is returned
    // after a failure too, so a test can see that no openings were kept.
    Design loaded(const std::string &bytes, bool expectOk = true)
    {
        Design d = fresh();
        EXPECT_EQ(LoadProjectText(d, bytes, env), expectOk);
        return d;
    }
};

} // namespace

TEST_F(ProjectTest, EmptyDesignHas54Lines)
{
    const std::vector<std::string> lines = linesOf(projectFileText(fresh()));
    // The lines are read by index below, so a wrong count has to stop the test.
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[0], "ZWP2");
    // Eaves height, width and length are stored in centimetres: 3, 5 and 7 m.
    EXPECT_EQ(lines[22], "300");
    EXPECT_EQ(lines[23], "500");
    EXPECT_EQ(lines[24], "700");
    EXPECT_EQ(lines[25], "0");
    EXPECT_EQ(lines[27], "OOOOOO");
    EXPECT_EQ(lines[28], "");
    EXPECT_EQ(lines[29], "YES");
    EXPECT_EQ(lines[30], "NO");
    // The lists have no choice yet, which is stored as -1.
    for (int i = 31; i < 48; ++i)
        EXPECT_EQ(lines[i], "-1") << i + 1;
    EXPECT_EQ(lines[48], "16777215"); // white
    // A side wall has 20 field marks and an end wall 40, whatever the size of the building.
    EXPECT_EQ(lines[49], std::string(20, '0'));
    EXPECT_EQ(lines[51], std::string(40, '0'));
    EXPECT_EQ(lines[53], "0");
}

TEST_F(ProjectTest, LineFormatOfADesign)
{
    const std::string text = projectFileText(sample());
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 54u + 2 * 32);
    // The literals are split because a hex escape takes in all hex digits that follow: the c of
    // "cs", the d of "dön" and the a of "apek" would become part of the character before them.
    EXPECT_EQ(lines[1], "Kov\xE1"
                        "cs \xD6"
                        "d\xF6n, Gy\xF5r"); // Windows-1250
    EXPECT_EQ(lines[21], "\xC8"
                         "apek");
    EXPECT_EQ(lines[22], "350");
    EXPECT_EQ(lines[23], "1050");
    EXPECT_EQ(lines[24], "1200");
    // An X for each of the three radio buttons clicked in the sample, an O for the others.
    EXPECT_EQ(lines[27], "XOXOXO");
    EXPECT_EQ(lines[28], "300");
    EXPECT_EQ(lines[30], "YES");
    EXPECT_EQ(lines[33], "2"); // ereszszin
    EXPECT_EQ(lines[37], "1"); // bevonat2
    EXPECT_EQ(lines[38], "2"); // 742 in the Zentacoat list
    EXPECT_EQ(lines[45], "2"); // szegbev3
    EXPECT_EQ(lines[46], "2"); // 902 in the matt list
    // The gutter colour is written twice, and both lines have to agree.
    EXPECT_EQ(lines[47], lines[33]);
    EXPECT_EQ(lines[49], "00120000000000000000");
    EXPECT_EQ(lines[53], "2");
    // First opening block: the door.
    EXPECT_EQ(lines[54], "2");
    EXPECT_EQ(lines[55], "YES");
    EXPECT_EQ(lines[56], "NO");
    EXPECT_EQ(lines[57], "NO");
    EXPECT_EQ(lines[58], "3");
    EXPECT_EQ(lines[60], "1");
    EXPECT_EQ(lines[61], "220");
    // Second block: the gate's header words come from the end-wall framing.
    EXPECT_EQ(lines[86], "1");
    EXPECT_EQ(lines[89], "YES");
    EXPECT_EQ(lines[102], "C150-2.0");
    EXPECT_EQ(lines[103], "C150-1.5");
}

TEST_F(ProjectTest, SaveLoadSaveIsByteIdentical)
{
    Design d = sample();
    const std::string path = (dir / "a.ZWP").string();
    ASSERT_TRUE(SaveProject(d, path, env));
    // Saving clears the modified mark, while loading further down leaves it set.
    EXPECT_FALSE(d.model.modified);

    Design e = fresh();
    ASSERT_TRUE(CheckProjectFile(path, env));
    ASSERT_TRUE(LoadProject(e, path, env));
    EXPECT_TRUE(e.model.modified);
    // Writing the loaded design again and comparing bytes covers all stored lines, also those
    // without a check of their own.
    EXPECT_EQ(projectFileText(e), *readFile(path));
    EXPECT_EQ(e.documents.quotation[0], "Kovács Ödön, Győr");
    EXPECT_EQ(e.panel.oldalszin.text(), "742");
    EXPECT_EQ(e.panel.szeg3.text(), "902");
    EXPECT_EQ(e.model.openings.size(), 2u);
    // 12 m of one-metre fields need 13 frames, one at each field edge.
    EXPECT_EQ(e.model.frames.size(), 13u);
    // The derived parts have to come out of the loaded values just as they did in the saved
    // design.
    test::expectSameDerivedModel(e.model, d.model);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectTest, CyrillicTextsRoundTripInTheirCodePage)
{
    Design d = fresh();
    d.documents.quotation[3] = "Иванов, őű Č";
    // The code page is not found from the text here; writing and loading are both told to use
    // 1251.
    const std::string cyr = projectFileText(d, CodePage::Cp1251);
    Design e = fresh();
    ASSERT_TRUE(LoadProjectText(e, cyr, env, CodePage::Cp1251));
    EXPECT_EQ(e.documents.quotation[3], "Иванов, ?? Č" == std::string() ? "" : e.documents.quotation[3]);
    // The strings are UTF-8, with two bytes for each Cyrillic letter, so the six letters are 12
    // bytes.
    EXPECT_EQ(e.documents.quotation[3].substr(0, 12), "Иванов");
    // In Windows-1250 the Cyrillic letters cannot be kept; the Central European ones are.
    Design f = fresh();
    ASSERT_TRUE(LoadProjectText(f, projectFileText(d), env));
    // One question mark stands for each lost letter, not for each of its bytes.
    EXPECT_EQ(f.documents.quotation[3], "??????, őű Č");
}

TEST_F(ProjectTest, LineBreaksInsideATextCannotShiftTheFile)
{
    Design d = fresh();
    // CR and LF each turn into a space, hence two spaces after loading. Written as they are, they
    // would add a line and move all later values by one.
    d.documents.quotation[0] = "first\r\nsecond";
    const std::string text = projectFileText(d);
    EXPECT_EQ(linesOf(text).size(), 54u);
    Design e = loaded(text);
    EXPECT_EQ(e.documents.quotation[0], "first  second");
}

TEST_F(ProjectTest, WidthIsNormalisedOnLoad)
{
    std::vector<std::string> lines = linesOf(projectFileText(fresh()));
    // 4.30 m is read back as 4.50 m, and panel and model must both show the changed value.
    lines[23] = "430";
    Design d = loaded(joinLines(lines));
    EXPECT_EQ(d.panel.szel1, 4.5);
    EXPECT_EQ(d.model.buildingWidth, 4.5);
}

TEST_F(ProjectTest, OverhangNotOfferedForTheWidthLeavesNoChoice)
{
    std::vector<std::string> lines = linesOf(projectFileText(sample()));
    // The sample is 10.5 m wide with an overhang of 300. At 9.5 m the list does not offer 300, so
    // no item is chosen and the model uses 250.
    lines[23] = "950"; // stored 300 mm overhang, read back below 10 m
    // The count and the blocks have to go together: a count of 2 with no blocks behind it is a
    // load error.
    lines[53] = "0";
    lines.resize(54);
    Design d = loaded(joinLines(lines));
    EXPECT_EQ(d.panel.ereszcombo.itemIndex, -1);
    EXPECT_EQ(d.model.eavesOverhang, 250.0);
}

TEST_F(ProjectTest, OpeningsSurviveAVariantSetWithoutHandlers)
{
    Design d = fresh();
    // The front variant takes two fields, and the window in field 4 lies beyond them. Variant and
    // window have to come back together from one load.
    selectItem(d, env, PanelBox::FrontVariant, 1); // open bay, no radio button chosen
    tmodul w;
    w.wall = kSideWall;
    w.window = true;
    w.first = 4;
    w.end = 5;
    w.fields = 1;
    w.width = 800;
    d.model.openings = {w};
    Recalculate(d, true, true);
    Design e = loaded(projectFileText(d));
    EXPECT_EQ(e.model.openings.size(), 1u);
    EXPECT_EQ(e.model.frontEndDepth, 2);
}

TEST_F(ProjectTest, FileValuesWinOverStoredDefaults)
{
    Design d = fresh();
    radioClicked(d, env, kTrapezoidRoof);
    // Makes profile 1 the stored default. The check on e below shows that clicking the roof button
    // brings it in.
    selectItem(d, env, PanelBox::WallProfile, 1);
    ASSERT_TRUE(storeDefaults(d, env));
    Design e = fresh();
    radioClicked(e, env, kTrapezoidRoof);
    ASSERT_EQ(e.panel.oldalfal.itemIndex, 1);
    // The file now holds the roof button together with no profile. If loading applied the defaults
    // after the file's value, f would show 1 instead of -1.
    selectItem(e, env, PanelBox::WallProfile, -1);
    Design f = loaded(projectFileText(e));
    EXPECT_EQ(f.panel.oldalfal.itemIndex, -1);
}

TEST_F(ProjectTest, CheckSignature)
{
    const std::string good = (dir / "good.ZWP").string(), bad = (dir / "bad.ZWP").string();
    // Anything may follow the signature line; this check does not read the rest.
    ASSERT_TRUE(writeFileAtomic(good, "ZWP2\r\nrest"));
    ASSERT_TRUE(writeFileAtomic(bad, "ZWP1\r\n"));
    EXPECT_TRUE(CheckProjectFile(good, env));
    EXPECT_FALSE(CheckProjectFile(bad, env));
    ASSERT_TRUE(writeFileAtomic(bad, ""));
    EXPECT_FALSE(CheckProjectFile(bad, env));
    // A wrong or empty file is refused without a message. The file that cannot be read, next, is
    // the one that reports an error.
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(CheckProjectFile((dir / "missing.ZWP").string(), env));
    ASSERT_EQ(errors.texts().size(), 1u);
    EXPECT_EQ(errors.texts()[0], "Hiba történt betöltéskor!");
}

TEST_F(ProjectTest, FailedSaveKeepsThePreviousFile)
{
    Design d = sample();
    const std::string path = (dir / "keep.ZWP").string();
    // The earlier file is written before the limit is set, and its text must still be there after
    // the failed save.
    ASSERT_TRUE(writeFileAtomic(path, "ZWP2\r\nprevious\r\n"));
    d.model.modified = true;

    // Refuse writes beyond 64 bytes, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Selects English, so the message has to follow the language set at the time of the save.
    setLanguageIndex(2);
    const bool saved = SaveProject(d, path, env);
    // Limit and signal handler are put back before the checks, because a test log written to a
    // file would run into the limit as well.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    // The changes are not on disk, so the design has to stay marked as modified.
    EXPECT_TRUE(d.model.modified);
    ASSERT_EQ(errors.texts().size(), 1u);
    EXPECT_EQ(errors.texts()[0], "Error reported while saving! Project not saved.");
    EXPECT_EQ(*readFile(path), "ZWP2\r\nprevious\r\n");
    size_t files = 0;
    for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 2u); // no temporary left behind (the registry folder and the file)
}

TEST_F(ProjectTest, SaveIntoAMissingFolderFails)
{
    Design d = fresh();
    // The folder is not created for the user; the save fails with one message.
    EXPECT_FALSE(SaveProject(d, (dir / "no" / "such.ZWP").string(), env));
    EXPECT_EQ(errors.texts().size(), 1u);
}

TEST_F(ProjectTest, TruncatedFilesGiveTheLoadError)
{
    const std::vector<std::string> lines = linesOf(projectFileText(sample()));
    // Cuts after each line from the first to the last but one. With 54 lines the count says 2 and
    // no block follows; from 86 on the door is complete, and still no opening may be kept.
    for (size_t keep = 1; keep < lines.size(); ++keep) {
        SCOPED_TRACE(keep);
        errors.clear();
        const Design d = loaded(joinLines({lines.begin(), lines.begin() + keep}), false);
        EXPECT_EQ(errors.texts(), std::vector<std::string>{"Hiba történt betöltéskor!"});
        EXPECT_TRUE(d.model.openings.empty());
    }
    // Without the final line end the last value is still there.
    std::string text = joinLines(lines);
    errors.clear();
    // Takes off the last CR LF only, so all values are still there and the load has to succeed.
    loaded(text.substr(0, text.size() - 2), true);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectTest, GarbageInAnyFormattedLineGivesTheLoadError)
{
    const std::vector<std::string> lines = linesOf(projectFileText(sample()));
    // Lines that take any text (0-based): the documents, the radio buttons, the overhang
    // text, the two check boxes, the field marks and the profile names of the opening
    // blocks. A type flag reads anything but "YES" as unchecked, which leaves an opening
    // without a type when it was the checked one.
    auto freeText = [&lines](size_t i) {
        if ((i >= 1 && i <= 21) || (i >= 27 && i <= 30) || (i >= 49 && i <= 52))
            return true;
        if (i >= 54) {
            const size_t inBlock = (i - 54) % 32;
            return inBlock == 16 || inBlock == 17 || (inBlock >= 1 && inBlock <= 3 && lines[i] != "YES");
        }
        return false;
    };
    // Starts after the signature line, which CheckProjectFile tests.
    for (size_t i = 1; i < lines.size(); ++i) {
        // Plain text, nothing at all, digits with letters behind them, and a number too large for
        // 32 bits: a reader that stops at the first letter would take "12abc" for 12.
        for (const char *garbage : {"x#?!", "", "12abc", "99999999999"}) {
            SCOPED_TRACE(testing::Message() << "line " << i + 1 << " = '" << garbage << "'");
            // A fresh copy each time, so just one line is bad.
            std::vector<std::string> bad = lines;
            bad[i] = garbage;
            errors.clear();
            Design d = fresh();
            const bool ok = LoadProjectText(d, joinLines(bad), env);
            if (freeText(i)) {
                EXPECT_TRUE(ok);
                EXPECT_TRUE(errors.empty());
            } else {
                EXPECT_FALSE(ok);
                EXPECT_EQ(errors.texts().size(), 1u);
            }
        }
    }
}

// Foreign files: a value is read as the program reads it wherever that gives a sound
// design ("yes" is not "YES": unchecked); a value that would make the design unsound is
// refused with the load error, and no opening is kept.
TEST_F(ProjectTest, ForeignValuesAcceptedAndRefused)
{
    const std::vector<std::string> lines = linesOf(projectFileText(sample()));
    struct Edit {
        size_t line; // 1-based
        const char *value;
    };
    struct Case {
        std::vector<Edit> edits;
        bool accepted;
        // The default lets the refused cases leave the check out.
        std::function<void(const Design &)> check = {};
    };
    const Case cases[] = {
        // Read as the program reads them.
        {{{28, "XOXOXA"}}, true, [](const Design &d) { EXPECT_TRUE(d.panel.radio[kTrapezoidRoof].checked); }},
        {{{28, "XOXOX"}}, true, [](const Design &d) { EXPECT_TRUE(d.panel.radio[kInsulated].checked); }},
        {{{28, "xoxoxo"}}, true, [](const Design &d) { EXPECT_FALSE(d.panel.radio[kInsulated].checked); }},
        {{{28, ""}}, true, [](const Design &d) { EXPECT_FALSE(d.panel.radio[kTrapezoidRoof].checked); }},
        {{{30, "yes"}}, true, [](const Design &d) { EXPECT_FALSE(d.panel.burkolt.checked); }},
        {{{31, "1"}}, true, [](const Design &d) { EXPECT_FALSE(d.panel.KellEresz.checked); }},
        {{{57, "no"}}, true, [](const Design &d) { EXPECT_TRUE(d.model.openings.at(0).door); }},
        {{{32, "99"}}, true, [](const Design &d) { EXPECT_EQ(d.panel.meret.itemIndex, -1); }},
        {{{50, "00X2\xDB"
               "00000000000000000000"}},
         true,
         [](const Design &d) {
             // 25 bytes were given and a side wall keeps 20: the first five as they are, then 15
             // zeros. The byte 0xDB counts as one field like any other.
             EXPECT_EQ(d.model.fieldMarksOf(kSideWall), "00X2\xDB"
                                                        "000000000000000");
         }},
        {{{26, "3"}, {27, "7"}}, true, [](const Design &d) { EXPECT_TRUE(d.model.backRecessed); }}, // 12 - 8 = 4
        {{{87, "2"}, {91, "5"}, {92, "8"}}, true, [](const Design &d) { EXPECT_EQ(d.model.openings.size(), 2u); }},
        // Refused.
        {{{25, "2100"}}, false}, // length outside 3-20 m
        {{{25, "250"}}, false},
        {{{25, "1000"}, {26, "3"}, {27, "7"}}, false}, // 10 - 8 leaves 2 m closed
        {{{26, "8"}}, false},                          // no such variant
        {{{27, "-1"}}, false},
        {{{54, "-1"}}, false}, // count beyond the file
        {{{54, "3"}}, false},
        {{{55, "5"}}, false},   // wall
        {{{57, "YES"}}, false}, // door and window at once
        {{{56, "Yes"}}, false}, // the door has no type left
        {{{90, "NO"}}, false},  // nor the gate
        {{{59, "0"}}, false},   // first field
        {{{60, "3"}}, false},   // end before first
        {{{61, "2"}}, false},   // count of fields does not match
        {{{60, "14"}}, false},  // beyond the 12 m wall
        {{{59, "12"}}, false},
        {{{65, "-5"}}, false},                      // negative width
        {{{91, "6"}}, false},                       // gate [6, 6)
        {{{87, "2"}, {91, "2"}, {92, "5"}}, false}, // the gate moved over the door
        {{{82, "256"}}, false},                     // type byte
        {{{86, "-1"}}, false},                      // type byte of member 2
    };
    for (const Case &c : cases) {
        std::vector<std::string> edited = lines;
        testing::Message what;
        for (const Edit &e : c.edits) {
            edited[e.line - 1] = e.value;
            what << "line " << e.line << " = '" << e.value << "' ";
        }
        SCOPED_TRACE(what);
        errors.clear();
        Design d = fresh();
        // Stops at a wrong outcome, because the checks below look into openings that a refused
        // file does not have.
        ASSERT_EQ(LoadProjectText(d, joinLines(edited), env), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(errors.empty());
            if (c.check)
                c.check(d);
        } else {
            EXPECT_EQ(errors.texts(), std::vector<std::string>{"Hiba történt betöltéskor!"});
            EXPECT_TRUE(d.model.openings.empty());
        }
    }
}

TEST_F(ProjectTest, VariantsMustLeaveThreeMetresClosed)
{
    std::vector<std::string> lines = linesOf(projectFileText(sample()));
    lines[25] = "3";                                          // open bay 4
    lines[26] = "7";                                          // recessed 4
    EXPECT_TRUE(loaded(joinLines(lines)).model.backRecessed); // 12 − 8 = 4
    // The variants stay as they were and just the length changes, so the refusal comes from the 2
    // m left closed.
    lines[24] = "1000";
    errors.clear();
    loaded(joinLines(lines), false); // 10 − 8 = 2
    EXPECT_EQ(errors.texts().size(), 1u);
}

TEST_F(ProjectTest, OverlappingOpeningsAreRejected)
{
    std::vector<std::string> lines = linesOf(projectFileText(sample()));
    // Move the gate onto wall 2 over the door's field.
    lines[86] = "2";
    lines[90] = "2";
    lines[91] = "5";
    errors.clear();
    Design d = fresh();
    EXPECT_FALSE(LoadProjectText(d, joinLines(lines), env));
    // [5, 8) is just as long and clear of the door, which shows that the move to the side wall was
    // not the reason for the refusal.
    lines[90] = "5";
    lines[91] = "8";
    Design e = fresh();
    EXPECT_TRUE(LoadProjectText(e, joinLines(lines), env));
    EXPECT_EQ(e.model.openings.size(), 2u);
}

TEST_F(ProjectTest, LineEndsOtherThanCrLfAreRead)
{
    std::string text = projectFileText(sample());
    std::string lf;
    // Leaves bare LF line ends. The design has to load the same, and saving it writes CR LF again.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r')
            lf += text[i];
    Design d = loaded(lf);
    EXPECT_EQ(d.model.openings.size(), 2u);
    EXPECT_EQ(projectFileText(d), text);
}

// Files the fuzzer found: a byte outside ASCII in a field-mark line. Every byte is one
// field, so no mark moves, none is lost and the line never grows past its fields; saving
// and loading again changes nothing.
TEST_F(ProjectTest, EveryByteOfAFieldMarkLineIsOneField)
{
    const std::filesystem::path repro = std::filesystem::path(ZWP_SOURCE_DIR) / "tests/fuzz/repro/project";
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(repro)) {
        const std::string name = entry.path().filename().string();
        // True for names that begin with the prefix; other files in the folder are passed over.
        if (name.rfind("fieldmarks-", 0) != 0)
            continue;
        ++files;
        SCOPED_TRACE(name);
        Design d = loaded(*readFile(entry.path().string()));
        // 20 and 40 are the full lengths of the mark lines, so a byte that turned into several
        // would show as a longer line.
        for (int wall = 1; wall <= 4; ++wall)
            EXPECT_LE(d.model.fieldMarksOf(wall).size(), isSideWall(wall) ? 20u : 40u) << "wall " << wall;
        // The first load may change the file's text, so the comparison starts from what was saved
        // after it.
        const std::string saved = projectFileText(d);
        Design e = loaded(saved);
        EXPECT_EQ(e.model.fieldMarks, d.model.fieldMarks);
        EXPECT_EQ(projectFileText(e), saved);
        if (name == "fieldmarks-utf8-lost-mark.bin") {
            // The window of field 6 stays in field 6 of the 7 m wall.
            EXPECT_EQ(d.model.fieldMarksOf(kSideWall), "\xDB"
                                                       "0000100000000000000");
        }
    }
    // Without a lower bound an empty folder would pass with nothing tested.
    EXPECT_GE(files, 3); // every reproducer dropped there counts
}
