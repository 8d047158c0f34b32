/*
 * Checks the arithmetic that places headings, grids, the total panel and the export button of the
 * bill of materials under one another, along with its column widths and colours. The layout is a
 * plain function of its input, so no window is needed.
 */
#include "screen/bom_layout.h"
#include "screen/windows_colour.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(BomLayout, GridsAreAsLargeAsTheirColumnsAndRows)
{
    EXPECT_EQ(bomGridWidth(kStructureColumnWidths), 774 + 12);
    EXPECT_EQ(bomGridWidth(kCladdingColumnWidths), 776 + 9);
    EXPECT_EQ(bomGridHeight(1), 22);
    EXPECT_EQ(bomGridHeight(40), 880);
}

TEST(BomLayout, PicturesAndGridsFollowEachOtherFivePixelsApart)
{
    // The inputs are the three grid widths, the three row counts, the gutter switch and the sizes
    // of the three headings.
    BomLayoutInput in{786, 785, 785, 30, 20, 8, true, {300, 24}, {260, 28}, {90, 24}};
    const BomLayout l = bomLayout(in);
    EXPECT_EQ(l.grid1.top, l.heading1.bottom() + 5);
    EXPECT_EQ(l.grid1.height, 30 * 22);
    EXPECT_EQ(l.heading2.top, l.grid1.bottom() + 5);
    EXPECT_EQ(l.grid2.top, l.heading2.bottom() + 5);
    EXPECT_EQ(l.heading3.top, l.grid2.bottom() + 5);
    EXPECT_EQ(l.grid3.top, l.heading3.bottom() + 5);
    EXPECT_EQ(l.grid3.height, 8 * 22);
    EXPECT_EQ(l.totalPanel.top, l.grid3.bottom() + 5);
    EXPECT_EQ(l.exportButton.top, l.grid3.bottom() + 5);
    EXPECT_EQ(l.totalPanel.right(), l.grid1.right());
    EXPECT_EQ(l.content.height, l.totalPanel.bottom() + kBomMargin);
}

TEST(BomLayout, WithoutAGutterSystemTheTotalMovesUpUnderTheCladdings)
{
    BomLayoutInput in{786, 785, 785, 30, 20, 8, false, {300, 24}, {260, 28}, {90, 24}};
    const BomLayout l = bomLayout(in);
    EXPECT_EQ(l.totalPanel.top, l.grid2.bottom() + 5);
    EXPECT_EQ(l.exportButton.top, l.grid2.bottom() + 5);
    in.gutterShown = true;
    // The panel moves down by more than the 8 × 22 = 176 of the third grid, since its heading and
    // the gaps come on top.
    EXPECT_GT(bomLayout(in).totalPanel.top, l.totalPanel.top + bomGridHeight(8));
}

TEST(BomLayout, WindowsColourValuesAreBlueGreenRed)
{
    // The lowest byte is red: 0xFFFF00 has red 0, green 255 and blue 255.
    EXPECT_EQ(windowsColour(kBomFrameColour), (Rgb{121, 122, 167}));
    EXPECT_EQ(windowsColour(0xFFFF00), (Rgb{0, 255, 255})); // aqua
    EXPECT_EQ(windowsColour(0x00FFFF), (Rgb{255, 255, 0})); // yellow
}

// Columns keep their designed widths unless a text they show whole needs more with its padding.
TEST(BomLayout, ColumnsWidenForTheirCaptions)
{
    const std::array<int, 3> designed{55, 39, 31};
    struct Case {
        std::vector<int> captions;
        std::vector<int> widths;
    };
    // The padding is 4: a caption of 35 just fits into 39, while 36 needs 40. A caption width of
    // 0, or none given for a column, leaves the designed width.
    for (const Case &c : {Case{{20, 35, 27}, {55, 39, 31}}, Case{{20, 36, 28}, {55, 40, 32}},
                          Case{{60, 61, 0}, {64, 65, 31}}, Case{{}, {55, 39, 31}}, Case{{100}, {104, 39, 31}}})
        EXPECT_EQ(bomColumnWidths(designed, c.captions), c.widths);
}
