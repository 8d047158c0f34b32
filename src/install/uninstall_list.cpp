/*
 * Builds the bytes of the uninstall list and reads them back as lines, leaving the meaning of each
 * position to the callers.
 */
#include "install/uninstall_list.h"

#include "base/files.h"
#include "base/strings.h"

namespace zwp
{

std::vector<std::string> uninstallListHeader() { return {"[Keys]", kUserKeyLine, kUninstallKeyLine, "[Files]"}; }

std::string uninstallListText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

std::optional<std::vector<std::string>> readUninstallList(const std::string &path)
{
    std::optional<std::string> text = readFile(path);
    // Only a failed read gives nothing; a short list is returned as it is.
    if (!text)
        return std::nullopt;
    return splitTextLines(*text);
}

} // namespace zwp
