// Cost of the permission plan of a large building with openings on every wall: the
// drawing lines of the whole sheet, the sheet written as a file (bench/plan_vs_ezdxf.sh
// sets it beside a Python DXF library doing the same), each preview painted into a raster
// picture, and the openings picture of the panel.
#include "largest_design.h"

#include "canvas/qt/qt_canvas.h"
#include "drawings/openings_picture.h"
#include "drawings/plan.h"
#include "lang/language.h"
#include "model/module_dialog.h"
#include "model/picture_controller.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

using namespace zwp;

void place(Design &d, int wall, int first, int end, OpeningType type)
{
    PictureCallbacks callbacks;
    callbacks.showDialog = [type](ModuleDialog &dialog) {
        dialog.chooseType(type);
        dialog.ok();
    };
    const PanelEnv env;
    PictureController picture(d, callbacks, env);
    picture.hover(wall, first);
    picture.mouseDown();
    picture.hover(wall, end - 1);
    picture.mouseUp();
}

// 13 x 20 m, insulated, a clad open bay at the front, trimmed and single openings.
Design largeDesign()
{
    setLanguageIndex(1);
    Design d;
    Panel &p = d.panel;
    p.szel1 = 13;
    p.szel2 = 20;
    p.mag = 4;
    p.elol.itemIndex = 2;
    p.burkolt.checked = true;
    p.radio[kEaves].checked = true;
    p.ereszcombo.items = {"300"};
    p.ereszcombo.itemIndex = 0;
    p.radio[kInsulated].checked = true;
    p.radio[kTrapezoidRoof].checked = true;
    d.model.previousDimensions = {4.0, 13.0, 20.0, 2, 0};
    d.model.fieldMarks = {std::string(kEndMarks, '0'), std::string(kSideMarks, '0'), std::string(kEndMarks, '0'),
                          std::string(kSideMarks, '0')};
    Recalculate(d, true, true);
    place(d, kSideWall, 6, 9, OpeningType::Gate);
    place(d, kSideWall, 12, 13, OpeningType::Door);
    place(d, kOtherSideWall, 3, 4, OpeningType::Window);
    place(d, kOtherSideWall, 8, 9, OpeningType::Window);
    place(d, kFrontWall, 3, 8, OpeningType::Gate);
    place(d, kBackWall, 2, 3, OpeningType::Window);
    place(d, kBackWall, 5, 7, OpeningType::Door);
    return d;
}

void BM_PlanSheetLines(benchmark::State &state)
{
    const Design d = largeDesign();
    DxfWriter w;
    w.previewTarget = 1; // no preview picture: the lines alone, no file
    for (auto _ : state) {
        GeneratePlan(w, d, 100);
        benchmark::DoNotOptimize(w.dxfHandle);
    }
}
BENCHMARK(BM_PlanSheetLines)->Unit(benchmark::kMicrosecond);

// The largest design's sheet (13 x 20 m, openings on every wall), built and written as a
// file. The file is left in $ZWP_PLAN_BENCH_FILE when that is set.
void BM_LargestPlanFile(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    const char *keep = std::getenv("ZWP_PLAN_BENCH_FILE");
    const std::string path = keep ? keep : (std::filesystem::temp_directory_path() / "zwp-plan-bench.dxf").string();
    for (auto _ : state)
        writePlanFile(d, path, 100);
    if (!keep)
        std::filesystem::remove(path);
}
BENCHMARK(BM_LargestPlanFile)->Unit(benchmark::kMicrosecond);

// The largest design's sheet drawn into the writer's text, which is then dropped: no
// encoding, no file.
void BM_LargestPlanLines(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    DxfWriter w;
    w.previewTarget = 1;
    for (auto _ : state)
        GeneratePlan(w, d, 100);
}
BENCHMARK(BM_LargestPlanLines)->Unit(benchmark::kMicrosecond);

// The largest design's sheet as the bytes of its file, in memory: every entity drawn,
// the text encoded in Windows-1250; all but the write of BM_LargestPlanFile.
void BM_LargestPlanBytes(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(planFileBytes(d, 100));
}
BENCHMARK(BM_LargestPlanBytes)->Unit(benchmark::kMicrosecond);

void BM_PlanPreview(benchmark::State &state)
{
    const Design d = largeDesign();
    const auto view = static_cast<PlanView>(state.range(0));
    QtCanvas canvas(view == PlanView::GroundPlan ? 1240 : 1754, view == PlanView::GroundPlan ? 1754 : 1240);
    for (auto _ : state)
        paintPlanPreview(d, view, canvas, 100);
}
BENCHMARK(BM_PlanPreview)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_OpeningsPicture(benchmark::State &state)
{
    Design d = largeDesign();
    d.picture.hoverWall = kSideWall;
    d.picture.hoverField = 4;
    QtCanvas canvas;
    for (auto _ : state)
        PaintOpeningsPicture(canvas, d);
}
BENCHMARK(BM_OpeningsPicture)->Unit(benchmark::kMicrosecond);

} // namespace
