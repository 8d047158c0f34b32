// zwp-draw: the commands of zwp that paint pictures (see cli/drawing_commands.h). zwp
// starts it in its own place, on the same command line.
#include "cli/cli_app.h"
#include "cli/draw/draw_commands.h"

int main(int argc, char **argv)
{
    using namespace zwp::cli;
    CLI::App app;
    CommonOptions common;
    setUpApp(app, common);
    addPreviewCommand(app, common);
    addPictureCommand(app, common);
    addQuoteCommand(app, common);
    addOrderCommand(app, common);
    return runApp(app, argc, argv);
}
