/*
 * Checks how cladding pieces are added to a list and then cut by openings. Each test fills a
 * vector through addRectangle or addTrapezoid, mostly followed by splitAroundOpening, which picks
 * pieces by wall number, or cutOpening, which picks them by placement and layer. The vector is the
 * only state passed between calls, so an earlier cut decides what a later one finds. Expected
 * lists are compared in order: a remainder takes the place of the piece it came from, and further
 * pieces go to the end.
 */
#include "model/cladding_pieces.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zwp
{
namespace
{

using Geometry = std::tuple<int, int, int, int, int, bool>; // x1, y1, x2, topStart, topEnd, cuttable

// Leaves out label, group, placement, wall and layer, so a test that cares about those has to
// check them separately, as RectangleNeedsWidthAndHeight does.
Geometry geometry(const TOldalTrap &p) { return {p.x1, p.y1, p.x2, p.topStart, p.topEnd, p.cuttable != 0}; }

std::vector<Geometry> geometries(const std::vector<TOldalTrap> &pieces)
{
    std::vector<Geometry> out;
    for (const TOldalTrap &p : pieces)
        out.push_back(geometry(p));
    return out;
}

// Sets no layer, and the pieces made from it come out on layer 1; a test that needs another layer
// sets it on a copy.
const Surface kGable{"oromfal #1", 1, 4, 1};

// A gable line rising 1 mm per 10 mm from 3000 at x = 0.
int slope(int x) { return 3000 + x / 10; }

TEST(CladdingPieces, RectangleNeedsWidthAndHeight)
{
    std::vector<TOldalTrap> pieces;
    // The four refusals are zero width, negative width, zero height and a top below the bottom.
    // The later size check of 1 also proves that a refused call adds nothing.
    EXPECT_FALSE(addRectangle(pieces, kGable, 100, 0, 100, 50));
    EXPECT_FALSE(addRectangle(pieces, kGable, 200, 0, 100, 50));
    EXPECT_FALSE(addRectangle(pieces, kGable, 0, 50, 100, 50));
    EXPECT_FALSE(addRectangle(pieces, kGable, 0, 60, 100, 50));
    ASSERT_TRUE(addRectangle(pieces, kGable, 0, 10, 100, 50, false));
    ASSERT_EQ(pieces.size(), 1u);
    const TOldalTrap &p = pieces[0];
    EXPECT_EQ(geometry(p), Geometry(0, 10, 100, 50, 50, false));
    EXPECT_EQ(p.label, "oromfal #1");
    EXPECT_EQ(p.group, 1);
    EXPECT_EQ(p.placement, 4);
    EXPECT_EQ(p.wall, 1);
    EXPECT_EQ(p.layer, 1);
}

TEST(CladdingPieces, TrapezoidMayTouchItsBottomButNotDropBelow)
{
    std::vector<TOldalTrap> pieces;
    // Both tops are tested against the bottom at 100: 99 at either end is refused and 100 is
    // accepted. With both tops at 100 the piece has no area and is still added, unlike a rectangle
    // of zero height.
    EXPECT_FALSE(addTrapezoid(pieces, kGable, 0, 100, 0, 200, 300));
    EXPECT_FALSE(addTrapezoid(pieces, kGable, 0, 100, 50, 99, 300));
    EXPECT_FALSE(addTrapezoid(pieces, kGable, 0, 100, 50, 300, 99));
    EXPECT_TRUE(addTrapezoid(pieces, kGable, 0, 100, 50, 100, 300));
    EXPECT_TRUE(addTrapezoid(pieces, kGable, 0, 100, 50, 100, 100));
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(CladdingPieces, SideWallSplitsAroundADoorWithNothingBelow)
{
    const Surface wall{"oldalfal #1", 3, 0, 2};
    std::vector<TOldalTrap> pieces;
    addRectangle(pieces, wall, 0, 0, 7000, 2789);
    // The hole is given as left, right, top, bottom. Its bottom of 0 leaves no height for a sill
    // piece, so only the two sides and the part from 2100 up to the wall top of 2789 remain.
    EXPECT_EQ(splitAroundOpening(pieces, 2, Hole{2000, 3000, 2100, 0}, 2789), 1);
    EXPECT_EQ(geometries(pieces), (std::vector<Geometry>{{0, 0, 2000, 2789, 2789, true},
                                                         {3000, 0, 7000, 2789, 2789, true},
                                                         {2000, 2100, 3000, 2789, 2789, false}}));
}

TEST(CladdingPieces, SideWallWindowGetsAPieceBelowItsSill)
{
    const Surface wall{"oldalfal #2", 4, 1, 4};
    std::vector<TOldalTrap> pieces;
    addRectangle(pieces, wall, 0, 0, 7000, 2789);
    splitAroundOpening(pieces, 4, Hole{2100, 2900, 1900, 1000}, 2789);
    ASSERT_EQ(pieces.size(), 4u);
    // The sill piece comes last, after the left, right and upper pieces. It is not cuttable, so a
    // later opening leaves it alone.
    EXPECT_EQ(geometry(pieces[3]), Geometry(2100, 0, 2900, 1000, 1000, false));
}

TEST(CladdingPieces, SideWallSplitOnlyTouchesItsWallAndStrictlyEnclosingPieces)
{
    const Surface wall2{"oldalfal #1", 3, 0, 2};
    const Surface wall4{"oldalfal #2", 4, 1, 4};
    // Each piece fails for a different reason: the first is on wall 4, the second ends at 2000
    // without enclosing the hole, and the third encloses it but is not cuttable.
    std::vector<TOldalTrap> pieces;
    addRectangle(pieces, wall4, 0, 0, 7000, 2789);
    addRectangle(pieces, wall2, 0, 0, 2000, 2789); // ends where the opening starts
    addRectangle(pieces, wall2, 1500, 0, 7000, 2789, false);
    EXPECT_EQ(splitAroundOpening(pieces, 2, Hole{2000, 3000, 2100, 0}, 2789), 0);
    EXPECT_EQ(pieces.size(), 3u);
}

TEST(CladdingPieces, SideWallSplitsForEveryOpening)
{
    const Surface wall{"oldalfal #1", 3, 0, 2};
    std::vector<TOldalTrap> pieces;
    addRectangle(pieces, wall, 0, 0, 10000, 2789);
    // The second call must find its piece among the results of the first. After the first cut
    // 0..6000 and 7000..10000 are cuttable; the second shortens 0..6000 to 0..2000 in place and
    // appends 3000..6000, hence the unsorted order expected below.
    splitAroundOpening(pieces, 2, Hole{6000, 7000, 2100, 0}, 2789);
    splitAroundOpening(pieces, 2, Hole{2000, 3000, 2100, 0}, 2789);
    std::vector<std::pair<int, int>> cuttable;
    for (const TOldalTrap &p : pieces)
        if (p.cuttable)
            cuttable.emplace_back(p.x1, p.x2);
    EXPECT_EQ(cuttable, (std::vector<std::pair<int, int>>{{0, 2000}, {7000, 10000}, {3000, 6000}}));
}

// The four ways an opening can meet a piece, each with the pieces the cut leaves.
struct CutCase {
    const char *name;
    int x1, x2; // the piece
    Hole hole;
    std::vector<Geometry> expected;
};

class FourCaseCut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(FourCaseCut, LeavesThePiecesAroundTheOpening)
{
    const CutCase &c = GetParam();
    std::vector<TOldalTrap> pieces;
    addTrapezoid(pieces, kGable, c.x1, 0, c.x2, slope(c.x1), slope(c.x2));
    // The result counts the pieces that were cut, not those left over, so it is 1 even where the
    // cut leaves four.
    EXPECT_EQ(cutOpening(pieces, 4, 1, c.hole, slope), 1);
    EXPECT_EQ(geometries(pieces), c.expected);
}

// Upper pieces follow the roof line: inside the piece, slope(1000) = 3100 and slope(2000) = 3200.
// Where the opening runs past an end, the new pieces stop at the piece's own edge, so overLeftEnd
// starts at 1500 with a top of 3150. In coversPiece no side remains, only what lies above and
// below the opening.
INSTANTIATE_TEST_SUITE_P(
    CladdingPieces, FourCaseCut,
    ::testing::Values(CutCase{"inside",
                              0,
                              2500,
                              {1000, 2000, 2100, 900},
                              {{0, 0, 1000, 3000, 3100, true},
                               {2000, 0, 2500, 3200, 3250, true},
                               {1000, 2100, 2000, 3100, 3200, false},
                               {1000, 0, 2000, 900, 900, false}}},
                      CutCase{"overLeftEnd",
                              1500,
                              2500,
                              {1000, 2000, 2100, 0},
                              {{2000, 0, 2500, 3200, 3250, true}, {1500, 2100, 2000, 3150, 3200, false}}},
                      CutCase{"overRightEnd",
                              0,
                              1500,
                              {1000, 2000, 2100, 900},
                              {{0, 0, 1000, 3000, 3100, true},
                               {1000, 2100, 1500, 3100, 3150, false},
                               {1000, 0, 1500, 900, 900, false}}},
                      CutCase{"coversPiece",
                              1200,
                              1800,
                              {1000, 2000, 2100, 900},
                              {{1200, 2100, 1800, 3120, 3180, false}, {1200, 0, 1800, 900, 900, false}}}),
    [](const ::testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

TEST(CladdingPieces, CutLeavesPiecesBesideTheOpeningAlone)
{
    std::vector<TOldalTrap> pieces;
    // The two pieces end and begin exactly at the opening's edges, 1000 and 2000. Sharing an edge
    // does not count as meeting it.
    addTrapezoid(pieces, kGable, 0, 0, 1000, 3000, 3100);
    addTrapezoid(pieces, kGable, 2000, 0, 2500, 3200, 3250);
    EXPECT_EQ(cutOpening(pieces, 4, 1, Hole{1000, 2000, 2100, 0}, slope), 0);
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(CladdingPieces, CutKeepsToItsPlacementAndLayer)
{
    std::vector<TOldalTrap> pieces;
    Surface inner = kGable;
    inner.layer = 0;
    Surface other = kGable;
    other.placement = 5;
    // One piece is on the wrong layer, one has the wrong placement and one is not cuttable; each
    // would be cut if its own condition were ignored.
    addTrapezoid(pieces, inner, 0, 0, 2500, 3000, 3250);
    addTrapezoid(pieces, other, 0, 0, 2500, 3000, 3250);
    addTrapezoid(pieces, kGable, 0, 0, 2500, 3000, 3250, false);
    EXPECT_EQ(cutOpening(pieces, 4, 1, Hole{1000, 2000, 2100, 0}, slope), 0);
    EXPECT_EQ(pieces.size(), 3u);
}

TEST(CladdingPieces, OpeningAcrossTwoPiecesCutsBoth)
{
    // The opening straddles the ridge joint of two gable trapezoids.
    auto ridge = [](int x) { return x < 2500 ? 3000 + x / 10 : 3500 - x / 10; };
    std::vector<TOldalTrap> pieces;
    addTrapezoid(pieces, kGable, 0, 0, 2500, 3000, 3250);
    addTrapezoid(pieces, kGable, 2500, 0, 5000, 3250, 3000);
    // The part above the opening stays split at 2500, since each trapezoid is cut by itself. Both
    // halves of the roof line give 3250 there, so the two upper pieces meet without a step.
    EXPECT_EQ(cutOpening(pieces, 4, 1, Hole{2000, 3000, 2100, 0}, ridge), 2);
    EXPECT_EQ(geometries(pieces), (std::vector<Geometry>{{0, 0, 2000, 3000, 3200, true},
                                                         {3000, 0, 5000, 3200, 3000, true},
                                                         {2000, 2100, 2500, 3200, 3250, false},
                                                         {2500, 2100, 3000, 3250, 3200, false}}));
}

TEST(CladdingPieces, PieceUnderAnOpeningReachingAboveItIsDropped)
{
    std::vector<TOldalTrap> pieces;
    addRectangle(pieces, kGable, 1200, 0, 1800, 2000);
    // The opening covers the full width, its top of 2100 is above the roof at 2000 and its bottom
    // is 0. Nothing is left beside, above or below it, so the piece must go rather than stay with
    // a negative height.
    cutOpening(pieces, 4, 1, Hole{1000, 2000, 2100, 0}, [](int) { return 2000; });
    EXPECT_TRUE(pieces.empty());
}

} // namespace
} // namespace zwp
