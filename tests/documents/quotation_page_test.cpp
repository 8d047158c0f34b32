/*
 * Fills the quotation on a recording canvas and compares the recorded texts, lines and picture
 * loads with fixed page positions, so no pixels are needed. Most tests take the sample inputs,
 * change a few choices and pass them through fill. The current language is shared state: each test
 * sets it before filling, and those that leave language 1 return to it at the end.
 */
#include "documents/quotation_page.h"

#include "document_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zwp
{
namespace
{

using Marks = std::set<std::pair<int, int>>;

// A test that wants to see the reported errors passes a vector; the others leave it null and judge
// the canvas alone.
RecordingCanvas fill(const DocumentInputs &in, std::vector<std::string> *errors = nullptr)
{
    return test::fillPage(fillQuotation, in, errors);
}

TEST(Quotation, EveryTextAtItsPosition)
{
    test::useLanguage(1);
    RecordingCanvas canvas = fill(test::sampleInputs());
    // The negative font height is added to most y positions and lifts the text by 51 pixels, so
    // 941 becomes 890. The date at 525 and the overhang at 2227 are placed without it.
    const int hf = -51;
    // The last number is the font height: 51 for the 38 point font and 32 for the 24 point one.
    // The second flag is bold, set for the two names and the total. The total is the sum of the
    // nine rounded amounts above it, from 1 234 567 down to 700, which makes 1 672 550.
    const test::TextAt expected[] = {
        {"Issuer Ltd", 2063, hf + 941, false, true, 51},
        {"1 Issuer Road", 2063, hf + 1070, false, false, 51},
        {"+36 1 111", 2063, hf + 1199, false, false, 51},
        {"+36 1 112", 2063, hf + 1328, false, false, 51},
        {"Anna Offer", 2063, hf + 1456, false, false, 51},
        {"Customer Inc", 541, hf + 941, false, true, 51},
        {"2 Customer St", 541, hf + 1070, false, false, 51},
        {"+36 1 221", 541, hf + 1199, false, false, 51},
        {"+36 1 222", 541, hf + 1328, false, false, 51},
        {"c@example.com", 541, hf + 1456, false, false, 51},
        {"2025.01.30.", 2802, 525, false, false, 32},
        {"2024.12.31.", 520, hf + 4461, false, false, 51},
        {"6,50", 1017, hf + 1892, true, false, 51},
        {"12,00", 1017, hf + 1981, true, false, 51},
        {"3,50", 1017, hf + 2071, true, false, 51},
        {"250 mm", 881, 2227, false, false, 51},
        {"3M", 2705, hf + 1981, false, false, 51},
        {"2M", 2705, hf + 2071, false, false, 51},
        {"Poliészter", 759, hf + 2563, false, false, 51},
        {"Zentacoat 50", 759, hf + 2860, false, false, 51},
        {"1 234 567 HUF", 1615, hf + 3135, true, false, 51},
        {"234 568 HUF", 1615, hf + 3244, true, false, 51},
        {"34 568 HUF", 1615, hf + 3349, true, false, 51},
        {"4 568 HUF", 1615, hf + 3462, true, false, 51},
        {"567 HUF", 1615, hf + 3576, true, false, 51},
        {"89 012 HUF", 1615, hf + 3684, true, false, 51},
        {"67 000 HUF", 2940, hf + 3135, true, false, 51},
        {"7 000 HUF", 2940, hf + 3244, true, false, 51},
        {"700 HUF", 2940, hf + 3349, true, false, 51},
        {"1 672 550 HUF", 2305, hf + 3831, true, true, 51},
        {"2", 1774, hf + 1892, true, false, 51},
        {"5", 1774, hf + 1981, true, false, 51},
        {"1", 1774, hf + 2071, true, false, 51},
    };
    test::expectTexts(canvas, expected);
    // Comparing the count as well makes a text that is drawn but not listed fail the test.
    EXPECT_EQ(canvas.callsOf(DrawKind::Text).size(), std::size(expected));
    EXPECT_EQ(test::xMarks(canvas), (Marks{{759, 2118},
                                           {759, 2222},
                                           {759, 2405},
                                           {1804, 2711},
                                           {2316, 1928},
                                           {2544, 2020},
                                           {2316, 2120},
                                           {2544, 2411}}));
}

// The base has every choice off, and each case turns on just what it names. The expected set is
// therefore the full effect of that choice, and a stray mark elsewhere fails as well.
TEST(Quotation, XMarksFollowTheirConditions)
{
    test::useLanguage(1);
    DocumentInputs base = test::sampleInputs();
    base.insulated = base.withEaves = base.trapezoidRoof = base.gutter = base.endBayClad = false;
    // Index 0 is the first wall profile, so -1 is needed to leave both profile boxes empty.
    base.wallProfileIndex = -1;
    base.front = base.back = {};
    const struct {
        const char *what;
        std::function<void(DocumentInputs &)> set;
        Marks marks;
    } cases[] = {
        {"nothing chosen", [](DocumentInputs &) {}, {}},
        {"insulated", [](DocumentInputs &in) { in.insulated = true; }, {{759, 2118}}},
        {"uninsulated", [](DocumentInputs &in) { in.uninsulated = true; }, {{1804, 2118}}},
        {"with eaves", [](DocumentInputs &in) { in.withEaves = true; }, {{759, 2222}}},
        {"without eaves", [](DocumentInputs &in) { in.withoutEaves = true; }, {{1804, 2222}}},
        {"trapezoidal", [](DocumentInputs &in) { in.trapezoidRoof = true; }, {{759, 2405}}},
        {"tile", [](DocumentInputs &in) { in.tileRoof = true; }, {{1804, 2405}}},
        {"first wall profile", [](DocumentInputs &in) { in.wallProfileIndex = 0; }, {{1804, 2711}}},
        {"second wall profile", [](DocumentInputs &in) { in.wallProfileIndex = 1; }, {{759, 2711}}},
        {"front open",
         [](DocumentInputs &in) {
             // The two flags are open and recessed, in that order. Open marks use x 2316 and
             // recessed ones 2544, while the row tells the front (1928) from the back (2020).
             in.front = {2, true, false};
         },
         {{2316, 1928}}},
        {"back open",
         [](DocumentInputs &in) {
             in.back = {4, true, false};
         },
         {{2316, 2020}}},
        {"front recessed",
         [](DocumentInputs &in) {
             in.front = {1, false, true};
         },
         {{2544, 1928}}},
        {"back recessed",
         [](DocumentInputs &in) {
             in.back = {3, false, true};
         },
         {{2544, 2020}}},
        {"clad recessed back",
         [](DocumentInputs &in) {
             in.back = {3, false, true};
             // The cladding mark at 2316, 2120 needs a recessed end wall besides the ticked box;
             // the next case ticks the box with normal end walls and expects no mark.
             in.endBayClad = true;
         },
         {{2544, 2020}, {2316, 2120}}},
        {"clad box ticked with normal end walls", [](DocumentInputs &in) { in.endBayClad = true; }, {}},
        {"gutter", [](DocumentInputs &in) { in.gutter = true; }, {{2544, 2411}}},
    };
    for (const auto &c : cases) {
        // A new copy for each case keeps one case's choices out of the next.
        DocumentInputs in = base;
        c.set(in);
        EXPECT_EQ(test::xMarks(fill(in)), c.marks) << c.what;
    }
}

TEST(Quotation, NormalEndWallsAndNoEavesLeaveTheirBoxesEmpty)
{
    test::useLanguage(1);
    DocumentInputs in = test::sampleInputs();
    in.front = in.back = {};
    in.withEaves = false;
    in.withoutEaves = true;
    // The overhang text is filled in on purpose: without eaves it must not be printed even though
    // a value is there.
    in.overhangText = "250";
    RecordingCanvas canvas = fill(in);
    EXPECT_EQ(canvas.findText("250 mm"), nullptr);
    // x 2705 is the column of the end wall texts, 3M and 2M in the sample, so checking x alone
    // covers the front and the back row.
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        EXPECT_NE(t->points[0].x, 2705) << t->text;

    // Now the opposite case: eaves are chosen but the overhang text is empty. The check goes by
    // position, so a lone unit without a number would be caught too.
    in.withEaves = true;
    in.overhangText = "";
    canvas = fill(in);
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        EXPECT_NE(t->points[0], (Point{881, 2227})) << t->text;
}

TEST(Quotation, TotalMayDifferFromTheRoundedSum)
{
    test::useLanguage(1);
    DocumentInputs in = test::sampleInputs();
    in.amounts = {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6};
    RecordingCanvas canvas = fill(in);
    // Each of the nine lines prints as 1 HUF, so 9 HUF can only be the total. Rounding the plain
    // sum 5.4 would print 5 HUF, which would not match the lines above it.
    const DrawCall *total = canvas.findText("9 HUF");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->points[0], (Point{2305, -51 + 3831}));
    EXPECT_TRUE(total->font.bold);
}

TEST(Quotation, MissingBackgroundIsReportedAndNothingIsDrawn)
{
    test::useLanguage(2);
    MessageLog shown;
    RecordingCanvas canvas;
    // Called directly instead of through fill, because this test needs its own data directory and
    // message log.
    EXPECT_FALSE(fillQuotation(canvas, test::sampleInputs(), "/nonexistent/data", shown));
    EXPECT_EQ(shown.texts(MessageKind::Error), std::vector<std::string>{"Missing file:/nonexistent/data/form1.bmp"});
    // The picture is checked before any drawing, so a failed fill leaves no half-made page behind.
    EXPECT_TRUE(canvas.calls().empty());
    test::useLanguage(1);
}

TEST(Quotation, EveryLanguageFindsItsBackground)
{
    // Entry language - 1 belongs to each language. Language 2 would take form1_2.bmp first, so
    // expecting form1-ENG.bmp here also relies on the stage directory not having that file.
    const char *expected[] = {"form1.bmp",   "form1-ENG.bmp", "form1_3.bmp", "form1_4.bmp",
                              "form1_5.bmp", "form1_6.bmp",   "form1_7.bmp"};
    for (int language = 1; language <= 7; ++language) {
        test::useLanguage(language);
        std::vector<std::string> errors;
        RecordingCanvas canvas = fill(test::sampleInputs(), &errors);
        EXPECT_TRUE(errors.empty()) << language;
        auto loads = canvas.callsOf(DrawKind::LoadPicture);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0]->text, test::stageDataDir() + "/" + expected[language - 1]);
        // The pictures share one size in all seven languages, which lets a single set of positions
        // serve them all.
        EXPECT_EQ(loads[0]->width, 3307);
        EXPECT_EQ(loads[0]->height, 4677);
        // The total reads the same in every language, since its grouping and currency text come
        // from the inputs.
        EXPECT_NE(canvas.findText("1 672 550 HUF"), nullptr);
    }
    test::useLanguage(1);
}

} // namespace
} // namespace zwp
