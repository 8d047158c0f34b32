/*
 * Checks expandCopy on real files in a temporary InstallWorld: SZDD files come out expanded,
 * others unchanged, and a failed copy leaves nothing at the destination. Each test writes its
 * source, copies it, then compares the returned status with what is on disk. Compressed sources
 * are made by the external mscompress command, so that program must be installed.
 */
#include "install_world.h"

#include "install/expand_copy.h"

using namespace zwp;
using namespace zwp::test;

TEST(ExpandCopy, CompressedFilesAreExpandedAndOthersCopiedByteForByte)
{
    InstallWorld w;
    std::string binary;
    // 7919 leaves 239 modulo 256, which is odd, so each run of 256 bytes holds every byte value
    // once (0, 239, 222, ...), zero bytes and line ends included.
    for (int i = 0; i < 5000; ++i)
        binary += char((i * 7919) % 256);
    const struct {
        const char *name;
        std::string bytes;
        bool compress;
        CopyStatus status;
    } cases[] = {
        {"text", "OR-CSP\r\nfirst line\r\nsecond line\r\n", true, CopyStatus::Expanded},
        {"binary", binary, true, CopyStatus::Expanded},
        {"empty", "", false, CopyStatus::Copied},
        {"plain", binary, false, CopyStatus::Copied},
        {"looks-like", "SZDD but not the signature", false, CopyStatus::Copied},
    };
    for (const auto &c : cases) {
        const fs::path source = w.root / "src" / c.name;
        writeBytes(source, c.bytes);
        if (c.compress)
            InstallWorld::compress(source);
        // Set after compressing, which replaces the file; 0750 differs from the 0644 of
        // writeBytes, so a destination with default permissions would be noticed.
        fs::permissions(source, fs::perms(0750));
        EXPECT_EQ(isSzddFile(source.string()), c.compress) << c.name;
        const fs::path dest = w.root / "dst" / c.name;
        fs::create_directories(dest.parent_path());
        std::string error;
        EXPECT_EQ(expandCopy(source.string(), dest.string(), &error), c.status) << c.name << " " << error;
        EXPECT_EQ(readBytes(dest), c.bytes) << c.name;
        EXPECT_EQ(fs::status(dest).permissions(), fs::status(source).permissions()) << c.name;
    }
    // One file per case; a leftover temporary would raise the count above five.
    EXPECT_EQ(treeOf(w.root / "dst").size(), std::size(cases)) << "no temporary file is left";
}

TEST(ExpandCopy, MissingSourceAndUnwritableDestinationAreTold)
{
    InstallWorld w;
    std::string error;
    EXPECT_EQ(expandCopy((w.root / "nothing").string(), (w.root / "out").string(), &error), CopyStatus::SourceMissing);
    EXPECT_NE(error.find("nothing"), std::string::npos);
    // The source exists here and only the destination's folder is missing, so the status must be
    // Failed, not SourceMissing.
    EXPECT_EQ(expandCopy((w.dist / "remollo").string(), (w.root / "no/such/folder/out").string(), &error),
              CopyStatus::Failed);
    EXPECT_FALSE(fs::exists(w.root / "out"));
}

TEST(ExpandCopy, DamagedCompressedFileFailsAndLeavesNoDestination)
{
    InstallWorld w;
    const fs::path source = w.root / "cut";
    writeBytes(source, std::string(2000, 'x'));
    InstallWorld::compress(source);
    const std::string whole = readBytes(source);
    // Ten bytes keep the eight-byte SZDD signature but end inside the 14-byte header, so the file
    // still looks compressed yet cannot be expanded.
    writeBytes(source, whole.substr(0, 10));
    const fs::path dest = w.root / "dst/cut";
    fs::create_directories(dest.parent_path());
    EXPECT_EQ(expandCopy(source.string(), dest.string()), CopyStatus::Failed);
    EXPECT_TRUE(treeOf(dest.parent_path()).empty());
}
