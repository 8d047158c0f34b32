// The joints frame: where its 21 buttons stand, what they say and the small glyph that
// tells apart the two buttons of a pair with the same caption.
#pragma once

#include "lang/texts.h"
#include "screen/geometry.h"

#include <array>
#include <vector>

namespace zwp::screen
{

// Which wall of the building a detail belongs to: the side walls carry the frames,
// the end walls their own studs.
enum class GlyphWall { None, Side, End, Corner };

struct JointGlyph {
    GlyphWall wall = GlyphWall::None;
    int openings = 1;   // in that wall: 0 (base, corner), 1, or 2 side by side
    bool large = false; // the 5 m gate
    bool operator==(const JointGlyph &) const = default;
};

struct JointButtonPlace {
    int button; // 1..21, the number of the picture rule
    Rect rect;  // inside the 265 px wide frame
    TextRow caption;
    const char *translated; // a Hungarian caption passed through Translate instead, or null
    const char *suffix;     // appended to the caption: " <5M", " 5M" or ""
    JointGlyph glyph;
};

inline constexpr int kJointFrameWidth = 265;

// In the order of the frame's rows, left before right.
const std::array<JointButtonPlace, 21> &jointButtonPlaces();
const JointButtonPlace &jointButtonPlace(int button);

// Where the buttons stand when their captions need `needs` pixels of width (in the order of
// jointButtonPlaces()). A pair whose two captions do not both fit its half-width buttons
// takes two full rows, and every row under it moves down by the row it adds.
std::array<Rect, 21> jointButtonRects(const std::array<int, 21> &needs);

// The glyph as strokes on a square of kJointGlyphSize pixels: the building in plan, the
// wall of the detail drawn heavy with its openings as gaps between jambs.
struct GlyphStroke {
    Point a, b;
    bool heavy = false;
    bool operator==(const GlyphStroke &) const = default;
};
inline constexpr int kJointGlyphSize = 16;
std::vector<GlyphStroke> jointGlyphStrokes(const JointGlyph &glyph);

} // namespace zwp::screen
