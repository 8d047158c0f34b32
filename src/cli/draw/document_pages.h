// What `zwp quote` and `zwp order` share: the page inputs of a priced design, the field
// options, the defaults a new design would have, and writing the page as PNG, BMP or PDF.
#pragma once

#include "cli/commands.h"
#include "documents/page_common.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zwp::cli
{

// One field of a page that an option can set: its index among the page's fields.
struct FieldOption {
    const char *name; // "--customer"
    const char *help;
    int index;
};

struct PageCommandOptions {
    std::string design;
    std::string out;
    std::string prices;
    std::vector<std::optional<std::string>> fields; // by field index
};

// Adds `zwp <name> DESIGN OUT [--prices FILE] [field options]`; the callback loads and
// prices the design, applies the options and defaults, fills the page and writes it.
void addPageCommand(CLI::App &app, const CommonOptions &common, FormKind form, const char *name,
                    const std::vector<FieldOption> &fieldOptions);

} // namespace zwp::cli
