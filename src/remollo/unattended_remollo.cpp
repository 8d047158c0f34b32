/*
 * Runs the removal without windows or questions: progress goes to `out`, failures to `err`, and
 * the return value tells the caller whether everything was removed.
 */
#include "remollo/unattended_remollo.h"

#include "install/install_texts.h"
#include "install/uninstallation.h"

#include <ostream>

namespace zwp
{

namespace
{

class ConsoleObserver : public UninstallObserver
{
  public:
    ConsoleObserver(std::ostream &out, std::ostream &err) : out_(out), err_(err) {}
    void step(const std::string &what) override { out_ << what << "\n"; }
    void registryFailed() override { err_ << "remollo: " << texts::kRegistryError << "\n"; }

  private:
    std::ostream &out_;
    std::ostream &err_;
};

} // namespace

int runUnattendedRemollo(const std::string &listPath, const InstallEnv &env, std::ostream &out, std::ostream &err)
{
    ConsoleObserver observer(out, err);
    const UninstallOutcome outcome = runUninstallation(listPath, env, observer);
    // A refused list ends here with 1, before any per-file report.
    if (outcome.refused) {
        err << "remollo: " << texts::kCannotRemove << " (" << listPath << ")\n";
        return 1;
    }
    for (const std::string &path : outcome.undeleted)
        err << "remollo: cannot delete " << path << "\n";
    // An incomplete removal also returns 1 and leaves out the final message, so 0 and that message
    // come together.
    if (!outcome.complete())
        return 1;
    out << texts::kRemoveDone << "\n";
    return 0;
}

} // namespace zwp
