// The project reader on any bytes. A file it loads is recalculated, gets its whole bill
// of materials and its plan sheet, and is saved; the saved file loads again to the same
// model and the same bill, and saves to the same bytes.
#include "fuzz_support.h"

#include "bom/bom_run.h"
#include "bom/cladding_bom.h"
#include "canvas/recording_canvas.h"
#include "drawings/plan.h"
#include "lang/language.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"

using namespace zwp;
using zwp::fuzz::require;

namespace
{

bool load(Design &d, std::string_view bytes)
{
    PanelEnv env; // no stored defaults: the file sets every list; no message boxes
    NewDesign(d, env);
    return LoadProjectText(d, bytes, env);
}

BillOfMaterials billOf(Design &d)
{
    PriceBook book = fuzz::sourcePrices();
    BillOfMaterials bom;
    BomServices services{book, fuzz::sourceJoints(), noMessageBoxes(), buildCladdingBom};
    require(buildStructureBom(d, services, bom), "a loaded design gets its bill of materials");
    return bom;
}

bool sameModel(const BuildingModel &a, const BuildingModel &b)
{
    return a.eavesHeight == b.eavesHeight && a.buildingWidth == b.buildingWidth &&
           a.buildingLength == b.buildingLength && a.ridgeHeightCm == b.ridgeHeightCm &&
           a.frontEndDepth == b.frontEndDepth && a.backEndDepth == b.backEndDepth && a.insulated == b.insulated &&
           a.endBayClad == b.endBayClad && a.eavesOverhang == b.eavesOverhang && a.purlins == b.purlins &&
           a.frames == b.frames && a.studs == b.studs && a.bracing == b.bracing && a.cladding == b.cladding &&
           a.openings == b.openings && a.fieldMarks == b.fieldMarks && a.frameSizes == b.frameSizes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setLanguageIndex(1);
    fuzz::sourcePrices();
    fuzz::sourceJoints();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Design first;
    if (!load(first, fuzz::bytesOf(data, size)))
        return 0;
    const BillOfMaterials bom = billOf(first);
    RecordingCanvas sheet(640, 480);
    paintPlanPreview(first, PlanView::GroundPlan, sheet, 100);
    const std::string saved = projectFileText(first);

    Design again;
    require(load(again, saved), "a saved design loads again");
    const BillOfMaterials bomAgain = billOf(again);
    require(sameModel(first.model, again.model), "a saved design loads to the same model");
    require(bom.structure.grid1 == bomAgain.structure.grid1 && bom.cladding.grid2 == bomAgain.cladding.grid2 &&
                bom.cladding.grid3 == bomAgain.cladding.grid3 && bom.grandTotal == bomAgain.grandTotal,
            "a saved design gets the same bill of materials");
    require(projectFileText(again) == saved, "a loaded design saves to the same bytes");
    return 0;
}
