// Cost of building a plan-sized drawing: the file lines alone, and with the preview
// painted into a raster picture as the plan previews do.
#include "canvas/qt/qt_canvas.h"
#include "drawings/dxf_format.h"
#include "drawings/dxf_writer.h"

#include <benchmark/benchmark.h>

namespace
{

// About the entity count of one sheet: dimension chains, level marks, outlines.
void drawSheet(zwp::DxfWriter &w)
{
    w.dxfLayer = "KOTTA";
    for (int i = 0; i < 60; ++i)
        w.DxfHorizontalDimension(i * 1000, i * 1000 + 1000, -700, "", "1000");
    for (int i = 0; i < 20; ++i)
        w.DxfLevelMarkAbove(14000, i * 250, "+2.50");
    w.dxfLayer = "0";
    for (int i = 0; i < 100; ++i)
        w.DxfRectangle(i * 100, 0, i * 100 + 70, "0.3", 3000);
}

void BM_DxfSheetLines(benchmark::State &state)
{
    zwp::DxfWriter w;
    w.previewTarget = 1; // build the lines, write no file
    for (auto _ : state) {
        w.DxfBegin("", 100);
        drawSheet(w);
        benchmark::DoNotOptimize(w.dxfText.data());
        w.DxfEnd();
    }
}
BENCHMARK(BM_DxfSheetLines)->Unit(benchmark::kMicrosecond);

void BM_DxfSheetPreview(benchmark::State &state)
{
    zwp::QtCanvas picture(1600, 1131);
    zwp::DxfWriter w;
    w.preview = &picture;
    w.previewTarget = 1;
    for (auto _ : state) {
        w.DxfBegin("", 100);
        w.SetPreviewView(1, -1000, -1500, 8000, 64000);
        drawSheet(w);
        w.DxfEnd();
    }
}
BENCHMARK(BM_DxfSheetPreview)->Unit(benchmark::kMillisecond);

void BM_DxfCoordinate(benchmark::State &state)
{
    long long v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zwp::formatDxfCoordinate(v, 9000, 50));
        v += 7;
    }
}
BENCHMARK(BM_DxfCoordinate);

} // namespace
