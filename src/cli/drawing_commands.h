// The commands that paint pictures. They run in a program of their own, zwp-draw, the
// only one of the tool's two that links the raster canvas (and so the widget toolkit's
// GUI library): zwp lists them in its help and hands their command lines over, so every
// other command starts without loading the toolkit.
#pragma once

#include <CLI/CLI.hpp>

#include <string_view>

namespace zwp::cli
{

// The drawing program, next to zwp in the program directory.
inline constexpr const char *kDrawingProgram = "zwp-draw";

// The subcommand `name` of a drawing command with its description, as both programs
// declare it.
CLI::App *addDrawingSubcommand(CLI::App &app, std::string_view name);

// zwp: every drawing command as a subcommand that takes the rest of the command line as
// it stands (the drawing program reads it).
void addHandedOffCommands(CLI::App &app);

// zwp: when the command line chose a drawing command, this process becomes the drawing
// program on the same command line; returns 1 after a message when it cannot be started,
// -1 when no drawing command was chosen.
int handOffDrawing(const CLI::App &app, char **argv);

} // namespace zwp::cli
