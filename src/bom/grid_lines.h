// The lines of the bill-of-materials grids as the grid widget and the exports see them:
// what kind each line is, how its cells look, and the full listings (every row with its
// section headers, subtotals and total) that the spreadsheet and CSV exports write.
#pragma once

#include "bom/bom_rows.h"
#include "bom/cladding_bom.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

enum class GridLineKind { Caption, Header, Subtotal, Total, Item };

// grid1 holds the structure (twelve columns); grid2 and grid3 the claddings and the
// gutter system (nine columns).
enum class BomGrid { Structure, Cladding };

// The kind of line `row` of a grid, told from its cells.
GridLineKind gridLineKind(BomGrid grid, std::span<const std::string> cells, size_t row);
inline GridLineKind gridLineKind(const BomCells &cells, size_t row)
{
    return gridLineKind(BomGrid::Structure, cells, row);
}
inline GridLineKind gridLineKind(const CladdingCells &cells, size_t row)
{
    return gridLineKind(BomGrid::Cladding, cells, row);
}

// Background colours of the lines, Windows colour values (0x00BBGGRR).
inline constexpr uint32_t kLineWhite = 0xFFFFFF;
inline constexpr uint32_t kLineAqua = 0xFFFF00;    // section headers
inline constexpr uint32_t kLineYellow = 0x00FFFF;  // subtotals
inline constexpr uint32_t kLineLime = 0x00FF00;    // totals
inline constexpr uint32_t kLineCaption = 46174609; // caption row
uint32_t lineBackground(GridLineKind kind);

enum class CellAlign { Left, Centre, Right };

// How one cell is drawn: its text, where it stands (insets in pixels from the edge it
// is aligned to, and from the top) and, for screw counts of structure items, the count
// per piece written small in the top-left corner.
struct CellLook {
    std::string text;
    CellAlign align = CellAlign::Centre;
    int inset = 0;
    int top = 3;
    uint32_t background = kLineWhite;
    std::string perPiece;
};

// The columns whose whole numbers are shown with digit groups.
bool isNumberColumn(BomGrid grid, int column);

// "###,###,###,###": a text holding a whole number with digit groups of three; other
// texts unchanged. The pattern has no mandatory digit, so zero shows as an empty cell.
std::string groupedCellText(std::string_view text, char thousandsSeparator);

CellLook cellLook(BomGrid grid, std::span<const std::string> cells, size_t row, int column, char thousandsSeparator);

// Whether the grid's column is as wide as this cell's text: the program's own texts (the
// caption row and the names of the header, subtotal and total lines) are shown whole;
// the items' texts and the numbers come from price lists and designs and may be cut.
bool shownWhole(BomGrid grid, std::span<const std::string> cells, size_t row, int column);

// Every line of a part in order, caption first: the structure rows in their sorted order
// between the group headers and subtotals of grid1; the cladding or gutter lines as the
// run appended them. Empty when the part was not built.
std::vector<BomCells> structureListing(const StructureBom &structure);
std::vector<CladdingCells> claddingListing(const CladdingBomResult &cladding);
std::vector<CladdingCells> gutterListing(const CladdingBomResult &cladding);

// A cell text as a number, when the whole text is one ("12", "-3", "4.50").
std::optional<double> cellNumber(std::string_view text);

} // namespace zwp
