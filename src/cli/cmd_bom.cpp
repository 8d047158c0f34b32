// zwp bom DESIGN.ZWP [--prices FILE] [--json] [--write-missing] [--xlsx OUT] [--csv OUT]:
// the bills of materials of a design as the program builds them after a full
// recalculation, printed or written for a spreadsheet.
#include "cli/commands.h"

#include "base/numeric.h"
#include "bom/csv_export.h"
#include "bom/xlsx_export.h"
#include "cli/command_run.h"
#include "lang/dictionary.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace zwp::cli
{

namespace
{

// Filled by the parser and read by the callback. An empty prices, xlsx or csv means that the
// option was not given.
struct BomOptions {
    std::string design;
    std::string prices;
    bool json = false;
    bool writeMissing = false;
    std::string xlsx; // workbook to write
    std::string csv;  // table of every line to write
};

// Turns rows of a fixed width into an array of arrays of strings. N is deduced from the argument,
// so the structure and cladding grids share this code although their row types differ.
template <size_t N> nlohmann::json linesJson(const std::vector<std::array<std::string, N>> &lines)
{
    // Starting from array() makes an empty grid print as []; a default json value would print as
    // null.
    nlohmann::json out = nlohmann::json::array();
    for (const std::array<std::string, N> &line : lines)
        out.push_back(line);
    return out;
}

// Copies figures the bill already holds into one JSON object and does no sums of its own. The
// library's default object sorts its keys, so the order written here is not the order printed.
nlohmann::json bomJson(const BillOfMaterials &bom, const PriceBook &prices)
{
    const StructureBom &s = bom.structure;
    const CladdingBomResult &c = bom.cladding;
    nlohmann::json rows = nlohmann::json::array();
    for (const tSor &row : s.bomRows)
        rows.push_back({{"key", row.key}, {"cells", row.cell}});
    // A braced list becomes an object only while each element is a pair that starts with a string.
    // One entry with a third value, or with another kind of first value, would turn the whole
    // level into an array.
    return {
        {"rows", rows},
        {"claddingRows", linesJson(c.claddingRows)},
        {"gutterRows", linesJson(c.gutterRows)},
        {"grid1", linesJson(s.grid1)},
        {"grid2", linesJson(c.grid2)},
        {"grid3", linesJson(c.grid3)},
        {"totals",
         {{"structureTotal", s.structureTotal},
          {"structureTotalRounded", bom.structureTotalRounded},
          {"claddingTotalRounded", c.claddingTotalRounded},
          {"gutterTotal", c.gutterTotal},
          {"gutterTotalRounded", c.gutterTotalRounded},
          {"grandTotal", bom.grandTotal}}},
        {"breakdown",
         {{"structureNetPrice", bom.structureNetPrice},
          {"windowFramesPrice", bom.framePrices.windowFramesPrice},
          {"doorFramesPrice", bom.framePrices.doorFramesPrice},
          {"gateFramesPrice", bom.framePrices.gateFramesPrice},
          {"frameOpeningsPrice", bom.frameOpeningsPrice},
          {"roofCladdingPrice", c.roofCladdingPrice},
          {"wallCladdingPrice", c.wallCladdingPrice},
          {"innerCladdingPrice", c.innerCladdingPrice},
          {"endBayCladdingPrice", c.endBayCladdingPrice}}},
        {"counts",
         {{"doorCount", bom.counts.doorCount},
          {"windowCount", bom.counts.windowCount},
          {"gateCount", bom.counts.gateCount}}},
        {"tallies", {{"m12", s.m12Tally}, {"ld3t", s.ld3tTally}, {"ld6t", s.ld6tTally}, {"ld6tStar", s.ld6tStarTally}}},
        {"missingPriceCodes", prices.missingPriceCodes},
    };
}

// The summary lines of the three grids and the grand total, one per line.
void printSummary(const BillOfMaterials &bom, const PriceBook &prices)
{
    const std::string currency = currencyText(prices);
    // Row 0 is left out of all three grids, and an empty grid prints nothing because the loop
    // starts at 1.
    for (size_t i = 1; i < bom.structure.grid1.size(); ++i) {
        const BomCells &line = bom.structure.grid1[i];
        // A line without a price prints its name alone, without the currency.
        std::cout << line[CellName] << (line[CellPrice].empty() ? "" : "  " + line[CellPrice] + currency) << "\n";
    }
    for (const std::vector<CladdingCells> *grid : {&bom.cladding.grid2, &bom.cladding.grid3})
        for (size_t i = 1; i < grid->size(); ++i) {
            // In both cladding grids column 1 is the text printed and column 8 its price.
            const CladdingCells &line = (*grid)[i];
            std::cout << line[1] << (line[8].empty() ? "" : "  " + line[8] + currency) << "\n";
        }
    std::cout << Translate("Mindösszesen:") << " " << bom.grandTotalText << currency << "\n";
}

} // namespace

// Registers the command's options and callback; the design is not opened until parsing runs the
// callback.
void addBomCommand(CLI::App &app, const CommonOptions &common)
{
    // The options write into this object after the function has returned. The callback holds a
    // copy of the pointer, which keeps it alive; `common` is held by reference and has to outlive
    // the parse.
    auto o = std::make_shared<BomOptions>();
    CLI::App *cmd = app.add_subcommand("bom", "bills of materials of a design");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("--prices", o->prices, "price list file (default: the first prices.* of the program directory)");
    cmd->add_flag("--json", o->json, "print the rows, grids, totals and counts as JSON");
    cmd->add_flag("--write-missing", o->writeMissing,
                  "append codes the price list lacks to its file, as the program does");
    cmd->add_option("--xlsx", o->xlsx, "write the bill of materials as a workbook (.xlsx)");
    cmd->add_option("--csv", o->csv, "write every line of the bill of materials as one CSV table (UTF-8)");
    cmd->callback([o, &common] {
        CommandRun run(common, readingSetup(o->writeMissing));
        // The design is opened before it is priced, and the bill is read after both steps.
        run.open(o->design);
        run.price(o->prices);
        run.printMessages();
        const Session &session = run.session();
        std::string error;
        // Both exports can be asked for in one run. The workbook goes first, and a failure throws
        // before the CSV table is begun or the JSON printed.
        if (!o->xlsx.empty() && !exportWorkbook(session.bom(), o->xlsx, &error))
            throw DataError(error);
        if (!o->csv.empty() && !exportCsv(session.bom(), o->csv, &error))
            throw DataError(error);
        // --json prints even beside an export, while the plain summary appears only when no file
        // was asked for: --csv alone prints neither.
        if (o->json)
            std::cout << bomJson(session.bom(), session.prices()).dump(1) << "\n";
        else if (o->xlsx.empty() && o->csv.empty())
            printSummary(session.bom(), session.prices());
        // An exception from any step above skips this call.
        run.finish();
    });
}

} // namespace zwp::cli
