// uninstall.dat: the list the uninstaller works from. Its lines are read by position:
// 1 "[Keys]", 2 the program's key under the current user, 3 the uninstall entry's key
// under the local machine, 4 "[Files]", 5 on the files, the list itself last.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zwp
{

inline constexpr const char *kUninstallListName = "uninstall.dat";
inline constexpr const char *kUserKeyLine = "\\Software\\VartekZWP2";
inline constexpr const char *kUninstallKeyLine =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VartekZWP2";
inline constexpr size_t kFirstFileLine = 5; // counted from 1

// The four header lines an installation starts its list with.
std::vector<std::string> uninstallListHeader();

// The file's bytes: every line ended by CR LF.
std::string uninstallListText(const std::vector<std::string> &lines);

// The lines of a list file (ended by CR LF or LF), or nothing when it cannot be read.
std::optional<std::vector<std::string>> readUninstallList(const std::string &path);

} // namespace zwp
