// The start screen's rules: the seven languages with their hit zones and drawing places,
// the pointer-to-language rule, the repaint rule and the click hint's sequence.
#pragma once

#include "screen/geometry.h"

#include <array>
#include <vector>

namespace zwp::screen
{

inline constexpr Size kStartWindowSize{645, 485};
inline constexpr Rect kStartSurface{2, 2, 640, 480}; // the paint surface inside the window
inline constexpr Point kIssuerLabelAt{10, 465};
inline constexpr int kIssuerLabelWidth = 366;
inline constexpr Point kVersionLabelAt{215, 75};
inline constexpr int kNameFontHeight = 21;
inline constexpr Rgb kNameColour{0, 116, 186};
inline constexpr Rgb kHoverNameColour{255, 255, 0};
inline constexpr Rgb kShadowColour{0, 0, 0};

struct StartLanguage {
    int index; // language index 1..7
    const char *name;
    // Hit zone, all bounds exclusive: x0 < x < x1 and y0 < y < y1.
    int x0, x1, y0, y1;
    Point highlightAt;
    Size highlightSize;
    Point shadowAt;
    Point nameAt;
};

// Top to bottom as drawn (not in index order).
const std::array<StartLanguage, 7> &startLanguages();
// The entry of a language index (1..7).
const StartLanguage &startLanguage(int index);

// The language under the pointer (paint-surface coordinates), 0 when none.
int languageAt(Point p);

// Hover state: the last drawn hovered language. A pointer move repaints only when the
// hovered language differs from it.
struct StartHover {
    int lastDrawn = 0;
    // Returns whether a repaint is due, and remembers the new state when it is.
    bool move(int hovered);
};

// The window's top-left corner, centred with integer division.
Point centredOrigin(Size screen, Size window);

// One picture of the click hint: the background, at most one highlight, the names.
struct HintStep {
    int highlight; // language index whose highlight is drawn, 0 for none
};
// Three rounds of (no highlight, then each language 1..7 in index order), then a plain
// picture; pending window messages are handled after every step.
std::vector<HintStep> clickHintSequence();

} // namespace zwp::screen
