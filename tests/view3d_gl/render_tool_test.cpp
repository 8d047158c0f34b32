// `zwp render` as a user runs it: the picture file, its size and format, and the errors.
#include "support/run_command.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zwp::test
{
namespace
{

const std::string kZwp = std::string(ZWP_STAGE_DIR) + "/zwp";
const std::string kPlain = std::string(ZWP_SOURCE_DIR) + "/examples/plain-5x7.ZWP";

// Sends standard error into the captured output, so error messages can be checked and shown when a
// test fails. The arguments go in as written, so callers put quotes around paths.
CommandRun zwp(const std::string &arguments) { return runCommand(kZwp + " render " + arguments + " 2>&1"); }

TEST(RenderTool, WritesThePictureInTheSizeAsked)
{
    TempDir dir;
    // `/` binds tighter than `+`, so dir / "a.png" is a complete path before it is joined to the
    // command.
    const CommandRun png = zwp("'" + kPlain + "' '" + dir / "a.png" + "' --size 320x200 --azimuth 230 --elevation 15");
    ASSERT_EQ(png.status, 0) << png.output;
    QImage a(QString::fromStdString(dir / "a.png"));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.size(), QSize(320, 200));
    EXPECT_TRUE(a.pixelColor(160, 1).blue() > a.pixelColor(160, 1).red()); // sky above

    // The ending in capitals checks that the format is chosen without regard to case. The file is
    // then read with the format named as BMP, so a picture of another kind under this name would
    // fail to load.
    const CommandRun bmp = zwp("'" + kPlain + "' '" + dir / "b.BMP" + "' --size 64x48 --focal 28 --smooth --no-ground");
    ASSERT_EQ(bmp.status, 0) << bmp.output;
    QImage b(QString::fromStdString(dir / "b.BMP"), "BMP");
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.size(), QSize(64, 48));
    // Without the ground the corners show the clear colour.
    const QColor corner = b.pixelColor(0, 47);
    EXPECT_NEAR(corner.red(), 77, 1);
    EXPECT_NEAR(corner.green(), 128, 1);
    EXPECT_EQ(corner.blue(), 255);
}

TEST(RenderTool, BadInputIsRefusedWithAMessage)
{
    TempDir dir;
    // Status 2 is expected for option values the tool refuses, 1 for a file it cannot read or
    // write. The cases for the file ending and the missing folder use 32x32, so that the size is
    // not what makes them fail.
    const std::pair<std::string, int> cases[] = {
        {"'" + kPlain + "' '" + dir / "x.png" + "' --size 10x10", 2},
        {"'" + kPlain + "' '" + dir / "x.png" + "' --size wide", 2},
        {"'" + kPlain + "' '" + dir / "x.png" + "' --focal 85", 2},
        {"'" + kPlain + "' '" + dir / "x.gif" + "' --size 32x32", 1},
        {"'" + kPlain + "' '" + dir / "no/dir/x.png" + "' --size 32x32", 1},
        {"'" + dir / "missing.ZWP" + "' '" + dir / "x.png" + "'", 1},
    };
    for (const auto &[arguments, status] : cases) {
        const CommandRun run = zwp(arguments);
        EXPECT_EQ(run.status, status) << arguments << "\n" << run.output;
        EXPECT_FALSE(run.output.empty()) << arguments;
    }
    // Four of the cases name this file as their output, and none of them may leave it behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

} // namespace
} // namespace zwp::test
