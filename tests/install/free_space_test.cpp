/*
 * Checks how free disk space is measured, worded and turned into what the installer offers. The
 * offer and the text are tested with made-up figures, so they do not depend on the machine; the
 * measuring tests use the real temporary folder and compare only what stays stable there.
 */
#include "install/free_space.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zwp;

TEST(FreeSpace, OffersFollowTheThresholdsAndTheSourceFolders)
{
    const struct {
        uint64_t freeMB;
        bool sources;
        InstallOffer offer;
    } cases[] = {
        {100000, true, {true, true}}, {324, true, {true, true}},       {323, true, {false, true}},
        {300, true, {false, true}},   {5, true, {false, true}},        {4, true, {false, false}},
        {0, true, {false, false}},    {100000, false, {false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(installOffer({c.freeMB, 200000}, c.sources), c.offer) << c.freeMB << " " << c.sources;
}

TEST(FreeSpace, LineNamesFreeAndTotalMegabytes)
{
    EXPECT_EQ(freeSpaceLine({300, 1024}), "Szabad hely: 300 MB a 1024 MB teljes kapacitásból.");
    EXPECT_EQ(freeSpaceLine({}), "Szabad hely: 0 MB a 0 MB teljes kapacitásból.");
}

TEST(FreeSpace, TargetWithoutAFileSystemHasNoSpace)
{
    // None of these is an absolute path; "~" is not expanded, so it counts as relative too.
    for (const char *target : {"", "relative/ZWPSoft2", "~/ZWPSoft2"}) {
        const DiskSpace s = diskSpace(target);
        EXPECT_EQ(s.freeMB, 0u) << target;
        EXPECT_EQ(s.totalMB, 0u) << target;
    }
}

TEST(FreeSpace, NotYetExistingTargetCountsOnItsNearestFolder)
{
    const std::string tmp = std::filesystem::temp_directory_path().string();
    const DiskSpace here = diskSpace(tmp);
    const DiskSpace below = diskSpace(tmp + "/not/there/yet/ZWPSoft2");
    EXPECT_GT(here.totalMB, 0u);
    // Only the totals are compared, since other processes may change the free space between the
    // two calls.
    EXPECT_EQ(below.totalMB, here.totalMB);
    EXPECT_LE(here.freeMB, here.totalMB);
    EXPECT_EQ(nearestExistingFolder(tmp + "/not/there/yet/ZWPSoft2"), tmp);
    EXPECT_EQ(nearestExistingFolder("relative"), "");
}
