/*
 * Resolves the data directory in two steps, the base directory first and then its variant for one
 * language.
 */
#include "project/data_dirs.h"

#include "base/files.h"
#include "base/paths.h"

namespace zwp
{

std::string dataDirOf(const std::string &chosen, const SettingsStore &store, const std::string &programDir)
{
    if (!chosen.empty())
        return chosen;
    const std::string stored = store.readString(Hive::CurrentUser, kProgramKey, "DataDir").value_or("");
    return stored.empty() ? defaultDataDir(programDir) : stored;
}

std::string languageDataDir(const std::string &dataDir, int language)
{
    // No separator is added: `data` and 2 give the sibling `data2`, not a subfolder.
    const std::string languageDir = dataDir + std::to_string(language);
    return directoryExists(languageDir) ? languageDir : dataDir;
}

} // namespace zwp
