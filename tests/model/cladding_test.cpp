/*
 * Checks the exact pieces that buildCladding derives from a building model. Each test takes a
 * fixture model, sets its end bays, end-bay cladding, insulation or openings, calls buildCladding
 * and reads the result from m.cladding. Changes to the model show only after another call, which
 * replaces the whole list. Pieces are looked up by placement and layer, where layer 1 is the outer
 * cladding and layer 0 the lining, or by group, which ties together the pieces sharing a label.
 */
#include "model/cladding.h"

#include "cladding_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace zwp
{
namespace
{

using test::areaByGroup;
using test::model10_5x16;
using test::model5x7;
using test::opening;

// x1, y1, x2, topStart, topEnd, cuttable
using Geometry = std::tuple<int, int, int, int, int, bool>;

// Keeps the order of m.cladding, so comparing the result also fixes the order in which pieces are
// produced. Lining pieces are left out unless layer 0 is asked for; some placement codes, such as
// 6, 7 and 8, occur on both layers.
std::vector<Geometry> piecesOf(const BuildingModel &m, int placement, int layer = 1)
{
    std::vector<Geometry> out;
    for (const TOldalTrap &p : m.cladding)
        if (p.placement == placement && p.layer == layer)
            out.emplace_back(p.x1, p.y1, p.x2, p.topStart, p.topEnd, p.cuttable != 0);
    return out;
}

// The pointers lead into m.cladding, so they must not be used after the model is rebuilt or
// destroyed. Both layers are searched, since a group number alone selects the pieces.
std::vector<const TOldalTrap *> groupOf(const BuildingModel &m, int group)
{
    std::vector<const TOldalTrap *> out;
    for (const TOldalTrap &p : m.cladding)
        if (p.group == group)
            out.push_back(&p);
    return out;
}

TEST(Cladding, NormalEndsGiveOnePiecePerSideWallAndTwoTrapezoidsPerGable)
{
    BuildingModel m = model5x7();
    buildCladding(m);
    // T = round(3000 - 200 / cos) = 2789; ridge R = round(tan * 2500 + 3000) = 3831.
    EXPECT_EQ(piecesOf(m, 0), (std::vector<Geometry>{{0, 0, 7000, 2789, 2789, true}}));
    EXPECT_EQ(piecesOf(m, 1), (std::vector<Geometry>{{0, 0, 7000, 2789, 2789, true}}));
    const std::vector<Geometry> gable{{0, 0, 2500, 3000, 3831, true}, {2500, 0, 5000, 3831, 3000, true}};
    EXPECT_EQ(piecesOf(m, 4), gable);
    EXPECT_EQ(piecesOf(m, 5), gable);
    // Two side walls with one piece each and two gables with two each make six. The side walls
    // come first, so indexes 0, 1, 2 and 4 are the first pieces of the four surfaces. Wall number
    // 2 appears on both a side wall and a gable, so it does not identify a surface by itself.
    ASSERT_EQ(m.cladding.size(), 6u);
    EXPECT_EQ(m.cladding[0].label, "oldalfal #1");
    EXPECT_EQ(m.cladding[0].group, 3);
    EXPECT_EQ(m.cladding[0].wall, 2);
    EXPECT_EQ(m.cladding[1].label, "oldalfal #2");
    EXPECT_EQ(m.cladding[1].group, 4);
    EXPECT_EQ(m.cladding[1].wall, 4);
    EXPECT_EQ(m.cladding[2].label, "oromfal #1");
    EXPECT_EQ(m.cladding[2].group, 1);
    EXPECT_EQ(m.cladding[2].wall, 1);
    EXPECT_EQ(m.cladding[4].label, "oromfal #2");
    EXPECT_EQ(m.cladding[4].group, 2);
    EXPECT_EQ(m.cladding[4].wall, 2);
}

TEST(Cladding, RebuildReplacesThePreviousPieces)
{
    BuildingModel m = model5x7();
    buildCladding(m);
    // Without clearing the list first, the second call would leave twelve pieces.
    buildCladding(m);
    EXPECT_EQ(m.cladding.size(), 6u);
}

TEST(Cladding, DoorOnSideWallSplitsItWithNothingBelow)
{
    BuildingModel m = model5x7();
    // Field 3 starts at 2000, and with an inset of 0 and a width of 1000 the door covers
    // 2000..3000.
    m.openings.push_back(opening(kSideWall, 'd', 3, 4, 1000, 0, 2100));
    buildCladding(m);
    EXPECT_EQ(piecesOf(m, 0), (std::vector<Geometry>{{0, 0, 2000, 2789, 2789, true},
                                                     {3000, 0, 7000, 2789, 2789, true},
                                                     {2000, 2100, 3000, 2789, 2789, false}}));
    EXPECT_EQ(piecesOf(m, 1), (std::vector<Geometry>{{0, 0, 7000, 2789, 2789, true}}));
}

TEST(Cladding, WindowOnOtherSideWallLeavesASillPiece)
{
    BuildingModel m = model5x7();
    // Field 4 starts at 3000; the inset of 100 and width of 800 give 3100..3900. The bottom at
    // 1000 is what produces the fourth piece below the window.
    m.openings.push_back(opening(kOtherSideWall, 'w', 4, 5, 800, 100, 1900, 1000));
    buildCladding(m);
    EXPECT_EQ(piecesOf(m, 1), (std::vector<Geometry>{{0, 0, 3100, 2789, 2789, true},
                                                     {3900, 0, 7000, 2789, 2789, true},
                                                     {3100, 1900, 3900, 2789, 2789, false},
                                                     {3100, 0, 3900, 1000, 1000, false}}));
}

TEST(Cladding, UninsulatedBuildingHasNoLining)
{
    BuildingModel m = model5x7();
    test::setFront(m, 2, true);
    test::setBack(m, 1, false);
    // Clad end bays give the first build many more outer pieces, so the absence of layer 0 is
    // tested on more than a plain building. The same model is then rebuilt with insulation as the
    // only change.
    m.endBayClad = true;
    buildCladding(m);
    EXPECT_TRUE(std::none_of(m.cladding.begin(), m.cladding.end(), [](const TOldalTrap &p) { return p.layer == 0; }));
    m.insulated = true;
    buildCladding(m);
    // Groups 13 to 17 hold lining. Requiring each to be non-empty keeps the layer check below from
    // passing on an empty list.
    for (int group = 13; group <= 17; ++group) {
        const auto pieces = groupOf(m, group);
        ASSERT_FALSE(pieces.empty()) << group;
        for (const TOldalTrap *p : pieces)
            EXPECT_EQ(p->layer, 0) << group;
    }
}

TEST(Cladding, OpenFrontWithoutEndBayCladdingOnlyShortensTheSideWalls)
{
    BuildingModel m = model5x7();
    test::setFront(m, 2, true);
    buildCladding(m);
    // 2000 - B/2 - 150 = 1813 off the front end of both side walls.
    EXPECT_EQ(piecesOf(m, 0), (std::vector<Geometry>{{1813, 0, 7000, 2789, 2789, true}}));
    // This wall is measured from the back, so the front bay shortens its far end: 7000 - 1813 =
    // 5187.
    EXPECT_EQ(piecesOf(m, 1), (std::vector<Geometry>{{0, 0, 5187, 2789, 2789, true}}));
    // These groups belong to the clad end bays and must stay empty while endBayClad is off, even
    // though the front is open.
    for (int group : {5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(groupOf(m, group).empty()) << group;
    // The end wall stands between the corner frames up to the roof, with the frames covered.
    EXPECT_EQ(piecesOf(m, 4), (std::vector<Geometry>{{200, 0, 2500, 3066, 3831, true},
                                                     {2500, 0, 4800, 3831, 3066, true},
                                                     {0, 0, 200, 2475, 2475, true},
                                                     {4800, 0, 5000, 2475, 2475, true}}));
    EXPECT_EQ(m.cladding[4].offset, 74 - 100 + 150);
}

TEST(Cladding, CladOpenFrontBayPiecesAndAreas)
{
    BuildingModel m = model5x7();
    test::setFront(m, 2, true);
    m.endBayClad = true;
    buildCladding(m);
    EXPECT_EQ(piecesOf(m, 0), (std::vector<Geometry>{{1813, 0, 7000, 2789, 2789, true},
                                                     {0, 2475, 2187, 2789, 2789, true},
                                                     {0, 0, 224, 2475, 2475, true}}));
    EXPECT_EQ(piecesOf(m, 1), (std::vector<Geometry>{{0, 0, 5187, 2789, 2789, true},
                                                     {5187, 2475, 7000, 2789, 2789, true},
                                                     {6776, 0, 7000, 2475, 2475, true}}));
    // Side strips: P - B = 26, P + 150 = 250, 2000 + 37 - P = 1937, L + B - P = 6974.
    EXPECT_EQ(piecesOf(m, 7),
              (std::vector<Geometry>{{26, 0, 250, 2475, 2475, true}, {26, 2475, 1937, 2675, 2675, true}}));
    // The other side's strips mirror the first pair along the 7000 length: 7000 - 250 = 6750, 7000
    // - 26 = 6974 and 7000 - 1937 = 5063.
    EXPECT_EQ(piecesOf(m, 6),
              (std::vector<Geometry>{{6750, 0, 6974, 2475, 2475, true}, {5063, 2475, 6974, 2675, 2675, true}}));
    EXPECT_EQ(piecesOf(m, 2), (std::vector<Geometry>{{0, 2680, 2500, 3000, 3831, true},
                                                     {2500, 2680, 5000, 3831, 3000, true},
                                                     {0, 0, 200, 2680, 2680, true},
                                                     {4800, 0, 5000, 2680, 2680, true}}));
    // For this flat piece x runs along the building and y across it, from 200 to 4800 between the
    // corner frames. Placement 9 below is the other way round, with x across and y along the
    // building.
    EXPECT_EQ(piecesOf(m, 8), (std::vector<Geometry>{{0, 200, 1937, 4800, 4800, true}}));
    EXPECT_EQ(piecesOf(m, 9),
              (std::vector<Geometry>{{0, 244, 200, 1793, 1793, true}, {4800, 244, 5000, 1793, 1793, true}}));
    EXPECT_EQ(piecesOf(m, 12),
              (std::vector<Geometry>{{0, 0, 200, 2475, 2475, true}, {4800, 0, 5000, 2475, 2475, true}}));
    EXPECT_TRUE(piecesOf(m, 13).empty());

    const auto areas = areaByGroup(m.cladding);
    // The end wall now stops level at 2680 between the frames, 4800 - 200 = 4600 wide, instead of
    // following the roof as it does without end-bay cladding. The second term is the two frame
    // covers.
    EXPECT_DOUBLE_EQ(areas.at(1), 4600.0 * 2680 + 2 * 200.0 * 2475);
    EXPECT_DOUBLE_EQ(areas.at(2), 2 * (3000.0 + 3831) * 2500 / 2);
    // Closed part, strip above the opening and corner post, in that order. The strip is 2789 -
    // 2475 = 314 high.
    EXPECT_DOUBLE_EQ(areas.at(3), 5187.0 * 2789 + 2187.0 * 314 + 224.0 * 2475);
    EXPECT_DOUBLE_EQ(areas.at(4), 5187.0 * 2789 + 1813.0 * 314 + 224.0 * 2475);
    // Side strips, gable strips (two trapezoids from 2680, two corner strips), frame covers.
    EXPECT_DOUBLE_EQ(areas.at(5), 2 * (224.0 * 2475 + 1911.0 * 200) + 2 * (3000.0 + 3831 - 2 * 2680) * 2500 / 2 +
                                      2 * 200.0 * 2680 + 2 * 200.0 * 2475);
    // The flat piece is 4800 - 200 = 4600 wide; each edge strip is 1793 - 244 = 1549 long. Group 6
    // belongs to the back bay and must not appear in the map at all.
    EXPECT_DOUBLE_EQ(areas.at(9), 1937.0 * 4600 + 2 * 200.0 * 1549);
    EXPECT_EQ(areas.count(6), 0u);
    // The loop alone would pass if these placements were missing; the exact lists for 8 and 9
    // above rule that out.
    for (const TOldalTrap &p : m.cladding) {
        if (p.placement == 8) {
            EXPECT_EQ(p.offset, 2780 - 120);
        }
        if (p.placement == 9) {
            EXPECT_EQ(p.offset, 2475 - 30);
        }
    }
}

TEST(Cladding, CladOpenBackBayMirrorsTheFront)
{
    BuildingModel m = model5x7();
    test::setBack(m, 2, true);
    m.endBayClad = true;
    buildCladding(m);
    // The near pair (x from the front end of the list) now belongs to the back bay: code 6.
    EXPECT_EQ(piecesOf(m, 6),
              (std::vector<Geometry>{{26, 0, 250, 2475, 2475, true}, {26, 2475, 1937, 2675, 2675, true}}));
    EXPECT_EQ(piecesOf(m, 7),
              (std::vector<Geometry>{{6750, 0, 6974, 2475, 2475, true}, {5063, 2475, 6974, 2675, 2675, true}}));
    // Lengthwise positions are the front bay's values taken from 7000: 7000 - 1937 = 5063 here,
    // and 244..1793 becomes 5207..6756 for the edge strips.
    EXPECT_EQ(piecesOf(m, 8), (std::vector<Geometry>{{5063, 200, 7000, 4800, 4800, true}}));
    EXPECT_EQ(piecesOf(m, 9),
              (std::vector<Geometry>{{0, 5207, 200, 6756, 6756, true}, {4800, 5207, 5000, 6756, 6756, true}}));
    // Placement 13 takes the part that 12 has for the front bay, with the same two frame covers.
    EXPECT_EQ(piecesOf(m, 13),
              (std::vector<Geometry>{{0, 0, 200, 2475, 2475, true}, {4800, 0, 5000, 2475, 2475, true}}));
    // Skips the side walls (0 and 1) and the gables (4 and 5), which keep their own groups. What
    // remains is bay cladding, divided into roof pieces in group 10 and wall pieces in group 6.
    for (const TOldalTrap &p : m.cladding)
        if (p.placement >= 2 && p.placement != 4 && p.placement != 5) {
            EXPECT_EQ(p.group, p.placement == 8 || p.placement == 9 ? 10 : 6);
            EXPECT_EQ(p.label, p.group == 10 ? "tető NYSZ #2" : "faltöbblet NYSZ #2");
        }
    EXPECT_EQ(piecesOf(m, 0), (std::vector<Geometry>{{0, 0, 5187, 2789, 2789, true},
                                                     {5187, 2475, 7000, 2789, 2789, true},
                                                     {6776, 0, 7000, 2475, 2475, true}}));
}

TEST(Cladding, CladRecessedBackBayOfANarrowBuilding)
{
    BuildingModel m = model5x7();
    test::setBack(m, 1, false);
    m.endBayClad = true;
    buildCladding(m);
    // Roof planes: ceil5((200 + 50) / cos) = 265 up to floor5((3831 - 3000 - tan * 200) / sin) = 2420.
    EXPECT_EQ(piecesOf(m, 15), (std::vector<Geometry>{{6063, 265, 6900, 2420, 2420, true}}));
    EXPECT_EQ(piecesOf(m, 14), (std::vector<Geometry>{{100, 265, 937, 2420, 2420, true}}));
    // Side strips up to floor5(3000 - 210.75 + 66.45 - 70) = 2785.
    EXPECT_EQ(piecesOf(m, 7), (std::vector<Geometry>{{6063, 0, 6900, 2785, 2785, true}}));
    EXPECT_EQ(piecesOf(m, 6), (std::vector<Geometry>{{100, 0, 937, 2785, 2785, true}}));
    EXPECT_EQ(piecesOf(m, 3),
              (std::vector<Geometry>{{0, 0, 200, 3000, 3000, true}, {4800, 0, 5000, 3000, 3000, true}}));
    EXPECT_TRUE(piecesOf(m, 8).empty()); // the flat roof piece is for wide buildings only
    // The recessed end wall stops under the roof: t = round(200 / cos) = 211 below it.
    EXPECT_EQ(piecesOf(m, 5),
              (std::vector<Geometry>{{200, 0, 2500, 2855, 3620, true}, {2500, 0, 4800, 3620, 2855, true}}));
    for (const TOldalTrap &p : m.cladding) {
        if (p.placement == 14 || p.placement == 15) {
            EXPECT_EQ(p.group, 12);
        }
        // Placements 6 and 7 had the NYSZ label in the open back bay; here the same codes carry
        // the HH one, so the label depends on the kind of end as well as on the placement.
        if (p.placement == 3 || p.placement == 6 || p.placement == 7) {
            EXPECT_EQ(p.label, "faltöbblet HH #2");
        }
    }
    // Without end-bay cladding the recessed wall is a full gable.
    m.endBayClad = false;
    buildCladding(m);
    EXPECT_EQ(piecesOf(m, 5),
              (std::vector<Geometry>{{0, 0, 2500, 3000, 3831, true}, {2500, 0, 5000, 3831, 3000, true}}));
    EXPECT_EQ(m.cladding.size(), 6u);
}

TEST(Cladding, CladRecessedFrontBayOfAWideBuilding)
{
    BuildingModel m = model10_5x16();
    test::setFront(m, 2, false);
    m.endBayClad = true;
    buildCladding(m);
    // X = (R - Q + 100) / tan = (5244 - 4370 + 100) / tan = 2931.4; X - d / sin = 1980.0.
    EXPECT_EQ(piecesOf(m, 8), (std::vector<Geometry>{{0, 3270, 1895, 7230, 7230, true}}));
    for (const TOldalTrap &p : m.cladding)
        if (p.placement == 8) {
            EXPECT_EQ(p.offset, 4370 - 120);
            EXPECT_EQ(p.group, 11);
        }
    // Y = (Q - (E - d / cos + tan * d)) / sin = (4370 - 3283.55) / sin = 3445.6.
    EXPECT_EQ(piecesOf(m, 14), (std::vector<Geometry>{{14105, 370, 15850, 3445, 3445, true}}));
    EXPECT_EQ(piecesOf(m, 15), (std::vector<Geometry>{{150, 370, 1895, 3445, 3445, true}}));
    // The first two pieces are triangles. Their bottom is 4270 and the roof reaches that height
    // 2931 from the ridge, at 2319 and 8181, so the outer top equals the bottom.
    EXPECT_EQ(piecesOf(m, 2), (std::vector<Geometry>{{2319, 4270, 5250, 4270, 5244, true},
                                                     {5250, 4270, 8181, 5244, 4270, true},
                                                     {0, 0, 300, 3500, 3500, true},
                                                     {10200, 0, 10500, 3500, 3500, true}}));
    // The end wall: up to the roof less round(300 / cos) = 316, no higher than Q - 100.
    EXPECT_EQ(piecesOf(m, 4), (std::vector<Geometry>{{300, 0, 3270, 3284, 4270, true},
                                                     {3270, 0, 7230, 4270, 4270, true},
                                                     {7230, 0, 10200, 4270, 3284, true}}));
}

TEST(Cladding, EndWallOpeningIsCutFromTheGableAndMirroredFromItsLining)
{
    BuildingModel m = model5x7();
    m.insulated = true;
    m.openings.push_back(opening(kFrontWall, 'd', 2, 4, 1800, 100, 2100));
    buildCladding(m);
    // Outer: the door spans 1100..2900 across the ridge joint at 2500.
    EXPECT_EQ(piecesOf(m, 4), (std::vector<Geometry>{{0, 0, 1100, 3000, 3365, true},
                                                     {2900, 0, 5000, 3698, 3000, true},
                                                     {1100, 2100, 2500, 3365, 3831, false},
                                                     {2500, 2100, 2900, 3831, 3698, false}}));
    // Two pieces mean the back gable is uncut: a front opening must not reach the other end wall.
    EXPECT_EQ(piecesOf(m, 5).size(), 2u);
    // Inner: seen from inside the door lies at 5000 - 2900 .. 5000 - 1100.
    EXPECT_EQ(piecesOf(m, 10, 0), (std::vector<Geometry>{{200, 0, 2100, 2855, 3487, true},
                                                         {3900, 0, 4800, 3154, 2855, true},
                                                         {2100, 2100, 2500, 3487, 3620, false},
                                                         {2500, 2100, 3900, 3620, 3154, false}}));
    EXPECT_EQ(piecesOf(m, 11, 0).size(), 2u);
}

TEST(Cladding, SideWallLiningMirrorsItsOpenings)
{
    BuildingModel m = model5x7();
    m.insulated = true;
    m.openings.push_back(opening(kSideWall, 'w', 3, 4, 800, 100, 1900, 1000));
    buildCladding(m);
    // Outer 2100..2900; the lining runs from the back: 7000 - 2900 .. 7000 - 2100.
    EXPECT_EQ(piecesOf(m, 6, 0), (std::vector<Geometry>{{100, 0, 4100, 2785, 2785, true},
                                                        {4900, 0, 6900, 2785, 2785, true},
                                                        {4100, 1900, 4900, 2785, 2785, false},
                                                        {4100, 0, 4900, 1000, 1000, false}}));
    EXPECT_EQ(piecesOf(m, 7, 0), (std::vector<Geometry>{{100, 0, 6900, 2785, 2785, true}}));
}

TEST(Cladding, InnerClosedRoofRunsBetweenTheInnerEndFrames)
{
    BuildingModel m = model5x7();
    m.insulated = true;
    test::setFront(m, 2, true);
    test::setBack(m, 1, false);
    buildCladding(m);
    // Wall 2's lining runs from the back: near = back depth 1, far = front depth 2.
    EXPECT_EQ(piecesOf(m, 6, 0), (std::vector<Geometry>{{1063, 0, 4937, 2785, 2785, true}}));
    EXPECT_EQ(piecesOf(m, 7, 0), (std::vector<Geometry>{{2063, 0, 5937, 2785, 2785, true}}));
    // The roof lining has the same lengthwise limits as the wall lining with the same measuring
    // direction, 14 with 6 and 15 with 7. Its limits up the slope, 265 and 2420, match those of
    // the clad recessed bay.
    EXPECT_EQ(piecesOf(m, 14, 0), (std::vector<Geometry>{{1063, 265, 4937, 2420, 2420, true}}));
    EXPECT_EQ(piecesOf(m, 15, 0), (std::vector<Geometry>{{2063, 265, 5937, 2420, 2420, true}}));
    // Ceiling: innerRidgeLevel - 20, half-width d around the ridge, from 2037 to 7000 - 1037.
    EXPECT_EQ(piecesOf(m, 8, 0), (std::vector<Geometry>{{2037, 2300, 5963, 2700, 2700, true}}));
    for (const TOldalTrap &p : m.cladding)
        if (p.layer == 0 && p.placement == 8) {
            EXPECT_EQ(p.offset, 3557 - 20);
        }
    // Two roof slopes and the ceiling form one group, although their placements are 14, 15 and 8.
    EXPECT_EQ(groupOf(m, 13).size(), 3u);
    EXPECT_EQ(groupOf(m, 13).front()->label, "belső zárt tető");
}

TEST(Cladding, WideInnerCeilingLiesAtTheTieRodLevel)
{
    BuildingModel m = model10_5x16();
    m.insulated = true;
    buildCladding(m);
    EXPECT_EQ(piecesOf(m, 8, 0), (std::vector<Geometry>{{150, 3270, 15850, 7230, 7230, true}}));
    // The lining has the same outline as the outer end wall of the clad recessed bay, including
    // the level middle part at 4270.
    EXPECT_EQ(piecesOf(m, 10, 0), (std::vector<Geometry>{{300, 0, 3270, 3284, 4270, true},
                                                         {3270, 0, 7230, 4270, 4270, true},
                                                         {7230, 0, 10200, 4270, 3284, true}}));
}

} // namespace
} // namespace zwp
