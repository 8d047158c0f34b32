// Recording the whole 3D scene of the largest design with every layer on: what a change
// of the design or the view costs before the renderer only redraws buffers; and the
// per-frame shading of the flat stand-ins of its ribbed sheets.
#include "largest_design.h"

#include "view3d/gltf_export.h"
#include "view3d/rib_shading.h"
#include "view3d/scene.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace zwp;

view3d::View3dState everyLayerOn(const Design &d)
{
    view3d::View3dState v;
    view3d::resetCamera(v, d.model);
    view3d::applyQualityPreset(v.settings, 1); // trees, sky, ground textures
    return v;
}

void BM_RecordLargestScene(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    const view3d::View3dState v = everyLayerOn(d);
    size_t vertices = 0;
    for (auto _ : state) {
        view3d::RecordedScene scene = view3d::RecordScene(d, v);
        vertices = scene.geometry.vertices.size();
        benchmark::DoNotOptimize(scene);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_RecordLargestScene)->Unit(benchmark::kMillisecond);

void BM_GltfOfLargestDesign(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    const view3d::RecordedScene scene = view3d::RecordScene(d, everyLayerOn(d));
    for (auto _ : state)
        benchmark::DoNotOptimize(view3d::gltfBinary(scene.geometry, {true, true}));
}
BENCHMARK(BM_GltfOfLargestDesign)->Unit(benchmark::kMillisecond);

// What each frame adds on the processor for the ribbed sheets drawn flat: the faces'
// shares and lit colours at every vertex of their stand-ins.
void BM_ShadeFlatSheetsOfLargestDesign(benchmark::State &state)
{
    const Design d = bench::largestDesign();
    const view3d::RecordedScene scene = view3d::RecordScene(d, everyLayerOn(d));
    view3d::FlatSheets sheets(scene.geometry);
    for (auto _ : state) {
        sheets.shade(scene.frame.view, scene.frame.camera.eye, scene.frame.lights);
        benchmark::DoNotOptimize(sheets.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(sheets.vertices().size());
}
BENCHMARK(BM_ShadeFlatSheetsOfLargestDesign)->Unit(benchmark::kMicrosecond);

} // namespace
