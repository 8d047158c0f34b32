// The structure bill of materials of the largest design: 13 × 20 m with openings on
// every wall, priced against the shipped forint list.
#include "bom/bom_run.h"
#include "lang/language.h"
#include "model/design.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace zwp;

tmodul opening(const Design &d, int wall, int first, int end, bool door, bool window, bool gate)
{
    tmodul o;
    o.wall = wall;
    o.door = door;
    o.window = window;
    o.gate = gate;
    o.first = first;
    o.end = end;
    o.fields = end - first;
    o.width = o.fields * 1000 - 200;
    o.height = window ? 1000 : 2200;
    o.parapet = window ? 900 : 0;
    o.lintel = o.parapet + o.height;
    o.left = 100;
    o.right = 100;
    const bool endWall = wall == kFrontWall || wall == kBackWall;
    o.xLeft = first * 1000 + o.left - 1000 + (endWall ? d.model.endFieldOffset : 0);
    o.xRight = o.xLeft + o.width;
    return o;
}

Design largestDesign()
{
    Design d;
    Panel &p = d.panel;
    p.szel1 = 13.0;
    p.szel2 = 20.0;
    p.mag = 4.0;
    p.elol.itemIndex = 0;
    p.hatul.itemIndex = 0;
    p.radio[kEaves].checked = true;
    p.ereszcombo.items = {"300", "500"};
    p.ereszcombo.itemIndex = 1;
    p.radio[kInsulated].checked = true;
    p.radio[kTrapezoidRoof].checked = true;
    d.model.previousDimensions = {4.0L, 13.0L, 20.0L, 0, 0};
    Recalculate(d, true, true);
    d.model.openings = {
        opening(d, kSideWall, 2, 5, false, false, true),      opening(d, kSideWall, 7, 8, true, false, false),
        opening(d, kSideWall, 10, 14, false, true, false),    opening(d, kSideWall, 17, 18, false, true, false),
        opening(d, kOtherSideWall, 2, 3, false, true, false), opening(d, kOtherSideWall, 8, 9, true, false, false),
        opening(d, kFrontWall, 2, 7, false, false, true),     opening(d, kFrontWall, 9, 10, true, false, false),
        opening(d, kBackWall, 2, 6, false, true, false),      opening(d, kBackWall, 8, 10, true, false, false),
    };
    Recalculate(d, false, true);
    return d;
}

PriceBook forintList()
{
    PriceBook book;
    book.programDir = ZWP_STAGE_DIR;
    book.writeBackMissing = false;
    listPriceLists(book);
    for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2)
        if (book.priceListIndex[i + 1] == "prices.huf")
            selectPriceList(book, book.priceListIndex[i]);
    return book;
}

void BM_StructureBomOfTheLargestDesign(benchmark::State &state)
{
    setLanguageIndex(1);
    Design d = largestDesign();
    PriceBook prices = forintList();
    const JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", {});
    BomServices services{prices, joints, {}, {}};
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
