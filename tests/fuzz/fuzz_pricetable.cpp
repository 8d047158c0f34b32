// The price tables the shipped lists are made from, of any text: a table the build
// accepts gives a list in which the program finds every article at the table's price.
#include "fuzz_support.h"

#include "bom/price_scramble.h"
#include "bom/price_table.h"
#include "lang/language.h"

using namespace zwp;
using zwp::fuzz::require;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setLanguageIndex(1); // the texts of the price messages
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string error;
    const PriceTable table = parsePriceTable(fuzz::bytesOf(data, size), "t", error);
    if (!error.empty())
        return 0;
    for (size_t k = 0; k < table.currencies.size(); ++k) {
        error.clear();
        const std::vector<std::string> lines =
            mergePriceTables({table}, table.currencies[k], "Lista", table.currencies[k], error);
        if (!error.empty())
            continue;
        for (char separator : {',', '.'}) {
            PriceBook book;
            book.activePriceList = unscrambleLines(scrambleLines(lines)); // as the program reads the file
            book.selectedIndex = 0;
            book.writeBackMissing = false;
            book.decimalSeparatorChar = separator;
            MessageLog misread;
            const PriceIndexScope indexed(book);
            for (const PriceTableRow &row : table.rows) {
                const double price = lookupPrice(book, row.code, misread);
                require(misread.empty() && price == parsePriceText(row.prices[k], '.'),
                        "every article of an accepted table reads at its price");
            }
            require(book.missingPriceCodes.empty(), "no article of an accepted table is missing");
        }
    }
    return 0;
}
