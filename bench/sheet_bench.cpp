// Showing a statics sheet or a joint picture: the file read and a metafile played at four
// times its size onto a grey raster picture (or a bitmap decoded to grey), as the plan
// documentation and joints frames do before they show it.
#include "canvas/qt/qt_canvas.h"
#include "drawings/document_sheet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using namespace zwp;

void showSheet(benchmark::State &state, const std::string &name)
{
    const std::string path = std::string(ZWP_STAGE_DIR) + "/data/" + name;
    for (auto _ : state) {
        QtCanvas picture(RasterPixels::Grey);
        if (!LoadDocumentSheet(picture, path, [&](const std::string &) { state.SkipWithError("missing sheet"); }))
            break;
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}

BENCHMARK_CAPTURE(showSheet, statics_sheet_1, std::string("stat-1.wmf"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, wide_frame_sheet_3, std::string("SFHN1302604018-3.wmf"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, wide_eaves_detail, std::string("E-H-30-TR.wmf"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, narrow_frame_sheet, std::string("S5006030_1.bmp"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, narrow_knee_joint, std::string("os20-12.bmp"))->Unit(benchmark::kMillisecond);

} // namespace
