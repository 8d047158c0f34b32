// The recalculation on the largest building (13 × 20 m) with openings on every wall:
// full runs follow each change of the panel, the light ones each mouse move over the
// openings picture.
#include "largest_design.h"
#include "model/picture_controller.h"

#include <benchmark/benchmark.h>

namespace
{

struct Placement {
    int wall, first, end;
    zwp::OpeningType type;
};

// Runs of fields the placement rules accept on a 13 × 20 m building.
constexpr Placement kPlacements[] = {
    {1, 2, 3, zwp::OpeningType::Window}, {1, 5, 9, zwp::OpeningType::Gate},     {1, 11, 12, zwp::OpeningType::Door},
    {3, 2, 4, zwp::OpeningType::Door},   {3, 6, 11, zwp::OpeningType::Gate},    {2, 3, 4, zwp::OpeningType::Door},
    {2, 6, 9, zwp::OpeningType::Gate},   {2, 13, 14, zwp::OpeningType::Window}, {2, 16, 18, zwp::OpeningType::Window},
    {4, 3, 4, zwp::OpeningType::Window}, {4, 6, 7, zwp::OpeningType::Door},     {4, 16, 19, zwp::OpeningType::Gate},
};

zwp::Design largestDesignWithOpeningsPlaced()
{
    using namespace zwp;
    Design d = bench::largestPanel();

    PictureCallbacks callbacks;
    OpeningType type = OpeningType::Door;
    callbacks.showDialog = [&type](ModuleDialog &dialog) {
        dialog.chooseType(type);
        dialog.ok();
    };
    const PanelEnv env;
    PictureController picture(d, callbacks, env);
    for (const Placement &p : kPlacements) {
        type = p.type;
        picture.hover(p.wall, p.first);
        picture.mouseDown();
        picture.hover(p.wall, p.end - 1);
        picture.mouseUp();
    }
    return d;
}

void recalculate(benchmark::State &state, bool full)
{
    zwp::Design d = largestDesignWithOpeningsPlaced();
    if (d.model.openings.size() != std::size(kPlacements)) {
        state.SkipWithError("an opening was not placed");
        return;
    }
    for (auto _ : state) {
        zwp::Recalculate(d, true, full);
        benchmark::DoNotOptimize(d.model.cladding.data());
    }
    state.counters["openings"] = static_cast<double>(d.model.openings.size());
    state.counters["claddingPieces"] = static_cast<double>(d.model.cladding.size());
}

void BM_RecalculateFull(benchmark::State &state) { recalculate(state, true); }
void BM_RecalculatePicture(benchmark::State &state) { recalculate(state, false); }

} // namespace

BENCHMARK(BM_RecalculateFull);
BENCHMARK(BM_RecalculatePicture);
