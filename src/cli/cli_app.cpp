/*
 * Equips a CLI11 application with the shared options, then parses the arguments and turns the
 * outcome into an exit status. setUpApp comes before the commands are added, because subcommands
 * inherit settings such as fallthrough when they are created. runApp then covers both the parsing
 * and the command's own work.
 */
#include "cli/cli_app.h"

#include <iostream>

#ifndef ZWP_VERSION
#define ZWP_VERSION "0"
#endif

namespace zwp::cli
{

void setUpApp(CLI::App &app, CommonOptions &common)
{
    app.description("zwp - light-gauge steel-frame building configurator, command-line tool");
    app.set_version_flag("--version", std::string("zwp ") + ZWP_VERSION);
    app.require_subcommand(1);
    app.add_option("--lang", common.lang, "language 1..7 (1 Hungarian, 2 English, ...)")
        ->check(CLI::Range(1, 7))
        ->capture_default_str();
    app.add_option("--program-dir", common.programDir, "program directory (default: the executable's)");
    app.add_option("--data-dir", common.dataDir, "data directory (default: program directory/data)");
    app.fallthrough();
    app.footer("Exit status: 0 done; 1 a design or data error (nothing written); 2 wrong usage; 3 the output "
               "was written but a data file it needs was missing (the joint data OR-CSP.txt), so it is "
               "incomplete.");
}

int runApp(CLI::App &app, int argc, char **argv, const std::function<int()> &handOff)
{
    const auto handedOff = [&] { return handOff ? handOff() : -1; };
    try {
        // The chosen command's callback runs inside parse(), so its errors reach these handlers
        // too. CLI::Success derives from ParseError and has to be caught first, or --help would
        // end with 2.
        app.parse(argc, argv);
    } catch (const CLI::Success &e) { // --help, --help-all, --version
        if (const int status = handedOff(); status >= 0)
            return status;
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        if (const int status = handedOff(); status >= 0)
            return status;
        // exit() prints the message; CLI11's own code is dropped in favour of 2.
        app.exit(e);
        return 2;
    } catch (const IncompleteResult &e) {
        std::cerr << "zwp: " << e.what() << "\n";
        return kIncompleteExit;
    } catch (const std::exception &e) {
        std::cerr << "zwp: " << e.what() << "\n";
        return 1;
    }
    // A handOff result of -1, also used when there is none, becomes 0.
    return std::max(handedOff(), 0);
}

} // namespace zwp::cli
