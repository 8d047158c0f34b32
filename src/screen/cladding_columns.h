// The columns of the parameter panel's cladding block: the surface captions, the coating
// lists and the colour lists, fitted to the texts of the chosen language.
#pragma once

namespace zwp::screen
{

struct ColumnSpan {
    int left = 0;
    int width = 0;
    int right() const { return left + width; } // first column outside
    bool operator==(const ColumnSpan &) const = default;
};

struct CladdingColumns {
    ColumnSpan label, coating, colour;
    bool labelCut = false; // the widest caption does not fit: captions are shown shortened
    bool operator==(const CladdingColumns &) const = default;
};

inline constexpr int kCladdingMargin = 8, kCladdingGap = 4;
inline constexpr int kCoatingListWidth = 112, kColourListWidth = 146, kLeastColourListWidth = 130;

// `labelNeed` and `coatingNeed` are the widths the widest caption and the widest coating
// list need; `blockWidth` is where the block's room ends. The lists keep to the right
// end of the block, every coating shown whole; the captions take the rest. When the
// rest is too narrow, the colour lists give up to 16 px (their names are short), then
// the captions are cut.
CladdingColumns claddingColumns(int labelNeed, int coatingNeed, int blockWidth);

} // namespace zwp::screen
