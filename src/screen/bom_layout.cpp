/*
 * Stacks heading pictures and grids in one column, each placed from the bottom edge of the one
 * before, so a change in any row count moves everything under it. The layout takes finished grid
 * widths; the column helpers widen designed columns for a language's texts and add them up to such
 * a width. No state is kept between calls.
 */
#include "screen/bom_layout.h"

#include <algorithm>
#include <numeric>

namespace zwp::screen
{

int bomGridWidth(std::span<const int> columnWidths)
{
    // The structure grid's twelve designed columns add up to 774, so it is 786 wide with its
    // lines.
    return std::accumulate(columnWidths.begin(), columnWidths.end(), 0) + static_cast<int>(columnWidths.size());
}

std::vector<int> bomColumnWidths(std::span<const int> designed, std::span<const int> textWidths)
{
    std::vector<int> widths(designed.begin(), designed.end());
    // A 60 px text in a 55 px column makes it 60 + 2 * 2 = 64 wide; text widths beyond the last
    // column are ignored.
    for (size_t c = 0; c < widths.size() && c < textWidths.size(); ++c)
        widths[c] = std::max(widths[c], textWidths[c] + 2 * kBomCaptionPadding);
    return widths;
}

int bomGridHeight(int rows) { return (kBomRowHeight + 1) * std::max(rows, 0); }

BomLayout bomLayout(const BomLayoutInput &in)
{
    BomLayout l;
    const int x = kBomMargin;
    l.heading1 = {x, kBomMargin, in.heading.width, in.heading.height};
    l.grid1 = {x, l.heading1.bottom() + kBomGap, in.width1, bomGridHeight(in.rows1)};
    l.heading2 = {x, l.grid1.bottom() + kBomGap, in.heading.width, in.heading.height};
    l.grid2 = {x, l.heading2.bottom() + kBomGap, in.width2, bomGridHeight(in.rows2)};
    int last = l.grid2.bottom();
    int right = std::max(l.grid1.right(), l.grid2.right());
    // Without a gutter system the third heading and grid keep empty rectangles and leave the end
    // row where the second grid puts it.
    if (in.gutterShown) {
        l.heading3 = {x, l.grid2.bottom() + kBomGap, in.heading.width, in.heading.height};
        l.grid3 = {x, l.heading3.bottom() + kBomGap, in.width3, bomGridHeight(in.rows3)};
        last = l.grid3.bottom();
        right = std::max(right, l.grid3.right());
    }
    const int top = last + kBomGap;
    l.exportButton = {x, top, in.exportButton.width, in.exportButton.height};
    // The total stands under the grids' common right edge.
    l.totalPanel = {std::max(x, right - in.totalPanel.width), top, in.totalPanel.width, in.totalPanel.height};
    l.content = {std::max(right, l.totalPanel.right()) + kBomMargin,
                 std::max(l.totalPanel.bottom(), l.exportButton.bottom()) + kBomMargin};
    return l;
}

} // namespace zwp::screen
