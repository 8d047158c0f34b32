#include "screen/cladding_columns.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(CladdingColumns, ListsKeepToTheRightAndCaptionsTakeTheRest)
{
    struct Case {
        const char *what;
        int labelNeed, coatingNeed;
        int labelWidth, coatingLeft, coatingWidth, colourLeft, colourWidth;
        bool cut;
    };
    const Case cases[] = {
        // Room to spare: the lists at their usual widths, the captions wider than they need.
        {"short texts", 150, 90, 204, 216, 112, 332, 146, false},
        {"a wider coating", 170, 119, 197, 209, 119, 332, 146, false},
        // The captions just fit.
        {"captions fill", 188, 128, 188, 200, 128, 332, 146, false},
        // A few pixels short: the colour lists give them.
        {"colour gives 7", 195, 128, 195, 207, 128, 339, 139, false},
        {"colour gives 16", 204, 128, 204, 216, 128, 348, 130, false},
        // More than the colour lists can give: the captions are cut.
        {"captions cut", 215, 155, 177, 189, 155, 348, 130, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CladdingColumns got = claddingColumns(c.labelNeed, c.coatingNeed, 478);
        EXPECT_EQ(got.label, (ColumnSpan{kCladdingMargin, c.labelWidth}));
        EXPECT_EQ(got.coating, (ColumnSpan{c.coatingLeft, c.coatingWidth}));
        EXPECT_EQ(got.colour, (ColumnSpan{c.colourLeft, c.colourWidth}));
        EXPECT_EQ(got.colour.right(), 478);
        EXPECT_EQ(got.coating.right() + kCladdingGap, got.colour.left);
        EXPECT_EQ(got.labelCut, c.cut);
    }
}

TEST(CladdingColumns, ANarrowBlockLeavesNoNegativeWidth)
{
    const CladdingColumns got = claddingColumns(200, 300, 200);
    EXPECT_EQ(got.label.width, 0);
    EXPECT_TRUE(got.labelCut);
    EXPECT_EQ(got.coating.width, 300);
}
