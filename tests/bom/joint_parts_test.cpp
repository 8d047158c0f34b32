/*
 * Checks how the parts and screws of a joint are read from comma-separated joint data and booked
 * as rows of the bill of materials. The fixture ties the bill, a price book, the parsed data and a
 * message list together in one BomContext. addJointPart books the part of a single node, while
 * addJointParts runs over a list of nodes and also sums the screws of nodes that have no part. The
 * results are read back from bomRows, the screw totals and tallies, the missing price codes and
 * the messages shown.
 */
#include "bom/joint_parts.h"
#include "bom_test_support.h"
#include "lang/language.h"

#include <gtest/gtest.h>

using namespace zwp;
using zwp::test::Messages;

namespace
{

// Each line holds the node number, the end codes, the part with an optional piece count, and the
// screws. Quotes protect texts with spaces, and both "-" and an empty field mean no part, as nodes
// 2 and 7 show. Node 4 names the starred screws first, so the order of the two kinds must not
// matter.
const char *const kSection = "[ZWP1-VF-4M]\n"
                             "1,\"OL-G 150/4\",2xHEV08,4LD6+2LD6*\n"
                             "2,-,-,8LD6\n"
                             "3,E3,SAB25,\n"
                             "4,E4,\"12xOT 15/4\",2LD6*+6LD6\n"
                             "7,,\"\",3LD6+1LD6*\n"
                             "8,E8,XYZ,1LD6\n";

class JointPartsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The expected names such as heveder and oszloptalp are the texts of language 1, so the
        // index is set before each test.
        setLanguageIndex(1);
        // After the title and the currency the list runs in groups of three lines: a note, the
        // code and its price. HEV08 costs 100 and OT 15/4 costs 20; any other part takes the path
        // for missing prices.
        prices.activePriceList = {"Teszt", "Ft", "", "HEV08", "100", "", "OT 15/4", "20"};
        // An unknown code is still appended to the list in memory, but no file is written, as this
        // book has none behind it.
        prices.writeBackMissing = false;
    }

    // Returns the first row with this section, or null. The pointer refers into bom.bomRows, so
    // look the row up again after a call that adds or clears rows.
    const tSor *rowWithSection(const std::string &section) const
    {
        for (const tSor &row : bom.bomRows)
            if (row.cell[CellSection] == section)
                return &row;
        return nullptr;
    }

    StructureBom bom;
    PriceBook prices;
    JointData joints = jointDataFromText(kSection);
    Messages messages;
    // Stays the last member, because it is built from the four members above and members are
    // initialised in the order of their declaration.
    BomContext ctx{bom, prices, joints, messages.sink()};
};

} // namespace

TEST_F(JointPartsTest, StrapWithMultiplierLandsOnTheStrapKind)
{
    addJointPart(ctx, 24, "jobb", "ZWP1-VF-4M", 1);
    ASSERT_EQ(bom.bomRows.size(), 1u);
    const tSor &row = bom.bomRows[0];
    // The kind of the part is added to the base key: 24 + 2 = 26 for a strap.
    EXPECT_EQ(row.key, 26);
    BomCells expected;
    expected[CellName] = "heveder (1) jobb";
    expected[CellSection] = "HEV08";
    expected[CellPieces] = "2";
    expected[CellEndCodes] = "OL-G 150/4";
    expected[CellLD6T] = "4";
    expected[CellLD6TStar] = "2";
    expected[CellUnitPrice] = "100.00";
    expected[CellPrice] = "200.00";
    // Comparing the whole cell array also proves that the cells not set above, such as code and
    // length, keep their default.
    EXPECT_EQ(row.cell, expected);
    EXPECT_EQ(bom.ld6tTally, 4);
    EXPECT_EQ(bom.ld6tStarTally, 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(JointPartsTest, NodesWithoutPartsSumTheirScrewsForTheMember)
{
    const int nodes[] = {1, 2, 3, 4, 7, 8};
    addJointParts(ctx, 24, "s", "ZWP1-VF-4M", nodes);
    // Only nodes 2 and 7 have no part, so the total is 8 + 3 = 11. The screws of the other nodes
    // stand on their own part rows.
    EXPECT_EQ(bom.ld6Total, "11");
    EXPECT_EQ(bom.ld6StarTotal, "1");

    const tSor *foot = rowWithSection("OT 15/4");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->key, 25);
    EXPECT_EQ(foot->cell[CellPieces], "12");
    EXPECT_EQ(foot->cell[CellLD6T], "6");
    EXPECT_EQ(foot->cell[CellLD6TStar], "2");
    EXPECT_EQ(foot->cell[CellPrice], "240.00");
    EXPECT_EQ(foot->cell[CellName], "oszloptalp (4) s");

    const tSor *unknown = rowWithSection("XYZ");
    ASSERT_NE(unknown, nullptr);
    // A code of no known kind keeps the base key and gets an empty kind name, which leaves the
    // leading space in the name.
    EXPECT_EQ(unknown->key, 24);
    EXPECT_EQ(unknown->cell[CellName], " (8) s");

    // A template missing from the price list is priced 0 and remembered.
    const tSor *templ = rowWithSection("SAB25");
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(templ->key, 29);
    EXPECT_EQ(templ->cell[CellUnitPrice], "0.00");
    EXPECT_EQ(prices.missingPriceCodes, (std::vector<std::string>{"SAB25", "XYZ"}));

    // The next member starts from empty totals.
    const int again[] = {1};
    addJointParts(ctx, 24, "s", "ZWP1-VF-4M", again);
    EXPECT_EQ(bom.ld6Total, "");
    EXPECT_EQ(bom.ld6StarTotal, "");
    EXPECT_EQ(rowWithSection("HEV08")->cell[CellPieces], "4"); // merged with the first strap
}

TEST_F(JointPartsTest, PartKindsBySubstringFirstMatchWins)
{
    struct Case {
        const char *code;
        int key;
        const char *name;
    };
    // SABOT contains both SAB and OT and counts as a foot, so OT is tried before SAB; in the same
    // way HEV comes before CLIP. The match is case-sensitive, so "ot 20/3" falls back to the base
    // key.
    const Case cases[] = {
        {"OT 20/3", 25, "oszloptalp"},  {"HEV17", 26, "heveder"}, {"CLIP01", 27, "clip"},
        {"KAPC03", 28, "kapcsolóelem"}, {"SAB26", 29, "sablon"},  {"SABOT", 25, "oszloptalp"},
        {"HEVCLIP", 26, "heveder"},     {"ot 20/3", 24, ""},
    };
    std::string text = "[S]\n";
    int n = 1;
    for (const Case &c : cases)
        text += std::to_string(n++) + ",-,\"" + c.code + "\",\n";
    JointData data = jointDataFromText(text);
    BomContext local{bom, prices, data, messages.sink()};
    n = 1;
    for (const Case &c : cases) {
        // The local context shares the fixture's bill, so the rows of the case before must go for
        // the size check to hold.
        bom.bomRows.clear();
        addJointPart(local, 24, "", "S", n);
        ASSERT_EQ(bom.bomRows.size(), 1u) << c.code;
        EXPECT_EQ(bom.bomRows[0].key, c.key) << c.code;
        EXPECT_EQ(bom.bomRows[0].cell[CellName], std::string(c.name) + " (" + std::to_string(n) + ") ") << c.code;
        ++n;
    }
}

TEST_F(JointPartsTest, MissingSectionGivesNoRowAndNoScrews)
{
    const int nodes[] = {1, 2};
    addJointParts(ctx, 24, "s", "ZWP9-XX-1M", nodes);
    EXPECT_TRUE(bom.bomRows.empty());
    EXPECT_EQ(bom.ld6Total, "");
    // Each node looked up reports the missing section by itself, hence two messages for two nodes.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], "Section [ZWP9-XX-1M] not found in file \"OR-CSP.txt\"");
}

TEST_F(JointPartsTest, ScrewCountsOutsideTheirRangeAreRefusedByNode)
{
    struct Case {
        const char *screws;
        const char *ld6; // the node's LD6 count as the row and the member's total get it
        bool refused;
    };
    const Case cases[] = {
        {"999LD6", "999", false},
        {"0LD6", "0", false},
        {"xLD6", "x", false}, // not a number: kept as written, counts for nothing
        {"1000LD6", "", true},
        {"-4LD6", "", true},
        {"9223372036854775807LD6", "", true},
        {"99999999999999999999999LD6", "", true},
        {"-99999999999999999999999LD6", "", true},
    };
    for (const Case &c : cases) {
        // The same count is tried on both paths: node 1 has a part and puts it on a row, node 2
        // has none and adds it to the member's total. The starred screws of node 1 must survive
        // when the count beside them is refused.
        JointData data = jointDataFromText(std::string("[S]\n1,-,CLIP10,") + c.screws + "+2LD6*\n2,-,-," + c.screws);
        StructureBom local;
        Messages shown;
        BomContext run{local, prices, data, shown.sink()};
        const int nodes[] = {1, 2};
        addJointParts(run, 24, "", "S", nodes);
        ASSERT_EQ(local.bomRows.size(), 1u) << c.screws;
        EXPECT_EQ(local.bomRows[0].cell[CellLD6T], c.ld6) << c.screws;
        EXPECT_EQ(local.bomRows[0].cell[CellLD6TStar], "2") << c.screws;
        // A count of 0 gives the total "0", while a refused or unreadable one leaves the total
        // empty.
        EXPECT_EQ(local.ld6Total, c.ld6[0] == 'x' ? "" : c.ld6) << c.screws;
        if (c.refused) {
            ASSERT_EQ(shown.shown.size(), 2u) << c.screws;
            EXPECT_EQ(shown.shown[0], std::string("Nr. 1 in section [S]: screw count ") +
                                          std::string(c.screws).substr(0, std::string(c.screws).find("LD6")) +
                                          " out of range (0 to 999)");
            EXPECT_NE(shown.shown[1].find("Nr. 2 in section [S]"), std::string::npos);
        } else {
            EXPECT_TRUE(shown.shown.empty()) << c.screws;
        }
        // A huge count let through could overflow the tally and turn it negative.
        EXPECT_GE(local.ld6tTally, 0) << c.screws;
    }
}
