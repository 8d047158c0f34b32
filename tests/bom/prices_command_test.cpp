/*
 * Runs the built command-line tool in a shell and checks its prices encode and decode commands by
 * exit status, output and written files. Encode turns a UTF-8 text file into a scrambled price
 * file, and decode prints such a file as text. Status 0 means success, 1 that the work failed and
 * 2 that the arguments were wrong.
 */
#include "base/files.h"
#include "bom/price_scramble.h"
#include "bom_test_support.h"

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>

using zwp::test::CommandRun;
using zwp::test::runCommand;
using zwp::test::TempDir;

namespace
{

// Error output is dropped, so the output of the run holds only what the tool prints as its result.
CommandRun runTool(const std::string &args) { return runCommand(std::string(ZWP_TOOL) + " " + args + " 2>/dev/null"); }

// Keeps the shell from splitting a path at spaces. The path itself must not contain a single
// quote.
std::string quoted(const std::string &path) { return "'" + path + "'"; }

} // namespace

TEST(PricesCommand, EncodeThenDecodeGivesTheTextBack)
{
    TempDir dir;
    // The input starts with a byte order mark and has CR LF line ends. Neither may get into the
    // entries: the title has to compare equal without the mark, and decode prints plain LF.
    ASSERT_TRUE(zwp::writeFileAtomic(dir / "in.txt", "\xEF\xBB\xBF" + std::string("Árlista ő ű Č\r\nFt\r\n\r\n"
                                                                                  "C150-2.0\r\n1 250\r\n")));
    ASSERT_EQ(runTool("prices encode " + quoted(dir / "in.txt") + " " + quoted(dir / "prices.huf")).status, 0);
    std::string first = zwp::readFile(dir / "prices.huf").value();
    EXPECT_EQ(zwp::unscrambleLines(first), (std::vector<std::string>{"Árlista ő ű Č", "Ft", "", "C150-2.0", "1 250"}));

    CommandRun decoded = runTool("prices decode " + quoted(dir / "prices.huf"));
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.output, "Árlista ő ű Č\nFt\n\nC150-2.0\n1 250\n");

    // Deterministic: the same text gives the same bytes.
    ASSERT_EQ(runTool("prices encode " + quoted(dir / "in.txt") + " " + quoted(dir / "again")).status, 0);
    EXPECT_EQ(zwp::readFile(dir / "again").value(), first);
}

TEST(PricesCommand, RejectsTextThatWouldNotReadBack)
{
    TempDir dir;
    ASSERT_TRUE(zwp::writeFileAtomic(dir / "ru.txt", "Прайс\nRUB\n"));
    ASSERT_TRUE(zwp::writeFileAtomic(dir / "tab.txt", "Title\nHUF\nnote\twith tab\n"));
    // Cyrillic letters do not exist in Windows-1250, and a tab would be blanked to a space, so
    // neither text would come back unchanged.
    EXPECT_EQ(runTool("prices encode " + quoted(dir / "ru.txt") + " " + quoted(dir / "out")).status, 1);
    EXPECT_EQ(runTool("prices encode " + quoted(dir / "tab.txt") + " " + quoted(dir / "out")).status, 1);
    // Both refused runs name the same output file, so one check shows that neither of them left
    // anything behind.
    EXPECT_FALSE(zwp::fileExists(dir / "out"));
}

TEST(PricesCommand, MissingFileAndWrongUsage)
{
    TempDir dir;
    EXPECT_EQ(runTool("prices decode " + quoted(dir / "none")).status, 1);
    // The input does not exist here either, yet the status is 2: the missing output argument is
    // noticed before any file is opened.
    EXPECT_EQ(runTool("prices encode " + quoted(dir / "none")).status, 2);
    EXPECT_EQ(runTool("prices").status, 2);
}
