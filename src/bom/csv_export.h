// The whole bill of materials as one CSV table (UTF-8, comma-separated, quoted where
// needed) for other programs: every line of the structure, cladding and gutter parts
// with its part and line kind, in one set of columns.
#pragma once

#include "bom/bom_run.h"

#include <string>

namespace zwp
{

// The table's text: a header line, then one line per bill-of-materials line.
std::string bomCsv(const BillOfMaterials &bom);

// Writes bomCsv to `path` atomically.
bool exportCsv(const BillOfMaterials &bom, const std::string &path, std::string *error = nullptr);

} // namespace zwp
