// The steps of the structure bill of materials: each turns one part of the derived
// steel structure into rows of the row store. The run as a whole (bom_run.h) calls
// them in order; they share the values the run reads and sets.
#pragma once

#include "bom/cladding_bom.h"
#include "bom/joint_parts.h"
#include "model/design.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zwp
{

// The opening counts the quotation prints.
struct OpeningTally {
    int doorCount = 0;
    int windowCount = 0;
    int gateCount = 0;
};

// One structure run: what it reads from the design, the services it prices and looks
// up with, and the values its steps hand on to each other.
struct StructureRun {
    StructureRun(const Design &d, BomContext &c) : design(d), ctx(c) {}

    const Design &design;
    BomContext &ctx;

    // Read once at the start (lengths in mm).
    bool withEaves = false;
    bool trapezoidRoof = false;
    int eavesOverhang = 0; // the overhang list's number, 0 when nothing is shown
    int eaves = 0;
    int width = 0;
    int lengthMetres = 0; // L; there are L + 1 frames one metre apart
    int frameCount = 0;
    int rafterLength = 0;

    // Set by the frame loop, read by the trimmers and opening frames.
    std::string gateFootSection;

    OpeningFramePrices framePrices;
    OpeningTally counts;

    const BuildingModel &model() const { return design.model; }
    const FrameSizes &sizes() const { return design.model.frameSizes; }
    bool wide() const { return design.model.wideSpan; }
};

// Screws for joining along n mm: one every 500 mm plus one, times k.
int fasteners(int n, int k);

// The rafter length (mm, a multiple of 5) for the width, frame depth and eaves.
int rafterLengthFor(const BuildingModel &model, bool withEaves, int eavesOverhang);

// A row's first six cells; the screw cells stay empty for the caller to fill.
BomCells makeRow(std::string code, std::string name, std::string section, std::string length, std::string pieces,
                 std::string endCodes);
std::string num(int64_t value);

// The unit price of `code`, formatted "0.00".
std::string unitPrice(StructureRun &run, std::string_view code);
// Adds a row of basis L or P, merged with its equals. Without a unit price the row is
// priced by its section; templates (sections "SAB...") carry the unit price "0".
void addPricedRow(StructureRun &run, int key, BomCells cells, PriceBasis basis);
// The price of `code` from the selected list (missing codes are recorded).
double priceOf(StructureRun &run, std::string_view code);
// Adds a row whose unit price and row price are given, never merged.
void addGivenPriceRow(StructureRun &run, int key, BomCells cells, double unit, double rowPrice);

// Group 1: templates and CL pieces, the frame loop with its rods, rafters and ridge pieces.
void addTemplateRows(StructureRun &run);
void addFrameRows(StructureRun &run);
void addRafterRows(StructureRun &run);

// Groups 4-7: trimmers of side-wall openings and of open end bays.
void addTrimmerRows(StructureRun &run);
// Counts of the openings, frames of one-metre openings and the prices of marked fields.
void addOpeningFrameRows(StructureRun &run);

// Group 3: bracing members and longitudinal stiffeners.
void addBracingRows(StructureRun &run);

// Group 10: guiding rails and eaves stiffeners. Group 2: purlins, end-wall studs and
// the trimmers of wide end-wall openings.
void addGuidingRailRows(StructureRun &run);
void addEavesStiffenerRows(StructureRun &run);
void addPurlinRows(StructureRun &run);
void addEndWallRows(StructureRun &run);

// Group 11: the screws of all rows, by the pack of 50.
void addFastenerRows(StructureRun &run);

} // namespace zwp
