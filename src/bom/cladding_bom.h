// The cladding, flashing and gutter bill of materials: the second half of every
// bill-of-materials run, started by the structure run once its grid is written.
#pragma once

#include "base/message_boxes.h"
#include "bom/price_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zwp
{

struct Design;

// The nine cells of a cladding or gutter line, in the grid's column order: code, name,
// width, length, pieces, coating, colour (code and name), unit price, price.
using CladdingCells = std::array<std::string, 9>;

// The prices of the opening frames; the structure run fills them from the frames of the
// openings, the cladding run adds each one's share of the opening covers.
struct OpeningFramePrices {
    double windowFramesPrice = 0;
    double doorFramesPrice = 0;
    double gateFramesPrice = 0;
};

// What the structure run hands on (all lengths in mm except lengthMetres).
struct CladdingBomInput {
    const Design &design; // the panel's choices and the model's lists
    int eaves = 0;        // round(eavesHeight × 1000)
    int ridgeHeight = 0;  // round(tan(roof pitch) × width / 2 + eaves)
    int rafterLength = 0; // the rafter length of the structure run
    int lengthMetres = 0; // L = round(buildingLength)
    int width = 0;        // round(buildingWidth × 1000)
};

struct CladdingBomResult {
    // Every line the cladding and the gutter steps append, in order (headers, items,
    // subtotals and totals alike), before the grid filter.
    std::vector<CladdingCells> claddingRows;
    std::vector<CladdingCells> gutterRows;
    // The lines the grids hold: caption row first, then the lines that pass the filter.
    // grid3 stays empty without a gutter system.
    std::vector<CladdingCells> grid2;
    std::vector<CladdingCells> grid3;
    bool gutterShown = false; // the gutter grid and its caption picture are shown

    double roofCladdingPrice = 0;
    double wallCladdingPrice = 0;
    double innerCladdingPrice = 0;
    double endBayCladdingPrice = 0;
    int64_t claddingTotalRounded = 0;
    double gutterTotal = 0;
    int64_t gutterTotalRounded = 0;
};

// Prices every cladding, flashing, insulation, seal, fastener and gutter item of the
// design against the selected list (missing codes go to prices.missingPriceCodes) and
// adds the cover shares to `frames`.
CladdingBomResult buildCladdingBom(const CladdingBomInput &input, PriceBook &prices, OpeningFramePrices &frames,
                                   MessageBoxes &show);

} // namespace zwp
