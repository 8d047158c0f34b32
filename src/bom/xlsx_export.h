// The bill of materials as a spreadsheet workbook (.xlsx): the structure, the claddings
// and (with a gutter system) the gutter on three sheets, every price a formula over the
// sheet's own lengths, pieces and unit prices, so the sheet recalculates when edited.
#pragma once

#include "bom/bom_run.h"

#include <string>

namespace zwp
{

struct XlsxOptions {
    // Store the program's prices as the formulas' cached results, so that a reader that
    // does not recalculate still shows them. Tests switch it off to see the formulas work.
    bool cachedResults = true;
};

// Writes the workbook to `path` (through a temporary file, renamed into place). On
// failure returns false and, when `error` is given, a description.
bool exportWorkbook(const BillOfMaterials &bom, const std::string &path, std::string *error = nullptr,
                    const XlsxOptions &options = {});

} // namespace zwp
