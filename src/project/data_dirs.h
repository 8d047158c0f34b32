// Where the program's data lies.
#pragma once

#include "base/settings.h"

#include <string>

namespace zwp
{

// The data directory: `chosen` when given, else the settings store's DataDir (written by
// the installer), else the program directory's data folder.
std::string dataDirOf(const std::string &chosen, const SettingsStore &store, const std::string &programDir);

// The data directory of a language: the same name followed by the language number when
// that directory exists, else `dataDir` itself.
std::string languageDataDir(const std::string &dataDir, int language);

} // namespace zwp
