// The readable source tables of the shipped price lists: one row per article with a
// price per currency column; the build merges every table into one list per currency.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// A table: comment lines (#) and blank lines are skipped; the first other line names
// the tab-separated columns: "code", one column per currency, "text". Every row holds
// an article code, its prices and a free text.
struct PriceTableRow {
    std::string code;
    std::vector<std::string> prices; // in the order of the table's currency columns
    std::string text;
    int line = 0;
};

struct PriceTable {
    std::string name; // for messages
    std::vector<std::string> currencies;
    std::vector<PriceTableRow> rows;
};

// Reads a table; a malformed one leaves `error` set ("line 7: ...").
PriceTable parsePriceTable(std::string_view text, std::string name, std::string &error);

// The lines of the price list for one currency column: title, currency text, then
// for every row of every table in order its text, code and price. Fails (empty, with
// `error`) on a code given twice, a price that is not a number, a missing column, a
// free text that reads as a code, or a character the list file cannot hold.
std::vector<std::string> mergePriceTables(const std::vector<PriceTable> &tables, std::string_view currency,
                                          const std::string &title, const std::string &currencyText,
                                          std::string &error);

} // namespace zwp
