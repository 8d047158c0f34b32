/*
 * Checks that a caption keeps its designed size while it fits, steps down to the least size
 * otherwise, and counts as cut when even that is too wide.
 */
#include "screen/caption_fit.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(CaptionFit, DesignedSizeThenSmallerThenCut)
{
    // A caption 11 px wide per character height unit.
    const auto width = [](int size) { return 11 * size; };
    struct Case {
        int designed, least, room;
        CaptionFit fit;
    };
    // At size 10 the caption is 110 px, so 110 still fits; 98 is a pixel short of size 9's 99.
    for (const Case &c : {Case{10, 9, 111, {10, false}}, Case{10, 9, 110, {10, false}}, Case{10, 9, 109, {9, false}},
                          Case{10, 9, 99, {9, false}}, Case{10, 9, 98, {9, true}}, Case{10, 8, 90, {8, false}},
                          Case{16, 16, 175, {16, true}}, Case{16, 16, 176, {16, false}}})
        EXPECT_EQ(fitCaption(c.designed, c.least, c.room, width), c.fit) << c.room;
}

TEST(CaptionFit, RoomEndsBeforeTheChevronOrAtTheMargin)
{
    EXPECT_EQ(captionRoom(113, true), 101);
    EXPECT_EQ(captionRoom(110, true), 98);
    EXPECT_EQ(captionRoom(300, false), 298);
}
