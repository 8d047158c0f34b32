/*
 * Checks the shell's animations, which are worked out from a tick number and the window's
 * measures. Each movement has its own stretch of ticks: up to 95 the shell opens, 200 to 210 drops
 * the file menu, 300 to 310 raises it and 400 to 410 closes the edit frame. The end field tells on
 * which tick a movement is complete.
 */
#include "screen/ease.h"
#include "screen/navigation.h"
#include "screen/shell_animation.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

namespace
{
// Logo 2 starts at 1100, the links come in from 1280, and the edit frame moves between 1000 + 1
// and 1000 - 250.
const AnimationGeometry g{1100, 1280, 1000, 250};
}

TEST(Ease, CosineBetweenItsTicksAndNothingOutside)
{
    struct Case {
        int tick;
        std::optional<int> value;
    };
    // 0 → 100 over ticks 10..20.
    const Case cases[] = {{9, std::nullopt}, {10, 0},  {11, 2},  {12, 10},  {13, 21},
                          {15, 50},          {17, 79}, {19, 98}, {20, 100}, {21, std::nullopt}};
    // At tick 12 the curve gives 100 * (1 - cos(pi * 2 / 10)) / 2, about 9.55, rounded to 10.
    for (const auto &c : cases)
        EXPECT_EQ(easeAt(0, 100, 10, 20, c.tick), c.value) << c.tick;
    EXPECT_EQ(easeAt(100, 0, 10, 20, 12), 90);
}

TEST(ShellAnimation, OpeningSequence)
{
    auto f = animationFrame(0, g);
    EXPECT_EQ(f.logo2Left, 1100);
    // An empty optional means that the part does not move on this tick, which is not the same as a
    // position of 0.
    EXPECT_FALSE(f.logo3Left);
    EXPECT_EQ(animationFrame(10, g).logo2Left, 3);
    EXPECT_EQ(animationFrame(15, g).logo3Left, 35);
    EXPECT_FALSE(animationFrame(16, g).logo3Left);

    // link01 slides 15..25, link10 60..70; headings stop at 14, the rest at 25.
    EXPECT_EQ(animationFrame(15, g).linkLeft[0], 1280);
    EXPECT_EQ(animationFrame(20, g).linkLeft[0], 647); // halfway, rounded half to even
    EXPECT_EQ(animationFrame(25, g).linkLeft[0], 14);
    EXPECT_FALSE(animationFrame(26, g).linkLeft[0]);
    EXPECT_FALSE(animationFrame(59, g).linkLeft[9]);
    EXPECT_EQ(animationFrame(70, g).linkLeft[9], 25);
    // Link i arrives at tick 25 + 5 * i, five ticks after the one before it.
    for (int i = 0; i < kNavCount; ++i)
        EXPECT_EQ(animationFrame(25 + 5 * i, g).linkLeft[i], navLinks()[i].left);
    EXPECT_EQ(animationFrame(45, g).linkLeft[4], 14);

    EXPECT_FALSE(animationFrame(69, g).panelColour);
    EXPECT_EQ(animationFrame(70, g).panelColour, kPanelStartColour);
    EXPECT_EQ(animationFrame(85, g).panelColour, kPanelColour);
    EXPECT_FALSE(animationFrame(86, g).panelColour);

    EXPECT_FALSE(animationFrame(84, g).editFrameTop);
    EXPECT_EQ(animationFrame(85, g).editFrameTop, 1001);
    EXPECT_EQ(animationFrame(90, g).editFrameTop, 876); // (1001 + 750) / 2 = 875.5 → 876
    EXPECT_EQ(animationFrame(95, g).editFrameTop, 750);

    for (int t = 0; t < 95; ++t)
        EXPECT_EQ(animationFrame(t, g).end, AnimationEnd::None) << t;
    EXPECT_EQ(animationFrame(95, g).end, AnimationEnd::FrameOpened);
}

TEST(ShellAnimation, FileMenuAndFrameSlides)
{
    EXPECT_EQ(animationFrame(200, g).filePanelTop[5], 38);
    EXPECT_EQ(animationFrame(210, g).filePanelTop, (std::array<std::optional<int>, 6>{58, 78, 98, 118, 138, 158}));
    EXPECT_EQ(animationFrame(210, g).end, AnimationEnd::MenuDropped);
    // Tick 305 is halfway from 58 back up to 38.
    EXPECT_EQ(animationFrame(305, g).filePanelTop[0], 48);
    EXPECT_EQ(animationFrame(310, g).filePanelTop[5], 38);
    EXPECT_EQ(animationFrame(310, g).end, AnimationEnd::MenuRisen);
    EXPECT_EQ(animationFrame(400, g).editFrameTop, 750);
    EXPECT_EQ(animationFrame(410, g).editFrameTop, 1001);
    EXPECT_EQ(animationFrame(410, g).end, AnimationEnd::FrameClosed);
    // Tick 150 lies between two stretches, so nothing moves.
    const auto idle = animationFrame(150, g);
    EXPECT_FALSE(idle.editFrameTop || idle.logo2Left || idle.filePanelTop[0] || idle.panelColour);
    EXPECT_EQ(idle.end, AnimationEnd::None);
}

TEST(ShellAnimation, FileMenuRisesBelowY178OrLeftOfThePanels)
{
    struct Case {
        int lastTop;
        Point p;
        bool rise;
    };
    // The last panel has to be fully down at 158; at 157 even a pointer far below has no effect.
    // Once it is down, y past 178 or x left of 1176 is enough.
    const Case cases[] = {
        {158, {1200, 178}, false}, {158, {1200, 179}, true},  {158, {1176, 100}, false},
        {158, {1175, 100}, true},  {157, {1200, 400}, false}, {38, {0, 500}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileMenuShouldRise(c.lastTop, c.p, 1176), c.rise) << c.p.x << "," << c.p.y;
}
