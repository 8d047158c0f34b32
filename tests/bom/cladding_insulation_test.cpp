// Insulation and foil from the surfaces, the field marks and the end-wall studs; roof
// underlay rolls; the seals gathered over the run.
#include "cladding_fixture.h"

namespace zwp::test
{
namespace
{

Tfalvaz stud(int x, int bottom, int top, uint8_t kind)
{
    Tfalvaz s;
    s.x = x;
    s.bottom = bottom;
    s.top = top;
    s.kind = kind;
    return s;
}

// A 6 × 8 m insulated building whose studs, purlins and frame class are set here, so
// that the rolls can be worked out by hand.
struct InsulatedCase {
    Design design = designOf([] {
        Choice ch;
        ch.insulated = true;
        return ch;
    }());

    InsulatedCase()
    {
        BuildingModel &m = design.model;
        m.openings.clear();
        m.frameDepth = 200;
        m.frameClassA = 4;
        m.purlins.assign(3, 0.0);
        m.studs[0] = {stud(0, 0, 3000, 1), stud(1000, 0, 3200, 1), stud(2000, 0, 3000, 1)};
        // Two faced studs at the same place: no field between them.
        m.studs[1] = {stud(0, 0, 2000, 0), stud(0, 100, 2500, 2)};
        m.fieldMarksOf(kSideWall) = "0100";
        m.fieldMarksOf(kOtherSideWall) = "2";
        m.fieldMarksOf(kFrontWall) = "112"; // three studs: the first two marks count
        m.fieldMarksOf(kBackWall) = "21";   // two studs: the first mark counts
    }

    CladdingRunResult run()
    {
        CladdingBomInput in = inputOf(design);
        in.eaves = 3000;
        in.rafterLength = 3380;
        CladdingRunResult r;
        r.prices = priceBook({{"ISOL", "100"}, {"PE", "10"}});
        r.result = buildCladdingBom(in, r.prices, r.frames, r.messages.sink());
        return r;
    }
};

TEST(CladdingInsulation, RollsDeductMarkedFieldsAndAddTheGableFields)
{
    InsulatedCase c;
    const auto r = c.run();
    // (6 × 500 / cos 18.38° + 3000) × 2 × 8 = 98580.30; marks 900 + 1900 + 1800 + 1900;
    // fields between the front studs 2 × 3200: 98480.30 × 1.05 → 104 m.
    const CladdingCells *isol = lineWithCode(r.result.claddingRows, "ISOL");
    ASSERT_NE(isol, nullptr);
    EXPECT_EQ(isol->at(CladName), "Hőszigetelés");
    EXPECT_EQ(isol->at(CladWidth), "1 m széles");
    EXPECT_EQ(isol->at(CladLength), "104 fm");
    EXPECT_EQ(isol->at(CladPieces), "1");
    EXPECT_EQ(isol->at(CladPrice), "10400.00");
    // Foil: 92080.30 × 1000 + 2 × 3200 × 1000, faced studs (2000 + 2400) × 400, frames
    // 9 × 2 × 6570 × 2 × 360, purlins 3 × 2 × 8 × 1000 × 300: 199.79 m² → 200 m.
    const CladdingCells *pe = lineWithCode(r.result.claddingRows, "PE");
    ASSERT_NE(pe, nullptr);
    EXPECT_EQ(pe->at(CladLength), "200 fm");
    EXPECT_EQ(pe->at(CladPrice), "2000.00");
}

TEST(CladdingInsulation, EndWallMarksBeyondTheStudFieldsDoNotCount)
{
    InsulatedCase c;
    const std::string base = lineWithCode(c.run().result.claddingRows, "ISOL")->at(CladLength);
    c.design.model.fieldMarksOf(kFrontWall) = "110"; // third mark lies beyond the studs
    c.design.model.fieldMarksOf(kBackWall) = "22";
    EXPECT_EQ(lineWithCode(c.run().result.claddingRows, "ISOL")->at(CladLength), base);
    c.design.model.fieldMarksOf(kFrontWall) = "102"; // one window field fewer: + 900 × 1.05
    EXPECT_EQ(lineWithCode(c.run().result.claddingRows, "ISOL")->at(CladLength), "105 fm");
}

TEST(CladdingInsulation, UninsulatedBuildingsGetUnderlayButNoInsulationOrFoil)
{
    const auto r = runCladding(designOf({}), priceBook({{"LAF50", "30000"}}));
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "ISOL"), nullptr);
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "PE"), nullptr);
    // 2 × 3502 × 8 × 1.1 / 1.3 → 48 m: one 50 m roll.
    const CladdingCells *laf = lineWithCode(r.result.claddingRows, "LAF50");
    ASSERT_NE(laf, nullptr);
    EXPECT_EQ(laf->at(CladLength), "50 fm");
    EXPECT_EQ(laf->at(CladWidth), "1,3 m széles");
    EXPECT_EQ(laf->at(CladPieces), "1");
    EXPECT_EQ(laf->at(CladPrice), "30000.00");
    EXPECT_EQ(lineWithCode(r.result.claddingRows, "LAF25"), nullptr);
}

TEST(CladdingInsulation, UnderlayRollsExceedTheNeedByTheLeast)
{
    struct Case {
        int64_t need;
        int r25, r35, r50;
    };
    const Case cases[] = {
        {0, 1, 0, 0},                        // 25
        {40, 0, 0, 1},                       // 50 before 25 + 25
        {50, 1, 1, 0},                       // more than the need: 60
        {100, 0, 3, 0},                      // 105
        {1099, 10, 10, 10}, {1100, 0, 0, 0}, // out of reach
    };
    for (const Case &c : cases) {
        const UnderlayRolls rolls = chooseUnderlayRolls(c.need);
        EXPECT_EQ(rolls.r25, c.r25) << c.need;
        EXPECT_EQ(rolls.r35, c.r35) << c.need;
        EXPECT_EQ(rolls.r50, c.r50) << c.need;
    }
}

std::vector<std::string> seals(const std::vector<CladdingCells> &lines)
{
    std::vector<std::string> out;
    for (const char *code : {"LPO", "TBA", "TPL2", "TPS2", "LPTPU", "LPTPÖ"})
        if (const CladdingCells *c = lineWithCode(lines, code))
            out.push_back(std::string(code) + " " + c->at(CladLength));
    return out;
}

TEST(CladdingInsulation, SealsGatherOverOpeningsCornersAndRidge)
{
    using ::testing::ElementsAre;
    for (bool tile : {false, true}) {
        Choice ch;
        ch.tile = tile;
        Design d = designOf(ch);
        d.model.studs[0].clear();
        d.model.studs[1].clear();
        d.model.openings.clear();
        CladdingBomInput in = inputOf(d);
        in.eaves = 3000;
        in.rafterLength = 3380;
        PriceBook prices = priceBook({{"LPO", "2"}});
        OpeningFramePrices frames;
        CladdingBomResult r = buildCladdingBom(in, prices, frames, noMessageBoxes());
        // Polifoam: corners 8 × 2780, rafters 2 × (2990 + 3380), outline 2 × 14000 = 62980.
        // Narrow rib: corners 22240 (+ ridge 2 × 8220 on trapezoid sheets). Wide rib or
        // the tile seals: 2 × ridge run.
        if (!tile) {
            EXPECT_THAT(seals(r.claddingRows), ElementsAre("LPO 63 fm", "TPL2 39 fm", "TPS2 17 fm"));
        } else
            EXPECT_THAT(seals(r.claddingRows), ElementsAre("LPO 63 fm", "TPL2 23 fm", "LPTPU 17 fm", "LPTPÖ 17 fm"));
        EXPECT_EQ(lineWithCode(r.claddingRows, "LPO")->at(CladPrice), "126.00");

        // A window adds its width to the opening seal and the polifoam (twice for a
        // window), and twice its height to the narrow rib.
        tmodul w;
        w.wall = 2;
        w.window = true;
        w.xLeft = 2100;
        w.xRight = 3100;
        w.parapet = 900;
        w.lintel = 2100;
        d.model.openings = {w};
        r = buildCladdingBom(in, prices, frames, noMessageBoxes());
        if (!tile) {
            EXPECT_THAT(seals(r.claddingRows), ElementsAre("LPO 65 fm", "TBA 1 fm", "TPL2 42 fm", "TPS2 17 fm"));
        }
    }
}

} // namespace
} // namespace zwp::test
