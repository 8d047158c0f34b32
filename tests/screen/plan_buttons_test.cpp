/*
 * Checks the fixed layout of the plan frame with its sheet, scale, DXF and BMP buttons. Sheets are
 * looked up by their place in the array, so their order is part of what is tested.
 */
#include "screen/plan_buttons.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zwp;
using namespace zwp::screen;

TEST(PlanButtons, SheetsAndViewsInOrder)
{
    const PlanFrameLayout &l = planFrameLayout();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.sheets[i].kind, PlanButtonKind::Statics);
        EXPECT_EQ(l.sheets[i].number, i + 1);
        EXPECT_EQ(l.sheets[i].caption, TextRow::StaticsSheet);
    }
    EXPECT_EQ(l.sheets[4].caption, TextRow::Facades);
    EXPECT_EQ(l.sheets[5].caption, TextRow::CrossSection);
    EXPECT_EQ(l.sheets[6].caption, TextRow::GroundPlan);
    EXPECT_EQ(l.sheets[6].number, 3);
    EXPECT_EQ(kPlanScales, (std::array<int, 3>{100, 50, 25}));
}

TEST(PlanButtons, InsideTheFrameWithoutOverlap)
{
    const PlanFrameLayout &l = planFrameLayout();
    // The groups go into one list, so a scale button lying over a sheet button is noticed as well
    // as two sheets over each other.
    std::vector<Rect> all;
    for (const PlanSheetButton &b : l.sheets)
        all.push_back(b.rect);
    all.insert(all.end(), l.scales.begin(), l.scales.end());
    all.push_back(l.dxf);
    all.push_back(l.bmp);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_GE(all[i].left, 0);
        EXPECT_LE(all[i].right(), 265);
        EXPECT_GE(all[i].top, 26); // under the title strip
        for (size_t k = i + 1; k < all.size(); ++k) {
            // Buttons may touch: a right() equal to the neighbour's left counts as apart.
            const Rect a = all[i], b = all[k];
            EXPECT_TRUE(a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top || b.bottom() <= a.top)
                << i << " and " << k;
        }
    }
}
