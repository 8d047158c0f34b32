#include "base/files.h"
#include "base/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zwp;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir()
    {
        std::string t = (fs::temp_directory_path() / "zwp-test-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    std::string operator/(const char *name) const { return (path / name).string(); }
};

} // namespace

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary)
{
    TempDir dir;
    std::string f = dir / "a.txt";
    ASSERT_TRUE(writeFileAtomic(f, "first"));
    ASSERT_TRUE(writeFileAtomic(f, std::string("sec\0ond", 7)));
    EXPECT_EQ(*readFile(f), std::string("sec\0ond", 7));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(Files, FailedWriteKeepsThePreviousFile)
{
    TempDir dir;
    std::string f = dir / "a.txt";
    ASSERT_TRUE(writeFileAtomic(f, "keep me"));
    // A file-size limit makes the write fail part way, even for root.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool ok = writeFileAtomic(f, "a longer text that does not fit", &error);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*readFile(f), "keep me");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(Files, WriteIntoAMissingDirectoryFails)
{
    TempDir dir;
    std::string error;
    EXPECT_FALSE(writeFileAtomic(dir / "no/such/file", "x", &error));
    EXPECT_FALSE(readFile(dir / "no/such/file"));
    EXPECT_FALSE(readFile(dir.path.string())); // a directory is not a file
}

TEST(Settings, ValuesRoundTripAndKeysIgnoreCase)
{
    TempDir dir;
    SettingsStore store(dir.path.string());
    ASSERT_TRUE(store.openKey(Hive::CurrentUser, kProgramKey, true));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, "\\software\\vartekzwp2"));
    ASSERT_TRUE(store.writeInt(Hive::CurrentUser, kProgramKey, "bevonat1", -1));
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "Name", "Kovács \"Kft\"\nÚj sor"));
    EXPECT_EQ(store.readInt(Hive::CurrentUser, kProgramKey, "BEVONAT1"), -1);
    EXPECT_EQ(store.readString(Hive::CurrentUser, kProgramKey, "Name"), "Kovács \"Kft\"\nÚj sor");
    // A value of the other type or a missing one reads as nothing.
    EXPECT_FALSE(store.readInt(Hive::CurrentUser, kProgramKey, "Name"));
    EXPECT_FALSE(store.readString(Hive::CurrentUser, kProgramKey, "bevonat1"));
    EXPECT_FALSE(store.readInt(Hive::CurrentUser, kProgramKey, "missing"));
    EXPECT_FALSE(store.readInt(Hive::LocalMachine, kProgramKey, "bevonat1"));

    SettingsStore again(dir.path.string());
    EXPECT_EQ(again.readInt(Hive::CurrentUser, kProgramKey, "bevonat1"), -1);
    ASSERT_TRUE(again.deleteKey(Hive::CurrentUser, "Software"));
    EXPECT_FALSE(again.keyExists(Hive::CurrentUser, kProgramKey));
}

TEST(Settings, UnwritableStoreIsReported)
{
    TempDir dir;
    // A plain file where the store's directory should be.
    std::string blocker = dir / "blocked";
    ASSERT_TRUE(writeFileAtomic(blocker, "x"));
    SettingsStore store(blocker);
    std::string error;
    EXPECT_FALSE(store.writeInt(Hive::CurrentUser, kProgramKey, "x", 1, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Settings, DefaultDirectoryFollowsTheEnvironment)
{
    const char *old = std::getenv("ZWP_REGISTRY_DIR");
    std::string saved = old ? old : "";
    setenv("ZWP_REGISTRY_DIR", "/tmp/zwp-reg", 1);
    EXPECT_EQ(defaultRegistryDir(), "/tmp/zwp-reg");
    unsetenv("ZWP_REGISTRY_DIR");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(defaultRegistryDir(), "/tmp/xdg/VartekZWP2");
    if (old)
        setenv("ZWP_REGISTRY_DIR", saved.c_str(), 1);
}
