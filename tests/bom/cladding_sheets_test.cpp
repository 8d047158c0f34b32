// Roof sheets, wall sheets measured from the cladding pieces, and the sheet screws.
#include "cladding_fixture.h"

#include "lang/colours.h"

namespace zwp::test
{
namespace
{

// The unit price is looked up under another code than the row shows: the book holds "RQX 20 P",
// the row says "RQX 20 Kt". For 6 m the length is 6000 × 1.054 / 2 = 3162, less 20, plus 360 =
// 3502 mm.
TEST(CladdingRoof, SheetLengthAndPiecesFollowWidthRoofAndEaves)
{
    // A null overhang means a roof without eaves. The overhang text does not change the sheet
    // length here: "250" at 6 m and "300" at 10 m both add the same 360.
    struct Case {
        double width, length;
        bool tile;
        const char *overhang;
        const char *code, *sheetWidth, *sheetLength, *pieces, *price;
    };
    // Sheet length round(width × 1.054 / 2 − 20 + e): e = 360 with eaves, else 170
    // (trapezoid) or 150 (tile); two sheets per metre of length.
    const Case cases[] = {
        {6, 8, false, "250", "RQX 20 Kt", "1035", "3502", "16", "112064.00"},        // 2000 × 16 × 3.502
        {6, 8, false, nullptr, "RQX 20 Kt", "1035", "3312", "16", "105984.00"},      // 2000 × 16 × 3.312
        {6, 8, true, nullptr, "Cserepeslemez Kt", "1000", "3292", "16", "52672.00"}, // 1000 × 16 × 3.292
        {10, 5, false, "300", "RQX 20 Kt", "1035", "5610", "10", "112200.00"},       // 2000 × 10 × 5.61
    };
    for (const Case &c : cases) {
        Choice ch;
        ch.width = c.width;
        ch.length = c.length;
        ch.tile = c.tile;
        ch.overhang = c.overhang;
        const Design d = designOf(ch);
        const auto r = runCladding(d, priceBook({{"RQX 20 P", "2000"}, {"CSER P", "1000"}}));
        const std::vector<CladdingCells> &lines = r.result.claddingRows;
        // The rows are read by position: section header, sheet, subtotal. Without this stop a
        // shorter list would be indexed past its end.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0][CladName], "Külső tetőburkolat");
        const CladdingCells &sheet = lines[1];
        SCOPED_TRACE(c.sheetLength);
        EXPECT_EQ(sheet[CladCode], c.code);
        EXPECT_EQ(sheet[CladName], "Tetőburkolat (külső)");
        EXPECT_EQ(sheet[CladWidth], c.sheetWidth);
        EXPECT_EQ(sheet[CladLength], c.sheetLength);
        EXPECT_EQ(sheet[CladPieces], c.pieces);
        EXPECT_EQ(sheet[CladCoating], "Poliészter");
        EXPECT_EQ(sheet[CladColour], "742 téglavörös");
        EXPECT_EQ(sheet[CladPrice], c.price);
        // The section closes with its rounded sum.
        EXPECT_EQ(lines[2][CladName], "Összesen:");
        // Cutting the text at the decimal point equals rounding only because each case price ends
        // in ".00": "112064.00" becomes "112064". A new case with a fraction of a half or more
        // would need a real rounding here.
        EXPECT_EQ(lines[2][CladPrice], std::string(c.price).substr(0, std::string(c.price).find('.')));
    }
}

TEST(CladdingRoof, SheetScrewsArePackedPerColour)
{
    Choice ch;
    ch.colours = {{PanelBox::RoofColour, "015"}};
    const Design d = designOf(ch);
    const auto r = runCladding(d, priceBook({{"LD3T", "100"}, {"LL2T", "200"}}));
    // Only the roof sheets are black: 8 × 3502 × 16 = 448256 → 448 m² → 9 packs of 50;
    // 4 × 3502 × 16 = 224128 → 224 → 5 packs.
    const std::string black = ColourName("015");
    // The count keeps the test from passing when no black screw row exists, since the checks
    // inside the loop would then not run at all.
    int found = 0;
    for (const CladdingCells &c : r.result.claddingRows) {
        if (c[CladColour] != black || (c[CladCode] != "LD3T" && c[CladCode] != "LL2T"))
            continue;
        ++found;
        EXPECT_EQ(c[CladPieces], c[CladCode] == "LD3T" ? "9" : "5");
        EXPECT_EQ(c[CladPrice], c[CladCode] == "LD3T" ? "900.00" : "1000.00");
    }
    EXPECT_EQ(found, 2);
}

// The tops are heights from the same zero as y1, not from the foot of the piece: with y1 = 500 and
// tops at 1500, a 2000 wide piece covers 2000 × 1000. A level top adds no waste. On a slope the
// waste counts one sheet width for a height difference of 948 and two for 1100, which is more than
// 1035.
TEST(CladdingWalls, PieceAreaAddsTheCuttingWasteOfASlopingTop)
{
    struct Case {
        TOldalTrap piece;
        double area;
    };
    auto piece = [](int x1, int y1, int x2, int t1, int t2) {
        TOldalTrap p;
        p.x1 = x1, p.y1 = y1, p.x2 = x2, p.topStart = t1, p.topEnd = t2;
        return p;
    };
    const Case cases[] = {
        {piece(0, 0, 10000, 1000, 1000), 10000000},
        {piece(0, 500, 2000, 1500, 1500), 2000000},
        // (3000 + 3948) × 3000 / 2, plus one sheet width (1035) × 3000 / 948 / 2.
        {piece(0, 0, 3000, 3000, 3948), 10422000 + 1035.0 * 3000 / 948 / 2},
        // Falling the other way, over two sheet widths: 2 × 1035 × 1000 / 1100 / 2.
        {piece(0, 0, 1000, 3100, 2000), 2550000 + 2 * 1035.0 * 1000 / 1100 / 2},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(pieceArea(c.piece), c.area, 1e-6);
}

// Replaces the model's cladding pieces by the given ones (the run reads only the list).
void setPieces(Design &d, std::vector<std::tuple<int, const char *, int, int, int, int>> pieces)
{
    // The pieces that came with the design must go first, or their areas would add to the worked
    // sums. x1 is not set, so x2 stands for the width of the piece.
    d.model.cladding.clear();
    for (const auto &[group, label, x2, y1, t1, t2] : pieces) {
        TOldalTrap p;
        p.group = group;
        p.label = label;
        p.x2 = x2;
        p.y1 = y1;
        p.topStart = t1;
        p.topEnd = t2;
        d.model.cladding.push_back(p);
    }
}

// Pieces with the same group and label are summed before the waste and the rounding: 6000 × 1000
// and 4000 × 1000 make one row of 10 m², although the gable piece lies between them in the list.
// The rows come out in group order, gable (1) before side wall (3), and lengths go up to the next
// 100 mm.
TEST(CladdingWalls, GroupsBecomeSheetLengthsWithTheirWaste)
{
    Choice ch;
    Design d = designOf(ch);
    setPieces(d, {
                     {3, "oldalfal #1", 6000, 0, 1000, 1000},
                     {1, "oromfal #1", 3000, 0, 3000, 3948},
                     {3, "oldalfal #1", 4000, 0, 1000, 1000},
                     {5, "faltöbblet NYSZ #1", 1000, 0, 1000, 1000}, // no end bay: not priced
                 });
    const auto r = runCladding(d, priceBook({{"WQX 20 design P", "1000"}}));
    const auto walls = linesWithCode(r.result.claddingRows, "WQX 20 design");
    ASSERT_EQ(walls.size(), 2u);
    // Gable: 10423637.66 mm² × 1.15 / 1035 → 11581.8 mm of sheet → 11600.
    EXPECT_EQ(walls[0][CladName], "oromfal #1");
    EXPECT_EQ(walls[0][CladLength], "11600");
    EXPECT_EQ(walls[0][CladPrice], "11600.00");
    // Side wall: 10 m² × 1.1 / 1035 → 10628.0 → 10700.
    EXPECT_EQ(walls[1][CladName], "oldalfal #1");
    EXPECT_EQ(walls[1][CladLength], "10700");
    EXPECT_EQ(walls[1][CladWidth], "1035");
    EXPECT_EQ(walls[1][CladPieces], "1");
    // The group 5 piece is in the list, yet its section must not even show a header, because this
    // design has no end bay.
    for (const CladdingCells &c : r.result.claddingRows)
        EXPECT_NE(c[CladName], "Plusz külső burkolat");
    // The pass ends with its subtotal.
    const auto &lines = r.result.claddingRows;
    // The row is searched by comparing all its cells. The check against the end comes before the
    // next row is read, and 11600 + 10700 gives the subtotal 22300.
    const auto it = std::find(lines.begin(), lines.end(), walls[1]);
    ASSERT_NE(it + 1, lines.end());
    EXPECT_EQ((*(it + 1))[CladName], "Összesen:");
    EXPECT_EQ((*(it + 1))[CladPrice], "22300");
}

// The two groups differ only in their waste, 5 % for 13 and 10 % for 16, so equal areas give
// different lengths. The price code carries no coating suffix although the coating column is
// filled: 500 × 10.2 m = 5100.
TEST(CladdingWalls, InnerLiningIsWhiteAndPricedWithoutCoating)
{
    Choice ch;
    ch.insulated = true;
    Design d = designOf(ch);
    setPieces(d, {{13, "belső zárt tető", 10000, 0, 1000, 1000}, {16, "oldalfal #1", 10000, 0, 1000, 1000}});
    const auto r = runCladding(d, priceBook({{"WQX 20-0.4", "500"}}));
    const auto inner = linesWithCode(r.result.claddingRows, "WQX 20-0.4");
    ASSERT_EQ(inner.size(), 2u);
    // 10 m² × 1.05 / 1035 → 10144.9 → 10200; × 1.1 → 10700.
    EXPECT_EQ(inner[0][CladLength], "10200");
    EXPECT_EQ(inner[1][CladLength], "10700");
    for (const CladdingCells &c : inner) {
        EXPECT_EQ(c[CladColour], "001 fehér");
        EXPECT_EQ(c[CladCoating], "Poliészter");
    }
    EXPECT_EQ(inner[0][CladPrice], "5100.00");
    EXPECT_EQ(inner[1][CladPrice], "5350.00");
    // This is a lower bound because the inner share may hold more than these two rows.
    EXPECT_GE(r.result.innerCladdingPrice, 5100 + 5350);
    EXPECT_EQ(r.result.wallCladdingPrice, 0); // no outer pieces, and no price for the outer trims
}

// Both rounds have the same open bay and differ only in whether it is clad, so the bay alone must
// not bring the third pass. The section header and the price share have to agree: neither may
// appear without the other.
TEST(CladdingWalls, EndBaysAddAThirdPassOnlyWhenClad)
{
    for (bool clad : {true, false}) {
        Choice ch;
        ch.length = 10;
        ch.front = 1; // open bay of 2 m
        ch.clad = clad;
        const Design d = designOf(ch);
        const auto r = runCladding(d, priceBook({{"WQX 20 design P", "1000"}}));
        bool header = false;
        for (const CladdingCells &c : r.result.claddingRows)
            header = header || c[CladName] == "Plusz külső burkolat";
        EXPECT_EQ(header, clad);
        EXPECT_EQ(r.result.endBayCladdingPrice > 0, clad);
    }
}

} // namespace
} // namespace zwp::test
