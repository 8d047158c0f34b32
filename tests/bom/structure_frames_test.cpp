// The run as a whole and the rows of the main frames, rafters and screws.
#include "base/numeric.h"
#include "structure_expect.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Runs the structure bill of materials for whole buildings and checks the totals, the frame sizes
// written back to the model, and the rows of columns, rafters, templates, end bays and screws. A
// test builds a design, passes it to the BomRun member, then picks rows by name or code from the
// result. The expected names are Hungarian texts, so the language is set before each test. Prices,
// messages and the last bill live in the BomRun, and a test that runs twice relies on them staying
// there. The helper tests at the top call the calculation functions directly and need no run.
class StructureFrames : public ::testing::Test
{
  protected:
    void SetUp() override { setLanguageIndex(1); }

    BomRun run;
};

// Gives -1 when no row has the name, so a missing row fails the comparison with a real key instead
// of reading an empty vector.
int keyOfFirst(const std::vector<tSor> &rows, const std::string &name)
{
    std::vector<const tSor *> found = rowsNamed(rows, name);
    return found.empty() ? -1 : found.front()->key;
}

} // namespace

TEST(StructureHelpers, FastenersCountOneEveryHalfMetrePlusOne)
{
    // k multiplies a count of one per started 500 mm plus one: 501 gives 2 + 1 = 3, and 2610 with
    // k = 2 gives 2 × (6 + 1) = 14. A length of 0 still gives 1, and -1000 counts like 1000.
    struct Case {
        int n, k, expected;
    } cases[] = {
        {0, 1, 1}, {500, 1, 2}, {501, 1, 3}, {999, 2, 6}, {1000, 2, 6}, {-1000, 2, 6}, {3060, 1, 8}, {2610, 2, 14},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fasteners(c.n, c.k), c.expected) << c.n << " " << c.k;
}

TEST(StructureHelpers, RafterLengthOfANarrowBuildingWithoutEaves)
{
    Design d = designOf({.width = 5.0, .eaves = 3.0, .eavesOverhang = false});
    // Half the width over the cosine is about 2634; plus 50 and less about 72 for the depth gives
    // 2613 after rounding. The integer division by 5 then cuts it down to 2610.
    const double deg = 18.38 * M_PI / 180;
    const double raw = std::round(2500 / std::cos(deg) + 50 - std::tan(deg) * 215.86);
    EXPECT_EQ(rafterLengthFor(d.model, false, 0), static_cast<int>(raw) / 5 * 5);
    EXPECT_EQ(rafterLengthFor(d.model, false, 0), 2610);
    // Eaves add a fixed 250 below 9.9 m, whatever the list shows.
    EXPECT_EQ(rafterLengthFor(d.model, true, 500), 2860);
}

TEST(StructureHelpers, RafterLengthOfAWideBuildingTakesTheOverhang)
{
    Design d = designOf({.width = 10.5, .eaves = 3.5, .overhang = "300", .insulated = true});
    // The overhang counts 100 less than its value: 5530 + 200 for 300 and 5530 + 400 for 500. The
    // last case is the bare length, about 5532 cut down to a multiple of 5.
    EXPECT_EQ(rafterLengthFor(d.model, true, 300), 5730);
    EXPECT_EQ(rafterLengthFor(d.model, true, 500), 5930);
    EXPECT_EQ(rafterLengthFor(d.model, false, 0), 5530); // 5250 / cos, no depth deduction
}

TEST(StructureHelpers, GrandTotalInGroupsOfThreeWithAClosingBlank)
{
    // The closing blank is part of the text, even for a number with a single group.
    EXPECT_EQ(grandTotalText(1234567), "1 234 567 ");
    EXPECT_EQ(grandTotalText(999), "999 ");
    EXPECT_EQ(grandTotalText(1000), "1 000 ");
}

TEST_F(StructureFrames, WithoutASelectedPriceListNothingChanges)
{
    // The first run fills the bill so that there is something to lose. The second design has
    // another size, so any row or total taken from it would show up as a difference.
    Design d = designOf({});
    ASSERT_TRUE(run.run(d));
    const size_t rows = run.bom.structure.bomRows.size();
    const double total = run.bom.structure.structureTotal;

    Design other = designOf({.width = 8.0, .length = 12.0});
    run.prices.selectedIndex = -1;
    EXPECT_FALSE(run.run(other));
    EXPECT_EQ(run.bom.structure.bomRows.size(), rows);
    EXPECT_EQ(run.bom.structure.structureTotal, total);
    // The refused run must stop before it writes frame sizes into the design it was given.
    EXPECT_TRUE(other.model.frameSizes.columnProfile.empty());
}

TEST_F(StructureFrames, FrameSizesAndJointCodesGoToTheModel)
{
    Design d = designOf({.width = 5.0, .eaves = 3.0, .eavesOverhang = false});
    ASSERT_TRUE(run.run(d));
    // The run writes the chosen profiles and joint codes into the design's model, which is why it
    // takes the design by non-const reference.
    const FrameSizes &z = d.model.frameSizes;
    EXPECT_EQ(z.columnProfile, "C200-2.0");
    EXPECT_EQ(z.rafterProfile, "C200-1.5");
    EXPECT_EQ(z.columnBeamCode, "os20-12");
    EXPECT_EQ(z.ridgeCode, "t20-9");
    EXPECT_EQ(z.footCode, "ot20-3");
    EXPECT_EQ(run.bom.rafterLength, 2610);
}

TEST_F(StructureFrames, WideBuildingsBoltTheColumnsWithM12)
{
    Design d = designOf({.width = 11.0, .length = 8.0, .overhang = "300"});
    ASSERT_TRUE(run.run(d));
    const FrameSizes &z = d.model.frameSizes;
    // Only the prefixes are compared, because the rest of each code depends on the joint chosen
    // from the data.
    EXPECT_TRUE(z.columnBeamCode.starts_with("OG 300/")) << z.columnBeamCode;
    EXPECT_TRUE(z.ridgeCode.starts_with("GG 300/")) << z.ridgeCode;
    EXPECT_TRUE(z.footCode.starts_with("OT 300/")) << z.footCode;
    EXPECT_TRUE(z.frameTypeCode.starts_with("SFHN")) << z.frameTypeCode;

    std::vector<const tSor *> columns = rowsNamed(run.bom.structure.bomRows, "Oszlop");
    ASSERT_EQ(columns.size(), 1u);
    // 8 m of length gives 9 frames with two columns each. Each column takes z.m bolts in the M12
    // cell, and its LD6T cell stays empty instead of showing 0.
    EXPECT_EQ(columns[0]->cell[CellPieces], "18");
    EXPECT_EQ(columns[0]->cell[CellM12], std::to_string(18 * z.m));
    EXPECT_EQ(columns[0]->cell[CellLD6T], "");
    EXPECT_EQ(rowsWithCode(run.bom.structure.bomRows, "M12").size(), 1u);
}

TEST_F(StructureFrames, TemplatesOfTheFrameJointsAndCLPieces)
{
    // Width and insulation together decide the template and the CL pieces: 12.0 m and 12.5 m, both
    // insulated, share SAB23 but only the wider one has CL pieces. No case here expects a ridge
    // template.
    struct Case {
        double width;
        bool insulated;
        const char *cornerTemplate; // nullptr: none
        bool ridgeTemplate;
        bool clPieces;
    } cases[] = {
        {10.0, false, "SAB24", false, false}, // m 8: OG 300/8-18
        {11.0, false, "SAB24", false, true},  {11.5, false, "SAB23", false, true}, {12.0, true, "SAB23", false, false},
        {12.5, true, "SAB23", false, true},   {10.5, true, "SAB23", false, true},  {8.0, false, nullptr, false, false},
    };
    for (const Case &c : cases) {
        Design d = designOf({.width = c.width, .length = 6.0, .overhang = "300", .insulated = c.insulated});
        ASSERT_TRUE(run.run(d));
        const std::vector<tSor> &rows = run.bom.structure.bomRows;
        std::vector<const tSor *> corner = rowsNamed(rows, "sablon, oszlop-gerenda");
        if (c.cornerTemplate) {
            ASSERT_EQ(corner.size(), 1u) << c.width;
            EXPECT_EQ(corner[0]->cell[CellSection], c.cornerTemplate) << c.width;
            // The template is listed under key 19 with a unit price of 0, so it adds nothing to
            // the total.
            EXPECT_EQ(corner[0]->cell[CellUnitPrice], "0");
            EXPECT_EQ(corner[0]->key, 19);
        } else {
            EXPECT_TRUE(corner.empty()) << c.width;
        }
        EXPECT_EQ(rowsNamed(rows, "sablon, ger.-ger.").size(), c.ridgeTemplate ? 1u : 0u) << c.width;
        std::vector<const tSor *> cl = rowsNamed(rows, "CL merevítőelem");
        // Without CL pieces there must be no row at all, not a row with 0 pieces.
        ASSERT_EQ(cl.size(), c.clPieces ? 1u : 0u) << c.width;
        if (c.clPieces) {
            EXPECT_EQ(cl[0]->cell[CellPieces], "28"); // 4 × (6 + 1)
            EXPECT_EQ(cl[0]->cell[CellLength], "800");
        }
    }
}

TEST_F(StructureFrames, SevenMetresLongGivesEightFramesOfRafters)
{
    Design d = designOf({.length = 7.0});
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> &rows = run.bom.structure.bomRows;
    std::vector<const tSor *> rafters = rowsWithCode(rows, "G");
    std::vector<const tSor *> ridge = rowsWithCode(rows, "T");
    // Both slopes of a frame use the same rafter, so 8 frames give 16 pieces merged into one row,
    // while each frame has one ridge piece.
    ASSERT_EQ(rafters.size(), 1u);
    ASSERT_EQ(ridge.size(), 1u);
    EXPECT_EQ(rafters[0]->cell[CellPieces], "16");
    EXPECT_EQ(ridge[0]->cell[CellPieces], "8");
    EXPECT_EQ(ridge[0]->cell[CellLD6T], "72"); // g = 9 per frame
    // Rafter rows carry their own price: length in metres × pieces × price per metre.
    const double unit = std::stod(rafters[0]->cell[CellUnitPrice]);
    EXPECT_EQ(rafters[0]->cell[CellPrice], format0_00(2.86 * 16 * unit));
    EXPECT_EQ(ridge[0]->cell[CellPrice], format0_00(0.4 * 8 * unit));
}

TEST_F(StructureFrames, ScrewRowsAlwaysStandAndM12OnlyWhenUsed)
{
    Design d = designOf({});
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> &rows = run.bom.structure.bomRows;
    // The default building has no M12 bolts, so their row is left out, whereas the other screw
    // codes keep theirs whatever their tally.
    EXPECT_TRUE(rowsWithCode(rows, "M12").empty());
    for (const char *code : {"LD3T", "LD6T", "LD6T*"}) {
        std::vector<const tSor *> found = rowsWithCode(rows, code);
        ASSERT_EQ(found.size(), 1u) << code;
        EXPECT_EQ(found[0]->key, 110);
    }
    const StructureBom &s = run.bom.structure;
    // Screws are listed in packs of 50, rounded up: 50 screws give one pack and 51 give two. The
    // tallies are kept in single screws.
    EXPECT_EQ(rowsWithCode(rows, "LD3T")[0]->cell[CellPieces], std::to_string((s.ld3tTally + 49) / 50));
    EXPECT_EQ(rowsWithCode(rows, "LD6T")[0]->cell[CellPieces], std::to_string((s.ld6tTally + 49) / 50));
    EXPECT_EQ(rowsWithCode(rows, "LD6T*")[0]->cell[CellName], "LD6T* horganyzott csav.");
}

TEST_F(StructureFrames, ScrewRowsOfAnEmptyTallyHoldNoPack)
{
    Design d = designOf({});
    // The context is put together by hand so that addFastenerRows can run without any frames
    // before it; every tally is then still zero.
    StructureBom bom;
    BomContext ctx{bom, run.prices, run.joints, noMessageBoxes()};
    StructureRun r(d, ctx);
    addFastenerRows(r);
    // The three rows are those of LD3T, LD6T and LD6T*. Rounding up must not turn an empty tally
    // into one pack.
    ASSERT_EQ(bom.bomRows.size(), 3u);
    for (const tSor &row : bom.bomRows) {
        EXPECT_EQ(row.cell[CellPieces], "0");
        EXPECT_EQ(row.cell[CellPrice], "0.00");
    }
}

TEST_F(StructureFrames, EndBaysAreGroupedAndOnlyGroupOneHasPlainColumns)
{
    // Each kind of end bay has its own group of keys: 60 and 80 at the front, 70 and 90 at the
    // back. One end is plain in each case, so its expected group is 0.
    struct Case {
        int front, back;
        int frontGroup, backGroup;
    } cases[] = {
        {2, 0, 60, 0}, // open bay 3 m at the front
        {0, 1, 0, 70}, // open bay 2 m at the back
        {5, 0, 80, 0}, // recessed by 2 m at the front
        {0, 7, 0, 90}, // recessed by 4 m at the back
    };
    for (const Case &c : cases) {
        Design d = designOf({.width = 6.0, .length = 10.0, .front = c.front, .back = c.back});
        ASSERT_TRUE(run.run(d));
        const std::vector<tSor> &rows = run.bom.structure.bomRows;
        for (const tSor *column : rowsNamed(rows, "Oszlop"))
            EXPECT_EQ(column->key, 10);
        // The group is taken from the end that is not plain. Its column feet stand at the group
        // key plus 5, for example 65 for an open front bay.
        const int expectedGroup = c.frontGroup ? c.frontGroup : c.backGroup;
        bool footInGroup = false;
        for (const tSor &row : rows)
            footInGroup = footInGroup || (row.key == expectedGroup + 5 && row.cell[CellName] == "Oszloptalp, ált.");
        EXPECT_TRUE(footInGroup) << c.front << "/" << c.back;
        // The plain columns stand in the frames outside the bay: 10 + 1 frames less the bay's.
        const int depth =
            c.front ? (c.front <= 3 ? c.front + 1 : c.front - 3) : (c.back <= 3 ? c.back + 1 : c.back - 3);
        std::vector<const tSor *> plain = rowsNamed(rows, "Oszlop");
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain[0]->cell[CellPieces], std::to_string(2 * (11 - (depth + 1)))) << c.front << "/" << c.back;
    }
}

TEST_F(StructureFrames, OpenBayRodsAndHangersOfANarrowBuilding)
{
    // 9 m wide (300 mm frames below 10 m), open front bay of 2 m, not clad.
    Design d = designOf({.width = 9.0, .length = 10.0, .front = 1});
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> &rows = run.bom.structure.bomRows;
    // A reference to the design's own model, read after the run because the expected lengths below
    // are taken from it.
    const BuildingModel &m = d.model;

    std::vector<const tSor *> rods = rowsWithCode(rows, "VNYSZ");
    ASSERT_EQ(rods.size(), 1u);
    EXPECT_EQ(rods[0]->key, 64);
    EXPECT_EQ(rods[0]->cell[CellPieces], "2"); // frames 0 and 1
    EXPECT_EQ(rods[0]->cell[CellEndCodes], "OV 300/5");
    // Two rods with 10 screws each. Rods and feet of the open front bay share the 60s keys, here
    // 64.
    EXPECT_EQ(rods[0]->cell[CellLD6T], "20");
    EXPECT_EQ(rods[0]->cell[CellLength], std::to_string(m.spanLessEdges));

    std::vector<const tSor *> gable = rowsWithCode(rows, "VONYSZ");
    ASSERT_EQ(gable.size(), 1u);
    // 10 + 2 × ceil((4500 − 500) / 1000)
    EXPECT_EQ(gable[0]->cell[CellLD6T], "18");
    EXPECT_EQ(gable[0]->cell[CellEndCodes], "");

    // Not clad: frame 0 carries hangers too. Posts at 500, 3000, 6000 (< 8000), 8500;
    // the inner two get hangers of the roof height there less the post top.
    std::vector<const tSor *> hangers = rowsWithCode(rows, "FÜNYSZ");
    ASSERT_EQ(hangers.size(), 1u);
    // Two inner posts in each of frames 0 and 1. The hangers have equal length because the posts
    // at 3000 and 6000 lie equally far from their nearer eaves, so they merge into one row.
    EXPECT_EQ(hangers[0]->cell[CellPieces], "4");
    const double t = std::tan(kRoofPitchRad);
    const int roof = 3000 + static_cast<int>(roundHalfEven(t * 3000));
    // The height between post top and roof, plus 100, is rounded up to the next 10 mm, so a result
    // of 1231 would become 1240. The expected value must use the same half-even rounding for the
    // roof height.
    const int length = static_cast<int>(std::ceil((roof - m.postTopLevel + 100) / 10.0)) * 10;
    EXPECT_EQ(hangers[0]->cell[CellLength], std::to_string(length));

    // Stub plates of 300 mm frames below 10 m are those of the 10 m class.
    std::vector<const tSor *> stubs = rowsWithCode(rows, "CsOF");
    // The row must exist before its end codes are read, so this is an assertion that stops the
    // test.
    ASSERT_FALSE(stubs.empty());
    EXPECT_TRUE(stubs[0]->cell[CellEndCodes].starts_with("OL-G 250/6   ")) << stubs[0]->cell[CellEndCodes];
    EXPECT_EQ(rowsWithCode(rows, "KAPC03").size(), 1u);
    // The open bay's trimmer: O = (2 × 100 − 10 − 10 / 2) × 10.
    std::vector<const tSor *> beam = rowsWithCode(rows, "KivG(e)");
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_EQ(beam[0]->cell[CellLength], "1850");
    EXPECT_EQ(beam[0]->cell[CellSection], "C200-2.0");
    EXPECT_EQ(beam[0]->key, 63);
}

TEST_F(StructureFrames, GridHoldsHeadersSubtotalsAndTheTotal)
{
    Design d = designOf({});
    ASSERT_TRUE(run.run(d));
    // The first grid line holds the column headings, the second the title of the main frame group,
    // and the last the total. The grid is the printed form; bomRows holds the rows without
    // headings.
    const std::vector<BomCells> &grid = run.bom.structure.grid1;
    ASSERT_GE(grid.size(), 3u);
    EXPECT_EQ(grid[0][CellCode], "Kód");
    EXPECT_EQ(grid[0][CellLD6TStar], "LD6T*");
    EXPECT_EQ(grid[0][CellPrice], "Ár");
    EXPECT_EQ(grid[1][CellName], "Főtartó keretek elemei");
    EXPECT_EQ(grid.back()[CellName], "Vázszerkezet összesen:");
    // The prices are read back from their texts and added as doubles, hence the tolerance of 0.01
    // instead of an exact comparison.
    double sum = 0;
    for (const tSor &row : run.bom.structure.bomRows)
        sum += std::stod(row.cell[CellPrice]);
    EXPECT_NEAR(run.bom.structure.structureTotal, sum, 0.01);
    // The last grid line shows the rounded total without decimals, and the same rounded number
    // goes into the grand total.
    EXPECT_EQ(run.bom.structureTotalRounded, roundHalfEven(run.bom.structure.structureTotal));
    EXPECT_EQ(grid.back()[CellPrice], std::to_string(run.bom.structureTotalRounded));
    EXPECT_EQ(run.bom.grandTotal, run.bom.structureTotalRounded); // no cladding step given
}

TEST_F(StructureFrames, ColumnsAndFeetMergeIntoOneRowEach)
{
    Design d = designOf({.width = 4.0, .length = 5.0, .eaves = 2.5});
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> &rows = run.bom.structure.bomRows;
    // Columns of all frames are equal here and must merge: 5 m gives 6 frames and 12 columns.
    // Their length is the eaves height less 10 mm, and each takes 12 screws, which makes 144.
    ASSERT_EQ(rowsNamed(rows, "Oszlop").size(), 1u);
    const tSor &column = *rowsNamed(rows, "Oszlop")[0];
    EXPECT_EQ(column.cell[CellPieces], "12");
    EXPECT_EQ(column.cell[CellLength], "2490");
    EXPECT_EQ(column.cell[CellSection], "C150-2.0");
    EXPECT_EQ(column.cell[CellLD6T], "144");
    const double unit = std::stod(column.cell[CellUnitPrice]);
    // Unit prices are per metre and lengths in millimetres, hence the division by 1000. The price
    // is formed for the merged row, so rounding happens once and not per column.
    EXPECT_EQ(column.cell[CellPrice], format0_00(unit * 2490 * 12 / 1000));
    const tSor &foot = *rowsNamed(rows, "Oszloptalp, ált.")[0];
    EXPECT_EQ(foot.cell[CellSection], "OT 15/2"); // l = 2 for 4 m at 2.5 m
    EXPECT_EQ(foot.key, 15);
    // Rafters, columns and feet are separate keys of the same main frame group: 11, 10 and 15.
    EXPECT_EQ(keyOfFirst(rows, "Gerenda"), 11);
}

TEST_F(StructureFrames, RunsTheCladdingStepWithTheStructureValues)
{
    Design d = designOf({.width = 6.0, .length = 8.0, .eaves = 3.0});
    struct Seen {
        int eaves = 0, ridgeHeight = 0, rafterLength = 0, lengthMetres = 0, width = 0;
    } seen;
    bool called = false;
    // The step receives its input by const reference, so the values are copied out while it runs.
    // The structure must be calculated first, since the input already carries the rafter length.
    ASSERT_TRUE(run.run(d, [&](const CladdingBomInput &in, PriceBook &, OpeningFramePrices &frames, MessageBoxes &) {
        called = true;
        seen = {in.eaves, in.ridgeHeight, in.rafterLength, in.lengthMetres, in.width};
        // The step can add to the frame prices through the reference, which stands for openings
        // framed by the cladding part.
        frames.windowFramesPrice += 100;
        CladdingBomResult r;
        r.claddingTotalRounded = 1000;
        r.gutterTotalRounded = 20;
        return r;
    }));
    ASSERT_TRUE(called);
    EXPECT_EQ(seen.eaves, 3000);
    EXPECT_EQ(seen.width, 6000);
    EXPECT_EQ(seen.lengthMetres, 8);
    EXPECT_EQ(seen.rafterLength, run.bom.rafterLength);
    // Half of the 6 m width times the tangent of the pitch is the rise above the 3000 mm eaves;
    // both are added before rounding.
    EXPECT_EQ(seen.ridgeHeight, static_cast<int>(roundHalfEven(std::tan(kRoofPitchRad) * 3000 + 3000)));
    // The cover share reaches the frame prices, not the structure's net price.
    EXPECT_EQ(run.bom.framePrices.windowFramesPrice, 100);
    EXPECT_EQ(run.bom.frameOpeningsPrice, 0);
    EXPECT_EQ(run.bom.structureNetPrice, run.bom.structure.structureTotal);
    // The grand total adds the rounded parts: the structure total plus 1000 for cladding and 20
    // for gutters.
    EXPECT_EQ(run.bom.grandTotal, run.bom.structureTotalRounded + 1020);
}

TEST_F(StructureFrames, MissingCodesAreReportedOnceAtTheEnd)
{
    Design d = designOf({});
    // The replaced list has three leading entries and then pairs of code and price, so LD3T is the
    // only code with a price. The selected index stays as it was, so the run is not refused.
    run.prices.activePriceList = {"Teszt", "Ft", "", "LD3T", "10"};
    ASSERT_TRUE(run.run(d));
    // Codes are gathered during the run and shown in one message, one per line. The line break in
    // the searched text keeps a longer code with the same beginning from matching.
    ASSERT_EQ(run.messages.shown.size(), 1u);
    const std::string &report = run.messages.shown[0];
    EXPECT_NE(report.find("C200-2.0\n"), std::string::npos);
    EXPECT_EQ(report.find("LD3T\n"), std::string::npos);
    // Templates are never priced, so never missing.
    EXPECT_EQ(report.find("SAB"), std::string::npos);
    // A second run finds the codes appended with price 0 and reports nothing.
    run.messages.shown.clear();
    ASSERT_TRUE(run.run(d));
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_TRUE(run.prices.missingPriceCodes.empty());
}
