/*
 * Checks how group names, folders and commands are escaped on their way into desktop entries and
 * the menu file. The parameterised test creates a group, has desktop-file-validate judge the
 * entries, then decodes their Exec and Path lines and runs the result in a shell, with recording
 * scripts in place of the program and the uninstaller. It then reads the menu file as XML and
 * deletes the group again. The other tests fix the forms of the group id and of a quoted argument,
 * and the refusal of an empty name.
 */
#include "install_world.h"

#include "base/strings.h"
#include "install/menu_group.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

// The value of a key with the desktop entry's own escapes undone.
std::string entryValue(const std::string &entry, const std::string &key)
{
    // The newline and the equals sign make this match a whole key at the start of a line: looking
    // for "Path" does not stop at "TryPath=". A key on the very first line would not be found.
    const size_t at = entry.find("\n" + key + "=");
    if (at == std::string::npos)
        return "";
    // Skips the newline, the key and the equals sign. If the value ends the text without a
    // newline, the length below is still large enough for substr to take everything up to the end.
    const size_t from = at + key.size() + 2;
    std::string value = entry.substr(from, entry.find('\n', from) - from);
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // Consumes the backslash and its partner together, so two backslashes followed by "s" give
        // a backslash and an "s", not a backslash and a space. A lone backslash at the end is
        // kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char n = value[++i];
            out += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
        } else {
            out += value[i];
        }
    }
    return out;
}

// What a launcher runs for an entry: a shell command, in the entry's folder when it names one,
// with the doubled percent signs of the Exec line made single.
std::string launchCommand(const std::string &entry)
{
    const std::string exec = replaceAll(entryValue(entry, "Exec"), "%%", "%");
    const std::string path = entryValue(entry, "Path");
    // The inner sh removes the quoting that execArgument added, while shellQuote carries the whole
    // command through the outer shell as one word. Joining with && keeps the command from running
    // in the wrong folder if cd fails.
    return (path.empty() ? "" : "cd " + shellQuote(path) + " && ") + "sh -c " + shellQuote(exec);
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

} // namespace

TEST(MenuGroup, IdsAreFileNamesThatKeepNamesApart)
{
    EXPECT_EQ(menuGroupId("ZWPSoft2"), "vartekzwp2-ZWPSoft2");
    EXPECT_EQ(menuGroupId("Vartek ZWP"), "vartekzwp2-Vartek_20ZWP");
    EXPECT_EQ(menuGroupId("a_b"), "vartekzwp2-a_5Fb");
    // The letter is two bytes in UTF-8, C5 and 91, and each is escaped on its own. The slash (2F)
    // and the dots (2E) are escaped too, so the id stays a single file name.
    EXPECT_EQ(menuGroupId("ő/.."), "vartekzwp2-_C5_91_2F_2E_2E");
    // The ids differ because the underscore is escaped itself: "a b" becomes a_20b, while "a_20b"
    // becomes a_5F20b.
    EXPECT_NE(menuGroupId("a b"), menuGroupId("a_20b"));
}

TEST(MenuGroup, ExecArgumentsAreQuotedWithTheirSpecialCharacters)
{
    EXPECT_EQ(execArgument("/home/u/ZWPSoft2/VartekZWPSoft2"), "\"/home/u/ZWPSoft2/VartekZWPSoft2\"");
    // Inside the double quotes the quote, dollar, backtick and backslash each get a backslash;
    // spaces need nothing more than the quotes.
    EXPECT_EQ(execArgument("a \"b\" $c `d` \\e"), "\"a \\\"b\\\" \\$c \\`d\\` \\\\e\"");
}

// Group names and target folders that need escaping in every file of the group.
class MenuGroupFilesTest : public ::testing::TestWithParam<std::pair<const char *, const char *>>
{
};

TEST_P(MenuGroupFilesTest, EntriesAreValidAndStartTheProgramAndTheUninstaller)
{
    InstallWorld w;
    const std::string group = GetParam().first;
    const std::string target = (w.root / GetParam().second).string();
    ASSERT_TRUE(createMenuGroup(w.env, group, target));
    const MenuGroupFiles f = menuGroupFiles(w.env, group);
    for (const std::string &file : {f.directoryEntry, f.programEntry, f.removeEntry}) {
        // Standard error is merged into the output, and the output must be empty, so a mere
        // warning from the validator fails the test even with status 0.
        const CommandRun check = runCommand("desktop-file-validate " + shellQuote(file) + " 2>&1");
        EXPECT_EQ(check.status, 0) << file << "\n" << check.output;
        EXPECT_EQ(check.output, "") << file;
    }

    // The program starts in its own folder.
    writeBytes(target + "/VartekZWPSoft2", recordingScript(w.root / "ran"), fs::perms(0755));
    const std::string program = readBytes(f.programEntry);
    EXPECT_THAT(lines(program), ::testing::Contains("Name=VartekZWPSoft2 program"));
    // Starting from the root folder makes sure that the folder recorded by the script can come
    // only from the entry's Path.
    ASSERT_EQ(runCommand("cd / && " + launchCommand(program)).status, 0);
    // The record holds the working folder and then the arguments, so a single line also shows that
    // the program was given none.
    EXPECT_EQ(readBytes(w.root / "ran"), fs::canonical(target).string() + "\n");

    // The removal item gives the uninstaller the list's path as one argument.
    writeBytes(w.env.binDir + "/remollo", recordingScript(w.root / "removed"), fs::perms(0755));
    const std::string remove = readBytes(f.removeEntry);
    EXPECT_THAT(lines(remove), ::testing::Contains("Name=Eltávolítás"));
    ASSERT_EQ(runCommand(launchCommand(remove)).status, 0);
    EXPECT_EQ(lines(readBytes(w.root / "removed"))[1], target + "/uninstall.dat");

    // The merged menu puts both entries into a submenu named after the group.
    QXmlStreamReader xml(QByteArray::fromStdString(readBytes(f.menuFile)));
    std::vector<std::string> texts;
    // Menu and Include hold child elements, on which readElementText would raise an error, so they
    // are passed over and just the leaf elements are read. The reader has already undone the XML
    // escapes, so the group name compares as plain text.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != QStringLiteral("Menu") &&
            xml.name() != QStringLiteral("Include"))
            texts.push_back(xml.name().toString().toStdString() + "=" + xml.readElementText().toStdString());
    // The loop also ends when the reader meets malformed XML, so this tells a finished document
    // from a broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_THAT(texts, ::testing::ElementsAre("Name=Applications", "Name=" + group,
                                              "Directory=" + fs::path(f.directoryEntry).filename().string(),
                                              "Filename=" + fs::path(f.programEntry).filename().string(),
                                              "Filename=" + fs::path(f.removeEntry).filename().string()));

    ASSERT_TRUE(deleteMenuGroup(w.env, group));
    for (const std::string &file : {f.directoryEntry, f.programEntry, f.removeEntry, f.menuFile})
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(deleteMenuGroup(w.env, group)) << "a group already gone is no failure";
}

// The second pair combines characters special to XML (& < >), to desktop entries (backslash,
// percent) and to the shell (quotes, dollar, backtick), together with spaces and non-ASCII
// letters.
INSTANTIATE_TEST_SUITE_P(Names, MenuGroupFilesTest,
                         ::testing::Values(std::pair{"ZWPSoft2", "opt/Vartek/ZWPSoft2"},
                                           std::pair{"Vartek & <ZWP> ő\\", "my \"odd\" $folder `x` 100%\\ő"}));

TEST(MenuGroup, GroupWithoutNameIsNotCreated)
{
    InstallWorld w;
    std::string error;
    EXPECT_FALSE(createMenuGroup(w.env, "", w.target(), &error));
    EXPECT_FALSE(error.empty());
    // The refusal has to come before the first folder is made.
    EXPECT_FALSE(fs::exists(w.env.dataHome));
}
