/*
 * Undoes an installation by walking its list, which is read into memory before anything is
 * deleted, so the list file can be among the files it names. Settings supply the group name, so
 * they are read before their keys go, and folders are tried only after the files. Once the list is
 * accepted, a failure is reported to the observer and the work goes on.
 */
#include "install/uninstallation.h"

#include "base/files.h"
#include "base/settings.h"
#include "install/menu_group.h"
#include "install/uninstall_list.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace zwp
{

UninstallOutcome runUninstallation(const std::string &listPath, const InstallEnv &env, UninstallObserver &observer)
{
    UninstallOutcome outcome;
    std::optional<std::vector<std::string>> list =
        fileExists(listPath) ? readUninstallList(listPath) : std::optional<std::vector<std::string>>();
    if (!list || list->size() < kShortestUninstallList) {
        observer.step("cannot use the list " + listPath);
        outcome.refused = true;
        return outcome;
    }
    const std::vector<std::string> &lines = *list;
    const std::string &userKey = lines[1];
    const std::string &uninstallKey = lines[2];

    SettingsStore store(env.registryDir);
    // Must come before the key is deleted below. A missing value and an empty one both mean that
    // there is no group to delete.
    const std::string group = store.readString(Hive::CurrentUser, userKey, "GroupName").value_or("");
    std::string error;
    observer.step("menu group " + group);
    if (!group.empty() && !deleteMenuGroup(env, group, &error))
        observer.step(error);

    for (const auto &[hive, key] :
         {std::pair{Hive::CurrentUser, &userKey}, std::pair{Hive::LocalMachine, &uninstallKey}}) {
        observer.step("settings key " + *key);
        if (!store.deleteKey(hive, *key, &error)) {
            observer.step(error);
            ++outcome.registryFailures;
            observer.registryFailed();
        }
    }

    // A list of three or four lines names the keys but no files.
    if (lines.size() < kFirstFileLine)
        return outcome;
    // kFirstFileLine counts from 1, so the files start at index 4.
    for (size_t i = kFirstFileLine - 1; i < lines.size(); ++i) {
        const std::string &path = lines[i];
        if (!fileExists(path))
            continue;
        if (::unlink(path.c_str()) == 0) {
            observer.step("deleted " + path);
        } else {
            observer.step("cannot delete " + path + ": " + std::strerror(errno));
            outcome.undeleted.push_back(path);
        }
    }
    // A folder goes once its last listed file is gone and nothing else is left in it.
    for (size_t i = kFirstFileLine - 1; i < lines.size(); ++i) {
        const std::string &path = lines[i];
        size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || slash == 0)
            continue;
        const std::string folder = path.substr(0, slash);
        // rmdir refuses a folder that still holds something. When several listed files share a
        // folder, the later ones find it gone and skip it.
        if (directoryExists(folder) && ::rmdir(folder.c_str()) == 0)
            observer.step("removed folder " + folder);
    }
    return outcome;
}

} // namespace zwp
