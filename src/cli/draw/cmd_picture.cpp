// zwp picture DESIGN.ZWP OUT.png [--height PX]: the openings picture of the panel, with
// the selection a mouse would make when asked for.
#include "cli/command_run.h"
#include "cli/draw/draw_commands.h"
#include "cli/drawing_commands.h"

#include "canvas/qt/qt_canvas.h"
#include "drawings/openings_picture.h"
#include "model/picture_geometry.h"

#include <memory>

namespace zwp::cli
{

namespace
{

// An empty hover list means that no mouse position was given.
struct PictureOptions {
    std::string design;
    std::string out;
    int height = 240;
    std::vector<int> hover;
    int pressed = 0;
};

} // namespace

void addPictureCommand(CLI::App &app, const CommonOptions &common)
{
    auto o = std::make_shared<PictureOptions>();
    CLI::App *cmd = addDrawingSubcommand(app, "picture");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", o->out, "picture to write (.png or .bmp)")->required();
    cmd->add_option("--height", o->height, "picture height, pixels")
        ->check(CLI::Range(40, 4000))
        ->capture_default_str();
    // "2,5" is split at the comma into wall 2 and field 5; any other count of values is refused by
    // the parser.
    cmd->add_option("--hover", o->hover, "WALL,FIELD under the mouse")->delimiter(',')->expected(2);
    cmd->add_option("--pressed", o->pressed, "field where the button went down (drag selection)")
        ->check(CLI::Range(1, 40));
    cmd->callback([o, &common] {
        CommandRun run(common, readingSetup());
        Design &design = run.open(o->design);
        // A reference, so the settings below reach PaintOpeningsPicture through the design.
        Picture &p = design.picture;
        p.height = o->height;
        // The height has to be set before the layout, which works on this picture.
        layoutPicture(p, design.model, true);
        // --pressed takes effect only together with --hover.
        if (o->hover.size() == 2) {
            // A range check on the option would apply to both values alike, so wall and field are
            // tested here: 5,1 is refused for its wall, 1,0 for its field.
            if (o->hover[0] < 1 || o->hover[0] > 4 || o->hover[1] < 1)
                throw DataError("--hover takes WALL,FIELD with a wall 1..4 and a field from 1");
            p.hoverWall = o->hover[0];
            p.hoverField = o->hover[1];
            p.pressedField = o->pressed;
        }
        QtCanvas canvas;
        PaintOpeningsPicture(canvas, design);
        std::string error;
        if (!canvas.save(o->out, &error))
            throw DataError(error);
        // Comes after saving, so the picture exists even when the result is reported as
        // incomplete.
        run.finish();
    });
}

} // namespace zwp::cli
