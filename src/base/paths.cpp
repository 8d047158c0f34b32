/*
 * Finds the program's folder from an environment variable or the running executable's link under
 * /proc, and derives the data folder from it.
 */
#include "base/paths.h"

#include "base/files.h"

#include <cstdlib>
#include <unistd.h>

namespace zwp
{

std::string executableDir()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    // readlink adds no terminating zero, so the string is built from the returned length.
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    // An executable in the root gives "/", not an empty string.
    return slash == std::string::npos ? "." : slash == 0 ? "/" : exe.substr(0, slash);
}

std::string programDir()
{
    if (const char *d = std::getenv("ZWP_PROGRAM_DIR"); d && *d)
        return d;
    return executableDir();
}

std::string programDirOr(const std::string &chosen) { return chosen.empty() ? programDir() : chosen; }

std::string defaultDataDir(const std::string &programDirectory) { return joinPath(programDirectory, "data"); }

} // namespace zwp
