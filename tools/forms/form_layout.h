// The printed forms as readable descriptions: a layout file of labels, ruled boxes,
// writing lines and check boxes at page pixel positions, and a caption table with the
// words of every label in the seven languages.
#pragma once

#include "canvas/canvas.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zwp::forms
{

struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Caption key -> the text in the seven languages (Hungarian first).
using Captions = std::map<std::string, std::array<std::string, 7>>;

// Tab-separated lines: key, then seven texts; '#' starts a comment line. A missing or
// empty text is an error, so no form goes out with a blank label.
Captions parseCaptions(std::string_view tsv);

// The page a layout describes.
struct PageSize {
    int width = 0;
    int height = 0;
    int dotsPerInch = 0;
};

// Draws the layout in `language` (1..7) onto the canvas, which it first resets to the
// page size. Lines:
//   page W H DPI
//   style NAME PIXELS [bold]
//   text STYLE X Y left|right|centre CAPTION [fit WIDTH]   (Y is the baseline)
//   rect X1 Y1 X2 Y2 PEN [fill GREY]                       (PEN 0: no outline)
//   line X1 Y1 X2 Y2 PEN
//   field X1 X2 Y                                           (a writing line)
//   check X Y                                               (the box of an X mark at X, Y)
// CAPTION is @key from the caption table or a "quoted" literal. "fit" shrinks the
// font of a text that would be wider than WIDTH.
PageSize drawLayout(std::string_view layout, const Captions &captions, int language, Canvas &canvas);

// The box drawn around the 67 x 64 area of an X mark at (x, y): outside it by this margin.
inline constexpr int kCheckMargin = 8;
inline constexpr int kMarkWidth = 67;
inline constexpr int kMarkHeight = 64;

} // namespace zwp::forms
