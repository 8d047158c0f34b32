// Drawing the 3D view of the largest design with every layer on at 1280 × 800, offscreen:
// a plain frame (what each mouse move costs once the scene is in its buffers), the same
// with the ribbed sheets as triangles, the smoothed frame of eight passes, and a frame
// while dragging with the simplified scene.
// The CPU column is the whole process's: Mesa's software renderer draws on threads of
// its own, so on a busy machine it tells more than the wall time. The small frame shows
// what the triangles cost apart from the pixels.
#include "largest_design.h"

#include "view3d/gl/offscreen_view.h"
#include "view3d/gl/pictures.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace zwp;
using namespace zwp::view3d;

struct Scene {
    Design design = bench::largestDesign();
    SceneTextures textures = gl::builtinSceneTextures();
    gl::OffscreenView out;
    View3dState view;

    explicit Scene(bool dragging = false, int width = 1280, int height = 800, bool flatRibs = true) : out(width, height)
    {
        out.renderer().setRibsShadedFlat(flatRibs);
        resetCamera(view, design.model);
        applyQualityPreset(view.settings, 1); // trees, sky, textured ground, better filtering
        if (dragging) {
            view.settings.fullStructureWhileMoving.checked = false;
            view.dragSimplified = true;
        }
        out.setTextures(&textures);
        out.show(design, view);
        out.draw(FrameKind::Plain); // textures and buffers go up before timing
    }
};

void BM_PlainFrame(benchmark::State &state)
{
    Scene s;
    for (auto _ : state)
        s.out.draw(FrameKind::Plain);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = static_cast<double>(s.out.drawCount());
    state.SetLabel(s.out.rendererName());
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same frame with the ribbed sheets drawn as their triangles, as a context without
// the shading language draws them.
void BM_PlainFrameRibTriangles(benchmark::State &state)
{
    Scene s(false, 1280, 800, false);
    for (auto _ : state)
        s.out.draw(FrameKind::Plain);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainFrameRibTriangles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_PlainFrameSmall(benchmark::State &state)
{
    Scene s(false, 320, 200);
    for (auto _ : state)
        s.out.draw(FrameKind::Plain);
}
BENCHMARK(BM_PlainFrameSmall)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_SmoothedFrame(benchmark::State &state)
{
    Scene s;
    s.out.draw(FrameKind::Smoothed); // its buffers and shaders are made once, before timing
    for (auto _ : state)
        s.out.draw(FrameKind::Smoothed);
}
BENCHMARK(BM_SmoothedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_DraggingFrame(benchmark::State &state)
{
    Scene s(true);
    for (auto _ : state)
        s.out.draw(FrameKind::Plain);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DraggingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A change of the design: record the scene again and upload it, then draw.
void BM_ChangeAndFrame(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        s.out.show(s.design, s.view);
        s.out.draw(FrameKind::Plain);
    }
}
BENCHMARK(BM_ChangeAndFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
