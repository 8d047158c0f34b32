/*
 * Turns the command line into SetupOptions with CLI11. Texts that are not given stay empty, so the
 * caller can tell them from given ones and choose the default itself. The message and the exit
 * code are written only when no options are returned.
 */
#include "setup/setup_options.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace zwp
{

std::optional<SetupOptions> parseSetupOptions(const std::vector<std::string> &args, std::string *message, int *exitCode)
{
    SetupOptions options;
    CLI::App app{"setup - installs VartekZWPSoft2 from this distribution folder"};
    app.add_flag("--unattended", options.unattended, "install without the window and without questions");
    app.add_flag("--partial", options.partial, "leave the data files on the distribution (unattended)");
    app.add_option("--target", options.target, "target folder (default ~/.local/opt/Vartek/ZWPSoft2)");
    app.add_option("--group", options.group, "name of the menu group (default ZWPSoft2)");
    app.add_option("--source", options.source, "distribution folder (default: the folder of setup)");
    // CLI11 takes a vector last argument first and without the program name: {setup, --group, X}
    // becomes {X, --group}. An empty list has no name to drop.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError &e) {
        std::ostringstream out, err;
        *exitCode = app.exit(e, out, err);
        *message = out.str() + err.str();
        // CLI11 has a code for each kind of error; they all become 2, while help keeps its 0.
        if (*exitCode != 0)
            *exitCode = 2;
        return std::nullopt;
    }
    return options;
}

} // namespace zwp
