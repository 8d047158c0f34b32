/*
 * Tests how a structure's bill of materials is built up and turned into a grid. addBomRow prices a
 * row by its basis, merges it into an equal one when allowed and keeps the bolt tallies;
 * writeStructureGrid then sorts the collected rows and appends group headers, subtotals and the
 * total to grid1. Prices and counts are held as text in the cells, so the checks compare strings.
 * The grid's texts depend on the global language, which the fixture sets before each test.
 */
#include "bom/bom_rows.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <gtest/gtest.h>

using namespace zwp;

namespace
{

// Builds a row from the cells these tests vary. The price defaults to empty because only
// PriceBasis::Given takes it from the caller; the other bases compute it from the unit price.
BomCells cells(std::string name, std::string section, std::string length, std::string pieces, std::string unit,
               std::string price = "")
{
    BomCells c;
    c[CellName] = std::move(name);
    c[CellSection] = std::move(section);
    c[CellLength] = std::move(length);
    c[CellPieces] = std::move(pieces);
    c[CellUnitPrice] = std::move(unit);
    c[CellPrice] = std::move(price);
    return c;
}

// Language and dictionary are global, so they are reset before each test; otherwise the test that
// switches to language 2 would change the Hungarian texts expected by the others. The bill itself
// starts empty, since the framework builds a new fixture object for each test.
class BomRowsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
    StructureBom bom;
};

} // namespace

TEST_F(BomRowsTest, NewRowsArePricedByTheirBasis)
{
    // ByLength takes the unit price per 1000 of length: 10.00 × 2500 / 1000 × 2 pieces = 50.00.
    // PerPiece ignores length: 3.50 × 3 = 10.50. Given keeps 7.25 whatever the unit price says.
    addBomRow(bom, 10, cells("Oszlop", "C150-2.0", "2500", "2", "10.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 15, cells("talp", "OT 15/4", "", "3", "3.50"), PriceBasis::PerPiece, true);
    addBomRow(bom, 11, cells("Gerenda", "C150-1.5", "3000", "4", "9.99", "7.25"), PriceBasis::Given, false);
    ASSERT_EQ(bom.bomRows.size(), 3u);
    EXPECT_EQ(bom.bomRows[0].cell[CellPrice], "50.00");
    EXPECT_EQ(bom.bomRows[1].cell[CellPrice], "10.50");
    EXPECT_EQ(bom.bomRows[2].cell[CellPrice], "7.25");
    EXPECT_EQ(bom.bomRows[1].key, 15);
}

TEST_F(BomRowsTest, EqualMembersMergeIntoOneRowRepriced)
{
    BomCells a = cells("Oszlop", "C150-2.0", "1000", "1", "1.25");
    a[CellM12] = "2";
    a[CellLD6T] = "1";
    BomCells b = cells("Oszlop", "C150-2.0", "1000", "2", "1.25");
    b[CellM12] = "3";
    b[CellLD3T] = "4";
    b[CellLD6TStar] = "x";
    addBomRow(bom, 10, a, PriceBasis::ByLength, true);
    addBomRow(bom, 14, b, PriceBasis::ByLength, true); // same group 1, so it merges
    ASSERT_EQ(bom.bomRows.size(), 1u);
    const tSor &row = bom.bomRows[0];
    // The merged row keeps the key of the row that came first, although the second had 14.
    EXPECT_EQ(row.key, 10);
    EXPECT_EQ(row.cell[CellPieces], "3");
    // The price is computed anew from the summed pieces: 1.25 × 1000 / 1000 × 3.
    EXPECT_EQ(row.cell[CellPrice], "3.75");
    EXPECT_EQ(row.cell[CellM12], "5"); // both given: summed
    EXPECT_EQ(row.cell[CellLD3T], ""); // empty on one side: unchanged
    EXPECT_EQ(row.cell[CellLD6T], "1");
    // Tallies count every addition, merged or not; a non-integer adds nothing.
    EXPECT_EQ(bom.m12Tally, 5);
    // The 4 is tallied even though the merged row's cell stayed empty, so tallies can't be rebuilt
    // from the rows.
    EXPECT_EQ(bom.ld3tTally, 4);
    EXPECT_EQ(bom.ld6tTally, 1);
    EXPECT_EQ(bom.ld6tStarTally, 0);
}

TEST_F(BomRowsTest, SumsThatWouldOverflowAddNothing)
{
    // This is the largest int64_t, so adding the other row's single piece has no representable
    // result.
    BomCells a = cells("clip", "CLIP10", "", "9223372036854775807", "1.00");
    a[CellLD6T] = "9223372036854775807";
    a[CellM12] = "2147483647";
    BomCells b = cells("clip", "CLIP10", "", "1", "1.00");
    b[CellLD6T] = "4";
    b[CellM12] = "1";
    addBomRow(bom, 27, a, PriceBasis::PerPiece, true);
    addBomRow(bom, 27, b, PriceBasis::PerPiece, true);
    ASSERT_EQ(bom.bomRows.size(), 1u);
    // When a sum does not fit, the cell keeps its earlier number; the rows still merge and the
    // second piece is not counted.
    EXPECT_EQ(bom.bomRows[0].cell[CellPieces], "9223372036854775807");
    EXPECT_EQ(bom.bomRows[0].cell[CellLD6T], "9223372036854775807");
    // The tally follows the same rule at the limit of int: 2147483647 + 1 is refused and the tally
    // stays.
    EXPECT_EQ(bom.m12Tally, 2147483647);
    EXPECT_EQ(bom.ld6tTally, 4); // the first count does not fit the tally at all
}

TEST_F(BomRowsTest, MergingNeedsGroupNameSectionAndLength)
{
    // Each of the five calls below differs from this one in a single respect: group, length,
    // section, letter case of the name, and last the flag that allows merging. Any one of them is
    // enough to keep a separate row.
    addBomRow(bom, 10, cells("Oszlop", "C150-2.0", "1000", "1", "1.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 20, cells("Oszlop", "C150-2.0", "1000", "1", "1.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 10, cells("Oszlop", "C150-2.0", "1005", "1", "1.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 10, cells("Oszlop", "C150-1.5", "1000", "1", "1.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 10, cells("oszlop", "C150-2.0", "1000", "1", "1.00"), PriceBasis::ByLength, true);
    addBomRow(bom, 10, cells("Oszlop", "C150-2.0", "1000", "1", "1.00"), PriceBasis::ByLength, false);
    EXPECT_EQ(bom.bomRows.size(), 6u);
}

TEST_F(BomRowsTest, MergedGivenPricesAddAndPerPieceRecomputes)
{
    // Given prices have no unit price to recompute from, so merging adds them: 1.10 + 2.20 = 3.30.
    // The PerPiece rows are priced again from the sum: 12.50 × 5 = 62.50.
    addBomRow(bom, 110, cells("M12", "M12", "", "1", "", "1.10"), PriceBasis::Given, true);
    addBomRow(bom, 110, cells("M12", "M12", "", "1", "", "2.20"), PriceBasis::Given, true);
    addBomRow(bom, 26, cells("heveder", "HEV08", "", "2", "12.50"), PriceBasis::PerPiece, true);
    addBomRow(bom, 26, cells("heveder", "HEV08", "", "3", "12.50"), PriceBasis::PerPiece, true);
    ASSERT_EQ(bom.bomRows.size(), 2u);
    EXPECT_EQ(bom.bomRows[0].cell[CellPrice], "3.30");
    EXPECT_EQ(bom.bomRows[0].cell[CellPieces], "2");
    EXPECT_EQ(bom.bomRows[1].cell[CellPrice], "62.50");
}

TEST_F(BomRowsTest, ExchangeSortOrdersKeysAndSwapsEqualOnes)
{
    std::vector<tSor> rows;
    for (auto [key, name] : {std::pair{20, "A"}, {20, "B"}, {10, "C"}, {10, "D"}, {15, "E"}}) {
        tSor row;
        row.key = key;
        row.cell[CellName] = name;
        rows.push_back(row);
    }
    // Comparing each place with all later ones and exchanging on a smaller key takes ABCDE through
    // CBADE and CDABE to CDEBA. The exchanges carry B ahead of A although their keys are equal, so
    // replacing the sort by a stable one would change the order of the bill.
    sortBomRows(rows);
    std::string order;
    for (const tSor &row : rows)
        order += row.cell[CellName];
    EXPECT_EQ(order, "CDEBA"); // a stable sort would give CDEAB
}

TEST_F(BomRowsTest, GridHasHeadersRoundedSubtotalsAndTotal)
{
    BomCells caption;
    caption[CellName] = "caption";
    // A line already in the grid must stay in front, because writeStructureGrid appends.
    bom.grid1.push_back(caption);
    // The rows are added out of key order on purpose; the grid must come out by group all the
    // same.
    addBomRow(bom, 110, cells("LD6T", "LD6T", "", "1", "", "1.50"), PriceBasis::Given, false);
    addBomRow(bom, 21, cells("Szelemen", "Z150", "", "1", "", "2.50"), PriceBasis::Given, false);
    addBomRow(bom, 15, cells("talp", "OT", "", "1", "", "0.25"), PriceBasis::Given, false);
    addBomRow(bom, 10, cells("Oszlop", "C", "", "1", "", "100.25"), PriceBasis::Given, false);
    addBomRow(bom, 19, cells("sablon", "SAB23", "", "1", "", ""), PriceBasis::Given, false);
    writeStructureGrid(bom);

    // Subtotals are rounded half to even: 100.25 + 0.25 = 100.50 shows as 100, 2.50 as 2 and 1.50
    // as 2. The row with an empty price adds nothing.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"caption", ""},    {"Főtartó keretek elemei", ""}, {"Összesen:", "100"}, {"Szelemen- és falvázrendszer", ""},
        {"Összesen:", "2"}, {"Szerkezeti csavarok", ""},    {"Összesen:", "2"},   {"Vázszerkezet összesen:", "104"},
    };
    ASSERT_EQ(bom.grid1.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bom.grid1[i][CellName], expected[i].first) << i;
        EXPECT_EQ(bom.grid1[i][CellPrice], expected[i].second) << i;
        for (int k : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            EXPECT_EQ(bom.grid1[i][k], "") << i << "/" << k;
    }
    // The total is kept unrounded, 100.50 + 2.50 + 1.50 = 104.50, and only its grid text is
    // rounded to 104.
    EXPECT_DOUBLE_EQ(bom.structureTotal, 104.5);
    // After the run this field still holds the unrounded sum of the last group.
    EXPECT_DOUBLE_EQ(bom.groupSubtotal, 1.5);
    // The sort happens in the bill itself, so later users see the rows in key order.
    EXPECT_EQ(bom.bomRows.front().key, 10);
    EXPECT_EQ(bom.bomRows.back().key, 110);
}

TEST_F(BomRowsTest, EmptyBillStillShowsTheTotal)
{
    writeStructureGrid(bom);
    // Without rows no group header or subtotal appears.
    ASSERT_EQ(bom.grid1.size(), 1u);
    EXPECT_EQ(bom.grid1[0][CellName], "Vázszerkezet összesen:");
    EXPECT_EQ(bom.grid1[0][CellPrice], "0");
    EXPECT_EQ(bom.structureTotal, 0.0);
}

TEST_F(BomRowsTest, TotalLinesFollowTheLanguage)
{
    setLanguageIndex(2);
    addBomRow(bom, 10, cells("x", "C", "", "1", "", "1.00"), PriceBasis::Given, false);
    writeStructureGrid(bom);
    // One header, one subtotal and the total line.
    ASSERT_EQ(bom.grid1.size(), 3u);
    EXPECT_EQ(bom.grid1[1][CellName], "Total sum:");
    EXPECT_EQ(bom.grid1[2][CellName], "Steel structure - total sum:");
}

TEST(GroupHeaders, ElevenGroups)
{
    EXPECT_STREQ(groupHeaderKey(1), "Főtartó keretek elemei");
    EXPECT_STREQ(groupHeaderKey(11), "Szerkezeti csavarok");
    // Outside 1 to 11 the result is an empty string and not null, which the string comparison
    // tells apart.
    EXPECT_STREQ(groupHeaderKey(0), "");
    EXPECT_STREQ(groupHeaderKey(12), "");
}
