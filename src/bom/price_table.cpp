/*
 * Turns readable tab-separated price tables into the lines of a price list. parsePriceTable checks
 * one table's form and reports the first fault with its line number; mergePriceTables then picks
 * one currency column from every table and joins the rows into three-line entries. The merge
 * relies on the parser having given each row exactly one price per currency. It also checks that
 * the lines survive the file encoding and that a lookup by code can hit only a code line.
 */
#include "bom/price_table.h"

#include "base/codepage.h"
#include "base/strings.h"
#include "bom/price_list.h"

#include <algorithm>
#include <set>

namespace zwp
{

namespace
{

// Prices are written with a point: digits, optionally a point and more digits, and
// the program's own price reader must read them (so no number beyond its range).
bool isPriceText(std::string_view s)
{
    size_t point = s.find('.');
    std::string_view whole = s.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // "12" and "12.50" pass. "12." fails for its empty fraction, ".5" for its empty whole part,
    // and "1.2.3" because the fraction "2.3" holds a point; a minus sign is no digit and fails
    // too.
    return !whole.empty() && digits(whole) && digits(fraction) &&
           (point == std::string_view::npos || !fraction.empty()) && parsePriceText(s, '.').has_value();
}

// The list file holds Windows-1250 text without control characters.
bool encodable(const std::string &line)
{
    // The scrambler writes control characters as blanks, so such a line would read back changed.
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    // A character outside Windows-1250 does not come back the same from the round trip.
    return toUtf8(fromUtf8(line, CodePage::Cp1250), CodePage::Cp1250) == line;
}

} // namespace

// The caller must pass `error` empty: the last line judges success by it, so an old message would
// discard a good table.
PriceTable parsePriceTable(std::string_view text, std::string name, std::string &error)
{
    PriceTable table;
    table.name = std::move(name);
    bool header = false;
    size_t columns = 0;
    std::vector<std::string> lines = splitTextLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        // Counts blank and comment lines as well, so the number matches the line in the source
        // text.
        const int number = static_cast<int>(i + 1);
        if (isBlank(line) || line.starts_with("#"))
            continue;
        std::vector<std::string> fields = split(line, '\t');
        if (!header) {
            if (fields.size() < 3 || fields.front() != "code" || fields.back() != "text") {
                error = "line " + std::to_string(number) + ": the header must read code, currencies, text";
                return {};
            }
            table.currencies.assign(fields.begin() + 1, fields.end() - 1);
            columns = fields.size();
            header = true;
            continue;
        }
        // Equal column counts guarantee that row.prices is as long as table.currencies, which the
        // merge needs to index it by column.
        if (fields.size() != columns) {
            error = "line " + std::to_string(number) + ": " + std::to_string(fields.size()) + " columns instead of " +
                    std::to_string(columns);
            return {};
        }
        if (fields.front().empty() || trim(fields.front()) != fields.front()) {
            error = "line " + std::to_string(number) + ": empty code or blanks around it";
            return {};
        }
        PriceTableRow row{fields.front(), {fields.begin() + 1, fields.end() - 1}, fields.back(), number};
        for (const std::string &price : row.prices)
            if (!isPriceText(price)) {
                error = "line " + std::to_string(number) + ": price \"" + price + "\" is not a number";
                return {};
            }
        table.rows.push_back(std::move(row));
    }
    if (!header)
        error = "no header line";
    return error.empty() ? table : PriceTable{};
}

// An empty result means failure, since a successful merge holds at least the title and the
// currency text.
std::vector<std::string> mergePriceTables(const std::vector<PriceTable> &tables, std::string_view currency,
                                          const std::string &title, const std::string &currencyText, std::string &error)
{
    std::vector<std::string> lines{title, currencyText};
    std::set<std::string> codes;
    std::vector<size_t> codeLines;
    for (const PriceTable &table : tables) {
        auto column = std::find(table.currencies.begin(), table.currencies.end(), currency);
        if (column == table.currencies.end()) {
            error = table.name + ": no column " + std::string(currency);
            return {};
        }
        const size_t k = static_cast<size_t>(column - table.currencies.begin());
        for (const PriceTableRow &row : table.rows) {
            // One set serves all tables, so a code repeated in another table, or in another letter
            // case, is caught too.
            if (!codes.insert(foldCase(row.code)).second) {
                error = table.name + ", line " + std::to_string(row.line) + ": code " + row.code + " given twice";
                return {};
            }
            lines.push_back(row.text);
            // Taken after the text is pushed, so it is the index of the code line: 3 for the first
            // row, whose text is at 2 and price at 4, then 6 for the second.
            codeLines.push_back(lines.size());
            lines.push_back(row.code);
            lines.push_back(row.prices[k]);
        }
    }
    // A lookup takes the first line equal to the code, so no other line may read as one.
    for (size_t i = 0, next = 0; i < lines.size(); ++i) {
        if (!encodable(lines[i])) {
            error = "\"" + lines[i] + "\" cannot stand in a price list file";
            return {};
        }
        if (next < codeLines.size() && codeLines[next] == i) {
            ++next;
            continue;
        }
        if (codes.count(foldCase(lines[i]))) {
            error = "\"" + lines[i] + "\" reads as an article code";
            return {};
        }
    }
    return lines;
}

} // namespace zwp
