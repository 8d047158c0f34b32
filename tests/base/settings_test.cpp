/*
 * Exercises SettingsStore, which keeps two registry-like hives as text files in one directory,
 * with a section for each key and a line for each value. Most tests write through the store and
 * read back; others plant a hive file by hand first, to fix how odd spellings, numbers and line
 * ends are read. Keys and value names ignore letter case, a value is read only as its own type,
 * and a failed operation returns false or an empty optional, with a text in the error argument
 * where one is passed.
 */
#include "base/files.h"
#include "base/settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

using namespace zwp;
using zwp::test::TempDir;
namespace fs = std::filesystem;

namespace
{

// The leading backslash is accepted but not stored: the section header in the hive file starts
// with Software.
constexpr const char *kUninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VartekZWP2";

// Gives each test an empty directory and a store on it. dir must stay declared before store,
// because the store is built from its path and has to be destroyed first.
struct SettingsTest : testing::Test {
    TempDir dir;
    SettingsStore store{dir.str()};

    // A hive file as a hand or another program may have left it.
    void writeHive(Hive hive, const std::string &text) { ASSERT_TRUE(writeFileAtomic(store.hiveFile(hive), text)); }
    // The marker keeps a missing hive file apart from an empty one in a failure message.
    std::string hiveText(Hive hive) { return readFile(store.hiveFile(hive)).value_or("<none>"); }
};

} // namespace

TEST_F(SettingsTest, ValuesRoundTripAndKeysIgnoreCase)
{
    ASSERT_TRUE(store.openKey(Hive::CurrentUser, kProgramKey, true));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, "\\software\\vartekzwp2"));
    ASSERT_TRUE(store.writeInt(Hive::CurrentUser, kProgramKey, "bevonat1", -1));
    // Quotes, a line break and a backslash all have a meaning in the hive's line format, so they
    // come back intact only if writing and reading agree on the escapes.
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "Name", "Kovács \"Kft\"\nÚj sor\\"));
    EXPECT_EQ(store.readInt(Hive::CurrentUser, kProgramKey, "BEVONAT1"), -1);
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Name"), "Kovács \"Kft\"\nÚj sor\\");
    // A value of the other type or a missing one reads as nothing.
    EXPECT_FALSE(store.readInt(Hive::CurrentUser, kProgramKey, "Name"));
    // The name exists but holds a dword, and it is not converted to text.
    EXPECT_FALSE(store.readString(Hive::CurrentUser, kProgramKey, "bevonat1"));
    EXPECT_FALSE(store.readInt(Hive::CurrentUser, kProgramKey, "missing"));
    EXPECT_FALSE(store.readInt(Hive::LocalMachine, kProgramKey, "bevonat1"));

    // A second store on the same directory sees the value while the first is still alive, so a
    // write reaches the file without any flush or close.
    SettingsStore again(dir.str());
    EXPECT_EQ(again.readInt(Hive::CurrentUser, kProgramKey, "bevonat1"), -1);
    // Deleting the parent takes the program key below it along.
    ASSERT_TRUE(again.deleteKey(Hive::CurrentUser, "Software"));
    EXPECT_FALSE(again.keyExists(Hive::CurrentUser, kProgramKey));
}

TEST_F(SettingsTest, LocalMachineHiveIsKeptApart)
{
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "InstallDir", "/opt/zwp"));
    ASSERT_TRUE(store.openKey(Hive::LocalMachine, kUninstallKey, true));
    ASSERT_TRUE(store.writeString(Hive::LocalMachine, kUninstallKey, "DisplayName", "VartekZWP2"));
    EXPECT_EQ(store.readString(Hive::LocalMachine, kUninstallKey, "displayname"), "VartekZWP2");
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, kUninstallKey));
    EXPECT_FALSE(store.keyExists(Hive::LocalMachine, kProgramKey));
    EXPECT_NE(
        hiveText(Hive::LocalMachine).find("[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VartekZWP2]"),
        std::string::npos);

    ASSERT_TRUE(store.deleteKey(Hive::LocalMachine, kUninstallKey));
    EXPECT_FALSE(store.keyExists(Hive::LocalMachine, kUninstallKey));
    // Only the last component of the path is removed; the keys created on the way to it stay.
    EXPECT_TRUE(store.keyExists(Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"));
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "InstallDir"), "/opt/zwp");
}

TEST_F(SettingsTest, AnUnwritableLocalMachineHiveFailsAloneAndKeepsItsFile)
{
    // As without the rights for the machine's hive: that hive fails, the user's works.
    fs::create_directory(store.hiveFile(Hive::LocalMachine));
    // A directory now stands where the hive file belongs, so the file can't be written whatever
    // rights the test runs with, root included.
    std::string error;
    EXPECT_FALSE(store.openKey(Hive::LocalMachine, kUninstallKey, true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.writeString(Hive::LocalMachine, kUninstallKey, "DisplayName", "VartekZWP2"));
    EXPECT_FALSE(store.deleteKey(Hive::LocalMachine, kUninstallKey));
    // The failed delete must not clear the obstacle out of the way either.
    EXPECT_TRUE(fs::is_directory(store.hiveFile(Hive::LocalMachine)));
    EXPECT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "GroupName", "ZWP"));
}

TEST_F(SettingsTest, DeletingAKeyTakesItsSubKeysAndNothingElse)
{
    // The planted hive holds a sub key whose parent is spelled in capitals, which must go too, and
    // a sibling that merely begins with the same letters, which must stay.
    writeHive(Hive::CurrentUser, "[Software]\nA=\"1\"\n"
                                 "[Software\\VartekZWP2]\nName=\"x\"\n"
                                 "[Software\\VartekZWP2\\Sub]\n"
                                 "[Software\\VARTEKZWP2\\Sub\\Deeper]\nB=dword:2\n"
                                 "[Software\\VartekZWP2Other]\nC=\"3\"\n");
    // Letter case and backslashes at either end make no difference to which key is meant.
    ASSERT_TRUE(store.deleteKey(Hive::CurrentUser, "\\SOFTWARE\\vartekzwp2\\"));
    for (const char *gone : {"Software\\VartekZWP2", "Software\\VartekZWP2\\Sub", "Software\\VartekZWP2\\Sub\\Deeper"})
        EXPECT_FALSE(store.keyExists(Hive::CurrentUser, gone)) << gone;
    EXPECT_EQ(store.readString(Hive::CurrentUser, "Software", "A"), "1");
    EXPECT_EQ(store.readString(Hive::CurrentUser, "Software\\VartekZWP2Other", "C"), "3");
    // Deleting a key that is not there changes nothing and is no failure.
    ASSERT_TRUE(store.deleteKey(Hive::CurrentUser, "Software\\Missing"));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, "Software\\VartekZWP2Other"));
}

TEST_F(SettingsTest, OpeningAKeyWithoutCreatingItWritesNothing)
{
    std::string error;
    EXPECT_FALSE(store.openKey(Hive::CurrentUser, kProgramKey, false, &error));
    // The error names the key that was not found.
    EXPECT_NE(error.find("VartekZWP2"), std::string::npos);
    // A failed open must not leave even an empty hive file behind.
    EXPECT_FALSE(fs::exists(store.hiveFile(Hive::CurrentUser)));

    ASSERT_TRUE(store.openKey(Hive::CurrentUser, kProgramKey, true));
    EXPECT_TRUE(store.openKey(Hive::CurrentUser, "software\\VARTEKZWP2", false));
    EXPECT_TRUE(store.openKey(Hive::CurrentUser, "Software", false)) << "the keys on the way exist";
    EXPECT_FALSE(store.openKey(Hive::CurrentUser, "Software\\VartekZWP2\\Sub", false));
    // Names are matched by whole components: Vartek is the start of an existing name but not a
    // key.
    EXPECT_FALSE(store.openKey(Hive::CurrentUser, "Software\\Vartek", false));

    // Neither building a store nor a failed open creates its directory; the first open that may
    // create the key makes the directory and the file together.
    SettingsStore unborn((dir.path / "not-yet").string());
    EXPECT_FALSE(unborn.openKey(Hive::CurrentUser, kProgramKey, false));
    EXPECT_FALSE(fs::exists(dir.path / "not-yet"));
    EXPECT_TRUE(unborn.openKey(Hive::CurrentUser, kProgramKey, true));
    EXPECT_TRUE(fs::exists(unborn.hiveFile(Hive::CurrentUser)));
}

TEST_F(SettingsTest, AValueThatIsNotANumberReadsAsNone)
{
    struct Case {
        const char *raw;
        std::optional<int> read;
    };
    // A number must fill the whole range from INT_MIN to INT_MAX and nothing may surround its
    // digits. 2147483648 is one too large and reads as none instead of wrapping to a negative; 12x
    // does not read as 12.
    const Case cases[] = {
        {"dword:7", 7},
        {"dword:-2147483648", INT_MIN},
        {"dword:2147483647", INT_MAX},
        {"dword:2147483648", std::nullopt},
        {"dword:99999999999999999999", std::nullopt},
        {"dword:", std::nullopt},
        {"dword:12x", std::nullopt},
        {"dword: 5", std::nullopt},
        {"dword:0x10", std::nullopt},
        {"dword:abc", std::nullopt},
        {"\"5\"", std::nullopt}, // a string value, even of digits
        {"5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        // Each pass replaces the whole hive behind the store's back, so the same store object has
        // to notice the new file content to pass.
        writeHive(Hive::CurrentUser, std::string("[Software\\VartekZWP2]\nbevonat1=") + c.raw + "\n");
        EXPECT_EQ(store.readInt(Hive::CurrentUser, kProgramKey, "bevonat1"), c.read) << c.raw;
    }
}

TEST_F(SettingsTest, NamesInTwoLetterCasesAreOneValue)
{
    // The hive has one value under two spellings and one key under two spellings, as a hand edit
    // may leave it.
    writeHive(Hive::CurrentUser, "[Software\\VartekZWP2]\nPRICE=\"old list\"\nPrice=\"ZWP lista\"\n"
                                 "[software\\vartekzwp2]\nName=\"Kft\"\n");
    // The later line is the value, under every spelling and in either key spelling.
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "price"), "ZWP lista");
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "PRICE"), "ZWP lista");
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Name"), "Kft");

    // The write must replace both planted lines. If one survived, the old text would come back
    // once the other is deleted.
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "pRiCe", "new"));
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "PRICE"), "new");
    ASSERT_TRUE(store.deleteValue(Hive::CurrentUser, kProgramKey, "Price"));
    EXPECT_FALSE(store.readString(Hive::CurrentUser, kProgramKey, "PRICE"));
    EXPECT_FALSE(store.readString(Hive::CurrentUser, kProgramKey, "price"));
    // After the write and the delete the file holds a single section: the first spelling of the
    // key is kept, Name has moved in from the second, and a blank line closes the section.
    EXPECT_EQ(hiveText(Hive::CurrentUser), "[Software\\VartekZWP2]\nName=\"Kft\"\n\n");
}

TEST_F(SettingsTest, LineEndsDoNotChangeWhatAValueReads)
{
    // The lines end in one, two or three CRs before the LF. A CR left on the Fax line would be a
    // stray character after the digits and make the number unreadable.
    writeHive(Hive::CurrentUser, "[Software\\VartekZWP2]\r\r\nName=\"v\"\r\r\nTel=\"1\"\r\nFax=dword:3\r\r\r\n");
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Name"), "v");
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Tel"), "1");
    EXPECT_EQ(store.readInt(Hive::CurrentUser, kProgramKey, "Fax"), 3);
    // A write of another value leaves each of them as it read.
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "Addr", "a"));
    // The write above goes through the whole hive, so these reads show that the other values
    // survived it.
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Name"), "v");
    EXPECT_EQ(store.readInt(Hive::CurrentUser, kProgramKey, "Fax"), 3);
}

TEST_F(SettingsTest, UnwritableStoreIsReported)
{
    // A plain file where the store's directory should be.
    std::string blocker = dir / "blocked";
    ASSERT_TRUE(writeFileAtomic(blocker, "x"));
    SettingsStore blocked(blocker);
    std::string error;
    // The directory can't be created over a plain file, so the write fails and must say why.
    EXPECT_FALSE(blocked.writeInt(Hive::CurrentUser, kProgramKey, "x", 1, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Settings, DefaultDirectoryFollowsTheEnvironment)
{
    const char *old = std::getenv("ZWP_REGISTRY_DIR");
    // The text is copied before the environment changes, because setenv and unsetenv may
    // invalidate the pointer from getenv.
    std::string saved = old ? old : "";
    setenv("ZWP_REGISTRY_DIR", "/tmp/zwp-reg", 1);
    EXPECT_EQ(defaultRegistryDir(), "/tmp/zwp-reg");
    unsetenv("ZWP_REGISTRY_DIR");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    // The fallback appends the program's own directory, whereas ZWP_REGISTRY_DIR above is taken as
    // it is.
    EXPECT_EQ(defaultRegistryDir(), "/tmp/xdg/VartekZWP2");
    if (old)
        setenv("ZWP_REGISTRY_DIR", saved.c_str(), 1);
}
