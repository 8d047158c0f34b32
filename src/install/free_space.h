// The free-space line of the installer and which installation it offers.
#pragma once

#include <cstdint>
#include <string>

namespace zwp
{

// Megabytes (bytes div 1 048 576) of the file system that would hold a folder.
struct DiskSpace {
    uint64_t freeMB = 0;
    uint64_t totalMB = 0;
};

// The nearest folder on the way up from `path` that exists ("" for an empty or relative path).
std::string nearestExistingFolder(const std::string &path);

// The file system of the nearest existing folder on the way to `target`, whose free part
// is what an ordinary user may fill. An empty or relative target names no file system and
// gives 0 MB, as does a failure.
DiskSpace diskSpace(const std::string &target);

// The full installation needs 324 MB, the partial one 5 MB; neither is offered unless the
// distribution has both its `apps` and `data` folders.
inline constexpr uint64_t kFullInstallMB = 324;
inline constexpr uint64_t kPartialInstallMB = 5;

struct InstallOffer {
    bool full = false;
    bool partial = false;

    bool operator==(const InstallOffer &) const = default;
};

InstallOffer installOffer(const DiskSpace &space, bool sourcesPresent);

// "Szabad hely: F MB a T MB teljes kapacitásból."
std::string freeSpaceLine(const DiskSpace &space);

} // namespace zwp
