// zwp text ROW: a text row of the user interface in the language of --lang.
#include "cli/commands.h"

#include "lang/colours.h"
#include "lang/texts.h"

#include <iostream>
#include <memory>

namespace zwp::cli
{

namespace
{

// Filled by the parser and read by the callback. ROW is not marked as required, since --list and
// --colour work without it.
struct TextOptions {
    std::string row;
    std::string colour;
    bool list = false;
};

// ROW is an enumerator name ("NavEdit") or the row's number in table order (1 = first).
TextRow parseRow(const std::string &arg)
{
    // Names go first; only an argument that is no row name is tried as a number.
    if (std::optional<TextRow> row = findTextRow(arg))
        return *row;
    // Five digits at most keep std::stoi far from overflow, and the test for empty text is needed
    // because find_first_not_of finds nothing in it either.
    if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos && arg.size() < 6) {
        int n = std::stoi(arg);
        // Numbers count from 1 and rows from 0: "1" gives row 0, while "0" falls through to the
        // error.
        if (n >= 1 && n <= textRowCount)
            return static_cast<TextRow>(n - 1);
    }
    throw CLI::ValidationError("ROW", "no text row '" + arg + "' (see zwp text --list)");
}

} // namespace

void addTextCommand(CLI::App &app, const CommonOptions &common)
{
    // Shared with the callback, which runs after this function has returned.
    auto opts = std::make_shared<TextOptions>();
    CLI::App *cmd = app.add_subcommand("text", "print a text row of the user interface in the chosen language");
    cmd->add_option("ROW", opts->row, "row name (e.g. NavEdit) or its number in table order");
    cmd->add_option("--colour", opts->colour, "print the colour name of a colour code instead (e.g. 022)");
    cmd->add_flag("--list", opts->list, "list every row: number, name and text");
    cmd->callback([opts, &common] {
        // --list wins over --colour, and --colour over ROW.
        if (opts->list) {
            for (int i = 0; i < textRowCount; ++i) {
                TextRow row = static_cast<TextRow>(i);
                std::cout << i + 1 << '\t' << textRowName(row) << '\t' << Text(row, common.lang) << '\n';
            }
            return;
        }
        if (!opts->colour.empty()) {
            std::cout << ColourName(opts->colour, common.lang) << '\n';
            return;
        }
        if (opts->row.empty())
            throw CLI::ValidationError("ROW", "a row name or number is required");
        std::cout << Text(parseRow(opts->row), common.lang) << '\n';
    });
}

} // namespace zwp::cli
