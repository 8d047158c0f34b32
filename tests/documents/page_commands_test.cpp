// zwp quote and zwp order as a user runs them: a design file in, a page out.
#include "base/files.h"

#include <QImage>

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

using zwp::test::CommandRun;
using zwp::test::runCommand;

namespace fs = std::filesystem;

// Every test gets a fresh design built by the program itself, so each one runs the whole path from
// options to file to page. SetUp and TearDown create and delete the directory around each test.
class PageCommands : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("zwp-pages-" + std::to_string(::getpid()));
        fs::create_directories(dir / "registry");
        design = (dir / "hall.ZWP").string();
        CommandRun made = zwp("new " + quoted(design) +
                              " --width 8 --length 12 --eaves 3.5 --front 1 --back 6 --clad --roof tile --overhang 250"
                              " --uninsulated --wall-profile 1 --coating roof=0 --colour roof=742"
                              " --gutter 150/100,3,434 --opening 2,5,7,gate --opening 4,6,7,window");
        // A fatal failure here makes the test framework skip the test body, but TearDown still
        // removes the directory.
        ASSERT_EQ(made.status, 0) << made.output;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string quoted(const std::string &s) { return "'" + s + "'"; }

    // Runs the program from the stage directory, because ./zwp is relative; the file paths passed
    // in are therefore absolute. args goes to the shell as it is, so callers quote their paths.
    // Error output is merged into output, where the message checks look for it.
    CommandRun zwp(const std::string &args) const
    {
        const std::string command = "cd " + quoted(ZWP_STAGE_DIR) +
                                    " && ZWP_REGISTRY_DIR=" + quoted((dir / "registry").string()) +
                                    " QT_QPA_PLATFORM=offscreen ./zwp " + args + " 2>&1";
        return runCommand(command);
    }

    fs::path dir;
    std::string design;
};

TEST_F(PageCommands, QuotationAsPngAndOrderAsPdf)
{
    const std::string png = (dir / "quote.png").string();
    CommandRun quote = zwp("quote " + quoted(design) + " " + quoted(png) + " --customer 'Kovács Kft.'");
    ASSERT_EQ(quote.status, 0) << quote.output;
    QImage page(QString::fromStdString(png));
    // A failed load leaves a null image, which has no pixels to read below.
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width(), 3307);
    EXPECT_EQ(page.height(), 4677);
    // The tile roof's X mark fills its box on the quotation.
    EXPECT_LT(qGray(page.pixel(1804 + 33, 2405 + 32)), 128);
    // An X mark spans 67 by 64 pixels, so adding 33 and 32 reaches its crossing. 759 is the
    // trapezoidal roof's box, which stays light because the design has a tile roof.
    EXPECT_GT(qGray(page.pixel(759 + 33, 2405 + 32)), 200);

    const std::string pdf = (dir / "order.pdf").string();
    CommandRun order = zwp("order " + quoted(design) + " " + quoted(pdf) + " --author 'Carl'");
    ASSERT_EQ(order.status, 0) << order.output;
    auto bytes = zwp::readFile(pdf);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(0, 5), "%PDF-");
    // The search text stops after 595, so a whole and a fractional page width both match.
    EXPECT_NE(bytes->find("/MediaBox [0 0 595"), std::string::npos); // one A4 page
    // The page is drawn into the PDF, so its texts can be found and copied.
    EXPECT_NE(runCommand("pdftotext " + quoted(pdf) + " -").output.find("Carl"), std::string::npos);
}

TEST_F(PageCommands, WrongUsageAndMissingPictures)
{
    CommandRun wrongExtension = zwp("quote " + quoted(design) + " " + quoted((dir / "page.txt").string()));
    // Status 2 stands for wrong usage, while a run that fails on a missing file ends with 1.
    EXPECT_EQ(wrongExtension.status, 2) << wrongExtension.output;

    CommandRun noPictures = zwp("--lang 2 --data-dir " + quoted((dir / "nodata").string()) + " order " +
                                quoted(design) + " " + quoted((dir / "o.png").string()));
    EXPECT_EQ(noPictures.status, 1) << noPictures.output;
    // With language 2 the message is English and names the base picture form2.bmp, not a language
    // variant.
    EXPECT_NE(noPictures.output.find("Missing file:" + (dir / "nodata" / "form2.bmp").string()), std::string::npos)
        << noPictures.output;
    EXPECT_FALSE(fs::exists(dir / "o.png"));

    CommandRun noDesign = zwp("quote " + quoted((dir / "none.ZWP").string()) + " " + quoted((dir / "q.png").string()));
    EXPECT_EQ(noDesign.status, 1) << noDesign.output;
}

} // namespace

TEST_F(PageCommands, PreviewNeedsItsBlankSheet)
{
    const std::string png = (dir / "section.png").string();
    CommandRun drawn = zwp("preview " + quoted(design) + " section " + quoted(png));
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    QImage page(QString::fromStdString(png));
    // A null image has width 0, so a failed load is caught here too.
    EXPECT_EQ(page.width(), 1754); // the landscape blank sheet of the runnable tree
    EXPECT_EQ(page.height(), 1240);

    // This directory exists but holds no picture, unlike nodata above, which is not created at
    // all.
    const fs::path empty = dir / "no-sheets";
    fs::create_directories(empty);
    const std::string missing = (dir / "missing.png").string();
    CommandRun failed =
        zwp("preview " + quoted(design) + " groundplan " + quoted(missing) + " --data-dir " + quoted(empty.string()));
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("Hiányzó fájl:" + (empty / "plain_po.bmp").string()), std::string::npos)
        << failed.output;
    EXPECT_FALSE(fs::exists(missing));
}
