// pricelist OUT CURRENCY TITLE CURRENCYTEXT TABLE...: writes the scrambled price list
// OUT from the currency's column of the source tables. Fails on any malformed table, so
// a list that would misread never ships.
#include "base/files.h"
#include "bom/price_scramble.h"
#include "bom/price_table.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::cerr << "usage: pricelist OUT CURRENCY TITLE CURRENCYTEXT TABLE...\n";
        return 2;
    }
    const std::string out = argv[1], currency = argv[2], title = argv[3], currencyText = argv[4];
    std::vector<zwp::PriceTable> tables;
    for (int i = 5; i < argc; ++i) {
        std::optional<std::string> text = zwp::readFile(argv[i]);
        if (!text) {
            std::cerr << "pricelist: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::string error;
        tables.push_back(zwp::parsePriceTable(*text, argv[i], error));
        if (!error.empty()) {
            std::cerr << argv[i] << ": " << error << "\n";
            return 1;
        }
    }
    std::string error;
    std::vector<std::string> lines = zwp::mergePriceTables(tables, currency, title, currencyText, error);
    if (!error.empty()) {
        std::cerr << "pricelist: " << error << "\n";
        return 1;
    }
    if (!zwp::writeFileAtomic(out, zwp::scrambleLines(lines), &error)) {
        std::cerr << "pricelist: " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}
