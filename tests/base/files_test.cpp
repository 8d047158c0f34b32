/*
 * Pins down how writeFileAtomic and readFile behave on a real file system: a write replaces the
 * whole content or leaves the earlier file as it was. Each test works in a TempDir of its own, and
 * two of them count the directory's entries to catch a leftover temporary.
 */
#include "base/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zwp;
namespace fs = std::filesystem;

using zwp::test::TempDir;

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary)
{
    TempDir dir;
    std::string f = dir / "a.txt";
    ASSERT_TRUE(writeFileAtomic(f, "first"));
    // The explicit length 7 keeps the embedded NUL; built from the bare literal, the string would
    // end at "sec".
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
    // Only the soft limit drops to 4 bytes, so the process may raise it again below.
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
