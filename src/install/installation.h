// One installation, shared by the installer window and its unattended mode: settings,
// program files, data files (full installation), the uninstaller, the list the uninstaller
// works from, and the menu group.
#pragma once

#include "install/install_env.h"

#include <string>
#include <vector>

namespace zwp
{

enum class InstallMode { Full, Partial };

// The distribution: `apps` (program files), `data` (data files) and the uninstaller.
struct InstallSources {
    std::string root; // with its trailing separator
    std::string apps;
    std::string data;
    std::string remollo;

    bool present() const; // both folders exist
};

InstallSources installSources(const std::string &root);

struct InstallRequest {
    InstallMode mode = InstallMode::Full;
    std::string target; // as typed
    std::string group;  // as typed
    InstallSources sources;
    InstallEnv env;
};

// What the window or the console shows while the work goes on. Every call comes from the
// thread that runs the installation.
class InstallObserver
{
  public:
    virtual ~InstallObserver() = default;
    virtual void step(const std::string &what) { (void)what; }
    // A folder copy begins with `count` files; each file is announced before it is copied.
    virtual void folderStarted(const std::string &destination, int count) { (void)destination, (void)count; }
    virtual void fileStarted(int position, const std::string &destination) { (void)position, (void)destination; }
    virtual void folderFinished() {}
    // A source file cannot be found (the medium was taken out): true to try again.
    virtual bool retryMissingSource(const std::string &source)
    {
        (void)source;
        return false;
    }
    // A file could not be copied; `message` names it.
    virtual void copyFailed(const std::string &message) { (void)message; }
};

struct InstallOutcome {
    // The settings store could not be written: nothing else was done and the installer ends.
    bool registryFailed = false;
    std::string registryError;
    // Each thing left undone, naming its file.
    std::vector<std::string> failures;
    // The lines written to uninstall.dat.
    std::vector<std::string> list;

    bool complete() const { return !registryFailed && failures.empty(); }
};

// The settings values the installation writes, in order: InstallDir, DataDir, GroupName
// under the user's key, then the uninstall entry's DisplayName and UninstallString.
std::string installDataDir(const InstallRequest &request);
std::string uninstallCommand(const InstallEnv &env, const std::string &target);

InstallOutcome runInstallation(const InstallRequest &request, InstallObserver &observer);

} // namespace zwp
