// The structure bill of materials of the largest design: 13 × 20 m with openings on
// every wall, priced against the shipped forint list.
#include "bom/bom_run.h"
#include "largest_design.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace zwp;

void BM_StructureBomOfTheLargestDesign(benchmark::State &state)
{
    Design d = bench::largestDesign();
    PriceBook prices = bench::forintList();
    const JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", noMessageBoxes());
    BomServices services{prices, joints, noMessageBoxes(), {}};
    BillOfMaterials bom;
    for (auto _ : state) {
        buildStructureBom(d, services, bom);
        benchmark::DoNotOptimize(bom.structure.structureTotal);
    }
    state.counters["rows"] = static_cast<double>(bom.structure.bomRows.size());
    state.counters["missing"] = static_cast<double>(prices.missingPriceCodes.size());
}
BENCHMARK(BM_StructureBomOfTheLargestDesign)->Unit(benchmark::kMicrosecond);

} // namespace
