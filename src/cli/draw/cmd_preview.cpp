// zwp preview DESIGN.ZWP elevations|section|groundplan OUT.png: one view of the
// permission plan painted as the plan documentation previews it.
#include "cli/command_run.h"
#include "cli/draw/draw_commands.h"
#include "cli/drawing_commands.h"

#include "canvas/qt/qt_canvas.h"
#include "drawings/plan.h"

#include <map>
#include <memory>

namespace zwp::cli
{

namespace
{

struct PreviewOptions {
    std::string design;
    std::string view;
    std::string out;
    int scale = 100;
};

// A4 at 150 dots per inch, for a data folder without the blank sheets.
constexpr int kSheetLong = 1754, kSheetShort = 1240;

} // namespace

void addPreviewCommand(CLI::App &app, const CommonOptions &common)
{
    auto o = std::make_shared<PreviewOptions>();
    CLI::App *cmd = addDrawingSubcommand(app, "preview");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("VIEW", o->view, "elevations, section or groundplan")
        ->required()
        ->check(CLI::IsMember({"elevations", "section", "groundplan"}));
    cmd->add_option("OUT", o->out, "picture to write (.png or .bmp)")->required();
    cmd->add_option("--scale", o->scale, "scale denominator: 100, 50 or 25")
        ->check(CLI::IsMember({100, 50, 25}))
        ->capture_default_str();
    cmd->callback([o, &common] {
        CommandRun run(common, readingSetup());
        const Design &design = run.open(o->design);
        static const std::map<std::string, PlanView> views{
            {"elevations", PlanView::Elevations}, {"section", PlanView::Section}, {"groundplan", PlanView::GroundPlan}};
        const PlanView view = views.at(o->view);
        // The blank sheet of the data folder gives the picture its size: portrait for the
        // ground plan, landscape for the others.
        const bool portrait = view == PlanView::GroundPlan;
        const std::string &dataDir = run.session().dataDir();
        QtCanvas canvas(portrait ? kSheetShort : kSheetLong, portrait ? kSheetLong : kSheetShort);
        canvas.loadPicture(dataDir + (portrait ? "/plain_po.bmp" : "/plain_la.bmp"));
        paintPlanPreview(design, view, canvas, o->scale);
        std::string error;
        if (!canvas.save(o->out, &error))
            throw DataError(error);
        run.finish();
    });
}

} // namespace zwp::cli
