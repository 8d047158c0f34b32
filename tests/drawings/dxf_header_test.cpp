/*
 * Checks the fixed header text that precedes the entities in a DXF file. The template is cut into
 * pairs of lines, a group code and its value, and one test checks the width of these fields while
 * the other walks the pairs to collect sections, variables and table entries. The expected values
 * are exact strings, since blanks and long decimals must stay as they are.
 */
#include "drawings/dxf_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace zwp
{
namespace
{

using Pair = std::pair<std::string, std::string>;

// Turns the template lines into code and value pairs, leaving out the end mark and whatever
// follows it.
std::vector<Pair> templatePairs()
{
    std::vector<std::string> lines = dxfHeaderTemplateLines();
    lines.erase(std::find(lines.begin(), lines.end(), "<END>"), lines.end());
    std::vector<Pair> pairs;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        pairs.emplace_back(lines[i], lines[i + 1]);
    // An odd count means a line is missing or extra, which would swap codes and values from that
    // place on.
    EXPECT_EQ(lines.size() % 2, 0u);
    return pairs;
}

int toInt(std::string_view s)
{
    // std::from_chars does not skip leading blanks, so the padding is removed first. The end check
    // then rejects trailing characters.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int v = -1;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << "not an integer: '" << s << "'";
    return v;
}

TEST(DxfHeader, GroupCodesAndSmallIntegersAreRightAligned)
{
    for (const auto &[code, value] : templatePairs()) {
        ASSERT_EQ(code.size(), 3u) << "'" << code << "'";
        int c = toInt(code);
        // Values in these groups are padded to six characters, as in "  4097" for group 70.
        if ((c >= 60 && c <= 79) || (c >= 170 && c <= 178)) {
            EXPECT_EQ(value.size(), 6u) << "group " << c << " value '" << value << "'";
            toInt(value);
        }
    }
}

TEST(DxfHeader, SectionsVariablesTablesAndBlocks)
{
    std::vector<Pair> pairs = templatePairs();
    ASSERT_GE(pairs.size(), 4u);
    EXPECT_EQ(pairs.front(), (Pair{"  0", "SECTION"}));
    // It ends by opening the entity section, so entities follow directly.
    EXPECT_EQ(pairs[pairs.size() - 2], (Pair{"  0", "SECTION"}));
    EXPECT_EQ(pairs.back(), (Pair{"  2", "ENTITIES"}));

    std::vector<std::string> sections;
    std::map<std::string, std::vector<Pair>> variables;
    std::map<std::string, std::vector<std::string>> tableEntries;
    std::string section, currentVar, currentTable;
    // A single pass that remembers the current section, variable and table, since a pair's meaning
    // depends on what came before it.
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto &[code, value] = pairs[i];
        if (code == "  0" && value == "SECTION") {
            section = pairs.at(i + 1).second;
            sections.push_back(section);
            // The section's name pair has been used already, so it is stepped over.
            ++i;
        } else if (section == "HEADER" && code == "  9") {
            currentVar = value;
            // Creates the entry at once, so a variable without values would still be counted.
            variables[value];
        } else if (section == "HEADER" && code != "  0") {
            // A variable can own several pairs: $EXTMAX collects three, one for each coordinate.
            variables[currentVar].push_back(pairs[i]);
        } else if (section == "TABLES" && code == "  0" && value == "TABLE") {
            currentTable = pairs.at(i + 1).second;
            tableEntries[currentTable];
        } else if (section == "TABLES" && code == "  2" && i > 0 && pairs[i - 1].second == currentTable &&
                   pairs[i - 1].first == "  0") {
            // An entry counts when its name directly follows a pair that opens an entry of the
            // current table. The table's own name follows "TABLE" and so is not taken for an
            // entry.
            tableEntries[currentTable].push_back(value);
        }
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    // The count is checked before the lookups below, because operator[] adds a key that is not
    // there.
    EXPECT_EQ(variables.size(), 133u);
    EXPECT_EQ(variables["$ACADVER"], (std::vector<Pair>{{"  1", "AC1009"}}));
    EXPECT_EQ(variables["$CLAYER"], (std::vector<Pair>{{"  8", "SZAGGATOTT"}}));
    EXPECT_EQ(variables["$HANDSEED"], (std::vector<Pair>{{"  5", "43"}}));
    EXPECT_EQ(variables["$HANDLING"], (std::vector<Pair>{{" 70", "  4097"}}));
    EXPECT_EQ(variables["$EXTMAX"], (std::vector<Pair>{{" 10", "170.0"}, {" 20", "130.0"}, {" 30", "0.0"}}));
    EXPECT_EQ(variables["$PEXTMIN"].at(0).second, "1.0000000000000000E+020");
    EXPECT_EQ(variables["$TDCREATE"].at(0).second, "2451707.9177012732");
    EXPECT_EQ(variables["$DIMBLK"], (std::vector<Pair>{{"  1", ""}}));

    using Names = std::vector<std::string>;
    EXPECT_EQ(tableEntries["VPORT"], (Names{"*ACTIVE"}));
    EXPECT_EQ(tableEntries["LTYPE"], (Names{"CONTINUOUS", "DASHDOT", "DASHED", "DASHDOT2", "DASHED2"}));
    EXPECT_EQ(tableEntries["LAYER"], (Names{"0", "KOTTA", "PONTVONAL", "SZAGGATOTT"}));
    EXPECT_EQ(tableEntries["STYLE"], (Names{"STANDARD", ""}));
    EXPECT_EQ(tableEntries["VIEW"], Names{});
    EXPECT_EQ(tableEntries["UCS"], Names{});
    EXPECT_EQ(tableEntries["APPID"], (Names{"ACAD"}));
    EXPECT_EQ(tableEntries["DIMSTYLE"], (Names{"ISO-25"}));

    // The long decimal forms of the line type patterns are kept as they stand.
    std::string text(dxfHeaderTemplate());
    // The line breaks on both sides make each number match a whole line, not part of a longer
    // number.
    for (const char *number : {"\n25.399999999999999\n", "\n-6.3499999999999988\n", "\n19.04999999999999\n",
                               "\n-3.1749999999999989\n", "\n9.5249999999999986\n", "\n72.452229299363054\n"})
        EXPECT_NE(text.find(number), std::string::npos) << number;
    EXPECT_NE(text.find("ENDBLK\n  5\n21\n"), std::string::npos);
    EXPECT_NE(text.find("ENDBLK\n  5\n1D\n 67\n     1\n"), std::string::npos);
}

} // namespace
} // namespace zwp
