// The working values of the plan sheet: the roof outline of the elevations and the
// places of the views.
#include "drawings/plan_values.h"

#include "plan_fixture.h"

#include <gtest/gtest.h>

namespace zwp
{
namespace
{

TEST(PlanValues, PlainBuildingWithoutEaves)
{
    // 5.00 x 7.00 m, eaves 3.00 m, trapezoidal roof, no eaves overhang. The pitch's cosine
    // is 0.94899: 150 mm across the roof is 158 mm vertically.
    test::PlanBuilding b;
    b.eavesOverhang = false;
    const PlanValues v = planValues(test::planDesign(b));
    EXPECT_EQ(v.t, 210);
    EXPECT_EQ(v.e, 3000);
    EXPECT_EQ(v.N, 5000);
    EXPECT_EQ(v.O, 7000);
    EXPECT_EQ(v.hw, 2500);
    EXPECT_EQ(v.fd, 200);
    EXPECT_EQ(v.U, 70);
    EXPECT_EQ(v.V, 100);
    EXPECT_FALSE(v.eavesOverhang);
    EXPECT_EQ(v.xI, 0);
    EXPECT_EQ(v.yW, 2842); // round(3000 - 158.06)
    EXPECT_EQ(v.xD, 0);
    EXPECT_EQ(v.yE, 2842 - 158);
    EXPECT_EQ(v.xG, -66);        // sin p * 210 = 66.2
    EXPECT_EQ(v.yH, 199 + 2842); // cos p * 210 = 199.3
    EXPECT_EQ(v.yJ, 2842 - 158);
    EXPECT_EQ(v.yL, 831 + 2842); // tan p * 2500 = 830.7
    EXPECT_EQ(v.yM, 221 + 3673); // 210 / cos p = 221.3
    EXPECT_EQ(v.y608, 3673 - 158);
    // Upper row: the roof plus 2 m, rounded up to whole metres; lower row: what the
    // length and the two gaps leave.
    EXPECT_EQ(v.Q, 8000);
    EXPECT_EQ(v.P, 6000 + 8000);
}

TEST(PlanValues, EavesOverhangMovesTheRoofOutline)
{
    test::PlanBuilding b; // eaves 250 mm
    b.roof = 2;           // tile-effect sheet
    const PlanValues v = planValues(test::planDesign(b));
    EXPECT_TRUE(v.eavesOverhang);
    EXPECT_EQ(v.ov, 250);
    EXPECT_EQ(v.t, 250);
    EXPECT_EQ(v.roofOverhang, 95);
    EXPECT_EQ(v.xI, -237);             // cos p * 250
    EXPECT_EQ(v.yW, 2763);             // 3000 - 158.06 - sin p * 250
    EXPECT_EQ(v.xD, 47 - 237);         // sin p * 150
    EXPECT_EQ(v.yE, 2763 - 142);       // cos p * 150
    EXPECT_EQ(v.xG, -237 - 79);        // sin p * 250
    EXPECT_EQ(v.yJ, 2842 - 158);       // the wall top does not move with the eaves
    EXPECT_EQ(v.yM, 263 + 831 + 2763); // 250 / cos p
}

TEST(PlanValues, OverhangTextThatIsNoNumberCountsAsNone)
{
    EXPECT_EQ(overhangNumber("300"), 300);
    EXPECT_EQ(overhangNumber(" 500 "), 500);
    EXPECT_EQ(overhangNumber(""), 0);
    EXPECT_EQ(overhangNumber("25O"), 0);
    EXPECT_EQ(overhangNumber("abc"), 0);

    test::PlanBuilding b;
    b.overhang = "sok";
    const PlanValues v = planValues(test::planDesign(b));
    EXPECT_EQ(v.ov, 0);
    EXPECT_FALSE(v.eavesOverhang);
    EXPECT_EQ(v.yW, 2842); // as without eaves
}

TEST(PlanValues, FrameLinesAndEndWallFaces)
{
    test::PlanBuilding b;
    b.width = 10; // U = 100, V = 150
    b.length = 9;
    b.eaves = 3.5;
    b.overhang = "300";
    b.front = 5; // recessed by 2 m
    b.back = 1;  // open bay of 2 m
    const PlanValues v = planValues(test::planDesign(b));
    ASSERT_EQ(v.U, 100);
    ASSERT_EQ(v.V, 150);
    EXPECT_EQ(frameLine(v, 0, 9), 100);
    EXPECT_EQ(frameLine(v, 4, 9), 4000);
    EXPECT_EQ(frameLine(v, 9, 9), 8900);
    EXPECT_EQ(frontWallLine(v), 2000 + 50 - 150);
    EXPECT_EQ(frontInnerFace(v), 2050);
    EXPECT_EQ(backWallLine(v), 9000 + 150 - 2000 - 50);
    EXPECT_EQ(backInnerFace(v), 6950);
    b.front = b.back = 0;
    const PlanValues plain = planValues(test::planDesign(b));
    EXPECT_EQ(frontWallLine(plain), 0);
    EXPECT_EQ(frontInnerFace(plain), 150);
    EXPECT_EQ(backWallLine(plain), 9000);
    EXPECT_EQ(backInnerFace(plain), 8850);
}

} // namespace
} // namespace zwp
