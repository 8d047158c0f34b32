/*
 * Measures the file system an installation would land on and decides from its free space what to
 * offer. The target is first traced back to a folder that exists, because only that can be
 * measured.
 */
#include "install/free_space.h"

#include "base/files.h"

#include <sys/statvfs.h>

namespace zwp
{

std::string nearestExistingFolder(const std::string &path)
{
    // The leading slash guarantees that the climb ends: each round drops the last part of the
    // path, as in "/opt/a/b", "/opt/a", "/opt", until "/" is left.
    if (path.empty() || path.front() != '/')
        return "";
    std::string dir = path;
    while (!directoryExists(dir)) {
        size_t slash = dir.find_last_of('/');
        dir = slash == 0 ? "/" : dir.substr(0, slash);
    }
    return dir;
}

DiskSpace diskSpace(const std::string &target)
{
    // The target usually does not exist yet: its file system is that of its nearest
    // existing parent.
    const std::string dir = nearestExistingFolder(target);
    if (dir.empty())
        return {};
    struct statvfs vfs = {};
    if (::statvfs(dir.c_str(), &vfs) != 0)
        return {};
    constexpr uint64_t mb = 1048576;
    return {uint64_t(vfs.f_bavail) * vfs.f_frsize / mb, uint64_t(vfs.f_blocks) * vfs.f_frsize / mb};
}

InstallOffer installOffer(const DiskSpace &space, bool sourcesPresent)
{
    if (!sourcesPresent)
        return {};
    // Both limits are inclusive: 324 MB offers both installations, 323 MB the partial one alone.
    return {space.freeMB >= kFullInstallMB, space.freeMB >= kPartialInstallMB};
}

std::string freeSpaceLine(const DiskSpace &space)
{
    return "Szabad hely: " + std::to_string(space.freeMB) + " MB a " + std::to_string(space.totalMB) +
           " MB teljes kapacitásból.";
}

} // namespace zwp
