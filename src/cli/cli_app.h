// What zwp and its drawing program share around their commands: the name, version,
// common options and footer, and how an outcome becomes the exit status.
#pragma once

#include "cli/commands.h"

#include <functional>

namespace zwp::cli
{

// Description, version flag and the common options (bound to `common`).
void setUpApp(CLI::App &app, CommonOptions &common);

// Parses the command line and runs the chosen command; returns the exit status.
// `handOff`, when given, runs once the command line is read, even when it asked for help
// or could not be read: a status of its own (0 or more) ends the run with it.
int runApp(CLI::App &app, int argc, char **argv, const std::function<int()> &handOff = {});

} // namespace zwp::cli
