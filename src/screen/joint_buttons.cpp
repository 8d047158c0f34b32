/*
 * Holds the designed places of the joint buttons in one constant table and derives the rest from
 * it. The lookup finds an entry by button number, the glyph function turns an entry's wall and
 * openings into strokes, and the rectangle function shifts the designed places when captions need
 * more room. Widths passed in and rectangles returned follow the table's order, not the button
 * numbers.
 */
#include "screen/joint_buttons.h"

#include <algorithm>
#include <stdexcept>

namespace zwp::screen
{

namespace
{

// Two half buttons and the 4 px between them cover the same span as a full row: 5 + 121 = 126,
// then 130 + 121 = 251 = 5 + 246.
constexpr int kRowWidth = 246, kHalfWidth = 121, kHeight = 22, kLeft = 5, kRight = 130, kRowPitch = 25;

constexpr Rect row(int top) { return {kLeft, top, kRowWidth, kHeight}; }
constexpr Rect left(int top) { return {kLeft, top, kHalfWidth, kHeight}; }
constexpr Rect right(int top) { return {kRight, top, kHalfWidth, kHeight}; }

constexpr JointGlyph kNone{};
constexpr JointGlyph glyph(GlyphWall wall, int openings = 1, bool large = false) { return {wall, openings, large}; }

} // namespace

const std::array<JointButtonPlace, 21> &jointButtonPlaces()
{
    using enum GlyphWall;
    // Each left entry must be followed directly by its right partner, because jointButtonRects()
    // pairs neighbours by position.
    static const std::array<JointButtonPlace, 21> places{{
        {1, row(30), TextRow::BeamToColumn, nullptr, "", kNone},
        {2, row(55), TextRow::BeamToBeam, nullptr, "", kNone},
        {3, row(80), TextRow::ColumnBase, nullptr, "", kNone},
        {18, row(105), TextRow::BeamToColumn, "Vonórúd kapcsolat, általános", "", kNone},
        {19, row(130), TextRow::BeamToColumn, "Vonórúd kapcsolat, oromfali", "", kNone},
        {4, left(165), TextRow::JointEaves, nullptr, "", kNone},
        {5, right(165), TextRow::JointRidge, nullptr, "", kNone},
        {6, left(190), TextRow::JointGable, nullptr, "", kNone},
        {9, right(190), TextRow::JointCorner, nullptr, "", glyph(Corner, 0)},
        {7, left(215), TextRow::JointBasement, nullptr, "", glyph(Side, 0)},
        {8, right(215), TextRow::JointBasement, nullptr, "", glyph(End, 0)},
        {10, left(240), TextRow::WindowVertical, nullptr, "", glyph(Side)},
        {11, right(240), TextRow::WindowVertical, nullptr, "", glyph(End)},
        {12, left(265), TextRow::WindowHorizontal, nullptr, "", glyph(Side)},
        {13, right(265), TextRow::WindowHorizontal, nullptr, "", glyph(End)},
        {17, left(290), TextRow::CoupledWindowsHorizontal, nullptr, "", glyph(Side, 2)},
        {16, right(290), TextRow::CoupledWindowsHorizontal, nullptr, "", glyph(End, 2)},
        {14, left(315), TextRow::GateVertical, nullptr, " <5M", glyph(End)},
        {15, right(315), TextRow::GateHorizontal, nullptr, " <5M", glyph(End)},
        {20, left(340), TextRow::GateVertical, nullptr, " 5M", glyph(End, 1, true)},
        {21, right(340), TextRow::GateHorizontal, nullptr, " 5M", glyph(End, 1, true)},
    }};
    return places;
}

const JointButtonPlace &jointButtonPlace(int button)
{
    // The number cannot serve as an index: buttons 18 and 19 stand fourth and fifth, and 17 comes
    // before 16.
    for (const JointButtonPlace &p : jointButtonPlaces())
        if (p.button == button)
            return p;
    throw std::out_of_range("joint button " + std::to_string(button));
}

std::vector<GlyphStroke> jointGlyphStrokes(const JointGlyph &g)
{
    std::vector<GlyphStroke> out;
    if (g.wall == GlyphWall::None)
        return out;
    // The building in plan: long side walls top and bottom, end walls left and right.
    constexpr int l = 1, r = 14, t = 3, b = 12;
    // Both walls running the same way have their points in the same direction, so the tests below
    // can tell a wall by one shared coordinate.
    const GlyphStroke top{{l, t}, {r, t}}, bottom{{l, b}, {r, b}}, west{{l, t}, {l, b}}, east{{r, t}, {r, b}};
    for (GlyphStroke s : {top, bottom, west, east}) {
        // Side marks the bottom wall, End the right one, and Corner both, which meet at (14, 12).
        s.heavy = (g.wall == GlyphWall::Side && s.a.y == b && s.b.y == b) ||
                  (g.wall == GlyphWall::End && s.a.x == r && s.b.x == r) ||
                  (g.wall == GlyphWall::Corner && ((s.a.y == b && s.b.y == b) || (s.a.x == r && s.b.x == r)));
        out.push_back(s);
    }
    // The opening in the heavy wall: a gap between two jambs (two openings for the twin
    // window, a wide one for the 5 m gate).
    if (g.openings == 0)
        return out;
    // `large` is looked at first, so the wide gap at 4 and 11 applies whatever the number of
    // openings, unless that is 0.
    const std::vector<int> at = g.large           ? std::vector<int>{4, 11}
                                : g.openings == 2 ? std::vector<int>{3, 6, 9, 12}
                                                  : std::vector<int>{6, 9};
    // Each jamb reaches 2 px from the wall into the building; `k` runs along the wall, so it is an
    // x for Side and a y otherwise. One opening in the side wall gives strokes from (6, 10) to (6,
    // 12) and from (9, 10) to (9, 12).
    for (int k : at) {
        if (g.wall == GlyphWall::Side)
            out.push_back({{k, b - 2}, {k, b}, true});
        else
            out.push_back({{r - 2, k}, {r, k}, true});
    }
    return out;
}

std::array<Rect, 21> jointButtonRects(const std::array<int, 21> &needs)
{
    const auto &places = jointButtonPlaces();
    std::array<Rect, 21> rects{};
    // Height added so far by split pairs; it moves the rows that follow, not those already placed.
    int added = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        Rect r = places[i].rect;
        r.top += added;
        // The bounds test comes last but still guards the read of `needs[i + 1]` below.
        const bool pairStart = r.width == kHalfWidth && r.left == kLeft && i + 1 < places.size();
        // One wide caption splits the pair, while a need of exactly 121 still fits. If the pair at
        // 165 splits, its buttons stand at 165 and 190, and the pair designed for 190 moves to
        // 215.
        if (pairStart && std::max(needs[i], needs[i + 1]) > kHalfWidth) {
            rects[i] = {kLeft, r.top, kRowWidth, kHeight};
            rects[i + 1] = {kLeft, r.top + kRowPitch, kRowWidth, kHeight};
            added += kRowPitch;
            // Skips the partner, which has its place already; handled again, it would be put back
            // at half width.
            ++i;
            continue;
        }
        rects[i] = r;
        if (pairStart)
            rects[i + 1] = {kRight, r.top, kHalfWidth, kHeight}, ++i;
    }
    return rects;
}

} // namespace zwp::screen
