// The whole bill of materials (structure, claddings, gutter) of the largest design, the
// cladding half alone, and its exports.
#include "bom/bom_run.h"
#include "bom/csv_export.h"
#include "bom/xlsx_export.h"
#include "lang/language.h"
#include "model/panel_handlers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace
{

using namespace zwp;

tmodul opening(const Design &d, int wall, int first, int end, bool door, bool window)
{
    tmodul o;
    o.wall = wall;
    o.door = door;
    o.window = window;
    o.gate = !door && !window;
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

void chooseFirst(Design &d, const PanelEnv &env, PanelBox box)
{
    if (!d.panel.box(box).items.empty())
        selectItem(d, env, box, 0);
}

// 13 × 20 m, 4 m high, insulated, with eaves, every cladding chosen, a gutter system and
// openings on every wall: the most rows a design gives.
Design largestDesign()
{
    setLanguageIndex(1);
    Design d;
    const PanelEnv env;
    NewDesign(d, env);
    d.panel.szel1 = 13;
    szel1Entered(d, env);
    d.panel.szel2 = 20;
    szel2Entered(d, env);
    d.panel.mag = 4;
    magEntered(d, env);
    radioClicked(d, env, kTrapezoidRoof);
    radioClicked(d, env, kEaves);
    selectItem(d, env, PanelBox::EavesOverhang, 1);
    radioClicked(d, env, kInsulated);
    for (PanelBox box : {PanelBox::WallProfile, PanelBox::RoofCoating, PanelBox::RoofColour, PanelBox::WallCoating,
                         PanelBox::WallColour, PanelBox::RidgeCoating, PanelBox::RidgeColour,
                         PanelBox::FlashingCoating1, PanelBox::FlashingColour1, PanelBox::FlashingCoating2,
                         PanelBox::FlashingColour2, PanelBox::FlashingCoating3, PanelBox::FlashingColour3})
        chooseFirst(d, env, box);
    KellEreszClicked(d, env, true);
    for (PanelBox box : {PanelBox::GutterSize, PanelBox::Downpipes, PanelBox::GutterColour})
        chooseFirst(d, env, box);
    d.model.openings = {
        opening(d, kSideWall, 2, 5, false, false),     opening(d, kSideWall, 7, 8, true, false),
        opening(d, kSideWall, 10, 14, false, true),    opening(d, kSideWall, 17, 18, false, true),
        opening(d, kOtherSideWall, 2, 3, false, true), opening(d, kOtherSideWall, 8, 9, true, false),
        opening(d, kFrontWall, 2, 7, false, false),    opening(d, kFrontWall, 9, 10, true, false),
        opening(d, kBackWall, 2, 6, false, true),      opening(d, kBackWall, 8, 10, true, false),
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

struct Largest {
    Design design = largestDesign();
    PriceBook prices = forintList();
    JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", {});
    BillOfMaterials bom;

    void run()
    {
        BomServices services{prices, joints, {}, buildCladdingBom};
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
    l.run();
    const CladdingBomInput input{l.design,
                                 static_cast<int>(std::lround(l.design.model.eavesHeight * 1000)),
                                 static_cast<int>(std::lround(std::tan(kRoofPitchRad) * 6500 + 4000)),
                                 l.bom.rafterLength,
                                 20,
                                 13000};
    for (auto _ : state) {
        OpeningFramePrices frames;
        CladdingBomResult r = buildCladdingBom(input, l.prices, frames, {});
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
    std::filesystem::remove(path);
}
BENCHMARK(BM_WorkbookOfTheLargestDesign)->Unit(benchmark::kMillisecond);

} // namespace
