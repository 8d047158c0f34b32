// The program group in the desktop's applications menu: a directory entry naming the
// group, one desktop entry per item and a merged menu file that puts the items into the
// group. The files of a group are named after it, so that the uninstaller finds them from
// the group name alone.
#pragma once

#include "install/install_env.h"

#include <string>

namespace zwp
{

struct MenuGroupFiles {
    std::string directoryEntry; // dataHome/desktop-directories/<id>.directory
    std::string programEntry;   // dataHome/applications/<id>-program.desktop
    std::string removeEntry;    // dataHome/applications/<id>-remove.desktop
    std::string menuFile;       // configHome/menus/applications-merged/<id>.menu
};

// "vartekzwp2-" + the group name with every byte but ASCII letters and digits written as
// "_" and two hex digits: a file name for any group name, different for different names.
std::string menuGroupId(const std::string &group);
MenuGroupFiles menuGroupFiles(const InstallEnv &env, const std::string &group);

// The program item starts the program in its own folder; the removal item starts the
// uninstaller with the quoted path of the installation's list.
std::string programEntryText(const std::string &target);
std::string removeEntryText(const std::string &uninstaller, const std::string &listPath);
std::string directoryEntryText(const std::string &group);
std::string mergedMenuText(const std::string &group, const MenuGroupFiles &files);

// One argument of an Exec line, quoted as the desktop entry rules ask.
std::string execArgument(const std::string &arg);

bool createMenuGroup(const InstallEnv &env, const std::string &group, const std::string &target,
                     std::string *error = nullptr);
// Removes the group's four files; files already gone are no failure.
bool deleteMenuGroup(const InstallEnv &env, const std::string &group, std::string *error = nullptr);

} // namespace zwp
