/*
 * Places the columns from the right end of the block: colour list, then coating list, with the
 * captions getting what is left.
 */
#include "screen/cladding_columns.h"

#include <algorithm>

namespace zwp::screen
{

CladdingColumns claddingColumns(int labelNeed, int coatingNeed, int blockWidth)
{
    CladdingColumns c;
    c.coating.width = std::max(coatingNeed, kCoatingListWidth);
    const int fixed = kCladdingMargin + 2 * kCladdingGap + c.coating.width;
    // With 435 px of block and 112 of coating list, 161 remain for captions; a need of 170 is 9
    // short, so the colour list shrinks to 137.
    const int shortBy = labelNeed - (blockWidth - fixed - kColourListWidth);
    c.colour.width = kColourListWidth - std::clamp(shortBy, 0, kColourListWidth - kLeastColourListWidth);
    c.colour.left = blockWidth - c.colour.width;
    c.coating.left = c.colour.left - kCladdingGap - c.coating.width;
    c.label = {kCladdingMargin, std::max(0, c.coating.left - kCladdingGap - kCladdingMargin)};
    c.labelCut = labelNeed > c.label.width;
    return c;
}

} // namespace zwp::screen
