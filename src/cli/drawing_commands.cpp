/*
 * Keeps one table of the drawing commands and builds on it both the declaration of their
 * subcommands and the hand-over to the drawing program. A command chosen on the command line is
 * looked up in the same table, so a new entry is declared and handed over without further changes
 * here.
 */
#include "cli/drawing_commands.h"

#include "base/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace zwp::cli
{

namespace
{

struct DrawingCommand {
    const char *name;
    const char *description;
};

constexpr DrawingCommand kDrawingCommands[] = {
    {"preview", "paint one view of the permission plan as a picture (PNG or BMP)"},
    {"picture", "paint the openings picture of a design (PNG or BMP)"},
    {"quote", "write the filled price quotation of a design file"},
    {"order", "write the filled order form of a design file"},
};

const DrawingCommand *findDrawingCommand(std::string_view name)
{
    const auto it = std::find_if(std::begin(kDrawingCommands), std::end(kDrawingCommands),
                                 [&](const DrawingCommand &c) { return name == c.name; });
    return it == std::end(kDrawingCommands) ? nullptr : it;
}

} // namespace

CLI::App *addDrawingSubcommand(CLI::App &app, std::string_view name)
{
    const DrawingCommand *command = findDrawingCommand(name);
    // A name outside the table is a programming error, not a user's mistake, hence logic_error.
    if (!command)
        throw std::logic_error("not a drawing command: " + std::string(name));
    return app.add_subcommand(command->name, command->description);
}

void addHandedOffCommands(CLI::App &app)
{
    for (const DrawingCommand &c : kDrawingCommands)
        addDrawingSubcommand(app, c.name)->prefix_command();
}

int handOffDrawing(const CLI::App &app, char **argv)
{
    const std::vector<CLI::App *> chosen = app.get_subcommands();
    if (std::none_of(chosen.begin(), chosen.end(), [](const CLI::App *c) { return findDrawingCommand(c->get_name()); }))
        return -1;
    const std::string program = executableDir() + "/" + kDrawingProgram;
    // execv replaces the process without flushing stdio buffers, so text still waiting in stdout
    // would be lost. It returns only on failure, which is why the error lines follow it without a
    // test.
    std::fflush(stdout);
    ::execv(program.c_str(), argv);
    std::cerr << "zwp: cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

} // namespace zwp::cli
