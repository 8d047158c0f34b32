// zwp bom --xlsx / --csv: the bill of materials of a design file written for a spreadsheet.
#include "base/files.h"
#include "bom_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sys/wait.h>

namespace zwp::test
{
namespace
{

struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the tool through the shell and waits for it. The args go in unquoted, so callers quote
// their own paths; a second run in the same dir overwrites out.txt and err.txt, whose text is
// already held in the earlier ToolRun.
ToolRun zwpBom(const TempDir &dir, const std::string &args)
{
    const std::string out = dir / "out.txt", err = dir / "err.txt";
    const std::string command = "ZWP_REGISTRY_DIR='" + (dir / "registry") + "' '" + std::string(ZWP_TOOL) + "' bom '" +
                                ZWP_SOURCE_DIR + "/examples/plain-5x7.ZWP' --prices '" + ZWP_STAGE_DIR +
                                "/prices.huf' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    // A status of -1 means no normal exit, so it can't pass for an exit code; an unreadable output
    // file counts as empty text.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out).value_or(""), readFile(err).value_or("")};
}

TEST(XlsxCommand, WritesTheWorkbookAndTheTable)
{
    TempDir dir;
    const ToolRun run = zwpBom(dir, "--xlsx '" + (dir / "bom.xlsx") + "' --csv '" + (dir / "bom.csv") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty()); // files asked for: no summary on the terminal
    // An xlsx workbook is a zip archive, which starts with these two letters.
    EXPECT_EQ(readFile(dir / "bom.xlsx").value_or("").substr(0, 2), "PK");
    const std::string csv = readFile(dir / "bom.csv").value_or("");
    ASSERT_TRUE(csv.starts_with("part,line,code,name,"));

    // The table ends with the gutter total the JSON reports.
    const ToolRun json = zwpBom(dir, "--json");
    ASSERT_EQ(json.status, 0) << json.err;
    const auto totals = nlohmann::json::parse(json.out)["totals"];
    // The closing CR LF starts at size - 2, so searching back from size - 3 finds the break before
    // the last line; + 2 steps past it.
    const std::string last = csv.substr(csv.rfind("\r\n", csv.size() - 3) + 2);
    EXPECT_TRUE(last.starts_with("gutter,total,")) << last;
    // The leading comma makes the whole last field match: 1234 is not accepted for 51234.
    EXPECT_TRUE(last.ends_with("," + std::to_string(totals["gutterTotalRounded"].get<int64_t>()) + "\r\n")) << last;
    EXPECT_NE(csv.find("cladding,total,,Burkolat összesen:,"), std::string::npos);
}

TEST(XlsxCommand, AnUnwritablePlaceIsADataError)
{
    TempDir dir;
    for (const char *option : {"--xlsx", "--csv"}) {
        // The fresh temporary directory has no such parent folders, so the output file cannot be
        // created there.
        const ToolRun run = zwpBom(dir, std::string(option) + " '" + (dir / "no/such/folder/out") + "'");
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_FALSE(run.err.empty()) << option;
    }
}

} // namespace
} // namespace zwp::test
