// zwp gltf DESIGN.ZWP OUT.glb [--ground] [--trees]: the 3D model of a design as a
// binary glTF file, as the 3D view records it with its default settings.
#include "cli/command_run.h"
#include "cli/commands.h"

#include "view3d/gltf_export.h"
#include "view3d/scene.h"

#include <memory>

namespace zwp::cli
{

namespace
{

struct GltfCommandOptions {
    std::string design;
    std::string out;
    bool ground = false;
    bool trees = false;
};

} // namespace

void addGltfCommand(CLI::App &app, const CommonOptions &common)
{
    auto o = std::make_shared<GltfCommandOptions>();
    CLI::App *cmd = app.add_subcommand("gltf", "write the 3D model of a design as a binary glTF file (.glb)");
    cmd->add_option("DESIGN", o->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", o->out, "glTF file to write (.glb)")->required();
    cmd->add_flag("--ground", o->ground, "include the slab and the grass field");
    cmd->add_flag("--trees", o->trees, "include the trees around the building");
    cmd->callback([o, &common] {
        CommandRun run(common, readingSetup());
        const Design &design = run.open(o->design);
        view3d::View3dState view;
        view3d::resetCamera(view, design.model); // the trees stand by the lens's field of view
        view.settings.trees.checked = o->trees;
        const view3d::RecordedScene scene = view3d::RecordScene(design, view);
        try {
            view3d::writeGltf(o->out, scene.geometry, {o->ground, o->trees});
        } catch (const view3d::GltfError &e) {
            throw DataError(e.what());
        }
        run.finish();
    });
}

} // namespace zwp::cli
