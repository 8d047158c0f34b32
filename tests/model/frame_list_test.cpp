/*
 * Checks the main frames that a design derives along its length, one per metre and one more, so 7
 * m gives frames 0 to 7 from front to back. Plain designs come straight from designOf; those with
 * openings go through withOpenings, which recalculates, because the frames depend on the openings.
 * Fields with two elements hold the side wall 2 at index 0 and the side wall 4 at index 1. The
 * expected values follow how an opening or an end bay interrupts columns and marks the frames at
 * the edges of the run.
 */
#include "design_fixture.h"
#include "model/frame_list.h"
#include "openings_fixture.h"

#include <gtest/gtest.h>

using namespace zwp;
using zwp::test::Building;
using zwp::test::designOf;

namespace
{

// Leaves 200 mm free on both sides of the run, whose end field is not included: [4, 7) is 3000
// long and gives a width of 2600.
tmodul opening(int wall, int first, int end, char type, int lintel, int parapet = 0)
{
    return test::makeOpening(wall, first, end, type, 200, (end - first) * 1000 - 400, 200, lintel, parapet);
}

// The openings replace the list of a finished model, so the frames derived before are out of date
// until Recalculate runs.
Design withOpenings(const Building &b, std::vector<tmodul> openings)
{
    Design d = designOf(b);
    d.model.openings = std::move(openings);
    Recalculate(d, false, true);
    return d;
}

} // namespace

TEST(FrameList, PlainBuilding)
{
    Building b; // 5 × 7, eaves 3.0
    const std::vector<MainFrame> f = designOf(b).model.frames;
    ASSERT_EQ(f.size(), 8u);
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        // The eaves height of 3000 less 10.
        EXPECT_EQ(f[i].columnLength[0], 2990);
        EXPECT_EQ(f[i].columnLength[1], 2990);
        EXPECT_EQ(f[i].columnType[0], 1);
        EXPECT_EQ(f[i].endFrame, i == 0 || i == 7);
        EXPECT_EQ(f[i].lastSide, i == 7);
        EXPECT_FALSE(f[i].wideFrame);
        EXPECT_FALSE(f[i].wideInnerFrame);
        EXPECT_FALSE(f[i].runStart || f[i].runEnd || f[i].inOpenBay || f[i].openBayInner);
    }
}

TEST(FrameList, WideFramesCarryTieRodsAndInnerOnesHangers)
{
    Building b;
    b.width = 10;
    b.eaves = 3.5;
    b.length = 5;
    const std::vector<MainFrame> f = designOf(b).model.frames;
    ASSERT_EQ(f.size(), 6u);
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_TRUE(f[i].wideFrame) << i;
        EXPECT_EQ(f[i].wideInnerFrame, i != 0 && i != 5) << i;
    }
    b.width = 9.5; // 9.9 is the threshold
    b.eaves = 3.0;
    EXPECT_FALSE(designOf(b).model.frames[2].wideFrame);
}

// A gate on wall 4 of a 10 m building over [4, 7): the run is mirrored onto frames 4 … 7.
TEST(FrameList, GateOnTheOtherSideWall)
{
    Building b;
    b.width = 10;
    b.eaves = 3.5;
    b.length = 10;
    tmodul g = opening(kOtherSideWall, 4, 7, 'g', 2500);
    g.gateAllowance = 220;
    const std::vector<MainFrame> f = withOpenings(b, {g}).model.frames;
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Wall 4 counts its fields from the back: the run [4, 7) ends at frames 10 - 6 = 4 and 10
        // - 3 = 7. Only the frames between them lose their column, here down to 530.
        const bool inner = i == 5 || i == 6;
        EXPECT_EQ(f[i].columnInterrupted[1], inner ? 1 : 0);
        EXPECT_EQ(f[i].columnInterrupted[0], 0);
        EXPECT_EQ(f[i].columnLength[1], inner ? 3500 - 2500 - 250 - 220 : 3490);
        EXPECT_EQ(f[i].beamSize[1], inner ? 400 : 0);
        EXPECT_EQ(f[i].runStart, i == 4);
        EXPECT_EQ(f[i].runEnd, i == 7);
        EXPECT_EQ(f[i].columnType[1], i == 4 || i == 7 ? 2 : 1);
        EXPECT_EQ(f[i].columnType[0], 1);
        // ceil((2500 + 2 × 250 + 210) / 100) × 100
        EXPECT_EQ(f[i].headerLevel[1], i == 4 || i == 7 ? 3300 : 0);
    }
}

TEST(FrameList, WindowRunOnWallTwoHasSillStubs)
{
    Building b; // 5 m: frame depth 200, beam size 350
    // Wall 2 counts from the front, so the run [3, 5) lies between frames 2 and 4 and only frame 3
    // is interrupted. Its header level starts from 1910 + 2 × 200 = 2310.
    const std::vector<MainFrame> f = withOpenings(b, {opening(kSideWall, 3, 5, 'w', 1910, 900)}).model.frames;
    EXPECT_TRUE(f[2].runStart);
    EXPECT_TRUE(f[4].runEnd);
    EXPECT_EQ(f[2].columnType[0], 2);
    EXPECT_EQ(f[2].headerLevel[0], 2400); // 2310 rounds up, never to the nearest
    EXPECT_EQ(f[3].columnLength[0], 3000 - 1910 - 200 - 10);
    // The piece of column under the window, 120 below the parapet of 900.
    EXPECT_EQ(f[3].lowerColumnLength[0], 780);
    EXPECT_EQ(f[3].beamSize[0], 350);
    EXPECT_EQ(f[3].columnInterrupted[1], 0);
}

// A single field lies between two neighbouring frames, so no column stands in its way and no run
// is marked.
TEST(FrameList, SingleFieldOpeningsLeaveTheFramesAlone)
{
    Building b;
    const std::vector<MainFrame> f = withOpenings(b, {opening(kSideWall, 3, 4, 'd', 2100)}).model.frames;
    for (const MainFrame &r : f) {
        EXPECT_FALSE(r.runStart || r.runEnd);
        EXPECT_EQ(r.columnInterrupted[0], 0);
    }
}

TEST(FrameList, BeamSizeByFrameDepth)
{
    struct Case {
        double width, eaves;
        int size;
    };
    // Two depths share the middle size: the frames of 5 m and 7 m are 200 and 250 deep, and both
    // take 350.
    for (const Case &c : {Case{3, 2.5, 300}, Case{5, 3, 350}, Case{7, 3, 350}, Case{9, 3, 400}, Case{12, 4, 400}})
        EXPECT_EQ(beamSizeClass(designOf(Building{c.width, 7, c.eaves}).model), c.size) << c.width;
}

// Frames 0 and 1 stand in the bay and frame 2 closes it, taking over as end frame of the enclosed
// building. The inner column keeps only the 325 of the column head drop; the columns at both ends
// of the bay carry a header level of 2665.
TEST(FrameList, OpenFrontBay)
{
    Building b;  // 5 × 7, eaves 3.0: column head drop 325
    b.front = 1; // open bay, 2 m
    const std::vector<MainFrame> f = designOf(b).model.frames;
    const int h = 3000 - 325 - 10;
    EXPECT_EQ(f[0].columnType[0], 2);
    EXPECT_EQ(f[0].columnType[1], 2);
    EXPECT_EQ(f[0].headerLevel[1], h);
    EXPECT_TRUE(f[0].runStart);
    EXPECT_TRUE(f[0].inOpenBay);
    EXPECT_FALSE(f[0].openBayInner); // the bay is clad
    EXPECT_TRUE(f[1].inOpenBay);
    EXPECT_TRUE(f[1].openBayInner);
    EXPECT_EQ(f[1].columnLength[0], 325);
    EXPECT_EQ(f[1].columnInterrupted[1], 1);
    EXPECT_EQ(f[1].beamSize[0], 350);
    EXPECT_FALSE(f[2].inOpenBay);
    EXPECT_TRUE(f[2].runEnd);
    EXPECT_TRUE(f[2].endFrame);
    EXPECT_TRUE(f[2].openBayBoundary);
    EXPECT_EQ(f[2].headerLevel[0], h);
    EXPECT_FALSE(f[3].endFrame);

    b.clad = false;
    EXPECT_TRUE(designOf(b).model.frames[0].openBayInner);
}

// The bay takes the last 3 m, so its boundary is frame 7 - 3 = 4 and the run goes from there to
// frame 7. lastSide already begins at the boundary frame, not at the first frame of the bay.
TEST(FrameList, OpenBackBayFacesTheFront)
{
    Building b;
    b.back = 2; // open bay, 3 m
    const std::vector<MainFrame> f = designOf(b).model.frames;
    for (int i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].inOpenBay, i >= 5);
        EXPECT_EQ(f[i].openBayInner, i == 5 || i == 6);
        EXPECT_EQ(f[i].lastSide, i >= 4);
        EXPECT_EQ(f[i].columnInterrupted[0], i == 5 || i == 6 ? 1 : 0);
    }
    EXPECT_TRUE(f[7].runEnd);
    EXPECT_TRUE(f[4].runStart);
    EXPECT_TRUE(f[4].endFrame);
    EXPECT_TRUE(f[4].openBayBoundary);
    EXPECT_EQ(f[4].columnType[1], 2);
}

// The width alone would make all these frames wide, but frames 0 and 1 stand in the open bay.
// Frame 2 is wide yet counts as an end, so the first inner one is frame 3.
TEST(FrameList, OpenBayFramesOfAWideBuildingHaveNoTieRod)
{
    Building b;
    b.width = 11;
    b.eaves = 3.5;
    b.length = 8;
    b.front = 1; // 2 m
    const std::vector<MainFrame> f = designOf(b).model.frames;
    EXPECT_FALSE(f[0].wideFrame);
    EXPECT_FALSE(f[1].wideFrame);
    EXPECT_TRUE(f[2].wideFrame);
    EXPECT_FALSE(f[2].wideInnerFrame);
    EXPECT_FALSE(f[1].wideInnerFrame);
    EXPECT_TRUE(f[3].wideInnerFrame);
}

// Depths of 2 m and 1 m put the set-back walls at frames 2 and 10 - 1 = 9. Unlike in an open bay,
// frame 1 stays a wide inner frame. While the bays are clad, the outermost frames count as ends
// too.
TEST(FrameList, RecessedEnds)
{
    Building b;
    b.width = 10;
    b.eaves = 3.5;
    b.length = 10;
    b.front = 5; // recessed 2 m
    b.back = 4;  // recessed 1 m
    std::vector<MainFrame> f = designOf(b).model.frames;
    EXPECT_TRUE(f[0].endFrame);
    EXPECT_TRUE(f[0].wideFrame);
    EXPECT_FALSE(f[0].wideInnerFrame);
    EXPECT_TRUE(f[2].endFrame);
    EXPECT_FALSE(f[2].wideInnerFrame);
    EXPECT_TRUE(f[1].wideInnerFrame);
    EXPECT_TRUE(f[9].endFrame);
    EXPECT_TRUE(f[9].lastSide);
    EXPECT_FALSE(f[8].lastSide);
    EXPECT_TRUE(f[10].endFrame);

    b.clad = false; // an unclad recessed bay ends at its inner frame
    f = designOf(b).model.frames;
    EXPECT_FALSE(f[0].endFrame);
    EXPECT_FALSE(f[10].endFrame);
    EXPECT_TRUE(f[10].lastSide);
    EXPECT_TRUE(f[2].endFrame);
}
