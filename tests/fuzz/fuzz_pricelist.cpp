// A price list file (prices.*) of any bytes: what the writer makes of its lines reads
// back line for line, and a lookup finds the same price with and without the index a
// bill-of-materials run keeps.
#include "fuzz_support.h"

#include "bom/price_scramble.h"
#include "lang/language.h"

#include <optional>
#include <vector>

using namespace zwp;
using zwp::fuzz::require;

namespace
{

constexpr size_t kMaxLookups = 32;

std::vector<std::pair<double, size_t>> lookUp(PriceBook book, const std::vector<std::string> &codes, bool indexed)
{
    std::optional<PriceIndexScope> scope;
    if (indexed)
        scope.emplace(book);
    std::vector<std::pair<double, size_t>> found;
    for (const std::string &code : codes) {
        double price = lookupPrice(book, code, noMessageBoxes());
        found.emplace_back(price, book.activePriceList.size());
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setLanguageIndex(1); // the texts of the price messages
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<std::string> lines = unscrambleLines(fuzz::bytesOf(data, size));
    const std::vector<std::string> written = unscrambleLines(scrambleLines(lines));
    require(written.size() == lines.size(), "a written list keeps its lines");
    require(unscrambleLines(scrambleLines(written)) == written, "a written list reads back line for line");

    PriceBook book;
    book.activePriceList = lines;
    book.selectedIndex = 0;
    book.writeBackMissing = false;
    std::vector<std::string> codes = {"C100-1.5", "ld6t", ""};
    for (size_t i = 3; i < lines.size() && codes.size() < kMaxLookups; i += 3)
        codes.push_back(lines[i]);
    for (char separator : {',', '.'}) {
        book.decimalSeparatorChar = separator;
        require(lookUp(book, codes, true) == lookUp(book, codes, false), "the index finds what the scan finds");
    }
    return 0;
}
