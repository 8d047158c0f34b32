/*
 * Checks the table of 21 joint buttons and the layout made from it. The table gives each button's
 * designed rectangle, texts and glyph; jointButtonRects() takes the width each caption needs and
 * returns the rectangles to use. Widths and rectangles are matched by position in the table, not
 * by button number.
 */
#include "screen/joint_buttons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zwp;
using namespace zwp::screen;

TEST(JointButtons, EveryButtonOnceAtItsPlace)
{
    std::set<int> seen;
    for (const JointButtonPlace &p : jointButtonPlaces())
        EXPECT_TRUE(seen.insert(p.button).second) << p.button;
    // 21 distinct numbers with 1 as the smallest and 21 as the largest can only be 1 to 21 without
    // a gap.
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 21);

    struct Case {
        int button;
        Rect rect;
    };
    // A full row is 246 px wide; a pair shares it as 121 + 4 + 121, so the right half starts at 5
    // + 121 + 4 = 130.
    for (const Case &c : {Case{1, {5, 30, 246, 22}}, Case{19, {5, 130, 246, 22}}, Case{4, {5, 165, 121, 22}},
                          Case{9, {130, 190, 121, 22}}, Case{8, {130, 215, 121, 22}}, Case{17, {5, 290, 121, 22}},
                          Case{16, {130, 290, 121, 22}}, Case{21, {130, 340, 121, 22}}})
        EXPECT_EQ(jointButtonPlace(c.button).rect, c.rect) << c.button;
    EXPECT_THROW(jointButtonPlace(22), std::out_of_range);
}

TEST(JointButtons, InsideTheFrameWithoutOverlap)
{
    const auto &places = jointButtonPlaces();
    for (size_t i = 0; i < places.size(); ++i) {
        const Rect a = places[i].rect;
        EXPECT_GE(a.left, 0);
        EXPECT_LE(a.right(), kJointFrameWidth);
        for (size_t k = i + 1; k < places.size(); ++k) {
            const Rect b = places[k].rect;
            const bool apart = a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top || b.bottom() <= a.top;
            EXPECT_TRUE(apart) << places[i].button << " and " << places[k].button;
        }
    }
}

TEST(JointButtons, CaptionsSuffixesAndTranslatedTieRods)
{
    EXPECT_STREQ(jointButtonPlace(14).suffix, " <5M");
    EXPECT_STREQ(jointButtonPlace(15).suffix, " <5M");
    EXPECT_STREQ(jointButtonPlace(20).suffix, " 5M");
    EXPECT_STREQ(jointButtonPlace(21).suffix, " 5M");
    EXPECT_STREQ(jointButtonPlace(4).suffix, "");
    EXPECT_STREQ(jointButtonPlace(18).translated, "Vonórúd kapcsolat, általános");
    EXPECT_STREQ(jointButtonPlace(19).translated, "Vonórúd kapcsolat, oromfali");
    for (const JointButtonPlace &p : jointButtonPlaces()) {
        if (p.button != 18 && p.button != 19) {
            EXPECT_EQ(p.translated, nullptr) << p.button;
        }
    }
    EXPECT_EQ(jointButtonPlace(7).caption, jointButtonPlace(8).caption);
    EXPECT_EQ(jointButtonPlace(20).caption, TextRow::GateVertical);
}

// Buttons 7-17, 20 and 21 carry a glyph, and the two buttons of a pair with the same
// caption and suffix never carry the same one.
TEST(JointButtons, GlyphsTellPairsApart)
{
    for (const JointButtonPlace &p : jointButtonPlaces()) {
        // The comparison works both ways: buttons 1-6, 18 and 19 must have no strokes at all.
        const bool carries = (p.button >= 7 && p.button <= 17) || p.button >= 20;
        EXPECT_EQ(!jointGlyphStrokes(p.glyph).empty(), carries) << p.button;
        for (const GlyphStroke &s : jointGlyphStrokes(p.glyph))
            for (Point q : {s.a, s.b}) {
                EXPECT_GE(q.x, 0);
                EXPECT_GE(q.y, 0);
                EXPECT_LT(q.x, kJointGlyphSize);
                EXPECT_LT(q.y, kJointGlyphSize);
            }
    }
    for (const JointButtonPlace &a : jointButtonPlaces()) {
        for (const JointButtonPlace &b : jointButtonPlaces()) {
            // The order of the numbers takes each pair once and keeps a button from meeting
            // itself. Suffixes are compared as text, translated as a pointer, which is null except
            // for buttons 18 and 19.
            if (a.button < b.button && a.caption == b.caption && a.translated == b.translated &&
                std::string(a.suffix) == b.suffix) {
                EXPECT_NE(jointGlyphStrokes(a.glyph), jointGlyphStrokes(b.glyph)) << a.button << " " << b.button;
            }
        }
    }
}

// Captions that fit keep the designed places; a pair with a caption too wide for its half
// takes two full rows and pushes the rows under it down.
TEST(JointButtons, PairsWithLongCaptionsTakeFullRows)
{
    // 100 px fits a half of 121 px, so with these widths nothing may move.
    std::array<int, 21> needs{};
    needs.fill(100);
    const auto &places = jointButtonPlaces();
    const auto designed = jointButtonRects(needs);
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(designed[i], places[i].rect) << i;

    // Gives the table position of a button. An unknown number gives places.size(), which is past
    // the end of needs and must not be used as an index.
    const auto indexOf = [&](int button) {
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].button == button)
                return i;
        return places.size();
    };
    // 122 is one pixel more than a half holds, the smallest width that splits the pair.
    needs[indexOf(13)] = 122; // right of the pair 12|13
    needs[indexOf(20)] = 200; // left of the last pair 20|21
    needs[indexOf(1)] = 240;  // a full row keeps its place
    const auto rects = jointButtonRects(needs);
    struct Case {
        int button;
        Rect rect;
    };
    // Each split adds a row of 25 px: 13 goes to 265 + 25 = 290, which moves 17 and 16 from 290 to
    // 315. Buttons 20 and 21 come down from 340 to 365 and split in turn, to 365 and 390. Button
    // 11, above the first split, stays at 240.
    for (const Case &c : {Case{1, {5, 30, 246, 22}}, Case{11, {130, 240, 121, 22}}, Case{12, {5, 265, 246, 22}},
                          Case{13, {5, 290, 246, 22}}, Case{17, {5, 315, 121, 22}}, Case{16, {130, 315, 121, 22}},
                          Case{15, {130, 340, 121, 22}}, Case{20, {5, 365, 246, 22}}, Case{21, {5, 390, 246, 22}}})
        EXPECT_EQ(rects[indexOf(c.button)], c.rect) << c.button;
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_LE(rects[i].right(), kJointFrameWidth);
        for (size_t k = i + 1; k < rects.size(); ++k)
            EXPECT_TRUE(rects[i].right() <= rects[k].left || rects[k].right() <= rects[i].left ||
                        rects[i].bottom() <= rects[k].top || rects[k].bottom() <= rects[i].top)
                << i << " " << k;
    }
}
