// The plan previews: each view painted alone, fitted into the picture, with the same
// entities the drawing file holds.
#include "plan_fixture.h"

#include "canvas/qt/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zwp
{
namespace
{

using test::PlanBuilding;

class PlanPreview : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
        design = test::planDesign(b());
        EXPECT_TRUE(test::placeOpening(design, kSideWall, 6, 9, OpeningType::Gate));
        EXPECT_TRUE(test::placeOpening(design, kOtherSideWall, 5, 6, OpeningType::Window));
        EXPECT_TRUE(test::placeOpening(design, kFrontWall, 2, 4, OpeningType::Door));
        design.model.fieldMarksOf(kBackWall)[1] = '1';
    }

    static PlanBuilding b()
    {
        PlanBuilding b;
        b.width = 8;
        b.length = 12;
        b.eaves = 3;
        b.back = 2; // open bay of 3 m
        b.insulated = true;
        return b;
    }

    Design design;
};

// Landscape sheets for the elevations and the section, a portrait one for the ground plan.
RecordingCanvas sheetFor(PlanView view)
{
    return view == PlanView::GroundPlan ? RecordingCanvas(1240, 1754) : RecordingCanvas(1754, 1240);
}

TEST_F(PlanPreview, EachViewPaintsItselfOnly)
{
    struct Case {
        PlanView view;
        const char *title;
        const char *others[2];
    };
    for (Case c : {Case{PlanView::Elevations, "Homlokzatok M=1:100", {"Metszet M=1:100", "Alaprajz M=1:100"}},
                   Case{PlanView::Section, "Metszet M=1:100", {"Homlokzatok M=1:100", "Alaprajz M=1:100"}},
                   Case{PlanView::GroundPlan, "Alaprajz M=1:100", {"Homlokzatok M=1:100", "Metszet M=1:100"}}}) {
        RecordingCanvas canvas = sheetFor(c.view);
        paintPlanPreview(design, c.view, canvas, 100);
        ASSERT_FALSE(canvas.calls().empty());
        EXPECT_EQ(canvas.calls().front().kind, DrawKind::Reset);
        EXPECT_EQ(canvas.calls().front().colour, kWhite);
        EXPECT_NE(canvas.findText(c.title), nullptr) << c.title;
        for (const char *other : c.others)
            EXPECT_EQ(canvas.findText(other), nullptr) << other;
    }
}

TEST_F(PlanPreview, ViewsAreFittedIntoThePicture)
{
    for (PlanView view : {PlanView::Elevations, PlanView::Section, PlanView::GroundPlan}) {
        RecordingCanvas canvas = sheetFor(view);
        paintPlanPreview(design, view, canvas, 100);
        int points = 0, outside = 0;
        int minX = canvas.width(), maxX = 0, minY = canvas.height(), maxY = 0;
        for (const DrawCall &call : canvas.calls()) {
            if (call.kind != DrawKind::Line && call.kind != DrawKind::Polyline && call.kind != DrawKind::Polygon)
                continue;
            for (Point p : call.points) {
                ++points;
                outside += p.x < 0 || p.y < 0 || p.x >= canvas.width() || p.y >= canvas.height();
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        }
        EXPECT_GT(points, 100) << static_cast<int>(view);
        EXPECT_EQ(outside, 0) << static_cast<int>(view);
        // The drawing uses most of the picture's width or height.
        const double usedX = double(maxX - minX) / canvas.width(), usedY = double(maxY - minY) / canvas.height();
        EXPECT_GT(std::max(usedX, usedY), 0.75) << static_cast<int>(view);
    }
}

// Every entity of the file is previewed in exactly one view: lines as lines, polylines
// as one path each, solids as filled triangles, texts as texts.
TEST_F(PlanPreview, PreviewsShowEveryEntityOfTheFile)
{
    const auto all = test::planEntities(design, 50);
    std::map<std::string, int> written;
    for (const auto &e : all)
        ++written[e.type];
    std::map<DrawKind, int> painted;
    for (PlanView view : {PlanView::Elevations, PlanView::Section, PlanView::GroundPlan}) {
        RecordingCanvas canvas = sheetFor(view);
        paintPlanPreview(design, view, canvas, 50);
        for (const DrawCall &call : canvas.calls())
            ++painted[call.kind];
    }
    EXPECT_EQ(painted[DrawKind::Line], written["LINE"]);
    EXPECT_EQ(painted[DrawKind::Polyline], written["POLYLINE"]);
    EXPECT_EQ(painted[DrawKind::Polygon], written["SOLID"]);
    EXPECT_EQ(painted[DrawKind::Text], written["TEXT"]);
}

TEST_F(PlanPreview, RasterPreviewHasInkWhereTheBuildingIs)
{
    QtCanvas canvas(877, 620);
    paintPlanPreview(design, PlanView::Section, canvas, 100);
    ASSERT_EQ(canvas.width(), 877);
    // The corners stay paper white; the ground line under the building is black ink
    // somewhere along the picture's middle column.
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(876, 619), kWhite);
    int dark = 0;
    for (int y = 0; y < canvas.height(); ++y)
        dark += canvas.pixel(canvas.width() / 2, y).r < 64;
    EXPECT_GT(dark, 5);
}

} // namespace
} // namespace zwp
