// The installer's command line: the window by default, or the same work unattended.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zwp
{

struct SetupOptions {
    bool unattended = false;
    bool partial = false;
    std::optional<std::string> target;
    std::optional<std::string> group;
    std::optional<std::string> source; // the distribution's root; default: setup's own folder
};

// Nothing and a message (help included) when the words are wrong; `exitCode` tells
// whether that is help (0) or a usage error (2).
std::optional<SetupOptions> parseSetupOptions(const std::vector<std::string> &args, std::string *message,
                                              int *exitCode);

} // namespace zwp
