/*
 * Builds the texts of a menu group's four files and writes or deletes them. createMenuGroup and
 * deleteMenuGroup both take their paths from menuGroupFiles, which derives them from the group
 * name through menuGroupId, so a change to that naming would leave groups already installed out of
 * reach. The text functions only build strings and pass values through the escaping helpers of
 * their format first. Writing ends with the menu file and deleting starts with it.
 */
#include "install/menu_group.h"

#include "base/files.h"
#include "install/install_texts.h"
#include "install/uninstall_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace zwp
{

namespace
{

// The escapes of a string value of a desktop entry.
std::string entryValue(const std::string &s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Escapes in two layers, in this order: a percent sign is doubled so that it is not taken for a
// field code, then entryValue escapes the result as a string value. A folder named a$b leaves
// execArgument as a\$b and this function as a\\$b.
std::string execLine(const std::string &command)
{
    std::string out;
    for (char c : command)
        out += c == '%' ? std::string("%%") : std::string(1, c);
    return entryValue(out);
}

// One pass over the input, so the ampersands it writes itself are not escaped a second time.
std::string xmlText(const std::string &s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path comes back.
std::string baseName(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

} // namespace

std::string menuGroupId(const std::string &group)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string id = "vartekzwp2-";
    // Unsigned, because the byte is used as an index: 0xC3 gives 12 and 3 and is written _C3,
    // while a negative char would index before the table.
    for (unsigned char c : group) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            id += char(c);
        } else {
            // The underscore itself lands here too, which keeps ids distinct: "A b" becomes A_20b
            // and "A_b" becomes A_5Fb.
            id += '_';
            id += hex[c >> 4];
            id += hex[c & 15];
        }
    }
    return id;
}

MenuGroupFiles menuGroupFiles(const InstallEnv &env, const std::string &group)
{
    const std::string id = menuGroupId(group);
    const std::string apps = env.dataHome + "/applications/";
    return {env.dataHome + "/desktop-directories/" + id + ".directory", apps + id + "-program.desktop",
            apps + id + "-remove.desktop", env.configHome + "/menus/applications-merged/" + id + ".menu"};
}

std::string execArgument(const std::string &arg)
{
    std::string out = "\"";
    for (char c : arg) {
        // These four stay special inside double quotes; blanks need no escape there. The result
        // still has to go through execLine before it can stand in an entry.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string programEntryText(const std::string &target)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           entryValue(texts::kProgramItem) +
           "\n"
           "Exec=" +
           execLine(execArgument(under(target, "VartekZWPSoft2"))) +
           "\n"
           "Path=" +
           entryValue(target) +
           "\n"
           "Icon=applications-engineering\n"
           "Terminal=false\n";
}

std::string removeEntryText(const std::string &uninstaller, const std::string &listPath)
{
    // Each path is quoted by itself and the blank between them stays outside the quotes, so paths
    // with blanks still arrive as two separate words.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           entryValue(texts::kRemoveItem) +
           "\n"
           "Exec=" +
           execLine(execArgument(uninstaller) + " " + execArgument(listPath)) +
           "\n"
           "Icon=edit-delete\n"
           "Terminal=false\n";
}

std::string directoryEntryText(const std::string &group)
{
    return "[Desktop Entry]\n"
           "Type=Directory\n"
           "Version=1.0\n"
           "Name=" +
           entryValue(group) +
           "\n"
           "Icon=folder\n";
}

std::string mergedMenuText(const std::string &group, const MenuGroupFiles &files)
{
    // The entries are named without their folders, because a menu refers to them by file id and
    // not by path.
    return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
           "<Menu>\n"
           "  <Name>Applications</Name>\n"
           "  <Menu>\n"
           "    <Name>" +
           xmlText(group) +
           "</Name>\n"
           "    <Directory>" +
           xmlText(baseName(files.directoryEntry)) +
           "</Directory>\n"
           "    <Include>\n"
           "      <Filename>" +
           xmlText(baseName(files.programEntry)) +
           "</Filename>\n"
           "      <Filename>" +
           xmlText(baseName(files.removeEntry)) +
           "</Filename>\n"
           "    </Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

bool createMenuGroup(const InstallEnv &env, const std::string &group, const std::string &target, std::string *error)
{
    // An empty name would give the bare prefix as the id and a menu without a title.
    if (group.empty()) {
        if (error)
            *error = "the group has no name";
        return false;
    }
    const MenuGroupFiles files = menuGroupFiles(env, group);
    const std::string uninstaller = under(env.binDir, "remollo");
    // The paths are references into `files`, which must outlive this array; the texts are held by
    // the array itself.
    const std::pair<const std::string &, std::string> writes[] = {
        {files.directoryEntry, directoryEntryText(group)},
        {files.programEntry, programEntryText(target)},
        {files.removeEntry, removeEntryText(uninstaller, under(target, kUninstallListName))},
        // The menu file last: the group appears only once its entries are there.
        {files.menuFile, mergedMenuText(group, files)},
    };
    // The folder must exist before the file is written. The first failure ends the loop and leaves
    // the files written so far; deleteMenuGroup can clear such a partial group, since it accepts
    // missing files.
    for (const auto &[path, text] : writes) {
        if (!makeDirectories(path.substr(0, path.find_last_of('/')), error) || !writeFileAtomic(path, text, error))
            return false;
    }
    return true;
}

bool deleteMenuGroup(const InstallEnv &env, const std::string &group, std::string *error)
{
    const MenuGroupFiles files = menuGroupFiles(env, group);
    bool ok = true;
    // The menu file first, so that the menu never shows a group without its entries.
    for (const std::string *path : {&files.menuFile, &files.programEntry, &files.removeEntry, &files.directoryEntry}) {
        // A file already gone counts as removed, so the call can be repeated. Other failures do
        // not stop the loop, and the remaining files are still tried.
        if (::unlink(path->c_str()) != 0 && errno != ENOENT) {
            // Keeps the message of the first failure only, which is why `ok` is tested before it
            // is cleared.
            if (ok && error)
                *error = "cannot remove " + *path + ": " + std::strerror(errno);
            ok = false;
        }
    }
    return ok;
}

} // namespace zwp
