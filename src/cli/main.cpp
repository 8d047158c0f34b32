// zwp: the configurator's engine on the command line.
#include "cli/commands.h"

#include <cstdio>
#include <iostream>

#ifndef ZWP_VERSION
#define ZWP_VERSION "0"
#endif

int main(int argc, char **argv)
{
    using namespace zwp::cli;
    CLI::App app{"zwp - light-gauge steel-frame building configurator, command-line tool"};
    app.set_version_flag("--version", std::string("zwp ") + ZWP_VERSION);
    app.require_subcommand(1);

    CommonOptions common;
    app.add_option("--lang", common.lang, "language 1..7 (1 Hungarian, 2 English, ...)")
        ->check(CLI::Range(1, 7))
        ->capture_default_str();
    app.add_option("--program-dir", common.programDir, "program directory (default: the executable's)");
    app.add_option("--data-dir", common.dataDir, "data directory (default: program directory/data)");
    app.fallthrough();
    app.footer("Exit status: 0 done; 1 a design or data error (nothing written); 2 wrong usage; 3 the output "
               "was written but a data file it needs was missing (the joint data OR-CSP.txt), so it is "
               "incomplete.");
    addPricesCommand(app, common);
    addTextCommand(app, common);
    addModelCommand(app, common);
    addNewCommand(app, common);
    addPlanCommand(app, common);
    addPreviewCommand(app, common);
    addPictureCommand(app, common);
    addQuoteCommand(app, common);
    addOrderCommand(app, common);
    addBomCommand(app, common);
    addGltfCommand(app, common);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        app.exit(e);
        return 2;
    } catch (const IncompleteResult &e) {
        std::cerr << "zwp: " << e.what() << "\n";
        return kIncompleteExit;
    } catch (const std::exception &e) {
        std::cerr << "zwp: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
