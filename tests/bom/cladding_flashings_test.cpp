// Basement trims, opening covers with coupled openings and the frame shares, corner
// covers, ridge, eaves and verge flashings.
#include "cladding_fixture.h"

#include "lang/colours.h"

namespace zwp::test
{
namespace
{

// The cells are kept as text, so the form of a number counts too: "2.00" and "2" are different
// pieces.
struct Row {
    std::string code, width, length, pieces;
};

// Rows come back in the order of the bill, not of `codes`, so comparing them also checks the
// sequence of lines. Lines with other codes are dropped silently.
std::vector<Row> rowsOf(const std::vector<CladdingCells> &lines, std::initializer_list<std::string> codes)
{
    std::vector<Row> out;
    for (const CladdingCells &c : lines)
        if (std::find(codes.begin(), codes.end(), c[CladCode]) != codes.end())
            out.push_back({c[CladCode], c[CladWidth], c[CladLength], c[CladPieces]});
    return out;
}

// All four texts must match exactly, blanks included.
MATCHER_P4(IsRow, code, width, length, pieces, "")
{
    return arg.code == code && arg.width == width && arg.length == length && arg.pieces == pieces;
}

using ::testing::ElementsAre;

// Positions and heights are in millimetres; parapet is the lower edge and lintel the upper, so 900
// and 2100 make an opening 1200 high. An opening that is neither door nor window counts as a gate.
tmodul opening(int wall, bool door, bool window, int xl, int xr, int parapet, int lintel)
{
    tmodul o;
    o.wall = wall;
    o.door = door;
    o.window = window;
    o.gate = !door && !window;
    o.xLeft = xl;
    o.xRight = xr;
    o.parapet = parapet;
    o.lintel = lintel;
    return o;
}

tmodul window(int wall, int xl, int xr, int parapet, int lintel)
{
    return opening(wall, false, true, xl, xr, parapet, lintel);
}

// A door starts at the floor, so its parapet is 0 and its height equals the lintel.
tmodul door(int wall, int xl, int xr, int lintel) { return opening(wall, true, false, xl, xr, 0, lintel); }

// At 6 m, v is 3522: 3422 div 1900 is 1 with 1522 left, which gives a rest piece of 1622. At 4 m
// the rest would be 438 + 100 = 538 and is raised to 660. At 3 m no whole piece fits, so only the
// 1681 piece remains. At 8 m two whole pieces per verge make 8.
TEST(CladdingFlashings, VergeRunsAreCutIntoWholePiecesAndOneRest)
{
    struct Case {
        double width;
        bool tile;
        const char *overhang;
        std::vector<Row> rows;
    };
    // v = round(width × 1.054 / 2 + 30 + 300 with eaves / 70 without), + 30 above 4 m;
    // four verges of (v − 100) div 1900 pieces of 2000 and one of the rest + 100, ≥ 660.
    const Case cases[] = {
        {6, false, "250", {{"O2 ", "k.sz. 600", "2000", "4"}, {"O2 ", "k.sz. 600", "1622", "4"}}}, // v 3522
        {4, false, "250", {{"O2 ", "k.sz. 600", "2000", "4"}, {"O2 ", "k.sz. 600", "660", "4"}}},  // v 2438
        {3, true, nullptr, {{"O1 ", "k.sz. 580", "1681", "4"}}},                                   // v 1681
        {8, false, "250", {{"O2 ", "k.sz. 600", "2000", "8"}, {"O2 ", "k.sz. 600", "776", "4"}}},  // v 4576
    };
    for (const Case &c : cases) {
        Choice ch;
        ch.width = c.width;
        ch.tile = c.tile;
        ch.overhang = c.overhang;
        const auto r = runCladding(designOf(ch), priceBook({{"O2 P", "100"}, {"O1 P", "100"}}));
        const std::vector<Row> rows = rowsOf(r.result.claddingRows, {"O1 ", "O2 "});
        // Stops the test on a differing count, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.width;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_THAT(rows[i], IsRow(c.rows[i].code, c.rows[i].width, c.rows[i].length, c.rows[i].pieces)) << c.width;
    }
}

// The starting amounts differ from each other and from zero, so a price that is reset or swapped
// would show. T1 has a price, so the amounts stay because there is no cover, not because the price
// is missing.
TEST(CladdingFlashings, NoOpeningsNoCoversAndTheFramePricesStay)
{
    Design d = designOf({});
    // The openings are set straight in the model, so the expected amounts do not depend on those
    // the design starts with.
    d.model.openings.clear();
    const auto r = runCladding(d, priceBook({{"T1 P", "1000"}}), {1, 2, 3});
    EXPECT_TRUE(rowsOf(r.result.claddingRows, {"T1", "T2", "T3-100", "T3-200"}).empty());
    EXPECT_EQ(r.frames.windowFramesPrice, 1);
    EXPECT_EQ(r.frames.doorFramesPrice, 2);
    EXPECT_EQ(r.frames.gateFramesPrice, 3);
}

// The 50 mm is added to each side of the opening, and the total is rounded up to 2 m pieces: 4600
// / 2000 = 2.3 gives 3. The price is per metre, so 3 × 2 m × 1000 = 6000, all of it for windows.
TEST(CladdingFlashings, SingleWindowCoversItsFourSides)
{
    Design d = designOf({});
    d.model.openings = {window(2, 2100, 3100, 900, 2100)};
    const auto r = runCladding(d, priceBook({{"T1 P", "1000"}}));
    // Verticals 2 × (1200 + 50), sill and head 2 × (1000 + 50): 4600 mm → 3 pieces of 2 m.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"T1", "T2"}), ElementsAre(IsRow("T1", "k.sz. 160", "2000", "3")));
    EXPECT_DOUBLE_EQ(r.frames.windowFramesPrice, 6000);
    EXPECT_DOUBLE_EQ(r.frames.doorFramesPrice, 0);
}

// The right-hand window stands first in the list, so the pairing must work whatever the order of
// the openings. The gap is 2200 − 2100 = 100. Sills at 900 and 1000 and heads at 2100 and 2000
// each differ by 100, which with the 50 mm allowance gives the two steps of 150.
TEST(CladdingFlashings, CoupledOpeningsShareOneWideCover)
{
    Design d = designOf({});
    // 100 mm apart: one coupled cover over the overlap of their heights.
    d.model.openings = {window(4, 2200, 3200, 1000, 2000), window(4, 1100, 2100, 900, 2100)};
    const auto r = runCladding(d, priceBook({{"T1 P", "1000"}, {"T2 P", "3000"}}));
    // Outer: 1250 + 1050 at the ends, 150 + 150 for the steps of sill and head, 2 × 2 × 1050
    // across: 6800 → 4 pieces. Coupled: 2000 − 1000 + 50 = 1050 → 1 piece.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"T1", "T2"}),
                ElementsAre(IsRow("T1", "k.sz. 160", "2000", "4"), IsRow("T2", "k.sz. 291", "2000", "1")));
    // T1 costs 4 × 2 m × 1000 and T2 costs 1 × 2 m × 3000; both openings are windows, so the whole
    // sum lands on the window frames.
    EXPECT_DOUBLE_EQ(r.frames.windowFramesPrice, 8000 + 6000);

    // 150 mm apart they are covered one by one.
    d.model.openings[0].xLeft = 2250;
    // Both edges move by 50, so the window keeps its width of 1000 and only the gap changes.
    d.model.openings[0].xRight = 3250;
    const auto apart = runCladding(d, priceBook({}));
    // 1250 + 1050 + (1250 + 1050) + 4200 = 8800 → 5 pieces.
    EXPECT_THAT(rowsOf(apart.result.claddingRows, {"T1", "T2"}), ElementsAre(IsRow("T1", "k.sz. 160", "2000", "5")));
}

// A door has no sill cover, hence a single 1050. The perimeters that divide the price are taken
// without the 50 mm allowance: the door gets 5200 / 9600 of 10000, about 5416.67, and the window
// the other 4583.33. Each share is added to its starting amount, and the gate's 30 stays as there
// is no gate.
TEST(CladdingFlashings, CoverPricesAreSharedByTheOpeningsPerimeters)
{
    Design d = designOf({});
    d.model.openings = {door(2, 1100, 2100, 2100), window(4, 1100, 2100, 900, 2100)};
    const auto r = runCladding(d, priceBook({{"T1 P", "1000"}}), {10, 20, 30});
    // Door: 2 × 2150 + 1050 = 5350; window 4600; 9950 mm → 5 pieces → 10000.
    // Perimeters: door 2 × 2100 + 1000 = 5200, window 2 × 1200 + 2 × 1000 = 4400.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"T1"}), ElementsAre(IsRow("T1", "k.sz. 160", "2000", "5")));
    EXPECT_NEAR(r.frames.doorFramesPrice, 20 + 10000.0 * 5200 / 9600, 1e-9);
    EXPECT_NEAR(r.frames.windowFramesPrice, 10 + 10000.0 * 4400 / 9600, 1e-9);
    EXPECT_DOUBLE_EQ(r.frames.gateFramesPrice, 30);
}

// One opening is on a side wall and one on an end wall, so both depths occur. Each code is rounded
// up on its own: 4600 and 5350 both give 3 pieces, so it is the code and the width that tell the
// lines apart.
TEST(CladdingFlashings, InsulatedOpeningsGetInnerCoversByWallKind)
{
    Choice ch;
    ch.insulated = true;
    Design d = designOf(ch);
    d.model.openings = {window(2, 2100, 3100, 900, 2100), door(1, 2000, 3000, 2100)};
    const auto r = runCladding(d, priceBook({}));
    // Inner: window (1050 × 2 + 2 × 1250) = 4600 → 3; door 1050 + 2 × 2150 = 5350 → 3.
    // End walls take the stud depth (100 below 10 m), side walls the frame depth (200).
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"T3-100", "T3-200"}),
                ElementsAre(IsRow("T3-100", "k.sz. 190", "2000", "3"), IsRow("T3-200", "k.sz. 290", "2000", "3")));
    // The inner cover is white although every flashing colour was chosen as 742.
    for (const CladdingCells &c : linesWithCode(r.result.claddingRows, "T3-100"))
        EXPECT_EQ(c[CladColour], "001 fehér");
}

// The expected counts are one above the run rounded up to 2 m pieces: 28660 / 2000 = 14.33 gives
// 15, then 16, and 27440 gives 14, then 15. After the door's 1000 mm is taken off, the outer trim
// drops to 15 while the inner one still needs 15.
TEST(CladdingFlashings, BasementTrimsLeaveOutDoorsAndGates)
{
    Choice ch;
    ch.insulated = true;
    Design d = designOf(ch);
    d.model.openings.clear();
    auto r = runCladding(d, priceBook({{"LK P", "1000"}}));
    // Outer 2 × 6140 + 2 × 8190 = 28660 → 16 pieces; inner 2 × 5690 + 2 × 8030 = 27440 → 15.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"LK", "LB"}),
                ElementsAre(IsRow("LK", "k.sz. 220 (160)", "2000", "16"), IsRow("LB", "k.sz. 115", "2000", "15")));
    // 16 pieces × 2 m × 1000 per metre.
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "LK")->at(CladPrice), "32000.00");

    // The window has the same position and width as the door, so only its kind and parapet can
    // keep it from shortening the trims.
    d.model.openings = {door(2, 1000, 2000, 2100), window(4, 1000, 2000, 900, 2100)};
    r = runCladding(d, priceBook({}));
    // The door's metre comes off (27660 → 15, 26440 → 15), the window's does not.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"LK", "LB"}),
                ElementsAre(IsRow("LK", "k.sz. 220 (160)", "2000", "15"), IsRow("LB", "k.sz. 115", "2000", "15")));
}

// As with the basement trims, one piece is added after rounding up: 4 × 2780 = 11120 gives 6, then
// 7; 11520 gives 6, then 7; 15680 gives 8, then 9. The price codes carry no suffix, so "SK P"
// prices the line "SK_I".
TEST(CladdingFlashings, CornerCoversOuterAndInner)
{
    Choice ch;
    ch.insulated = true;
    const auto r = runCladding(designOf(ch), priceBook({{"SK P", "10"}, {"SB P", "20"}, {"SV P", "30"}}));
    // Eaves 3000, frame 200: outer h = 2780, 4h → 7; inner h = 2780 → 7; gable tops
    // 2 × 5760 → 7; inner eaves trims 16000 − 320 → 9.
    EXPECT_THAT(rowsOf(r.result.claddingRows, {"SK_I", "SB_I", "SB_#", "SV_#"}),
                ElementsAre(IsRow("SK_I", "k.sz. 170", "2000", "7"), IsRow("SB_I", "k.sz. 130", "2000", "7"),
                            IsRow("SB_#", "k.sz. 130", "2000", "7"), IsRow("SV_#", "k.sz. 215", "2000", "9")));
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "SK_I")->at(CladPrice), "140.00");
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "SV_#")->at(CladPrice), "540.00");
}

// Here nothing is added after rounding up: 8220 and 8150 both give 5 pieces, and the skirting, at
// twice the run, gives 16440 or 16300 and so 9. The wider building gets other ridge codes than the
// 6 m one.
TEST(CladdingFlashings, RidgePiecesByRoofAndInsulation)
{
    struct Case {
        double width;
        bool tile, insulated;
        std::vector<Row> rows;
    };
    // Ridge run 8000 + 220 (trapezoid) or + 150 (tile): 5 pieces; skirting on both sides: 9.
    const Case cases[] = {
        {6, false, false, {{"G1 ", "-", "2000", "5"}}},
        {10, false, false, {{"NP ", "k.sz. 417", "2000", "5"}}},
        {6, false, true, {{"GL ", "k.sz. 210", "2000", "9"}, {"G3 ", "-", "2000", "5"}, {"TT", "-", "", "24"}}},
        {6, true, false, {{"G2 ", "-", "2000", "5"}, {"CGT", "", "", "2.00"}}},
        {10,
         true,
         true,
         {{"GL ", "k.sz. 192", "2000", "9"},
          {"CT ", "-", "2000", "5"},
          {"TT", "k.sz. 286", "", "24"},
          {"CGT", "", "", "2.00"}}},
    };
    for (const Case &c : cases) {
        Choice ch;
        ch.width = c.width;
        ch.tile = c.tile;
        ch.insulated = c.insulated;
        // The overhang must be a text the box offers for this width, or chooseText fails.
        ch.overhang = c.width >= 10 ? "300" : "250";
        const auto r = runCladding(designOf(ch), priceBook({{"G1 P", "100"}, {"CTG P", "50"}}));
        const std::vector<Row> rows =
            rowsOf(r.result.claddingRows, {"G1 ", "NP ", "GL ", "G3 ", "G2 ", "CT ", "TT", "CGT"});
        ASSERT_EQ(rows.size(), c.rows.size()) << c.width << c.tile << c.insulated;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_THAT(rows[i], IsRow(c.rows[i].code, c.rows[i].width, c.rows[i].length, c.rows[i].pieces));
        // Only some cases have this line; for the others the lookup gives nullptr and the price
        // check is skipped.
        if (const CladdingCells *g1 = lineWithCode(r.result.claddingRows, "G1 ")) {
            EXPECT_EQ(g1->at(CladPrice), "1000.00"); // 100 × 2 m × 5
        }
        // The stop ends are priced by the piece, 2 × 50, and their price is listed under "CTG P"
        // although the line's code is "CGT".
        if (const CladdingCells *stop = lineWithCode(r.result.claddingRows, "CGT")) {
            EXPECT_EQ(stop->at(CladPrice), "100.00");
        }
    }
}

// Twice 8320 is 16640 and twice 8220 is 16440; both round up to 9 pieces of 2 m. Insulation leaves
// the number of lines as it is and only turns the last code from "ET " into "ETP".
TEST(CladdingFlashings, EavesFlashingsByEavesInsulationAndOverhang)
{
    struct Case {
        double width;
        const char *overhang;
        bool insulated;
        std::vector<Row> rows;
    };
    // Two runs of 8000 + 320 (eaves) or + 220: 9 pieces each.
    const Case cases[] = {
        {6, "250", false, {{"ET -2-20", "k.sz. 360", "2000", "9"}, {"ET -3-20", "k.sz. 290", "2000", "9"}}},
        {6, "250", true, {{"ET -2-20", "k.sz. 360", "2000", "9"}, {"ETP-3-20", "k.sz. 290", "2000", "9"}}},
        {6, nullptr, false, {{"ET -1-20", "k.sz. 270", "2000", "9"}}},
        {6, nullptr, true, {{"ETP-1-20", "k.sz. 270", "2000", "9"}}},
        {10,
         "500",
         false,
         {{"ET -2-30", "k.sz. 460", "2000", "9"},
          {"ET -3-30", "k.sz. 330", "2000", "9"},
          {"ET -4-30", "k.sz. 245", "2000", "9"}}},
    };
    for (const Case &c : cases) {
        Choice ch;
        ch.width = c.width;
        ch.overhang = c.overhang;
        ch.insulated = c.insulated;
        const auto r = runCladding(designOf(ch), priceBook({{"ET -2-20 P", "10"}}));
        std::vector<Row> rows;
        // Selecting by prefix instead of by a list of codes means that an unexpected extra eaves
        // flashing breaks the row count below.
        for (const CladdingCells &line : r.result.claddingRows)
            if (startsWith(line[CladCode], "ET"))
                rows.push_back({line[CladCode], line[CladWidth], line[CladLength], line[CladPieces]});
        ASSERT_EQ(rows.size(), c.rows.size()) << c.width;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_THAT(rows[i], IsRow(c.rows[i].code, c.rows[i].width, c.rows[i].length, c.rows[i].pieces));
        // The insulated variant of this piece is white, whatever flashing colour was chosen.
        if (const CladdingCells *inner = lineWithCode(r.result.claddingRows, "ETP-3-20")) {
            EXPECT_EQ(inner->at(CladColour), "001 fehér");
        }
        // 10 per metre × 2 m × 9 pieces.
        if (const CladdingCells *two = lineWithCode(r.result.claddingRows, "ET -2-20")) {
            EXPECT_EQ(two->at(CladPrice), "180.00");
        }
    }
}

// Only the second flashing colour is changed, so the grey screws can be traced to the flashings in
// that colour. Openings are cleared because a door would shorten the basement trims and change
// their 16 pieces. By pieces, 16 × 3 = 48 and 7 × 6 = 42 make the 90 screws.
TEST(CladdingFlashings, FlashingPiecesCountTheirScrews)
{
    Choice ch;
    ch.colours = {{PanelBox::FlashingColour2, "022"}};
    Design d = designOf(ch);
    d.model.openings.clear();
    const auto r = runCladding(d, priceBook({}));
    // Basement trims (16) at 3 screws per thousand, corner covers (7) at 6:
    // 48000 + 42000 → 90 → 2 packs of the 4-per-m² screws; no sheet is light grey.
    const std::string grey = ColourName("022");
    std::vector<std::string> screws;
    // Both screw codes are let through, so the expected single entry also proves that no grey
    // "LD3T" line exists.
    for (const CladdingCells &c : r.result.claddingRows)
        if (c[CladColour] == grey && (c[CladCode] == "LD3T" || c[CladCode] == "LL2T"))
            screws.push_back(c[CladCode] + " " + c[CladPieces]);
    EXPECT_THAT(screws, ElementsAre("LL2T 2"));
}

// The ridge run is 12000 + 150 = 12150, which rounds up to 7 pieces; 7 × 6 = 42 and 2 × 6 = 12
// make 54. The 42 screws of the ridge pieces alone would not show whether the text "2.00" is read
// as the number 2.
TEST(CladdingFlashings, TileStopEndsCountTheirScrews)
{
    // A 12 m tile-effect ridge: 7 pieces of "G2 " and the two stop ends, whose Pieces
    // text reads "2.00", at 6 screws per thousand: 42000 + 12000 → 54 → 2 packs.
    Choice ch;
    ch.length = 12;
    ch.tile = true;
    // No other part has this colour, so the lines found by colour are the ridge, its stop ends and
    // their screws.
    ch.colours = {{PanelBox::RidgeColour, "412"}};
    Design d = designOf(ch);
    const auto r = runCladding(d, priceBook({}));
    const std::string red = ColourName("412");
    std::vector<std::string> lines;
    for (const CladdingCells &c : r.result.claddingRows)
        if (c[CladColour] == red)
            lines.push_back(c[CladCode] + " " + c[CladPieces]);
    // "G2  7" has two blanks because the code itself ends in one.
    EXPECT_THAT(lines, ElementsAre("G2  7", "CGT 2.00", "LL2T 2"));
}

} // namespace
} // namespace zwp::test
