// The bill-of-materials run: the structure rows of the design in their fixed order,
// the structure grid, the cladding and gutter half, the grand total and the report of
// missing prices. It runs at the end of every full recalculation.
#pragma once

#include "base/message_boxes.h"
#include "bom/bom_rows.h"
#include "bom/cladding_bom.h"
#include "bom/joint_data.h"
#include "bom/price_list.h"
#include "bom/structure_bom.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zwp
{

struct Design;

// What the run owns and hands on; it keeps its contents while no price list is
// selected. The frame sizes go to the design's model.
struct BillOfMaterials {
    StructureBom structure; // rows, screw tallies, structure total, grid1
    CladdingBomResult cladding;

    int rafterLength = 0; // mm
    int64_t structureTotalRounded = 0;
    // The frame prices of the openings: the structure's frames and marked fields, with
    // the cladding run's share of the opening covers added.
    OpeningFramePrices framePrices;
    double frameOpeningsPrice = 0; // the three frame prices before the cover shares
    double structureNetPrice = 0;  // structure total without the frames of the openings
    OpeningTally counts;

    int64_t grandTotal = 0;
    std::string grandTotalText; // "1 234 567 ": digit groups of three and a closing blank
};

using CladdingStep =
    std::function<CladdingBomResult(const CladdingBomInput &, PriceBook &, OpeningFramePrices &, MessageBoxes &)>;

struct BomServices {
    PriceBook &prices;
    const JointData &joints;
    MessageBoxes &show;    // error boxes and the missing-price report
    CladdingStep cladding; // the cladding and gutter half; empty: not run
};

// Rebuilds `bom` for the design. With no price list selected nothing happens and the
// result is false.
bool buildStructureBom(Design &design, BomServices &services, BillOfMaterials &bom);

// The grand total as the bill-of-materials frame shows it.
std::string grandTotalText(int64_t total);

} // namespace zwp
