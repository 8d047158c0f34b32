/*
 * Stores, merges, prices and totals the rows of the structure bill of materials. addBomRow fills
 * bomRows and the screw tallies of a StructureBom; writeStructureGrid, called once the rows are
 * in, sorts them and appends group headers, subtotals and the total to grid1. The group is the row
 * key divided by ten, and it drives both the merging and the grouping. Numbers are kept as text in
 * the cells and parsed again whenever they are needed.
 */
#include "bom/bom_rows.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <charconv>
#include <utility>

namespace zwp
{

namespace
{

// The callers write every number themselves ("0.00", decimal integers); a text that is
// not one counts as 0 in a price.
double number(const std::string &text)
{
    std::string s = trim(text);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole trimmed text has to be a number, so "12x" gives 0 and not 12.
    return ec == std::errc() && end == s.data() + s.size() ? value : 0.0;
}

int64_t countOrZero(const std::string &text)
{
    int64_t value = 0;
    // The result of parseCount decides, not value: for "12x" value has already become 12 when the
    // parse is refused.
    return parseCount(text, value) ? value : 0;
}

double rowPrice(const BomCells &c, PriceBasis basis)
{
    double unit = number(c[CellUnitPrice]);
    double pieces = static_cast<double>(countOrZero(c[CellPieces]));
    // Length is in mm and the unit price per metre: 2.50 × 6000 × 4 / 1000 = 60.
    if (basis == PriceBasis::ByLength)
        return unit * static_cast<double>(countOrZero(c[CellLength])) * pieces / 1000.0;
    return unit * pieces;
}

// A count that would take a sum beyond its type adds nothing; the joint data's counts
// are checked where they are read, so only a broken caller gets here.
void addToCounter(int32_t &tally, const std::string &cell)
{
    int64_t value = 0;
    if (!cell.empty() && parseCount(cell, value))
        addChecked(tally, value);
}

void addToCell(std::string &cell, const std::string &added)
{
    int64_t mine = 0, more = 0;
    // The cell changes only when both sides hold a count; an empty cell stays empty.
    if (!cell.empty() && !added.empty() && parseCount(cell, mine) && parseCount(added, more) && addChecked(mine, more))
        cell = std::to_string(mine);
}

BomCells summaryLine(std::string name, double amount)
{
    BomCells line;
    line[CellName] = std::move(name);
    line[CellPrice] = std::to_string(roundHalfEven(amount));
    return line;
}

} // namespace

bool parseCount(const std::string &text, int64_t &value)
{
    std::string s = trim(text);
    const char *first = s.data();
    const char *last = s.data() + s.size();
    // from_chars does not accept a leading plus sign, so it is skipped here; a lone "+" then
    // leaves nothing to read and is refused.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    return first != last && ec == std::errc() && end == last;
}

const char *groupHeaderKey(int group)
{
    static const char *const headers[kBomGroupCount] = {
        "Főtartó keretek elemei", "Szelemen- és falvázrendszer",
        "Merevítő-rendszer",      "Kiváltások #1",
        "Kiváltások #2",          "Nyitott szín #1",
        "Nyitott szín #2",        "Hátrahúzott orom #1",
        "Hátrahúzott orom #2",    "Szerkezeti kiegészítők",
        "Szerkezeti csavarok",
    };
    return group >= 1 && group <= kBomGroupCount ? headers[group - 1] : "";
}

void addBomRow(StructureBom &bom, int key, const BomCells &cells, PriceBasis basis, bool merge)
{
    tSor *found = nullptr;
    if (merge) {
        for (tSor &row : bom.bomRows) {
            // Kind is left out of the comparison: keys 10 and 14 are both group 1 and can merge.
            // The row found keeps its own key, code and unit price.
            if (row.key / 10 == key / 10 && row.cell[CellName] == cells[CellName] &&
                row.cell[CellSection] == cells[CellSection] && row.cell[CellLength] == cells[CellLength]) {
                found = &row;
                break;
            }
        }
    }
    if (found) {
        BomCells &c = found->cell;
        int64_t pieces = countOrZero(c[CellPieces]);
        addChecked(pieces, countOrZero(cells[CellPieces]));
        c[CellPieces] = std::to_string(pieces);
        for (int k : {CellM12, CellLD3T, CellLD6T, CellLD6TStar})
            addToCell(c[k], cells[k]);
        // A given price is added to the old one. Otherwise the price is worked out afresh from the
        // merged pieces and the stored row's unit price, which is why the pieces are updated
        // first.
        double price =
            basis == PriceBasis::Given ? number(c[CellPrice]) + number(cells[CellPrice]) : rowPrice(c, basis);
        c[CellPrice] = format0_00(price);
    } else {
        tSor row{key, cells};
        if (basis != PriceBasis::Given)
            row.cell[CellPrice] = format0_00(rowPrice(row.cell, basis));
        bom.bomRows.push_back(std::move(row));
    }
    // The tallies take the cells of this call, not those of the merged row, whose earlier screws
    // have been counted already.
    addToCounter(bom.m12Tally, cells[CellM12]);
    addToCounter(bom.ld3tTally, cells[CellLD3T]);
    addToCounter(bom.ld6tTally, cells[CellLD6T]);
    addToCounter(bom.ld6tStarTally, cells[CellLD6TStar]);
}

void sortBomRows(std::vector<tSor> &rows)
{
    // The exchange sort is not stable and rows of one key keep its order, so it is run as
    // written, on positions: swapping whole rows of twelve strings dominated the run.
    std::vector<int32_t> keys(rows.size());
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i] = rows[i].key;
        order[i] = i;
    }
    // Rows of equal key can change places: keys 20, 20, 10 swap the first with the last, giving
    // order 2, 1, 0, so the two rows of key 20 end up reversed.
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(order[i], order[j]);
            }
    // Position i takes row order[i]: follow each cycle of the permutation once.
    std::vector<bool> placed(rows.size());
    for (size_t start = 0; start < rows.size(); ++start) {
        if (placed[start])
            continue;
        // One row is held aside to open a gap, each row of the cycle moves into the gap before it,
        // and the held row fills the last one. With order 2, 1, 0, row 2 goes to place 0 and the
        // held row 0 to place 2.
        tSor held = std::move(rows[start]);
        size_t at = start;
        while (order[at] != start) {
            rows[at] = std::move(rows[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        rows[at] = std::move(held);
        placed[at] = true;
    }
}

void writeStructureGrid(StructureBom &bom)
{
    sortBomRows(bom.bomRows);
    bom.groupSubtotal = 0;
    bom.structureTotal = 0;
    // 0 means that no group is open yet; real groups count from 1.
    int current = 0;
    auto closeGroup = [&bom] {
        bom.grid1.push_back(summaryLine(Text(TextRow::Subtotal), bom.groupSubtotal));
        // The total gathers unrounded subtotals, and only the shown lines are rounded: two
        // subtotals of 10.4 show as 10 each, while the total of 20.8 shows as 21.
        bom.structureTotal += bom.groupSubtotal;
    };
    for (const tSor &row : bom.bomRows) {
        int group = row.key / 10;
        // A new header is written on each change of group, so the rows have to be sorted
        // beforehand or a group would appear twice. The old group is closed before its subtotal is
        // reset.
        if (group != current) {
            if (current != 0)
                closeGroup();
            BomCells header;
            header[CellName] = Translate(groupHeaderKey(group));
            bom.grid1.push_back(std::move(header));
            bom.groupSubtotal = 0;
            current = group;
        }
        if (!row.cell[CellPrice].empty())
            bom.groupSubtotal += number(row.cell[CellPrice]);
    }
    // With no row there is no group to close; the total still shows 0.
    if (!bom.bomRows.empty())
        closeGroup();
    bom.grid1.push_back(summaryLine(Text(TextRow::StructureTotal), bom.structureTotal));
}

} // namespace zwp
