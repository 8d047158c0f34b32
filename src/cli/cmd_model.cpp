// zwp model DESIGN.ZWP [--json]: the derived model of a design file.
#include "cli/command_run.h"
#include "cli/commands.h"
#include "cli/model_json.h"

#include "base/numeric.h"
#include "model/profiles.h"

#include <iostream>
#include <memory>

namespace zwp::cli
{

namespace
{

struct ModelOptions {
    std::string path;
    bool json = false;
};

// Takes each end wall's variant from the panel and its depth from the model; most other figures
// are read straight from the model or are the lengths of its lists.
void printSummary(std::ostream &out, const std::string &path, const Design &d)
{
    const BuildingModel &m = d.model;
    // SelectFrameSizes writes into the model it is given, so it works on a copy and the design
    // stays unchanged. Only the last line of the summary reads that copy.
    BuildingModel sized = m;
    SelectFrameSizes(sized);
    // Indexed by the panel's item number: 0 is normal, 1 to 3 an open bay, 4 to 7 recessed. Item 5
    // with a depth of 2 prints "recessed 2 m".
    const char *variants[] = {"normal",   "open bay", "open bay", "open bay",
                              "recessed", "recessed", "recessed", "recessed"};
    auto variant = [&](int item, int depth) {
        // The bounds keep the index inside the eight names; -1, a list's usual "nothing selected",
        // reads as normal, which is printed without a depth.
        return item <= 0 || item > 7 ? std::string("normal")
                                     : std::string(variants[item]) + " " + std::to_string(depth) + " m";
    };
    // The ridge height is held in centimetres and divided by 100 to stand beside the metre
    // figures. Of the four stud lists, 0 and 1 belong to the end walls, 2 and 3 to the gable
    // infill.
    out << path << "\n"
        << "  building: " << format0_00(m.buildingWidth) << " x " << format0_00(m.buildingLength) << " m, eaves "
        << format0_00(m.eavesHeight) << " m, ridge " << format0_00(m.ridgeHeightCm / 100) << " m\n"
        << "  end walls: front " << variant(d.panel.elol.itemIndex, m.frontEndDepth) << ", back "
        << variant(d.panel.hatul.itemIndex, m.backEndDepth) << (m.endBayClad ? "" : ", end bays not clad") << "\n"
        << "  frames: " << m.frames.size() << " of depth " << m.frameDepth << " mm"
        << (m.wideSpan ? " (wide span)" : "") << ", rafter " << format0_00(m.rafterLengthCm) << " cm\n"
        << "  purlins: " << m.purlins.size() << ", end-wall studs: " << m.studs[0].size() << " + " << m.studs[1].size()
        << ", gable infill studs: " << m.studs[2].size() << " + " << m.studs[3].size() << "\n"
        << "  openings: " << m.openings.size() << ", bracing members: " << m.bracing.size()
        << ", cladding pieces: " << m.cladding.size() << "\n"
        << "  frame sizes: columns " << sized.frameSizes.columnProfile << ", rafters " << sized.frameSizes.rafterProfile
        << ", frame type " << sized.frameSizes.frameTypeCode << "\n";
}

} // namespace

void addModelCommand(CLI::App &app, const CommonOptions &common)
{
    // Shared with the callback, which runs after this function has returned.
    auto opts = std::make_shared<ModelOptions>();
    CLI::App *cmd = app.add_subcommand("model", "print the derived model of a design file");
    cmd->add_option("DESIGN", opts->path, "design file (.ZWP)")->required();
    cmd->add_flag("--json", opts->json, "print the model as one JSON object");
    cmd->callback([opts, &common] {
        CommandRun run(common, readingSetup());
        const Design &design = run.open(opts->path);
        if (opts->json)
            std::cout << modelJson(design).dump(2) << "\n";
        else
            printSummary(std::cout, opts->path, design);
        run.finish();
    });
}

} // namespace zwp::cli
