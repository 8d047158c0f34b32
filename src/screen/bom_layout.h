// The bill-of-materials work area: the three grids under their heading pictures, the
// total panel at the end, laid out after every run and on every resize.
#pragma once

#include "screen/geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zwp::screen
{

// The structure grid's twelve columns and the nine of the cladding and gutter grids.
inline constexpr std::array<int, 12> kStructureColumnWidths{55, 154, 59, 55, 34, 158, 34, 34, 32, 31, 64, 64};
inline constexpr std::array<int, 9> kCladdingColumnWidths{120, 135, 77, 70, 50, 116, 105, 39, 64};
inline constexpr int kBomRowHeight = 21;
inline constexpr int kBomGap = 5; // between a grid and the picture or grid under it
inline constexpr int kBomMargin = 8;
inline constexpr uint32_t kBomFrameColour = 44530297; // Windows colour value

// A grid is as wide as its columns with one pixel of grid line each, and as tall as its
// rows of the default height with one pixel each.
int bomGridWidth(std::span<const int> columnWidths);

// Room kept either side of a text that a column shows whole.
inline constexpr int kBomCaptionPadding = 2;
// The columns for a language's texts: each its designed width, or wider where the widest
// text it must show whole (`textWidths`, by column; missing ones count as none) needs more.
std::vector<int> bomColumnWidths(std::span<const int> designed, std::span<const int> textWidths);
int bomGridHeight(int rows);

struct BomLayoutInput {
    int width1 = 0, width2 = 0, width3 = 0; // the grids' widths
    int rows1 = 0, rows2 = 0, rows3 = 0;    // lines held, caption row included
    bool gutterShown = false;               // a gutter system is chosen: grid3 and its picture show
    Size heading;                           // the heading pictures
    Size totalPanel;
    Size exportButton;
};

struct BomLayout {
    Rect heading1, grid1, heading2, grid2, heading3, grid3;
    Rect exportButton, totalPanel;
    Size content; // everything, with the margin right and below
};

BomLayout bomLayout(const BomLayoutInput &in);

} // namespace zwp::screen
