// Removing an installation from its list: the menu group, the two settings keys, every
// listed file and then each listed file's folder when it became empty. Nothing that is not
// listed is removed. Shared by the uninstaller window and its unattended mode.
#pragma once

#include "install/install_env.h"

#include <string>
#include <vector>

namespace zwp
{

class UninstallObserver
{
  public:
    virtual ~UninstallObserver() = default;
    virtual void step(const std::string &what) { (void)what; }
    // A settings key could not be deleted; the work goes on.
    virtual void registryFailed() {}
};

struct UninstallOutcome {
    // The list is missing or too short to name the keys: nothing was touched.
    bool refused = false;
    int registryFailures = 0;
    // Listed files that exist but could not be deleted.
    std::vector<std::string> undeleted;

    bool complete() const { return !refused && registryFailures == 0 && undeleted.empty(); }
};

// A list needs its two key lines (three lines at least) before anything is removed.
inline constexpr size_t kShortestUninstallList = 3;

UninstallOutcome runUninstallation(const std::string &listPath, const InstallEnv &env, UninstallObserver &observer);

} // namespace zwp
