/*
 * Checks the building blocks of the quotation and order pages without filling a page: the choice
 * of background picture, the message when it is missing, the font, the amounts and the X mark.
 * File lookups go through a function passed in, so the choice is tested without real pictures. The
 * current language is shared state that changes messages and font charset, so the tests that
 * switch it end on language 1.
 */
#include "documents/page_common.h"

#include "document_fixture.h"
#include "lang/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zwp
{
namespace
{

// present plays the part of the disk, and asked lists the paths that may be looked up, in order.
struct BackgroundCase {
    FormKind form;
    int language;
    std::set<std::string> present;
    std::string expected;
    std::vector<std::string> asked; // in order
};

TEST(FormBackground, ChoiceByLanguageWithFallbacks)
{
    const BackgroundCase cases[] = {
        {FormKind::Quotation,
         2,
         {"/d/form1.bmp"},
         "/d/form1.bmp",
         {"/d/form1_2.bmp", "/d/form1-ENG.bmp", "/d/form1.bmp"}},
        {FormKind::Quotation,
         1,
         {"/d/form1.bmp", "/d/form1-ENG.bmp"},
         "/d/form1.bmp",
         {"/d/form1_1.bmp", "/d/form1.bmp"}},
        {FormKind::Quotation, 1, {"/d/form1_1.bmp"}, "/d/form1_1.bmp", {"/d/form1_1.bmp"}},
        {FormKind::Quotation, 3, {"/d/form1_3.bmp", "/d/form1-ENG.bmp"}, "/d/form1_3.bmp", {"/d/form1_3.bmp"}},
        {FormKind::Order,
         5,
         {"/d/form2-ENG.bmp", "/d/form2.bmp"},
         "/d/form2-ENG.bmp",
         {"/d/form2_5.bmp", "/d/form2-ENG.bmp"}},
        {FormKind::Order, 7, {}, "/d/form2.bmp", {"/d/form2_7.bmp", "/d/form2-ENG.bmp", "/d/form2.bmp"}},
    };
    for (const BackgroundCase &c : cases) {
        std::vector<std::string> asked;
        auto exists = [&](const std::string &p) {
            asked.push_back(p);
            return c.present.count(p) > 0;
        };
        EXPECT_EQ(formBackgroundPath(c.form, c.language, "/d", exists), c.expected) << c.language;
        // The last check may be skipped once a file is known to be there.
        ASSERT_LE(asked.size(), c.asked.size());
        // Only the lookups that were made are compared, so a shorter list passes if it is a prefix
        // of the expected one.
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(asked[i], c.asked[i]);
        EXPECT_EQ(asked.front(), c.asked.front());
    }
}

TEST(FormBackground, MissingPictureNamesTheBaseFileInTheCurrentLanguage)
{
    test::useLanguage(2);
    EXPECT_EQ(missingFormMessage(FormKind::Quotation, "/opt/zwp/data"), "Missing file:/opt/zwp/data/form1.bmp");
    test::useLanguage(1);
    EXPECT_EQ(missingFormMessage(FormKind::Order, "/opt/zwp/data"), "Hiányzó fájl:/opt/zwp/data/form2.bmp");
    EXPECT_EQ(missingFormMessage(FormKind::Order, "/x"), Text(TextRow::MissingFile) + "/x/form2.bmp");
}

// Pixels are points times 96 / 72: 38 gives 50.67, rounded to 51, and 24 gives exactly 32. The
// charset depends on the current language, not on the size.
TEST(PageFont, ThirtyEightPointsAtNinetySixDotsPerInch)
{
    EXPECT_EQ(pageFontHf(), -51);
    EXPECT_EQ(pageFont(38).height, 51);
    EXPECT_EQ(pageFont(24).height, 32);
    EXPECT_TRUE(pageFont(38, true).bold);
    EXPECT_EQ(pageFont(38).family, "Arial");
    test::useLanguage(5);
    EXPECT_EQ(pageFont(38).charset, 204);
    test::useLanguage(1);
    EXPECT_EQ(pageFont(38).charset, 238);
}

TEST(Amounts, GroupedWholeNumbersWithTheCurrencyText)
{
    DocumentInputs in;
    in.currencyText = " HUF";
    in.locale = {",", "."};
    EXPECT_EQ(formatAmount(1234567.4, in), "1.234.567 HUF");
    // Ties go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
    EXPECT_EQ(formatAmount(2.5, in), "2 HUF");
    EXPECT_EQ(formatAmount(3.5, in), "4 HUF");
    EXPECT_EQ(formatAmount(0, in), "0 HUF");
    EXPECT_EQ(formatAmount(999, in), "999 HUF");
    // The first locale string is the decimal mark and the second separates thousands, which shows
    // from 1,000 upwards.
    in.locale = {".", ","};
    in.currencyText = " EUR";
    EXPECT_EQ(formatAmount(1000, in), "1,000 EUR");
    EXPECT_EQ(formatDimension(6.5, NumberLocale{",", " "}), "6,50");
    EXPECT_EQ(formatDimension(12, NumberLocale{".", ","}), "12.00");
}

TEST(Amounts, TotalSumsTheRoundedAmounts)
{
    DocumentAmounts a{0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6};
    EXPECT_EQ(roundedTotal(a), 9); // the unrounded sum 5.4 would give 5
    // The ties round to 0, 2 and 2, and 10.4 to 10, which makes 14; the plain sum 14.9 would give
    // 15.
    DocumentAmounts ties{0.5, 1.5, 2.5, 0, 0, 0, 0, 0, 10.4};
    EXPECT_EQ(roundedTotal(ties), 0 + 2 + 2 + 10);
}

TEST(XMark, TwoCrossingLinesOfWidthThree)
{
    RecordingCanvas canvas;
    drawXMark(canvas, 100, 200);
    auto lines = canvas.callsOf(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points[0], (Point{100, 200}));
    EXPECT_EQ(lines[0]->points[1], (Point{167, 264}));
    EXPECT_EQ(lines[1]->points[0], (Point{100, 264}));
    EXPECT_EQ(lines[1]->points[1], (Point{167, 200}));
    EXPECT_EQ(lines[0]->pen.width, 3);
    // The helper reports a mark by its top left corner, the same point that was passed to
    // drawXMark.
    EXPECT_EQ(test::xMarks(canvas), (std::set<std::pair<int, int>>{{100, 200}}));
}

} // namespace
} // namespace zwp
