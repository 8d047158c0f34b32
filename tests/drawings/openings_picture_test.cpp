// The openings picture of the panel, painted step by step onto a recording canvas and
// once onto a raster picture.
#include "drawings/openings_picture.h"

#include "plan_fixture.h"

#include "base/numeric.h"
#include "canvas/qt/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/framing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zwp
{
namespace
{

using test::PlanBuilding;

int px(double x) { return static_cast<int>(roundHalfEven(x)); }

class OpeningsPicture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }

    RecordingCanvas paint(Design &d)
    {
        RecordingCanvas canvas;
        PaintOpeningsPicture(canvas, d);
        return canvas;
    }

    // Pixel x of a position along a wall, and y of a height, as the picture lays them out.
    static int xOf(const Design &d, int wall, double mm)
    {
        return px(d.picture.wallX[wall - 1] + mm / 1000 * d.picture.pictureScale);
    }
    static int yOf(const Design &d, double mm) { return px(d.picture.baseLine - mm / 1000 * d.picture.pictureScale); }
};

std::vector<const DrawCall *> polygonsWith(const RecordingCanvas &c, size_t points, Colour fill)
{
    std::vector<const DrawCall *> out;
    for (const DrawCall *call : c.callsOf(DrawKind::Polygon))
        if (call->points.size() == points && call->brush.colour == fill)
            out.push_back(call);
    return out;
}

int linesWith(const RecordingCanvas &c, Colour colour, PenStyle style)
{
    int n = 0;
    for (const DrawCall *call : c.callsOf(DrawKind::Line))
        n += call->pen.colour == colour && call->pen.style == style;
    return n;
}

const DrawCall *rectangleAt(const RecordingCanvas &c, Point a, Point b)
{
    for (const DrawCall *call : c.callsOf(DrawKind::Rectangle))
        if (call->points.size() == 2 && call->points[0] == a && call->points[1] == b)
            return call;
    return nullptr;
}

TEST_F(OpeningsPicture, PlainBuilding)
{
    Design d = test::planDesign(PlanBuilding{});
    const RecordingCanvas c = paint(d);
    ASSERT_FALSE(c.calls().empty());
    const DrawCall &reset = c.calls().front();
    EXPECT_EQ(reset.kind, DrawKind::Reset);
    EXPECT_EQ(reset.width, d.picture.width);
    EXPECT_EQ(reset.height, d.picture.height);
    EXPECT_EQ(reset.colour, kPanelColour);

    // Both gables as white pentagons with the ridge in the middle, at the gable's height.
    const auto gables = polygonsWith(c, 5, kWhite);
    ASSERT_EQ(gables.size(), 2u);
    const double s = d.picture.pictureScale;
    const Point ridge = gables[0]->points[3];
    EXPECT_EQ(ridge.x, px(d.picture.wallX[0] + 2.5 * s));
    EXPECT_EQ(ridge.y, px(d.picture.eavesLine - std::tan(kRoofPitchRad) * 2.5 * s));
    EXPECT_EQ(ridge.y, d.picture.margin); // the gable fills the height
    EXPECT_EQ(gables[1]->points[0].x, px(d.picture.wallX[2]));

    // Both side walls as white rectangles from the base to the eaves.
    const auto sides = polygonsWith(c, 4, kWhite);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0]->points[0], (Point{xOf(d, kSideWall, 0), yOf(d, 0)}));
    EXPECT_EQ(sides[0]->points[2], (Point{xOf(d, kSideWall, 7000), px(d.picture.eavesLine)}));

    // Dotted: six frames on each side wall and the four inner studs of each end wall.
    EXPECT_EQ(linesWith(c, kBlack, PenStyle::Dot), 12 + 8);
    EXPECT_EQ(linesWith(c, kBlack, PenStyle::Solid), 0);
    EXPECT_TRUE(c.callsOf(DrawKind::FillRect).empty());
}

TEST_F(OpeningsPicture, OpenAndRecessedBays)
{
    PlanBuilding b;
    b.length = 8;
    b.front = 1; // open bay of 2 m
    b.back = 4;  // recessed by 1 m
    Design d = test::planDesign(b);
    const RecordingCanvas c = paint(d);

    // The open front: a wall rectangle up to just under the eaves and a grey gable.
    const auto greyGables = polygonsWith(c, 3, kBayGrey);
    ASSERT_EQ(greyGables.size(), 1u);
    EXPECT_EQ(greyGables[0]->points[0].x, px(d.picture.wallX[0]));
    const DrawCall *front =
        rectangleAt(c, {px(d.picture.wallX[0]), yOf(d, 0)}, {xOf(d, kFrontWall, 5000), px(d.picture.eavesLine + 3)});
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->brush.colour, kWhite);
    EXPECT_EQ(polygonsWith(c, 5, kWhite).size(), 1u); // the back gable

    // Side walls: over the open bay only the strip under the eaves.
    const auto sides = polygonsWith(c, 6, kWhite);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0]->points[0], (Point{xOf(d, kSideWall, 2000), yOf(d, 0)}));      // wall 2 starts at the front
    EXPECT_EQ(sides[1]->points[1], (Point{xOf(d, kOtherSideWall, 6000), yOf(d, 0)})); // wall 4 ends there
    EXPECT_EQ(sides[0]->points.back().y, px(d.picture.eavesLine + 5));

    // The recessed back bay is grey on both side walls; the bay ends are solid lines.
    const auto grey = c.callsOf(DrawKind::FillRect);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_EQ(grey[0]->colour, kBayGrey);
    EXPECT_EQ(grey[0]->points[0].x, xOf(d, kSideWall, 7000) + 2);
    EXPECT_EQ(grey[1]->points[0].x, px(d.picture.wallX[3]) + 2);
    EXPECT_EQ(linesWith(c, kBlack, PenStyle::Solid), 4);
    EXPECT_EQ(linesWith(c, kBlack, PenStyle::Dot),
              2 * 7 - 4 + static_cast<int>(d.model.studs[0].size() + d.model.studs[1].size()) - 4);
}

TEST_F(OpeningsPicture, OpeningsWithTheirFrameAndTrimmer)
{
    PlanBuilding b;
    b.length = 9;
    Design d = test::planDesign(b);
    ASSERT_TRUE(test::placeOpening(d, kSideWall, 3, 5, OpeningType::Gate));
    ASSERT_TRUE(test::placeOpening(d, kOtherSideWall, 4, 5, OpeningType::Window));
    const RecordingCanvas c = paint(d);
    const tmodul &gate = d.model.openings[0], &window = d.model.openings[1];

    const DrawCall *g = rectangleAt(c, {xOf(d, kSideWall, gate.xLeft), yOf(d, gate.lintel)},
                                    {xOf(d, kSideWall, gate.xLeft + gate.width), yOf(d, 0)});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->brush.colour, kWhite);
    const DrawCall *w = rectangleAt(c, {xOf(d, kOtherSideWall, window.xLeft), yOf(d, window.lintel)},
                                    {xOf(d, kOtherSideWall, window.xLeft + window.width), yOf(d, window.parapet)});
    ASSERT_NE(w, nullptr);
    // Each opening's inside shows the panel colour.
    int insides = 0;
    for (const DrawCall *f : c.callsOf(DrawKind::FillRect))
        insides += f->colour == kPanelColour;
    EXPECT_EQ(insides, 2);
    // The gate spans two fields: its trimmer over fields 3 and 4, dotted.
    const int header = gate.lintel + gate.gateAllowance;
    const DrawCall *t = rectangleAt(c, {xOf(d, kSideWall, 2000), yOf(d, header + d.model.trimmerDepth)},
                                    {xOf(d, kSideWall, 4000), yOf(d, header)});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pen.style, PenStyle::Dot);
    EXPECT_EQ(t->brush.style, BrushStyle::None);
}

TEST_F(OpeningsPicture, FieldMarks)
{
    Design d = test::planDesign(PlanBuilding{});
    // Field 1 and field 7 (the last) are never drawn on side walls.
    d.model.fieldMarksOf(kSideWall) = "11200110000000000000";
    d.model.fieldMarksOf(kOtherSideWall) = "00000020000000000000";
    d.model.fieldMarksOf(kBackWall)[2] = '1';
    const RecordingCanvas c = paint(d);
    auto window = [&](int wall, double from, double to) {
        return rectangleAt(c, {xOf(d, wall, from) + 3, yOf(d, 1900)}, {xOf(d, wall, to) - 3, yOf(d, 1000)});
    };
    auto door = [&](int wall, double from, double to) {
        return rectangleAt(c, {xOf(d, wall, from) + 3, yOf(d, 1900)}, {xOf(d, wall, to) - 3, yOf(d, 0)});
    };
    EXPECT_EQ(window(kSideWall, 0, 1000), nullptr);
    EXPECT_NE(window(kSideWall, 1000, 2000), nullptr);
    EXPECT_NE(door(kSideWall, 2000, 3000), nullptr);
    EXPECT_NE(window(kSideWall, 5000, 6000), nullptr);
    EXPECT_EQ(window(kSideWall, 6000, 7000), nullptr);
    EXPECT_EQ(door(kOtherSideWall, 6000, 7000), nullptr);
    // On end walls the marks stand for the gaps between studs.
    const auto &studs = d.model.studs[1];
    EXPECT_NE(window(kBackWall, studs[2].x, studs[3].x), nullptr);
    // A door symbol has its line at 1.0 m.
    int doorLines = 0;
    for (const DrawCall *l : c.callsOf(DrawKind::Line))
        doorLines += l->pen.style == PenStyle::Solid && l->points[0].y == yOf(d, 1000);
    EXPECT_EQ(doorLines, 1);
}

TEST_F(OpeningsPicture, SelectionAndFacingRange)
{
    PlanBuilding b;
    b.length = 9;
    Design d = test::planDesign(b);
    d.picture.hoverWall = kSideWall;
    d.picture.hoverField = 5;
    d.picture.pressedField = 3;
    RecordingCanvas c = paint(d);
    // The drag selects [3, 6); the facing fields of wall 4 are [5, 8).
    EXPECT_EQ(d.picture.selFirst, 3);
    EXPECT_EQ(d.picture.selLast, 6);
    EXPECT_EQ(linesWith(c, kSelectionRed, PenStyle::Solid), 8);
    EXPECT_EQ(linesWith(c, kFacingGrey, PenStyle::Solid), 8);
    std::set<int> redX, greyX;
    for (const DrawCall *l : c.callsOf(DrawKind::Line)) {
        if (l->pen.colour == kSelectionRed)
            redX.insert(l->points[0].x);
        if (l->pen.colour == kFacingGrey)
            greyX.insert(l->points[0].x);
    }
    EXPECT_EQ(redX, (std::set<int>{xOf(d, kSideWall, 2000), xOf(d, kSideWall, 5000)}));
    EXPECT_EQ(greyX, (std::set<int>{xOf(d, kOtherSideWall, 4000), xOf(d, kOtherSideWall, 7000)}));

    // A rejected selection (the field next to the end) shows only the facing range.
    d.picture.hoverField = 1;
    d.picture.pressedField = 0;
    c = paint(d);
    EXPECT_EQ(linesWith(c, kSelectionRed, PenStyle::Solid), 0);
    EXPECT_EQ(linesWith(c, kFacingGrey, PenStyle::Solid), 8);

    // On an end wall the brackets sit at the foot and at the roof line.
    d.picture.hoverWall = kFrontWall;
    d.picture.hoverField = 2;
    c = paint(d);
    EXPECT_EQ(linesWith(c, kFacingGrey, PenStyle::Solid), 0);
    std::set<int> redY;
    for (const DrawCall *l : c.callsOf(DrawKind::Line))
        if (l->pen.colour == kSelectionRed)
            redY.insert(l->points[0].y);
    EXPECT_EQ(redY, (std::set<int>{yOf(d, 0), yOf(d, gableHeight(d.model, 1000)), yOf(d, gableHeight(d.model, 2000))}));

    // Nothing hovered: no brackets at all.
    d.picture.hoverWall = 0;
    c = paint(d);
    EXPECT_EQ(linesWith(c, kSelectionRed, PenStyle::Solid) + linesWith(c, kFacingGrey, PenStyle::Solid), 0);
}

TEST_F(OpeningsPicture, RasterPicture)
{
    Design d = test::planDesign(PlanBuilding{});
    d.picture.hoverWall = kSideWall;
    d.picture.hoverField = 3;
    QtCanvas c;
    PaintOpeningsPicture(c, d);
    ASSERT_EQ(c.width(), d.picture.width);
    ASSERT_EQ(c.height(), d.picture.height);
    EXPECT_EQ(c.pixel(1, 1), kPanelColour);
    // Inside wall 2, between two frames: white.
    EXPECT_EQ(c.pixel(xOf(d, kSideWall, 3500), yOf(d, 500)), kWhite);
    // The red bracket's arm at the foot of field 3, a little right of its corner.
    EXPECT_EQ(c.pixel(xOf(d, kSideWall, 2000) + 3, yOf(d, 0)), kSelectionRed);
    // The open space above the side wall shows the panel.
    EXPECT_EQ(c.pixel(xOf(d, kSideWall, 3500), d.picture.margin), kPanelColour);
}

} // namespace
} // namespace zwp
