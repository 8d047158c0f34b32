/*
 * Checks two name builders: staticsSheetPath, which picks a drawing file from sheet number,
 * language and width, and proposedDxfFileName, which turns a document name into a DXF name. Both
 * are driven by tables of inputs and expected strings. The disk is never touched, because the file
 * check is passed in as a function, backed here by a set of paths or by a spy that records whether
 * it was called.
 */
#include "drawings/sheet_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zwp
{
namespace
{

// The set is copied into the returned function, so that function stays usable after the caller's
// set is gone.
FileExistsFn filesPresent(std::set<std::string> files)
{
    return [files](const std::string &path) { return files.count(path) > 0; };
}

struct SheetCase {
    int sheet;
    int language;
    bool wide;
    std::set<std::string> present;
    std::string expected;
};

TEST(StaticsSheet, FileChoiceByLanguageWidthAndPresence)
{
    const std::set<std::string> all{"/d/stat-1.wmf", "/d/stat-1-ENG.wmf", "/d/stat-2.wmf", "/d/stat-2-ENG.wmf"};
    const std::set<std::string> hungarianOnly{"/d/stat-1.wmf", "/d/stat-2.wmf"};
    // With only the Hungarian files present, sheet 1 in language 2 falls back from stat-1-ENG.wmf
    // to stat-1.wmf. Sheets 3 and 4 get their names even when no file is present, and sheets 0 and
    // 5 give an empty path.
    const SheetCase cases[] = {
        {1, 1, false, all, "/d/stat-1.wmf"},
        {1, 2, false, all, "/d/stat-1-ENG.wmf"},
        {1, 5, true, all, "/d/stat-1-ENG.wmf"},
        {1, 2, false, hungarianOnly, "/d/stat-1.wmf"},
        {2, 1, false, all, "/d/stat-2.wmf"},
        {2, 7, false, all, "/d/stat-2-ENG.wmf"},
        {2, 3, false, hungarianOnly, "/d/stat-2.wmf"},
        {3, 1, true, {}, "/d/S4006035-3.wmf"},
        {3, 2, true, {}, "/d/S4006035-3-ENG.wmf"},
        {4, 1, true, {}, "/d/S4006035-4.wmf"},
        {4, 6, true, {}, "/d/S4006035-4-ENG.wmf"},
        // Narrow spans have one bitmap per sheet whatever the language.
        {3, 1, false, {}, "/d/S4006035_1.bmp"},
        {3, 2, false, {}, "/d/S4006035_1.bmp"},
        {4, 4, false, {}, "/d/S4006035_2.bmp"},
        {5, 1, false, all, ""},
        {0, 2, false, all, ""},
    };
    for (const SheetCase &c : cases) {
        SheetDesign design{c.language, c.wide, "S4006035"};
        EXPECT_EQ(staticsSheetPath(c.sheet, design, "/d", filesPresent(c.present)), c.expected)
            << "sheet " << c.sheet << " language " << c.language << " wide " << c.wide;
    }
}

TEST(StaticsSheet, HungarianNeverAsksForTheEnglishFile)
{
    bool asked = false;
    // Answering true means that a needless question would also change the chosen name.
    FileExistsFn spy = [&](const std::string &) {
        asked = true;
        return true;
    };
    EXPECT_EQ(staticsSheetPath(1, SheetDesign{1, false, ""}, "/d", spy), "/d/stat-1.wmf");
    EXPECT_FALSE(asked);
}

TEST(DxfFileName, ExtensionReplacedOrAppended)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/hall.ZWP", "/home/u/hall.DXF"},
        {"/home/u/hall.zwp", "/home/u/hall.DXF"},
        {"raktár.ZWP", "raktár.DXF"},
        {"Névnélküli", "Névnélküli.DXF"},
        {"/home/u/hall.zw", "/home/u/hall.zw.DXF"},
        {"/home/u/hall.zwpx", "/home/u/hall.zwpx.DXF"},
        // An accented last letter counts once, so "ő" does not shift the dot test.
        {"a.őrs", "a.DXF"},
        {"abcő", "abcő.DXF"},
        {".ZWP", ".DXF"},
        {"ZWP", "ZWP.DXF"},
        {"", ".DXF"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(proposedDxfFileName(in), out) << in;
}

} // namespace
} // namespace zwp
