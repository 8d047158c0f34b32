/*
 * Runs the whole bill of materials for a design. buildStructureBom derives the main dimensions in
 * whole millimetres and metres, lets the row steps fill the structure, has writeStructureGrid
 * total it, and then hands the same price book to the cladding step if there is one. The rounded
 * totals of the parts make up the grand total, and missing prices are reported once at the end.
 */
#include "bom/bom_run.h"

#include "base/numeric.h"
#include "lang/texts.h"
#include "model/design.h"
#include "model/profiles.h"

#include <charconv>
#include <cmath>

namespace zwp
{

namespace
{

BomCells structureCaptions()
{
    // The order has to follow the BomCell indices, since these captions head the same columns.
    return {Text(TextRow::ColCode),
            Text(TextRow::ColName),
            Text(TextRow::ColSection),
            Text(TextRow::ColLength),
            Text(TextRow::ColPieces),
            Text(TextRow::ColEndCodes),
            "M12",
            "LD3T",
            "LD6T",
            "LD6T*",
            Text(TextRow::ColUnitPrice),
            Text(TextRow::ColPrice)};
}

// The number the overhang list shows; 0 when it shows none.
int overhangOf(const Panel &panel)
{
    const std::string text = panel.ereszcombo.text();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text has to be a number from end to end; an entry with a unit after the digits counts as
    // 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

std::string grandTotalText(int64_t total)
{
    std::string digits = std::to_string(total < 0 ? -total : total);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. The sign is added afterwards so that it does not
        // upset the count.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return (total < 0 ? "-" : "") + grouped + " ";
}

bool buildStructureBom(Design &design, BomServices &services, BillOfMaterials &bom)
{
    PriceBook &prices = services.prices;
    // Leaves before bom is touched, so the previous result stays on show.
    if (prices.selectedIndex < 0)
        return false;

    // Cleared per run, so that the report at the end names only codes missed this time.
    prices.missingPriceCodes.clear();
    const PriceIndexScope indexed(prices);
    BuildingModel &model = design.model;
    const Panel &panel = design.panel;

    bom.structure = StructureBom{};
    // The captions go in first because writeStructureGrid only appends.
    bom.structure.grid1.push_back(structureCaptions());
    BomContext ctx{bom.structure, prices, services.joints, services.show};
    StructureRun run(design, ctx);

    run.withEaves = panel.withEaves();
    run.trapezoidRoof = panel.trapezoidRoof();
    run.eavesOverhang = overhangOf(panel);
    // Metres become whole millimetres by rounding, since a product a hair below 4350 would be cut
    // to 4349 by a plain cast.
    run.eaves = static_cast<int>(roundHalfEven(model.eavesHeight * 1000));
    run.width = static_cast<int>(roundHalfEven(model.buildingWidth * 1000));
    run.lengthMetres = static_cast<int>(roundHalfEven(model.buildingLength));
    // One frame stands at each metre including both ends: 12 m gives 13 frames.
    run.frameCount = run.lengthMetres + 1;
    SelectFrameSizes(model);
    run.rafterLength = rafterLengthFor(model, run.withEaves, run.eavesOverhang);

    // The order of these steps affects the output, as sortBomRows may place rows of equal key
    // differently when they arrive in another order.
    addTemplateRows(run);
    addFrameRows(run);
    addTrimmerRows(run);
    addRafterRows(run);
    addBracingRows(run);
    addGuidingRailRows(run);
    addEavesStiffenerRows(run);
    addOpeningFrameRows(run);
    addPurlinRows(run);
    addEndWallRows(run);
    addFastenerRows(run);

    writeStructureGrid(bom.structure);
    bom.rafterLength = run.rafterLength;
    bom.structureTotalRounded = roundHalfEven(bom.structure.structureTotal);
    bom.framePrices = run.framePrices;
    // Taken from run.framePrices, because the cladding step below receives bom.framePrices to
    // change.
    bom.frameOpeningsPrice =
        run.framePrices.windowFramesPrice + run.framePrices.doorFramesPrice + run.framePrices.gateFramesPrice;
    bom.structureNetPrice = bom.structure.structureTotal - bom.frameOpeningsPrice;
    bom.counts = run.counts;

    bom.cladding = CladdingBomResult{};
    if (services.cladding) {
        // Ridge height in mm: the rise over half the width plus the eaves height, rounded only
        // when handed over.
        const long double rise = std::tan(kRoofPitchRadL) * run.width / 2 + run.eaves;
        const CladdingBomInput input{
            design,           run.eaves,        static_cast<int>(roundHalfEven(static_cast<double>(rise))),
            run.rafterLength, run.lengthMetres, run.width};
        bom.cladding = services.cladding(input, prices, bom.framePrices, services.show);
    }

    // Adds the rounded parts, so the grand total agrees with them: 100.4 and 50.4 give 100 + 50 =
    // 150, not 151.
    bom.grandTotal = roundHalfEven(static_cast<double>(bom.structureTotalRounded + bom.cladding.claddingTotalRounded +
                                                       bom.cladding.gutterTotalRounded));
    bom.grandTotalText = grandTotalText(bom.grandTotal);

    const std::string report = missingPriceReport(prices);
    if (!report.empty())
        services.show.information(report);
    return true;
}

} // namespace zwp
