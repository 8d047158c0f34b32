// The zwp tool's commands. Each command file adds its subcommand to the app; the
// callback it installs does the work through the engine.
#pragma once

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <string>

namespace zwp::cli
{

// Options every command understands.
struct CommonOptions {
    int lang = 1;
    std::string programDir; // empty: the executable's directory
    std::string dataDir;    // empty: the program directory + "/data"
};

// A design or data error: message on standard error, exit status 1.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The output is written but a data file it needed was missing (the joint data, a
// picture): message on standard error, exit status 3.
struct IncompleteResult : std::runtime_error {
    using std::runtime_error::runtime_error;
};
inline constexpr int kIncompleteExit = 3;

void addPricesCommand(CLI::App &app, const CommonOptions &common);
void addTextCommand(CLI::App &app, const CommonOptions &common);
void addModelCommand(CLI::App &app, const CommonOptions &common);
void addNewCommand(CLI::App &app, const CommonOptions &common);
void addPlanCommand(CLI::App &app, const CommonOptions &common);
void addBomCommand(CLI::App &app, const CommonOptions &common);
void addGltfCommand(CLI::App &app, const CommonOptions &common);

} // namespace zwp::cli
