// Cladding and bracing of whole designs, through the recalculation.
#include "cladding_checks.h"
#include "cladding_fixture.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace zwp
{
namespace
{

using test::areaByGroup;
using test::opening;

// Openings are placed after the first recalculation, as the wall-module dialog does.
Design withOpenings(const test::Building &b, const std::vector<tmodul> &openings)
{
    Design d = test::designOf(b);
    d.model.openings = openings;
    Recalculate(d, true, true);
    return d;
}

void expectAreas(const std::map<int, double> &actual, const std::map<int, double> &expected, double tolerance)
{
    for (const auto &[group, area] : expected) {
        ASSERT_EQ(actual.count(group), 1u) << "group " << group;
        EXPECT_NEAR(actual.at(group), area, tolerance) << "group " << group;
    }
}

// 6 x 10 m, eaves 3 m, open front bay of 2 m and recessed back of 1 m, both clad,
// insulated; a door on the front end wall, a window on the back one, a gate on wall 2
// and a window on wall 4.
Design openAndRecessedDesign()
{
    test::Building b;
    b.width = 6.0;
    b.length = 10.0;
    b.eaves = 3.0;
    b.front = 1; // open bay, 2 m
    b.back = 4;  // recessed, 1 m
    b.clad = true;
    b.insulated = true;
    const int offset = 500; // end fields of a 6 m wall start 500 from the corner
    return withOpenings(b, {opening(kFrontWall, 'd', 2, 4, 1800, 100, 2100, 0, offset),
                            opening(kBackWall, 'w', 3, 4, 800, 100, 1900, 1000, offset),
                            opening(kSideWall, 'g', 4, 7, 2600, 200, 2100),
                            opening(kOtherSideWall, 'w', 5, 6, 800, 100, 1900, 1000)});
}

TEST(CladdingDesign, OpenAndRecessedBaysWithOpeningsAreaPerGroup)
{
    const Design d = openAndRecessedDesign();
    const BuildingModel &m = d.model;
    EXPECT_TRUE(test::piecesAreSound(m));
    EXPECT_TRUE(test::openingsAreCut(m));
    EXPECT_EQ(m.openings[0].xLeft, 1600);
    // W 6000, L 10000, E 3000, d 200, B 74, P 100, ridge 3997, side-wall top 2789, eaves beam
    // bottom 2475, post top 2780, trimmer 200, Q 3500, inner ridge level 3723.
    const std::map<int, double> expected{
        // Wall 2: main 1813..10000, strips over the open bay, less the 2600 x 2100 gate.
        {3, 8187.0 * 2789 + 2187.0 * 314 + 224.0 * 2475 - 2600.0 * 2100},
        // Wall 4: main 0..8187, strips at its far end, less the 800 x 900 window.
        {4, 8187.0 * 2789 + 1813.0 * 314 + 224.0 * 2475 - 800.0 * 900},
        // Front wall at the open bay: 200..5800 up to 2680, frame covers, less the door.
        {1, 5600.0 * 2680 + 2 * 200.0 * 2475 - 1800.0 * 2100},
        // Recessed back wall: the gable 211 below the roof (tops 2855 at 200, 3786 at the
        // ridge), less the window.
        {2, (2855.0 + 3786) * 2800 - 800.0 * 900},
        // Open bay: side strips, gable strips from 2680, end frame covers.
        {5,
         2 * (224.0 * 2475 + 1911.0 * 200) + (3000.0 + 3997 - 2 * 2680) * 3000 + 2 * 200.0 * 2680 + 2 * 200.0 * 2475},
        {9, 1937.0 * 5600 + 2 * 200.0 * 1549},
        // Recessed bay: side strips 837 wide up to 2785, corner strips up to the eaves; roof
        // planes 265..2950.
        {8, 2 * 837.0 * 2785 + 2 * 200.0 * 3000},
        {12, 2 * 837.0 * (2950 - 265)},
        // Linings: both gables as the recessed one, less the mirrored openings.
        {14, (2855.0 + 3786) * 2800 - 1800.0 * 2100},
        {15, (2855.0 + 3786) * 2800 - 800.0 * 900},
        // Side linings 6874 long between the inner end frames, up to 2785.
        {16, 6874.0 * 2785 - 2600.0 * 2100},
        {17, 6874.0 * 2785 - 800.0 * 900},
        // Inner roof: two planes and the ceiling 2037..8963 by 400.
        {13, 2 * 6874.0 * 2685 + 6926.0 * 400},
    };
    const auto areas = areaByGroup(m.cladding);
    // Cut edges follow the rounded roof line: a few mm² off the straight edge at most.
    expectAreas(areas, expected, 2000);
    for (int group : {6, 7, 10, 11})
        EXPECT_EQ(areas.count(group), 0u) << group;
}

TEST(CladdingDesign, OpenAndRecessedBaysWithOpeningsBracing)
{
    const Design d = openAndRecessedDesign();
    const BuildingModel &m = d.model;
    EXPECT_TRUE(test::bracingIsSound(m));
    std::map<int, int> counts;
    for (const tRacs2 &b : m.bracing)
        ++counts[b.kind];
    // Both ends braced (10 m long), tall (eaves 3 m, width 6 m): two wall members each.
    for (int kind : {10, 11, 12, 13})
        EXPECT_EQ(counts[kind], 2) << kind;
    for (int kind : {6, 7, 8, 9})
        EXPECT_GE(counts[kind], 1) << kind;
    // The gate [4, 7) on wall 2 braces bays 3..7 of which 4..8 may take it (bay 3 lies
    // next to the open bay); wall 4 has no trimmed opening.
    EXPECT_EQ(counts[18], 8);
    EXPECT_EQ(counts[19], 0);
    // Open front bay: three diagonals and two longitudinal members; roof pairs.
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[4], 2);
    EXPECT_EQ(counts[1] + counts[3] + counts[5], 0);
}

// 10.5 x 16 m, eaves 3.5 m, recessed front of 2 m and open back bay of 4 m, clad,
// insulated, with openings on all four walls.
Design wideDesign()
{
    test::Building b;
    b.width = 10.5;
    b.length = 16.0;
    b.eaves = 3.5;
    b.front = 5; // recessed, 2 m
    b.back = 3;  // open bay, 4 m
    b.overhang = "300";
    b.clad = true;
    b.insulated = true;
    const int offset = 750;
    return withOpenings(b, {opening(kFrontWall, 'w', 3, 5, 1800, 100, 2000, 900, offset),
                            opening(kBackWall, 'g', 6, 9, 2800, 100, 2500, 0, offset),
                            opening(kSideWall, 'd', 8, 9, 900, 100, 2100),
                            opening(kOtherSideWall, 'w', 7, 11, 3500, 250, 2000, 1000)});
}

TEST(CladdingDesign, WideRecessedAndOpenBaysWithOpeningsAreaPerGroup)
{
    const Design d = wideDesign();
    const BuildingModel &m = d.model;
    ASSERT_EQ(m.backEndDepth, 4);
    EXPECT_TRUE(test::piecesAreSound(m));
    EXPECT_TRUE(test::openingsAreCut(m));
    // W 10500, L 16000, E 3500, d 300, B 90, P 150, ridge 5244, side top 3184, eaves beam
    // bottom 2820, post top 3175, Q 4370.
    const std::map<int, double> expected{
        // Wall 2 runs front to back: the open back bay (4 m) shortens it at its far end.
        {3, 12195.0 * 3184 + 3805.0 * 364 + 240.0 * 2820 - 900.0 * 2100},
        // Wall 4 runs back to front: the open bay is at its near end.
        {4, 12195.0 * 3184 + 4195.0 * 364 + 240.0 * 2820 - 3500.0 * 1000},
        // Recessed wide front wall: up to the roof less 316, no higher than Q - 100 = 4270.
        {1, (3284.0 + 4270) * 2970 + 3960.0 * 4270 - 1800.0 * 1100},
        // Open back wall 300..10200 up to 3075, frame covers, less the gate.
        {2, 9900.0 * 3075 + 2 * 300.0 * 2820 - 2800.0 * 2500},
        // Recessed front bay: side strips 1745 long up to 3180, gable strips above Q - 100
        // (half-width X = 2931) and at the corners.
        {7, 2 * 1745.0 * 3180 + 2 * (5244.0 - 4270) * 2931 / 2 + 2 * 300.0 * 3500},
    };
    expectAreas(areaByGroup(m.cladding), expected, 3000);
}

TEST(CladdingDesign, WideDesignBracing)
{
    const Design d = wideDesign();
    const BuildingModel &m = d.model;
    EXPECT_TRUE(test::bracingIsSound(m));
    std::map<int, int> counts;
    for (const tRacs2 &b : m.bracing) {
        ++counts[b.kind];
        EXPECT_EQ(b.profile, "C100-1.5");
    }
    // The openings push the middle bracing to field 6 of wall 2 (field 11 of wall 4).
    for (int kind : {14, 15, 16, 17})
        EXPECT_GE(counts[kind], 1) << kind;
    // The four-field window [7, 11) of wall 4 braces its bays 6..11 (within 6..13) except
    // the middle bay 11.
    EXPECT_EQ(counts[19], 10);
    EXPECT_EQ(counts[18], 0);
    // Open back bay: posts 500, 3750, 6750, 10000.
    EXPECT_EQ(counts[1], 5);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[5], 2);
}

TEST(CladdingDesign, NormalUninsulatedDesignHasOnlyOuterWallsAndGables)
{
    test::Building b;
    b.insulated = false;
    const Design d = test::designOf(b);
    ASSERT_EQ(d.model.cladding.size(), 6u);
    const auto areas = areaByGroup(d.model.cladding);
    EXPECT_DOUBLE_EQ(areas.at(3), 7000.0 * 2789);
    EXPECT_DOUBLE_EQ(areas.at(1), (3000.0 + 3831) * 2500);
}

} // namespace
} // namespace zwp
