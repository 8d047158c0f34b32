/*
 * Carries out an installation from one request: settings first, then the program files, for a full
 * installation the data files, then the uninstaller, the list of installed files and the menu
 * group. A settings failure ends the run before anything is copied. Later failures are collected
 * in the outcome and the run goes on with the next step. The observer hears of each step and is
 * asked whether to try again when a source file is missing.
 */
#include "install/installation.h"

#include "base/files.h"
#include "base/settings.h"
#include "install/expand_copy.h"
#include "install/install_texts.h"
#include "install/menu_group.h"
#include "install/uninstall_list.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace zwp
{

namespace
{

// The ordinary files directly in a folder: no hidden files, no folders. Sorted by name so
// that the list comes out the same on every file system.
std::vector<std::string> ordinaryFiles(const std::string &folder)
{
    // A folder that cannot be opened gives an empty list and no error.
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        struct stat st = {};
        // `stat` follows links, so a link to an ordinary file is taken as a file.
        if (::stat(under(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Serves a single run, since `outcome_` gathers the list and the failures as it goes. The request
// and the observer are held by reference and have to outlive it.
class Installer
{
  public:
    Installer(const InstallRequest &request, InstallObserver &observer) : request_(request), observer_(observer) {}

    InstallOutcome run();

  private:
    bool writeSettings();
    void copyFolder(const std::string &source, const std::string &destination);
    bool copyFile(const std::string &source, const std::string &destination);
    void fail(const std::string &message);

    const InstallRequest &request_;
    InstallObserver &observer_;
    InstallOutcome outcome_;
};

InstallOutcome Installer::run()
{
    const std::string &target = request_.target;
    if (!writeSettings()) {
        outcome_.registryFailed = true;
        return outcome_;
    }
    // The header has to come first; every path is appended after it.
    outcome_.list = uninstallListHeader();
    copyFolder(request_.sources.apps, target);
    if (request_.mode == InstallMode::Full)
        copyFolder(request_.sources.data, under(target, "data"));

    std::string error;
    const std::string uninstaller = under(request_.env.binDir, "remollo");
    observer_.step("uninstaller " + uninstaller);
    if (!makeDirectories(request_.env.binDir, &error))
        fail(std::string(texts::kCopyFailed) + " " + uninstaller + " (" + error + ")");
    else
        copyFile(request_.sources.remollo, uninstaller);

    const std::string listPath = under(target, kUninstallListName);
    // Added before the list is written, so that the list names its own file too. The uninstaller's
    // path is not added, as `copyFile` leaves the list alone.
    outcome_.list.push_back(listPath);
    observer_.step("list " + listPath);
    if (!writeFileAtomic(listPath, uninstallListText(outcome_.list), &error))
        fail(std::string(texts::kListFailed) + " " + listPath + " (" + error + ")");

    observer_.step("menu group " + request_.group);
    if (!createMenuGroup(request_.env, request_.group, target, &error))
        fail(std::string(texts::kMenuFailed) + " " + request_.group + " (" + error + ")");
    return outcome_;
}

bool Installer::writeSettings()
{
    SettingsStore store(request_.env.registryDir);
    const std::string userKey = kUserKeyLine;
    const std::string uninstallKey = kUninstallKeyLine;
    // `key` is a reference, which is why the two key lines are held in named strings that live as
    // long as this table.
    const struct {
        Hive hive;
        const std::string &key;
        const char *name;
        std::string value;
    } values[] = {
        {Hive::CurrentUser, userKey, "InstallDir", request_.target},
        {Hive::CurrentUser, userKey, "DataDir", installDataDir(request_)},
        {Hive::CurrentUser, userKey, "GroupName", request_.group},
        {Hive::LocalMachine, uninstallKey, "DisplayName", "VartekZWP2"},
        {Hive::LocalMachine, uninstallKey, "UninstallString", uninstallCommand(request_.env, request_.target)},
    };
    for (const auto &v : values) {
        observer_.step("setting " + v.key + "\\" + v.name + " = " + v.value);
        // Stops at the first value that cannot be written; those written before it stay in the
        // store.
        if (!store.writeString(v.hive, v.key, v.name, v.value, &outcome_.registryError))
            return false;
    }
    return true;
}

void Installer::copyFolder(const std::string &source, const std::string &destination)
{
    std::string error;
    // Without its folder no file could be written, so one failure is reported for the whole
    // folder, and the observer gets neither a start nor a finish for it.
    if (!makeDirectories(destination, &error)) {
        fail(std::string(texts::kCopyFailed) + " " + destination + " (" + error + ")");
        return;
    }
    const std::vector<std::string> names = ordinaryFiles(source);
    observer_.folderStarted(destination, int(names.size()));
    int position = 0;
    for (const std::string &name : names) {
        const std::string to = under(destination, name);
        observer_.fileStarted(++position, to);
        // Listed before the copy is tried, so a file whose copy fails is on the list as well.
        outcome_.list.push_back(to);
        copyFile(under(source, name), to);
    }
    observer_.folderFinished();
}

bool Installer::copyFile(const std::string &source, const std::string &destination)
{
    for (;;) {
        // A fresh text for each attempt, so a message from an earlier round cannot end up in the
        // final report.
        std::string error;
        CopyStatus status = expandCopy(source, destination, &error);
        if (status == CopyStatus::Copied || status == CopyStatus::Expanded) {
            observer_.step((status == CopyStatus::Expanded ? "expanded " : "copied ") + source + " -> " + destination);
            return true;
        }
        // The observer may ask for any number of retries, for instance after the disk is changed.
        // Refusing one, or any other kind of failure, ends the loop with a single report.
        if (status == CopyStatus::SourceMissing && observer_.retryMissingSource(source))
            continue;
        fail(std::string(texts::kCopyFailed) + " " + destination + " (" + error + ")");
        return false;
    }
}

void Installer::fail(const std::string &message)
{
    outcome_.failures.push_back(message);
    observer_.copyFailed(message);
}

} // namespace

// The uninstaller's file is not checked here; if it is missing, that shows when it is copied.
bool InstallSources::present() const { return directoryExists(apps) && directoryExists(data); }

InstallSources installSources(const std::string &root)
{
    // "/cdrom" and "/cdrom/" both give "/cdrom/apps"; an empty root gives "/apps".
    std::string r = root;
    if (r.empty() || r.back() != '/')
        r += '/';
    return {r, r + "apps", r + "data", r + "remollo"};
}

std::string installDataDir(const InstallRequest &request)
{
    // A partial installation goes on reading its data from the source, so that folder is what gets
    // recorded.
    return request.mode == InstallMode::Full ? under(request.target, "data") : request.sources.data;
}

std::string uninstallCommand(const InstallEnv &env, const std::string &target)
{
    // The list's path is put in quotes because the target folder may contain spaces.
    return under(env.binDir, "remollo") + " \"" + under(target, kUninstallListName) + "\"";
}

InstallOutcome runInstallation(const InstallRequest &request, InstallObserver &observer)
{
    return Installer(request, observer).run();
}

} // namespace zwp
