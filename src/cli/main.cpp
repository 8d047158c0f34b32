// zwp: the configurator's engine on the command line.
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/drawing_commands.h"

int main(int argc, char **argv)
{
    using namespace zwp::cli;
    CLI::App app;
    CommonOptions common;
    setUpApp(app, common);
    addPricesCommand(app, common);
    addTextCommand(app, common);
    addModelCommand(app, common);
    addNewCommand(app, common);
    addPlanCommand(app, common);
    addHandedOffCommands(app);
    addBomCommand(app, common);
    addGltfCommand(app, common);
    // The lambda looks at app only when runApp calls it, not while the commands are being added.
    // app and common must outlive this call, since references to them are held.
    return runApp(app, argc, argv, [&] { return handOffDrawing(app, argv); });
}
