#include "design_fixture.h"
#include "model/purlins.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(Purlins, TrapezoidSpacingIsAtMost825AndTruncatedToHalfCm)
{
    struct Case {
        double rafter;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {100.0, {9.5, 51.0, 92.5}},                // one gap of 83 is too wide
        {99.5, {9.5, 92.0}},                       // exactly 82.5 is allowed
        {201.3, {9.5, 70.5, 131.5, 192.5}},        // 61.43 truncates to 61.0
        {286.0, {9.5, 76.5, 143.5, 210.5, 277.5}}, // 5 m wide, 250 mm overhang
    };
    for (const Case &c : cases)
        EXPECT_EQ(purlinPositions(c.rafter, RoofType::Trapezoid), c.expected) << c.rafter;
}

TEST(Purlins, TileRowsEndNearTheRidge)
{
    struct Case {
        double rafter;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {30.0, {9.5, 25.0}},               // 30 − 31.5 < 5: the second moves to R − 5
        {36.0, {9.5, 31.0}},               // 4.5 left
        {45.0, {9.5, 31.5}},               // 13.5 left: the list ends here
        {50.5, {9.5, 31.5}},               // exactly 19 left still ends it
        {51.0, {9.5, 31.5, 46.0}},         // 19.5 left goes on
        {120.0, {9.5, 31.5, 71.5, 111.5}}, // 8.5 left after the 40 cm step
    };
    for (const Case &c : cases)
        EXPECT_EQ(purlinPositions(c.rafter, RoofType::Tile), c.expected) << c.rafter;
}

TEST(Purlins, TileListHoldsAtMostForty) { EXPECT_EQ(purlinPositions(5000.0, RoofType::Tile).size(), 40u); }

TEST(Purlins, NoRoofTypeNoPurlins)
{
    EXPECT_TRUE(purlinPositions(286.0, RoofType::None).empty());
    test::Building b;
    EXPECT_TRUE(test::designOf(b).model.purlins.empty());
    b.roof = 1;
    EXPECT_EQ(test::designOf(b).model.purlins.size(), 5u);
    b.roof = 2; // 9.5, 31.5, 71.5, … 271.5 with 14.5 cm left
    const std::vector<double> tile = test::designOf(b).model.purlins;
    ASSERT_EQ(tile.size(), 8u);
    EXPECT_EQ(tile[7], 271.5);
}
