/*
 * Works out what each line of a bill-of-materials grid is from its cells alone, and derives the
 * look of the cells and the full listings from that. No line carries a stored kind: gridLineKind
 * reads names and empty price cells, and cellLook, shownWhole and structureListing all build on
 * its answer. A change in how the grids are filled therefore has to be matched here. The listings
 * put the rows back under the caption and headers of the grids.
 */
#include "bom/grid_lines.h"

#include "base/numeric.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <cctype>
#include <charconv>

namespace zwp
{

namespace
{

// Cell positions within a line; the name is cell 1 in both grids, while the price columns differ.
constexpr int kStructureUnitPrice = 10;
constexpr int kStructurePrice = 11;
constexpr int kCladdingPrice = 8;
constexpr int kCladdingUnitPrice = 7;
constexpr int kName = 1;

// Gives a reference into the caller's cells, or to a shared empty string when the column is out of
// range, so a short line reads as having empty cells.
const std::string &cellAt(std::span<const std::string> cells, int column)
{
    static const std::string empty;
    return column >= 0 && static_cast<size_t>(column) < cells.size() ? cells[column] : empty;
}

bool isTotalName(BomGrid grid, const std::string &name)
{
    return name == Text(TextRow::StructureTotal) || name == Text(TextRow::CladdingTotal) ||
           name == Translate("Ereszcsatorna összesen:") || (grid == BomGrid::Structure && name == "Mindösszesen:");
}

// Accepts a text only when all of it is one integer: "4.50", "12 " and a value beyond 64 bits give
// nothing. from_chars takes no leading plus, so it is stepped over first.
std::optional<int64_t> wholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    if (*first == '+')
        ++first;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

GridLineKind gridLineKind(BomGrid grid, std::span<const std::string> cells, size_t row)
{
    if (row == 0)
        return GridLineKind::Caption;
    const std::string &name = cellAt(cells, kName);
    // Totals are told by name before the price cells are looked at; a structure total without a
    // unit price would otherwise pass for a subtotal.
    if (isTotalName(grid, name))
        return GridLineKind::Total;
    if (grid == BomGrid::Structure) {
        const bool noUnit = cellAt(cells, kStructureUnitPrice).empty();
        const bool noPrice = cellAt(cells, kStructurePrice).empty();
        // In the structure grid the empty cells decide: no unit price and no price is a header,
        // even with no name; a name and a price without a unit price is a subtotal.
        if (noUnit && noPrice)
            return GridLineKind::Header;
        if (noUnit && !name.empty())
            return GridLineKind::Subtotal;
        return GridLineKind::Item;
    }
    // Here a name without a price makes a header, and this test comes first, so a subtotal line
    // has to carry its price to be recognised by name below.
    if (cellAt(cells, kCladdingPrice).empty() && !name.empty())
        return GridLineKind::Header;
    if (name == Text(TextRow::Subtotal))
        return GridLineKind::Subtotal;
    return GridLineKind::Item;
}

uint32_t lineBackground(GridLineKind kind)
{
    switch (kind) {
    case GridLineKind::Caption:
        return kLineCaption;
    case GridLineKind::Header:
        return kLineAqua;
    case GridLineKind::Subtotal:
        return kLineYellow;
    case GridLineKind::Total:
        return kLineLime;
    case GridLineKind::Item:
        break;
    }
    return kLineWhite;
}

bool isNumberColumn(BomGrid grid, int column)
{
    if (grid == BomGrid::Structure)
        return column == 3 || column == 4 || (column >= 6 && column <= 11);
    return column == 3 || column == 4 || column == 7 || column == 8;
}

std::string groupedCellText(std::string_view text, char thousandsSeparator)
{
    const std::optional<int64_t> value = wholeNumber(text);
    if (!value)
        return std::string(text);
    if (*value == 0)
        return {};
    return formatGrouped(static_cast<double>(*value), thousandsSeparator);
}

bool shownWhole(BomGrid grid, std::span<const std::string> cells, size_t row, int column)
{
    const GridLineKind kind = gridLineKind(grid, cells, row);
    if (kind == GridLineKind::Caption)
        return true;
    // Item cells and numbers may be cut: a subtotal's name is shown whole, its price is not.
    return kind != GridLineKind::Item && !isNumberColumn(grid, column);
}

CellLook cellLook(BomGrid grid, std::span<const std::string> cells, size_t row, int column, char thousandsSeparator)
{
    CellLook look;
    const GridLineKind kind = gridLineKind(grid, cells, row);
    look.background = lineBackground(kind);
    const std::string &text = cellAt(cells, column);
    const bool number = isNumberColumn(grid, column);
    look.text = number ? groupedCellText(text, thousandsSeparator) : text;
    if (kind == GridLineKind::Caption) {
        look.align = CellAlign::Centre;
        return look;
    }
    if (column == kName) {
        look.align = CellAlign::Left;
        look.inset = 2;
    } else if (number) {
        look.align = CellAlign::Right;
        look.inset = 2;
    }
    // The screws of a structure item per piece, beside the row's totals.
    if (grid == BomGrid::Structure && kind == GridLineKind::Item && column >= CellM12 && column <= CellLD6TStar) {
        // Both counts are read from the raw cells, since a thousands separator in look.text would
        // stop the parse. The division drops the remainder: 50 screws on 6 pieces show 8. The test
        // for more than zero pieces also keeps out a division by zero.
        const std::optional<int64_t> pieces = wholeNumber(cellAt(cells, CellPieces));
        const std::optional<int64_t> count = wholeNumber(text);
        if (pieces && count && *pieces > 0)
            look.perPiece = std::to_string(*count / *pieces);
    }
    return look;
}

// Merges two sources: grid1 gives the caption, headers, subtotals and total, and bomRows gives the
// items. Each header line pulls in the next group of rows, so grid1 needs exactly one header-kind
// line per group, in the order of the rows. A line with both price cells empty counts as a header
// and would pull a group too.
std::vector<BomCells> structureListing(const StructureBom &structure)
{
    std::vector<BomCells> out;
    const std::vector<BomCells> &grid = structure.grid1;
    if (grid.empty())
        return out;
    out.push_back(grid.front());
    size_t next = 0; // the first row of bomRows not listed yet
    const std::vector<tSor> &rows = structure.bomRows;
    for (size_t i = 1; i < grid.size(); ++i) {
        out.push_back(grid[i]);
        // writeStructureGrid heads each group of the sorted rows, in their order.
        if (gridLineKind(grid[i], i) != GridLineKind::Header || next >= rows.size())
            continue;
        // The key without its last digit is the group: rows with keys 31, 32 and 35 all go under
        // one header, and 41 waits for the next.
        const int group = rows[next].key / 10;
        while (next < rows.size() && rows[next].key / 10 == group)
            out.push_back(rows[next++].cell);
    }
    return out;
}

namespace
{

// The rows come without a caption, so it is taken from the grid's first line; an empty grid gives
// an empty listing whatever the rows hold.
std::vector<CladdingCells> listing(const std::vector<CladdingCells> &grid, const std::vector<CladdingCells> &rows)
{
    std::vector<CladdingCells> out;
    if (grid.empty())
        return out;
    out.reserve(rows.size() + 1);
    out.push_back(grid.front());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

} // namespace

std::vector<CladdingCells> claddingListing(const CladdingBomResult &c) { return listing(c.grid2, c.claddingRows); }

std::vector<CladdingCells> gutterListing(const CladdingBomResult &c) { return listing(c.grid3, c.gutterRows); }

std::optional<double> cellNumber(std::string_view text)
{
    // Plain decimal notation only: no exponents, no "inf" or "nan".
    size_t i = 0;
    // The text is checked by hand first because from_chars alone would also take "1e5" or "inf".
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // Stops "", "-" and "."; past this point the text has at least one character, so text[0] below
    // can be read.
    if (digits == 0)
        return std::nullopt;
    const char *first = text.data() + (text[0] == '+' ? 1 : 0);
    double value = 0;
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace zwp
