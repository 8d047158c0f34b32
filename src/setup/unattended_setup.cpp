/*
 * Installs without a window: fills a request from the options and defaults, checks the sources and
 * the free space, runs the same runInstallation as the window and reports in text. Progress and
 * success go to one stream, errors to the other. The result is 0 only for a complete installation,
 * otherwise 1.
 */
#include "setup/unattended_setup.h"

#include "base/paths.h"
#include "install/free_space.h"
#include "install/install_texts.h"
#include "install/installation.h"

#include <ostream>
#include <unistd.h>

namespace zwp
{

namespace
{

// Prints progress as lines and asks nothing. It does not override retryMissingSource, so a missing
// source gets the base class's answer.
class ConsoleObserver : public InstallObserver
{
  public:
    ConsoleObserver(std::ostream &out, std::ostream &err) : out_(out), err_(err) {}

    void step(const std::string &what) override { out_ << what << "\n"; }
    void folderStarted(const std::string &destination, int count) override
    {
        out_ << "folder " << destination << " (" << count << " files)\n";
    }
    void copyFailed(const std::string &message) override { err_ << "setup: " << message << "\n"; }

  private:
    std::ostream &out_;
    std::ostream &err_;
};

// Puts the working directory before a relative path: "dist" in /tmp becomes "/tmp/dist". Empty and
// absolute paths come back unchanged, and so does a relative one when getcwd fails.
std::string absolute(const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return path;
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) + "/" + path : path;
}

} // namespace

int runUnattendedSetup(const SetupOptions &options, const InstallEnv &env, std::ostream &out, std::ostream &err)
{
    InstallRequest request;
    request.mode = options.partial ? InstallMode::Partial : InstallMode::Full;
    request.target = absolute(options.target.value_or(defaultTarget(env)));
    request.group = options.group.value_or(texts::kDefaultGroup);
    request.sources = installSources(absolute(options.source.value_or(executableDir())));
    request.env = env;

    // Measured for the final target, after the default and the working directory have been
    // applied.
    const DiskSpace space = diskSpace(request.target);
    const InstallOffer offer = installOffer(space, request.sources.present());
    out << freeSpaceLine(space) << "\n";
    // Tested before the space, because the offer depends on the sources too; otherwise their
    // absence could be reported as a full disk.
    if (!request.sources.present()) {
        err << "setup: no apps and data folders in " << request.sources.root << "\n";
        return 1;
    }
    // Only the chosen mode counts: a full installation that does not fit is refused, even if a
    // partial one is on offer.
    if (!(request.mode == InstallMode::Full ? offer.full : offer.partial)) {
        err << "setup: not enough free space for the " << (options.partial ? "partial" : "full") << " installation in "
            << request.target << "\n";
        return 1;
    }
    out << (options.partial ? "partial" : "full") << " installation into " << request.target << "\n";

    ConsoleObserver observer(out, err);
    const InstallOutcome outcome = runInstallation(request, observer);
    // Comes before complete() so that a failed settings store is reported with its own cause and
    // not as an incomplete copy.
    if (outcome.registryFailed) {
        err << "setup: " << texts::kRegistryError << " (" << outcome.registryError << ")\n";
        return 1;
    }
    if (!outcome.complete()) {
        err << "setup: " << texts::kInstallIncomplete << "\n";
        return 1;
    }
    out << texts::kInstallDone << "\n";
    return 0;
}

} // namespace zwp
