// zwp render DESIGN.ZWP OUT.png [--size WxH] [--azimuth A --elevation E --distance D |
// --focal 28|35|50] [--smooth] [--no-ground]: the 3D view of a design drawn without a
// window, through the program's own renderer.
#include "cli/command_run.h"
#include "cli/draw/draw_commands.h"
#include "cli/drawing_commands.h"

#include "canvas/qt/qt_canvas.h"
#include "view3d/gl/design_render.h"
#include "view3d/gl/offscreen.h"
#include "view3d/gl/pictures.h"

#include <cstdio>
#include <memory>

namespace zwp::cli
{

namespace
{

struct RenderCommandOptions {
    std::string design;
    std::string out;
    std::string size = "1280x800";
    int focal = 35;
    // Optional, so that an angle of 0 can be told apart from one that was not given.
    std::optional<double> azimuth, elevation, distance;
    bool smooth = false;
    bool noGround = false;
};

// "WxH", each 16 to 8192 pixels.
bool parseSize(const std::string &text, int &w, int &h)
{
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "1280x800" yields three items, "1280x800px"
    // four and "1280" one, and only three pass. The limits are tested after that, when both
    // numbers are known to be set; a negative size fails the lower limit.
    return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') && w >= 16 &&
           h >= 16 && w <= 8192 && h <= 8192;
}

} // namespace

void addRenderCommand(CLI::App &app, const CommonOptions &common)
{
    // Held by the callback as well, because the parser writes into these fields after this
    // function has returned.
    auto o = std::make_shared<RenderCommandOptions>();
    CLI::App *cmd = addDrawingSubcommand(app, "render");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", o->out, "picture to write (.png or .bmp)")->required();
    cmd->add_option("--size", o->size, "picture size WxH in pixels")->capture_default_str();
    cmd->add_option("--focal", o->focal, "lens in mm: 28, 35 or 50 (sets the distance)")
        ->check(CLI::IsMember({28, 35, 50}))
        ->capture_default_str();
    cmd->add_option("--azimuth", o->azimuth, "direction of the eye from the building's centre, degrees");
    cmd->add_option("--elevation", o->elevation, "height of the eye above the centre's level, degrees");
    cmd->add_option("--distance", o->distance, "distance of the eye from the centre, cm");
    cmd->add_flag("--smooth", o->smooth, "the smoothed frame: eight shifted passes averaged");
    cmd->add_flag("--no-ground", o->noGround, "the building alone: no slab, grass, sky or trees");
    cmd->callback([o, &common] {
        view3d::gl::RenderOptions r;
        // Checked before the session is set up, so a bad size is a usage error and no design is
        // read.
        if (!parseSize(o->size, r.width, r.height))
            throw CLI::ValidationError("--size", "expected WxH, each 16 to 8192 pixels: " + o->size);
        CommandRun run(common, readingSetup());
        const Design &design = run.open(o->design);
        // The option admits only 28, 35 and 50, so the last branch is the 35 mm lens.
        r.lens = o->focal == 28   ? view3d::FocalLength::Mm28
                 : o->focal == 50 ? view3d::FocalLength::Mm50
                                  : view3d::FocalLength::Mm35;
        // These three are handed over as they are; one that was not given stays empty and does not
        // become 0.
        r.azimuth = o->azimuth;
        r.elevation = o->elevation;
        r.distance = o->distance;
        r.smooth = o->smooth;
        // The flag is negative and the render option positive: without --no-ground the ground is
        // drawn.
        r.ground = !o->noGround;
        view3d::RgbaImage picture;
        // Declared outside the try block because it is saved after it. Only GlUnavailable is
        // turned into a DataError here; other exceptions pass through unchanged.
        try {
            picture = view3d::gl::renderDesign(design, r);
        } catch (const view3d::gl::GlUnavailable &e) {
            throw DataError(std::string("cannot draw: ") + e.what());
        }
        std::string error;
        if (!saveImage(view3d::gl::qImageOf(picture), o->out, &error))
            throw DataError(error);
        // Last, so that a missing data file is reported once the picture is written.
        run.finish();
    });
}

} // namespace zwp::cli
