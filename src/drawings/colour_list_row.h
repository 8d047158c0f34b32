// One row of an owner-drawn colour list: a swatch of the colour, its three-digit code and
// its name in the current language, right-aligned. The list widgets paint every row, and
// the closed list its shown item, through this.
#pragma once

#include "canvas/canvas.h"

#include <string>
#include <string_view>

namespace zwp
{

inline constexpr int kSwatchWidth = 30;
inline constexpr int kColourCodeLeft = 35;
inline constexpr int kColourCodeHeight = 11; // pixels, Arial

struct ColourRowLook {
    Colour fill = kWhite;
    Colour text = kBlack;
};

// Black on white; a selected row white on `selectedFill`.
ColourRowLook colourRowLook(bool selected, Colour selectedFill);

// The swatch colour of a code; white for a code outside the table.
Colour swatchColour(std::string_view code);

// Paints the row into the rectangle at `topLeft` of `width` × `height` pixels.
void PaintColourRow(Canvas &canvas, Point topLeft, int width, int height, std::string_view code,
                    const std::string &name, const ColourRowLook &look);

} // namespace zwp
