/*
 * Checks how DxfWriter paints its entities onto a canvas as a preview. The writer needs a canvas,
 * a target view number and a scale, and then a current view, which sets the zoom and the centring.
 * Model points are moved by the sheet origin, scaled and turned upside down, as pixel rows grow
 * downwards. Most tests read the calls back from a recording canvas, while the last one looks at
 * real pixels.
 */
#include "drawings/dxf_writer.h"

#include "canvas/qt/qt_canvas.h"
#include "canvas/recording_canvas.h"

#include <gtest/gtest.h>

namespace zwp
{
namespace
{

class DxfPreviewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        w.preview = &canvas;
        w.previewTarget = 1;
        w.DxfBegin("", 100);
        // A 4000 x 1000 mm view into the 1000 x 500 picture: 0.25 pixels per millimetre,
        // centred vertically (125 pixels above and below).
        w.SetPreviewView(1, -1000, 0, 1000, 4000);
    }

    // Declared before the writer, so it is destroyed after it and the writer's pointer to it stays
    // valid for the writer's whole life.
    RecordingCanvas canvas{1000, 500};
    DxfWriter w;
};

TEST_F(DxfPreviewTest, ViewIsFittedAndCentred)
{
    EXPECT_DOUBLE_EQ(w.previewZoom(), 0.25);
    // The view's lower edge lands at row 375: 125 pixels of margin plus 250 pixels of view height.
    EXPECT_EQ(w.previewPixel(-1000, 0), (Point{0, 375}));
    EXPECT_EQ(w.previewPixel(3000, 1000), (Point{1000, 125}));
    // The sheet origin of the view moves the model point before the mapping.
    w.sheetOriginX = 1000;
    w.sheetOriginY = -2000;
    // The origin turns (0, 2000) into (1000, 0), which is 2000 mm from the view's left edge, or
    // 500 pixels.
    EXPECT_EQ(w.previewPixel(0, 2000), (Point{500, 375}));
    // Taller than wide: the height limits the zoom and the view is centred across.
    w.SetPreviewView(1, 0, 0, 2000, 1000);
    EXPECT_DOUBLE_EQ(w.previewZoom(), 0.25);
    w.sheetOriginX = w.sheetOriginY = 0;
    // A 1000 mm width takes 250 of the 1000 pixels, leaving 375 on each side.
    EXPECT_EQ(w.previewPixel(0, 0), (Point{375, 500}));
}

TEST_F(DxfPreviewTest, OnlyTheTargetViewIsPainted)
{
    // The current view is now 2 while the target is still 1, so the line must not be painted.
    w.SetPreviewView(2, 0, 0, 1000, 1000);
    w.DxfLine(0, 0, 100, 100);
    EXPECT_TRUE(canvas.calls().empty());
    w.SetPreviewView(1, 0, 0, 1000, 1000);
    w.DxfLine(0, 0, 100, 100);
    EXPECT_EQ(canvas.calls().size(), 1u);

    // Writing the file paints nothing, whichever view is current.
    canvas.clear();
    w.previewTarget = 0;
    w.DxfLine(0, 0, 100, 100);
    w.DxfText(0, 0, "x", 0, 2);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(DxfPreviewTest, PensFollowTheEntities)
{
    const Point seg[] = {{0, 0}, {400, 0}};
    // Drawn before any polyline has chosen a pen, so it shows the starting width of 3.
    w.DxfLine(0, 0, 400, 400);
    struct Step {
        const char *width;
        int pen;
    };
    // The third character picks the pen; any other keeps the one before.
    for (Step s : {Step{"0.2", 5}, Step{"0.3", 8}, Step{"0.4", 12}, Step{"0.5", 12}, Step{"0.0", 3}})
        w.DxfPolyline(seg, s.width, false);
    // The solid switches to a one-pixel pen and leaves it in force. The next polyline's '9'
    // selects no pen, so it keeps that width.
    w.DxfSolid(0, 0, 400, 0, 0, 400);
    w.DxfPolyline(seg, "0.9", false);

    auto lines = canvas.callsOf(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen.width, 3);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{250, 375}, {350, 275}}));
    auto polylines = canvas.callsOf(DrawKind::Polyline);
    ASSERT_EQ(polylines.size(), 6u);
    const int expected[] = {5, 8, 12, 12, 3, 1}; // the last follows the solid's one-pixel pen
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(polylines[i]->pen.width, expected[i]) << i;
    auto solids = canvas.callsOf(DrawKind::Polygon);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0]->points.size(), 3u);
    EXPECT_EQ(solids[0]->brush.colour, kBlack);
    EXPECT_EQ(solids[0]->brush.style, BrushStyle::Solid);
    EXPECT_EQ(solids[0]->pen.width, 1);
}

TEST_F(DxfPreviewTest, ClosedPolylineReturnsToItsStart)
{
    // The first number after the corner is the width and the last is the height: 400 mm gives 100
    // pixels across, 800 mm gives 200 pixels up.
    w.DxfRectangle(0, 0, 400, "0.3", 800);
    auto polylines = canvas.callsOf(DrawKind::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->points, (std::vector<Point>{{250, 375}, {350, 375}, {350, 175}, {250, 175}, {250, 375}}));
}

TEST_F(DxfPreviewTest, TextsUseArialScaledWithTheView)
{
    w.DxfText(0, 0, "Metszet M=1:100", 90, 4);
    const DrawCall *t = canvas.findText("Metszet M=1:100");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->points.at(0), (Point{250, 375}));
    EXPECT_EQ(t->font.family, "Arial");
    EXPECT_EQ(t->font.height, 100); // size 4 x 100 x 0.25
    EXPECT_EQ(t->font.heightKind, FontHeight::Cell);
    EXPECT_EQ(t->font.rotation, 90);
    EXPECT_EQ(t->align, (TextAlign{HAlign::Left, VAlign::Bottom}));
}

TEST_F(DxfPreviewTest, AlignedTextsStandAtTheirAlignmentPoint)
{
    struct Case {
        DxfHAlign h;
        DxfVAlign v;
        TextAlign painted;
    };
    // Middle has no painted counterpart here and comes out as Top; the other alignments keep their
    // names.
    const Case cases[] = {
        {DxfHAlign::Left, DxfVAlign::Baseline, {HAlign::Left, VAlign::Baseline}},
        {DxfHAlign::Centre, DxfVAlign::Bottom, {HAlign::Centre, VAlign::Bottom}},
        {DxfHAlign::Right, DxfVAlign::Middle, {HAlign::Right, VAlign::Top}},
        {DxfHAlign::Centre, DxfVAlign::Top, {HAlign::Centre, VAlign::Top}},
    };
    for (const Case &c : cases) {
        canvas.clear();
        w.DxfAlignedText(0, 0, 2000, 400, 0, c.h, c.v, 2, "5000");
        auto texts = canvas.callsOf(DrawKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        // The second point places the text: (2000 + 1000) x 0.25 = 750 across, and 375 - 400 x
        // 0.25 = 275 down.
        EXPECT_EQ(texts[0]->points.at(0), (Point{750, 275}));
        EXPECT_EQ(texts[0]->align, c.painted);
        EXPECT_EQ(texts[0]->font.height, 50);
    }
}

TEST_F(DxfPreviewTest, DimensionAndLevelMarkPaintEveryPart)
{
    // The first text is empty and paints nothing, so a single text call is expected beside the
    // three lines and two ticks.
    w.DxfVerticalDimension(0, 0, 800, "", "800");
    EXPECT_EQ(canvas.callsOf(DrawKind::Line).size(), 3u);
    EXPECT_EQ(canvas.callsOf(DrawKind::Polyline).size(), 2u);
    ASSERT_NE(canvas.findText("800"), nullptr);
    EXPECT_EQ(canvas.callsOf(DrawKind::Text).size(), 1u);
    canvas.clear();
    w.DxfLevelMarkAbove(0, 0, "±0.00");
    EXPECT_EQ(canvas.callsOf(DrawKind::Polygon).size(), 1u);
    EXPECT_EQ(canvas.callsOf(DrawKind::Polyline).size(), 1u);
    EXPECT_EQ(canvas.callsOf(DrawKind::Line).size(), 2u);
    ASSERT_NE(canvas.findText("±0.00"), nullptr);
}

TEST(DxfPreviewRaster, LinePaintsThePixelsItMapsTo)
{
    QtCanvas picture(400, 200);
    DxfWriter w;
    w.preview = &picture;
    w.previewTarget = 3;
    w.DxfBegin("", 100);
    w.SetPreviewView(3, 0, 0, 1000, 2000); // 0.2 pixels per millimetre, fills the picture
    // 500 mm is 100 pixels up from the bottom of the 200-pixel picture, hence row 100.
    w.DxfLine(0, 500, 2000, 500);
    w.DxfLevelMarkBelow(1000, 900, "+9.00");
    EXPECT_EQ(picture.pixel(200, 100), kBlack); // the line at half height
    EXPECT_EQ(picture.pixel(200, 105), kWhite);
    // The level mark's filled triangle hangs below its point (900 mm maps to row 20).
    EXPECT_EQ(picture.pixel(190, 40), kBlack);
    EXPECT_EQ(picture.pixel(190, 15), kWhite);
}

} // namespace
} // namespace zwp
