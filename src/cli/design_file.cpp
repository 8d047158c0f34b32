/*
 * Loads a design without a session. The language is set first, then the file is checked, and only
 * then is a fresh design made and the file read into it.
 */
#include "cli/design_file.h"

#include "base/paths.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/project_file.h"

namespace zwp::cli
{

void applyLanguage(const CommonOptions &common)
{
    setLanguageIndex(common.lang);
    resetDictionary();
    LoadDictionary(common.programDir.empty() ? programDir() : common.programDir);
}

Design loadDesign(const std::string &path, const CommonOptions &common)
{
    applyLanguage(common);
    std::string message;
    PanelEnv env; // no stored defaults: every list the file sets is set by the file
    // Each error overwrites the one before, so the DataError carries the last one shown.
    env.showError = [&message](const std::string &m) { message = m; };
    Design design;
    if (!CheckProjectFile(path, env))
        throw DataError(path + ": " + (message.empty() ? std::string("not a design file") : message));
    NewDesign(design, env);
    if (!LoadProject(design, path, env))
        throw DataError(path + ": " + message);
    return design;
}

} // namespace zwp::cli
