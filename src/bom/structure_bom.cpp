/*
 * Holds the helpers that the steps of the structure run share: screw counts, rafter length, row
 * building and pricing, and the closing rows for the screws. Prices come from lookupPrice through
 * the run's context, so asking for one can also extend the price list. addFastenerRows reads the
 * screw tallies of the bill, so it has to follow the steps that add to them.
 */
#include "bom/structure_bom.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "lang/texts.h"

#include <cmath>
#include <cstdlib>

namespace zwp
{

int fasteners(int n, int k)
{
    // The sign of n is dropped. A started 500 mm counts as full: 1200 mm with k = 2 gives (2 + 1 +
    // 1) * 2 = 8, 1000 mm gives 6, and 0 mm still gives 2.
    n = std::abs(n);
    return k * (n / 500 + (n % 500 != 0 ? 1 : 0) + 1);
}

int rafterLengthFor(const BuildingModel &m, bool withEaves, int eavesOverhang)
{
    const long double pitch = kRoofPitchRadL;
    const long double c = std::cos(pitch), t = std::tan(pitch);
    const long double d = m.frameDepth;
    int64_t length = 0;
    // buildingWidth is in metres, so times 500 is half the width in mm. Below 9.9 m the eaves add
    // a fixed 250 and eavesOverhang is not used; from 9.9 m on it is added, and the frame depth
    // counts only with eaves.
    if (m.buildingWidth < 9.9) {
        const long double w = static_cast<long double>(roundHalfEven(m.buildingWidth * 1000));
        length = roundHalfEven(static_cast<double>(w / 2 / c + 50 - t * (d + 15.86L)));
        if (withEaves)
            length += 250;
    } else if (withEaves) {
        length = roundHalfEven(static_cast<double>(m.buildingWidth * 500 / c - t * d + eavesOverhang));
    } else {
        length = roundHalfEven(static_cast<double>(m.buildingWidth * 500 / c));
    }
    // Integer division rounds down to a multiple of 5: 5983 becomes 5980.
    return static_cast<int>(length / 5 * 5);
}

BomCells makeRow(std::string code, std::string name, std::string section, std::string length, std::string pieces,
                 std::string endCodes)
{
    BomCells c;
    c[CellCode] = std::move(code);
    c[CellName] = std::move(name);
    c[CellSection] = std::move(section);
    c[CellLength] = std::move(length);
    c[CellPieces] = std::move(pieces);
    c[CellEndCodes] = std::move(endCodes);
    return c;
}

std::string num(int64_t value) { return std::to_string(value); }

double priceOf(StructureRun &run, std::string_view code) { return lookupPrice(run.ctx.prices, code, run.ctx.show); }

std::string unitPrice(StructureRun &run, std::string_view code) { return format0_00(priceOf(run, code)); }

void addPricedRow(StructureRun &run, int key, BomCells cells, PriceBasis basis)
{
    // A unit price set by the caller is kept. "SAB" sections get "0" without a lookup, so they
    // never end up among the missing codes.
    if (cells[CellUnitPrice].empty())
        cells[CellUnitPrice] = startsWith(cells[CellSection], "SAB") ? "0" : unitPrice(run, cells[CellSection]);
    addBomRow(run.ctx.bom, key, cells, basis, true);
}

void addGivenPriceRow(StructureRun &run, int key, BomCells cells, double unit, double rowPrice)
{
    cells[CellUnitPrice] = format0_00(unit);
    cells[CellPrice] = format0_00(rowPrice);
    addBomRow(run.ctx.bom, key, cells, PriceBasis::Given, false);
}

void addFastenerRows(StructureRun &run)
{
    const StructureBom &bom = run.ctx.bom;
    const std::string galvanized = " " + Text(TextRow::GalvanizedScrew);
    struct Screw {
        const char *code;
        int32_t tally;
        bool always;
    };
    const Screw screws[] = {
        {"M12", bom.m12Tally, false},
        {"LD3T", bom.ld3tTally, true},
        {"LD6T", bom.ld6tTally, true},
        {"LD6T*", bom.ld6tStarTally, true},
    };
    for (const Screw &s : screws) {
        // M12 without a tally is skipped before its price is looked up; the others get a row even
        // with 0 packs.
        if (!s.always && s.tally <= 0)
            continue;
        // Dividing by 50.0 keeps the fraction for rounding up: 120 screws make 3 packs. The price
        // is per pack.
        const int64_t packs = ceilToInt(s.tally / 50.0);
        const double unit = priceOf(run, s.code);
        addGivenPriceRow(run, 110, makeRow(s.code, s.code + galvanized, "", "", num(packs), ""), unit,
                         static_cast<double>(packs) * unit);
    }
}

} // namespace zwp
