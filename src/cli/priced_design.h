// A design file loaded and priced as the program has it after a full recalculation:
// the bill of materials run against a price list of the program directory.
#pragma once

#include "bom/bom_run.h"
#include "bom/price_list.h"
#include "cli/commands.h"
#include "model/design.h"

#include <string>
#include <vector>

namespace zwp::cli
{

struct PricedDesign {
    Design design;
    PriceBook prices;
    BillOfMaterials bom;
    std::vector<std::string> messages; // what the run would show in message boxes
};

// The data directory of the run: --data-dir, else the program directory's data folder;
// replaced by the same name followed by the language number when that folder exists.
std::string runDataDir(const CommonOptions &common);

// Loads DESIGN and prices it. The price list is `pricesFile` when given, else the one
// the program chose last (the registry's `Price`), else the first prices.* file. The run
// prices against a private copy: a missing code never rewrites a shipped list, unless
// `writeMissing` asks for the program's behaviour of appending it to the list's file.
PricedDesign loadPricedDesign(const std::string &path, const CommonOptions &common, const std::string &pricesFile,
                              bool writeMissing = false);

} // namespace zwp::cli
