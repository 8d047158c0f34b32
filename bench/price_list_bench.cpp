/*
 * Times the work around a price list: finding a code in it, scrambling and unscrambling its lines,
 * and filling and writing a structure grid. The first two use generated lists; the grid benchmark
 * makes its own rows and needs no list.
 */
#include "bom/bom_rows.h"
#include "bom/price_list.h"
#include "bom/price_scramble.h"
#include "lang/language.h"

#include <benchmark/benchmark.h>

namespace
{

// A price list of `entries` articles, as the shipped ones: title, currency, then
// free text, code and price per article.
std::vector<std::string> priceLines(int entries)
{
    std::vector<std::string> lines = {"Árlista", "Ft"};
    // Each article adds three lines after the two heading lines: i = 5 gives "cikk 5", "C105-1.5"
    // and "1005,50", so 300 articles make 902 lines.
    for (int i = 0; i < entries; ++i) {
        lines.push_back("cikk " + std::to_string(i));
        lines.push_back("C" + std::to_string(100 + i) + "-1.5");
        lines.push_back(std::to_string(1000 + i) + ",50");
    }
    return lines;
}

} // namespace

// One structure run looks up a few hundred codes, many near the end of the list.
static void BM_LookupPriceNearTheEnd(benchmark::State &state)
{
    zwp::PriceBook book;
    book.activePriceList = priceLines(static_cast<int>(state.range(0)));
    // The last article's code: for 300 articles it is c399-1.5, in lower case where the list has a
    // capital C.
    std::string code = "c" + std::to_string(100 + state.range(0) - 1) + "-1.5";
    for (auto _ : state)
        benchmark::DoNotOptimize(zwp::lookupPrice(book, code, zwp::noMessageBoxes()));
}
BENCHMARK(BM_LookupPriceNearTheEnd)->Arg(300)->Arg(2000);

static void BM_ScrambleRoundTrip(benchmark::State &state)
{
    std::vector<std::string> lines = priceLines(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(zwp::unscrambleLines(zwp::scrambleLines(lines)));
}
BENCHMARK(BM_ScrambleRoundTrip);

static void BM_MergeAndWriteGrid(benchmark::State &state)
{
    zwp::setLanguageIndex(1);
    for (auto _ : state) {
        // A new bill for each pass, or rows would pile up from pass to pass.
        zwp::StructureBom bom;
        for (int i = 0; i < 400; ++i) {
            zwp::BomCells c;
            c[zwp::CellName] = "tag " + std::to_string(i % 90);
            c[zwp::CellSection] = "C150-1.5";
            c[zwp::CellLength] = std::to_string(1000 + i % 7);
            c[zwp::CellPieces] = "2";
            c[zwp::CellUnitPrice] = "12.50";
            // The second argument stays between 10 and 119; i = 25 gives 10 * 4 + 5 = 45.
            zwp::addBomRow(bom, 10 * (1 + i % 11) + i % 10, c, zwp::PriceBasis::ByLength, true);
        }
        zwp::writeStructureGrid(bom);
        benchmark::DoNotOptimize(bom.structureTotal);
    }
}
BENCHMARK(BM_MergeAndWriteGrid);
