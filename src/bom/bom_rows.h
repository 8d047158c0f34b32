// The row store of the structure bill of materials: rows keyed by group and kind,
// merged and priced as they are added, and summarised into the structure grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zwp
{

// The twelve cells of a structure row, in the grid's column order: code, name, section,
// length (mm), pieces, end codes, M12, LD3T, LD6T, LD6T*, unit price, row price.
using BomCells = std::array<std::string, 12>;

enum BomCell : int {
    CellCode = 0,
    CellName = 1,
    CellSection = 2,
    CellLength = 3,
    CellPieces = 4,
    CellEndCodes = 5,
    CellM12 = 6,
    CellLD3T = 7,
    CellLD6T = 8,
    CellLD6TStar = 9,
    CellUnitPrice = 10,
    CellPrice = 11,
};

// One row: key = group × 10 + kind within the group.
struct tSor {
    int32_t key = 0;
    BomCells cell;
};

// Kind offsets within a group.
enum BomKind : int {
    KindMain = 0,      // columns, rafters, wall studs, purlins
    KindStub = 1,      // stub and trimmer columns
    KindTrimmer = 3,   // trimmer beams and their bracing, gate and window frames
    KindRod = 4,       // rods and opening-module members
    KindFoot = 5,      // column feet
    KindStrap = 6,     // straps
    KindClip = 7,      // clips
    KindConnector = 8, // connecting pieces
    KindTemplate = 9,  // templates
};

inline constexpr int kBomGroupCount = 11;

// How addBomRow prices a row.
enum class PriceBasis {
    Given = 0,    // the row price cell is given
    ByLength = 1, // unit price per metre × length (mm) / 1000 × pieces
    PerPiece = 2, // unit price × pieces
};

struct StructureBom {
    std::vector<tSor> bomRows;
    int32_t m12Tally = 0;
    int32_t ld3tTally = 0;
    int32_t ld6tTally = 0;
    int32_t ld6tStarTally = 0;
    // Screws of the nodes that carry no part of their own, for the member's row; decimal
    // integers or empty.
    std::string ld6Total;
    std::string ld6StarTotal;
    double groupSubtotal = 0;
    double structureTotal = 0;
    // The lines of the structure grid: the caption the run writes, then the group
    // headers, subtotals and the total that writeStructureGrid appends.
    std::vector<BomCells> grid1;
};

// The Hungarian key of the header of group 1..11 (empty for other numbers).
const char *groupHeaderKey(int group);

// Adds a row, or with `merge` folds it into the first row of the same group with equal
// name, section and length; prices it and adds its screw counts to the tallies.
void addBomRow(StructureBom &bom, int key, const BomCells &cells, PriceBasis basis, bool merge);

// Orders rows by key with an exchange sort: rows of equal keys may change places, always
// the same way for the same input.
void sortBomRows(std::vector<tSor> &rows);

// Sorts bomRows and appends to grid1 a header per group, a subtotal per group and the
// structure total; sets groupSubtotal and structureTotal.
void writeStructureGrid(StructureBom &bom);

// The integer a count cell holds, if it holds one.
bool parseCount(const std::string &text, int64_t &value);

} // namespace zwp
