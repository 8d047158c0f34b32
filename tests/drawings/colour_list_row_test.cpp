// The rows of the owner-drawn colour lists, painted onto a recording canvas.
#include "drawings/colour_list_row.h"

#include "canvas/recording_canvas.h"

#include <gtest/gtest.h>

namespace zwp
{
namespace
{

// Differs from white and from the swatch colours used here, so a fill in this colour can only have
// come from the highlight argument.
constexpr Colour kHighlight{58, 100, 216};

TEST(ColourListRow, SwatchCodeAndNameInTheirPlaces)
{
    struct Case {
        const char *code;
        Colour swatch;
    };
    // Windows colour values keep blue in the high byte: 0x02002A5A is brown (90, 42, 0).
    const Case cases[] = {{"434", {0x5A, 0x2A, 0x00}}, {"742", {0xB4, 0x28, 0x0E}}, {"001", kWhite}, {"999", kWhite}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        RecordingCanvas canvas;
        // The row starts at (4, 40), not at the origin, so a painter that forgot to add the row's
        // position would fail the checks below.
        PaintColourRow(canvas, {4, 40}, 200, 18, c.code, "barna", colourRowLook(false, kHighlight));

        const auto fills = canvas.callsOf(DrawKind::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->colour, kWhite);
        // 4 + 200 gives the right edge 204, and 40 + 18 gives the bottom edge 58.
        EXPECT_EQ(fills[0]->points, (std::vector<Point>{{4, 40}, {204, 58}}));

        const auto swatches = canvas.callsOf(DrawKind::Rectangle);
        ASSERT_EQ(swatches.size(), 1u);
        EXPECT_EQ(swatches[0]->brush.colour, c.swatch);
        // The corner points are one less than kSwatchWidth apart, and the left one stands one
        // pixel inside the row, at 4 + 1.
        EXPECT_EQ(swatches[0]->points[1].x - swatches[0]->points[0].x, kSwatchWidth - 1);
        EXPECT_EQ(swatches[0]->points[0].x, 5);

        const DrawCall *code = canvas.findText(c.code);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->points[0].x, 4 + kColourCodeLeft);
        EXPECT_EQ(code->font.family, "Arial");
        EXPECT_EQ(code->font.height, 11);
        EXPECT_EQ(code->font.colour, kBlack);

        const DrawCall *name = canvas.findText("barna");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->align.h, HAlign::Right);
        // Right-aligned text is anchored at its right end, here 4 pixels short of the row's edge
        // at 204.
        EXPECT_EQ(name->points[0].x, 200);
        EXPECT_EQ(name->points[0].y, code->points[0].y);
        // Both texts sit in the row.
        EXPECT_GE(code->points[0].y, 40);
        // The code's y is taken as the top of the text, so adding the measured height of a digit
        // gives its lower edge, which may not pass 58.
        EXPECT_LE(code->points[0].y + canvas.measureText("0", code->font).height, 58);
    }
}

TEST(ColourListRow, ASelectedRowIsWhiteOnTheHighlight)
{
    RecordingCanvas canvas;
    PaintColourRow(canvas, {0, 0}, 180, 16, "022", "light-grey", colourRowLook(true, kHighlight));
    // Selection changes the background from white to the highlight and both texts from black to
    // white.
    EXPECT_EQ(canvas.callsOf(DrawKind::FillRect)[0]->colour, kHighlight);
    EXPECT_EQ(canvas.findText("022")->font.colour, kWhite);
    EXPECT_EQ(canvas.findText("light-grey")->font.colour, kWhite);
    // The swatch keeps its own colour whatever the selection.
    EXPECT_EQ(canvas.callsOf(DrawKind::Rectangle)[0]->brush.colour, (Colour{0xD8, 0xD8, 0xD8}));
}

} // namespace
} // namespace zwp
