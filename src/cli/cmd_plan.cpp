// zwp plan DESIGN.ZWP OUT.dxf [--scale 100|50|25]: the permission-plan sheet as a
// drawing file, as the plan documentation's DXF export writes it.
#include "cli/command_run.h"
#include "cli/commands.h"

#include "drawings/plan.h"

#include <memory>

namespace zwp::cli
{

namespace
{

struct PlanOptions {
    std::string design;
    std::string out;
    int scale = 100;
};

} // namespace

void addPlanCommand(CLI::App &app, const CommonOptions &common)
{
    auto o = std::make_shared<PlanOptions>();
    CLI::App *cmd = app.add_subcommand("plan", "write the permission-plan drawings of a design as a DXF file");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", o->out, "drawing file to write (.dxf)")->required();
    cmd->add_option("--scale", o->scale, "scale denominator: 100, 50 or 25")
        ->check(CLI::IsMember({100, 50, 25}))
        ->capture_default_str();
    cmd->callback([o, &common] {
        CommandRun run(common, readingSetup());
        const Design &design = run.open(o->design);
        try {
            writePlanFile(design, o->out, o->scale);
        } catch (const DxfFileError &e) {
            throw DataError(e.what());
        }
        run.finish();
    });
}

} // namespace zwp::cli
