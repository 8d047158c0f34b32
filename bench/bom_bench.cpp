// The whole bill of materials (structure, claddings, gutter) of the largest design, the
// cladding half alone, and its exports.
#include "bom/bom_run.h"
#include "bom/csv_export.h"
#include "bom/xlsx_export.h"
#include "largest_design.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace
{

using namespace zwp;
using bench::forintList;

// The bill stays empty until run() is called, so the export benchmarks call it before their loops.
struct Largest {
    Design design = bench::largestDesign();
    PriceBook prices = forintList();
    JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", noMessageBoxes());
    BillOfMaterials bom;

    void run()
    {
        // buildCladdingBom goes in as a service, so the one call below fills the structure rows
        // and also the cladding and gutter rows that the line counter adds up.
        BomServices services{prices, joints, noMessageBoxes(), buildCladdingBom};
        buildStructureBom(design, services, bom);
    }
};

void BM_WholeBomOfTheLargestDesign(benchmark::State &state)
{
    Largest l;
    for (auto _ : state) {
        l.run();
        benchmark::DoNotOptimize(l.bom.grandTotal);
    }
    state.counters["lines"] = static_cast<double>(l.bom.structure.bomRows.size() + l.bom.cladding.claddingRows.size() +
                                                  l.bom.cladding.gutterRows.size());
}
BENCHMARK(BM_WholeBomOfTheLargestDesign)->Unit(benchmark::kMicrosecond);

void BM_CladdingBomOfTheLargestDesign(benchmark::State &state)
{
    Largest l;
    // This untimed run supplies bom.rafterLength for the input below.
    l.run();
    // Heights go in as whole millimetres, rounded rather than cut: 4 m gives 4000. The second is
    // the roof's rise over half the 13 m width, 6500 mm, added to the eaves height. 6500, 4000 and
    // 13000 are fixed numbers, so they must follow any change of the size set in largestPanel.
    const CladdingBomInput input{l.design,
                                 static_cast<int>(std::lround(l.design.model.eavesHeight * 1000)),
                                 static_cast<int>(std::lround(std::tan(kRoofPitchRad) * 6500 + 4000)),
                                 l.bom.rafterLength,
                                 20,
                                 13000};
    for (auto _ : state) {
        // New for each pass, so no pass starts with frame prices left by the one before.
        OpeningFramePrices frames;
        CladdingBomResult r = buildCladdingBom(input, l.prices, frames, noMessageBoxes());
        benchmark::DoNotOptimize(r.claddingTotalRounded);
    }
}
BENCHMARK(BM_CladdingBomOfTheLargestDesign)->Unit(benchmark::kMicrosecond);

void BM_CsvOfTheLargestDesign(benchmark::State &state)
{
    Largest l;
    l.run();
    for (auto _ : state)
        benchmark::DoNotOptimize(bomCsv(l.bom));
}
BENCHMARK(BM_CsvOfTheLargestDesign)->Unit(benchmark::kMicrosecond);

void BM_WorkbookOfTheLargestDesign(benchmark::State &state)
{
    Largest l;
    l.run();
    const std::string path = (std::filesystem::temp_directory_path() / "zwp-bom-bench.xlsx").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportWorkbook(l.bom, path));
    // Every pass writes to the same path, so one remove after the loop is enough.
    std::filesystem::remove(path);
}
BENCHMARK(BM_WorkbookOfTheLargestDesign)->Unit(benchmark::kMillisecond);

} // namespace
