// Where an installation puts the things that live outside its own folder: the settings
// store, the uninstaller and the menu group. One value, so that tests run in their own
// folders and the installer and the uninstaller always agree.
#pragma once

#include <string>

namespace zwp
{

struct InstallEnv {
    std::string home;        // the user's home folder
    std::string registryDir; // the settings store
    std::string binDir;      // where the uninstaller goes (the user's own bin folder)
    std::string dataHome;    // applications/ and desktop-directories/ below it
    std::string configHome;  // menus/applications-merged/ below it
};

// From the process environment: $HOME, the settings store's own folder rule,
// ~/.local/bin, $XDG_DATA_HOME (~/.local/share) and $XDG_CONFIG_HOME (~/.config).
InstallEnv installEnvFromProcess();

// The proposed target folder: the user's counterpart of the system-wide program folder.
std::string defaultTarget(const InstallEnv &env);

// The target proposed for a folder picked with Browse: that folder, its trailing
// separator, and "ZWPSoft2".
std::string targetInFolder(const std::string &folder);

// `dir` + "/" + `name` as written, so that a folder typed with a trailing separator
// keeps the doubled separator in every path built from it.
std::string under(const std::string &dir, const std::string &name);

} // namespace zwp
