// Runs a shell command for the tests that drive the zwp tool or an outside reader.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zwp::test
{

struct CommandRun {
    int status = -1;    // exit status; -1 when the command could not run or did not exit
    std::string output; // its standard output (and whatever the command redirects there)
};

inline CommandRun runCommand(const std::string &command)
{
    CommandRun run;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 65536> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        run.output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace zwp::test
