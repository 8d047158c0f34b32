/*
 * Checks where the title bar's close button and three tabs land for a given bar width, and which
 * tab a scroll position belongs to.
 */
#include "screen/editing_frame.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(EditingFrame, TitleBarFollowsItsWidth)
{
    struct Case {
        int width;
        int close, tab1, tab2, tab3;
    };
    // Positions count from the right edge: at 1280 the tabs end at 1260, so they start at 1260 - 3
    // * 110 = 930. At 340 the first one starts off the bar, at -10.
    const Case cases[] = {{1280, 1260, 930, 1040, 1150}, {800, 780, 450, 560, 670}, {340, 320, -10, 100, 210}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const TitleBarLayout l = editingTitleBar(c.width);
        EXPECT_EQ(l.close, (Rect{c.close, 5, 18, 18}));
        EXPECT_EQ(l.close.right(), c.width - 2);
        EXPECT_EQ(l.tabs[0], (Rect{c.tab1, 5, 110, 18}));
        EXPECT_EQ(l.tabs[1].left, c.tab2);
        EXPECT_EQ(l.tabs[2].left, c.tab3);
        // The last button ends where the 20 px gap before the right edge begins.
        EXPECT_EQ(l.tabs[2].right(), c.width - 20);
    }
    // Other sizes of button and bar.
    const TitleBarLayout l = editingTitleBar(1000, {100, 20}, {16, 16}, 30);
    // Buttons are centred in the bar's height: (30 - 16) / 2 = 7.
    EXPECT_EQ(l.close, (Rect{982, 7, 16, 16}));
    EXPECT_EQ(l.tabs[0], (Rect{680, 5, 100, 20}));
}

TEST(EditingFrame, TabOfAScrollPosition)
{
    const std::pair<int, int> cases[] = {{0, 0}, {434, 0}, {435, 1}, {919, 1}, {920, 2}, {3000, 2}};
    for (auto [x, tab] : cases)
        EXPECT_EQ(tabAtScroll(x), tab) << x;
}
