/*
 * Checks what Recalculate derives from the panel values and what it carries over from the run
 * before. designOf(Building{}) supplies a calculated design of 5 × 7 m with 3.0 m eaves; the tests
 * then write new values straight into d.panel and call Recalculate again. Its first flag lets the
 * picture be resized, and its second asks for a full run, which also rebuilds the end wall studs
 * and calls the hooks after paintPicture. Openings and field marks live on from run to run, so the
 * outcome depends on the state the previous call left.
 */
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zwp;
using zwp::test::Building;
using zwp::test::designOf;

namespace
{

Design withOneOpening()
{
    // The opening is added after designOf has calculated, so the test's own Recalculate is the
    // first run that can keep or drop it.
    Design d = designOf(Building{});
    tmodul o;
    o.wall = kSideWall;
    o.first = 3;
    o.end = 4;
    o.fields = 1;
    o.door = true;
    d.model.openings.push_back(o);
    return d;
}

} // namespace

TEST(Recalculate, OpeningsSurviveChangesOfATenthOrLess)
{
    struct Case {
        double eaves, width, length;
        int front, back;
        bool kept;
    };
    // The last run had 3.0, 5.0 and 7.0. Length 7.1 is 0.1 away and keeps the opening; 6.85 is
    // 0.15 away and drops it, so shrinking counts like growing. The end variants have no
    // tolerance: front 4 or back 1 drops the opening though the sizes are equal.
    const Case cases[] = {
        {3.0, 5.0, 7.04, 0, 0, true},  {3.0, 5.0, 7.1, 0, 0, true},  {3.0, 5.0, 8.0, 0, 0, false},
        {3.0, 5.0, 6.85, 0, 0, false}, {3.5, 5.0, 7.0, 0, 0, false}, {3.0, 5.5, 7.0, 0, 0, false},
        {3.0, 5.05, 7.0, 0, 0, true},  {3.0, 5.0, 7.0, 4, 0, false}, {3.0, 5.0, 7.0, 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.eaves << " " << c.width << " " << c.length << " " << c.front << " "
                                        << c.back);
        Design d = withOneOpening();
        d.panel.mag = c.eaves;
        d.panel.szel1 = c.width;
        d.panel.szel2 = c.length;
        d.panel.elol.itemIndex = c.front;
        d.panel.hatul.itemIndex = c.back;
        Recalculate(d, true, true);
        EXPECT_EQ(d.model.openings.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(d.model.previousDimensions.length, static_cast<long double>(c.length));
        EXPECT_EQ(d.model.previousDimensions.frontItem, c.front);
    }
}

TEST(Recalculate, ComparesWithTheLastRunNotTheFirst)
{
    Design d = withOneOpening();
    d.panel.szel2 = 7.08;
    // This run has to store 7.08 as the new reference although it is not a full run and keeps the
    // opening.
    Recalculate(d, false, false);
    d.panel.szel2 = 7.16; // 0.16 from 7.0, 0.08 from the last run
    Recalculate(d, false, false);
    EXPECT_EQ(d.model.openings.size(), 1u);
}

TEST(Recalculate, SideWallMarksBeyondTheLengthAreCleared)
{
    Design d = designOf(Building{});
    d.model.fieldMarks = {std::string(40, '1'), std::string(20, '2'), std::string(40, '2'), std::string(20, '1')};
    Recalculate(d, false, true);
    // Length 7: positions 1-6 stay (round(7 − 1) = 6).
    EXPECT_EQ(d.model.fieldMarksOf(2), "22222200000000000000");
    EXPECT_EQ(d.model.fieldMarksOf(4), "11111100000000000000");
    EXPECT_EQ(d.model.fieldMarksOf(1), std::string(40, '1'));
    EXPECT_EQ(d.model.fieldMarksOf(3), std::string(40, '2'));

    d.model.fieldMarksOf(2) = "212"; // shorter strings are cleared only where they reach
    // Length 3 leaves round(3 − 1) = 2 positions, so the third character becomes 0; the string is
    // not padded to 20.
    d.panel.szel2 = 3;
    d.model.openings.clear();
    Recalculate(d, false, true);
    EXPECT_EQ(d.model.fieldMarksOf(2), "210");
}

TEST(Recalculate, PictureGeometry)
{
    Design d = designOf(Building{}); // 5 × 7, eaves 3.0
    // Ridge height at mid-span, about 0.332 × 2.5 + 3.0 = 3.83 m. That makes s about 47 pixels per
    // metre and puts the ridge 180 above the base line, at 10.
    const double gable = std::tan(0.32079151651655777623) * 2.5 + 3.0;
    const double s = (200 - 20) / gable;
    const Picture &pic = d.picture;
    EXPECT_NEAR(pic.pictureScale, s, 1e-9);
    EXPECT_EQ(pic.baseLine, 190);
    EXPECT_NEAR(pic.eavesLine, 190 - 3 * s, 1e-9);
    EXPECT_NEAR(pic.wallX[0], 10, 1e-9);
    EXPECT_NEAR(pic.wallX[1], 20 + 5 * s, 1e-9);
    EXPECT_NEAR(pic.wallX[2], 30 + 12 * s, 1e-9);
    EXPECT_NEAR(pic.wallX[3], 40 + 17 * s, 1e-9);
    // 24 m is the four walls side by side, 5 + 7 + 5 + 7, and 50 is five gaps of 10: about 1128 +
    // 50.
    EXPECT_EQ(pic.width, static_cast<int>(std::nearbyint(24 * s)) + 50);

    // Only a full run with resizing widens the picture; the scale always follows.
    d.panel.szel2 = 12;
    Recalculate(d, true, false);
    EXPECT_EQ(pic.width, static_cast<int>(std::nearbyint(24 * s)) + 50);
    EXPECT_NEAR(pic.wallX[2], 30 + 17 * s, 1e-9);
    Recalculate(d, false, true);
    EXPECT_EQ(pic.width, static_cast<int>(std::nearbyint(24 * s)) + 50);
    Recalculate(d, true, true);
    EXPECT_EQ(pic.width, static_cast<int>(std::nearbyint(34 * s)) + 50);
}

TEST(Recalculate, HooksRunInOrderAndOnlyOnFullRuns)
{
    Design d = designOf(Building{});
    std::vector<std::string> calls;
    RecalcHooks hooks;
    hooks.paintPicture = [&](Design &) { calls.push_back("paint"); };
    hooks.buildBom = [&](Design &) { calls.push_back("bom"); };
    hooks.applyCamera = [&](Design &) { calls.push_back("camera"); };
    hooks.renderFrame = [&](Design &) { calls.push_back("render"); };
    hooks.refreshJoints = [&](Design &) { calls.push_back("joints"); };
    hooks.refreshPlan = [&](Design &) { calls.push_back("plan"); };
    Recalculate(d, false, true, hooks);
    EXPECT_EQ(calls, (std::vector<std::string>{"paint", "bom", "camera", "render", "joints", "plan"}));
    calls.clear();
    Recalculate(d, true, false, hooks);
    EXPECT_EQ(calls, std::vector<std::string>{"paint"});
}

TEST(Recalculate, PaintSeesTheFinishedModel)
{
    Design d = designOf(Building{});
    d.panel.szel2 = 9;
    size_t frames = 0;
    RecalcHooks hooks;
    hooks.paintPicture = [&](Design &x) { frames = x.model.frames.size(); };
    // Both flags are off, yet the frames for 9 m must be there before the paint hook is called.
    Recalculate(d, false, false, hooks);
    EXPECT_EQ(frames, 10u);
}

TEST(Recalculate, EndWallStudsOnlyOnFullRuns)
{
    Design d = designOf(Building{}); // 5 m: corners plus four grid studs
    ASSERT_EQ(d.model.studs[0].size(), 6u);
    d.panel.szel1 = 6; // 500 mm offset: corners plus six grid studs
    d.panel.mag = 3.0;
    // A partial run leaves the six studs of the 5 m wall in place although the panel already says
    // 6 m.
    Recalculate(d, false, false);
    EXPECT_EQ(d.model.studs[0].size(), 6u);
    Recalculate(d, false, true);
    EXPECT_EQ(d.model.studs[0].size(), 8u);
}
