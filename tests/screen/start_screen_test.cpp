/*
 * Checks the language choice of the start screen. languageAt() turns a point into a language
 * index, 0 for none, and StartHover keeps the last one drawn and tells whether a move needs a
 * repaint. The hint sequence and the window's origin are worked out apart from these.
 */
#include "screen/start_screen.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(StartScreen, HitZonesHaveExclusiveBounds)
{
    struct Case {
        Point p;
        int language;
    };
    // Edges belong to no zone: x runs from 11 to 159 for language 1, and y = 130 lies between
    // languages 1 and 2.
    const Case cases[] = {
        {{11, 86}, 1},  {{159, 129}, 1}, {{10, 100}, 0},  {{160, 100}, 0}, {{50, 85}, 0},   {{50, 130}, 0},
        {{50, 131}, 2}, {{50, 175}, 0},  {{169, 200}, 3}, {{170, 200}, 0}, {{149, 240}, 4}, {{150, 240}, 0},
        {{50, 220}, 0}, {{50, 265}, 0},  {{50, 266}, 7},  {{50, 310}, 0},  {{224, 311}, 5}, {{225, 330}, 0},
        {{50, 355}, 0}, {{279, 434}, 6}, {{280, 400}, 0}, {{100, 435}, 0}, {{100, 30}, 0},  {{600, 200}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageAt(c.p), c.language) << c.p.x << "," << c.p.y;
}

TEST(StartScreen, CrossingABoundaryPassesThroughNoLanguageAndRepaintsOnlyOnChange)
{
    StartHover hover;
    std::vector<int> repaintedAt;
    // 21 pointer positions give three repaints, as move() returns false while the language stays
    // the one last drawn.
    for (int y = 120; y <= 140; ++y)
        if (hover.move(languageAt({50, y})))
            repaintedAt.push_back(y);
    // Into Hungarian, off it on y = 130, into English.
    EXPECT_EQ(repaintedAt, (std::vector<int>{120, 130, 131}));
    EXPECT_EQ(hover.lastDrawn, 2);
    EXPECT_FALSE(hover.move(2));
}

TEST(StartScreen, TableOrderIsNotIndexOrderAndHighlightsFitTheirZones)
{
    std::vector<int> order;
    // Taken by reference, since the address is compared below; a copy would not match.
    for (const auto &l : startLanguages()) {
        order.push_back(l.index);
        EXPECT_EQ(l.highlightAt.x, l.x0);
        EXPECT_EQ(l.highlightAt.y, l.y0);
        EXPECT_EQ(&startLanguage(l.index), &l);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 7, 5, 6}));
    EXPECT_EQ(startLanguage(5).highlightSize, (Size{120, 45}));
    EXPECT_EQ(startLanguage(6).highlightSize, (Size{175, 80}));
    EXPECT_EQ(startLanguage(7).highlightSize, (Size{65, 45}));
    EXPECT_THROW(startLanguage(0), std::out_of_range);
}

TEST(StartScreen, HintShowsEachHighlightInIndexOrderThreeTimes)
{
    const auto steps = clickHintSequence();
    // Three rounds of a blank step and the highlights 1 to 7, then a closing blank: 3 * 8 + 1 =
    // 25.
    ASSERT_EQ(steps.size(), 25u);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(steps[round * 8].highlight, 0);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(steps[round * 8 + i].highlight, i);
    }
    EXPECT_EQ(steps.back().highlight, 0);
}

TEST(StartScreen, CentredWithTruncatingDivision)
{
    EXPECT_EQ(centredOrigin({1280, 1024}, kStartWindowSize), (Point{317, 269}));
    EXPECT_EQ(centredOrigin({1024, 768}, kStartWindowSize), (Point{189, 141}));
    // A window larger than the screen gets a negative origin: -5 / 2 truncates to -2, where
    // rounding down would give -3.
    EXPECT_EQ(centredOrigin({640, 480}, kStartWindowSize), (Point{-2, -2}));
}
