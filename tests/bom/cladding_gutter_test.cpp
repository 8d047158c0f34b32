// The gutter system: the choice of stock lengths, the fittings and downpipes, and the
// gutter grid that exists only with a gutter system chosen.
#include "cladding_fixture.h"

namespace zwp::test
{
namespace
{

using ::testing::ElementsAre;

TEST(CladdingGutter, StockLengthsCoverTheRunWithTheLeastRest)
{
    struct Case {
        int n;
        int six, four, three, two;
    };
    const Case cases[] = {
        {4, 0, 1, 0, 0},  {6, 0, 1, 0, 1},  {8, 0, 2, 0, 0}, // a 7 m building: two 4 m pieces per side
        {9, 0, 1, 1, 1},  {21, 0, 4, 1, 1}, {25, 0, 5, 1, 1},
        {35, 1, 6, 1, 1}, {50, 4, 6, 0, 1}, {60, 4, 6, 1, 1}, // beyond reach: the longest choice
    };
    for (const Case &c : cases) {
        const GutterPieces p = chooseGutterPieces(c.n);
        EXPECT_EQ(p.six, c.six) << c.n;
        EXPECT_EQ(p.four, c.four) << c.n;
        EXPECT_EQ(p.three, c.three) << c.n;
        EXPECT_EQ(p.two, c.two) << c.n;
    }
}

std::vector<std::string> gutterItems(const CladdingBomResult &r)
{
    std::vector<std::string> out;
    for (const CladdingCells &c : r.gutterRows)
        if (!c[CladCode].empty())
            out.push_back(c[CladCode] + " " + c[CladLength] + " " + c[CladPieces]);
    return out;
}

PriceBook gutterPrices()
{
    return priceBook({{"R125 4m", "100"},
                      {"R125 6m", "150"},
                      {"RGT-125", "10"},
                      {"RSK-125", "20"},
                      {"K07-125", "5"},
                      {"SRÖR 87 3m", "50"},
                      {"SOK-87", "7"},
                      {"BK-87", "3"},
                      {"MST-87", "4"},
                      {"UTK-87", "6"},
                      {"SSVH-87", "1"}});
}

TEST(CladdingGutter, SevenMetreBuildingWithTwoDownpipesPerSide)
{
    Choice ch;
    ch.length = 7;
    ch.gutterSize = "125/87";
    ch.downpipes = 2;
    const auto r = runCladding(designOf(ch), gutterPrices());
    const CladdingBomResult &g = r.result;
    EXPECT_TRUE(g.gutterShown);
    // Run 8 m a side: four 4 m pieces; joints 2 × 6, brackets 2 × 8; downpipes 3 m
    // (eaves 3.00 m), four of each pipe part, elbows 8, offsets with eaves, clips 12.
    EXPECT_THAT(gutterItems(g), ElementsAre("R125 4000 4", "RGT-125  4", "RSK-125  12", "K07-125  16", "SRÖR 87 3000 4",
                                            "SOK-87  4", "BK-87  8", "MST-87  4", "UTK-87  4", "SSVH-87  12"));
    for (const CladdingCells &c : g.gutterRows) {
        if (!c[CladCode].empty()) {
            EXPECT_EQ(c[CladColour], "742 téglavörös");
        }
    }
    // 400 + 40 + 240 + 80 + 200 + 28 + 24 + 16 + 24 + 12
    EXPECT_DOUBLE_EQ(g.gutterTotal, 1064);
    EXPECT_EQ(g.gutterTotalRounded, 1064);
    ASSERT_EQ(g.grid3.size(), 4u);
    EXPECT_EQ(g.grid3[0][CladName], "Megnevezés");
    EXPECT_EQ(g.grid3[1][CladName], "Ereszcsatorna");
    EXPECT_EQ(g.grid3[2][CladName], "Összesen:");
    EXPECT_EQ(g.grid3[2][CladPrice], "1064");
    EXPECT_EQ(g.grid3[3][CladName], "Ereszcsatorna összesen:");
    EXPECT_EQ(g.grid3[3][CladPrice], "1064");
    EXPECT_EQ(g.gutterRows.back(), g.grid3.back());
}

TEST(CladdingGutter, TallEavesLongPipesNoEavesNoOffsets)
{
    Choice ch;
    ch.length = 5;
    ch.eaves = 3.5;
    ch.overhang = nullptr;
    ch.gutterSize = "150/100";
    ch.downpipes = 1;
    const auto r = runCladding(designOf(ch), priceBook({}));
    // Run 6 m: one 4 m piece and one 2 m piece, bought as three 4 m pieces.
    EXPECT_THAT(gutterItems(r.result),
                ElementsAre("R150 4000 3", "RGT-150  4", "RSK-150  8", "K07-150  12", "SRÖR 100 5000 2", "SOK-100  2",
                            "BK-100  4", "UTK-100  2", "SSVH-100  6"));
    EXPECT_THAT(r.prices.missingPriceCodes, ::testing::Contains("SRÖR 100 5m"));
}

TEST(CladdingGutter, WithoutAGutterSystemNothingIsPricedOrShown)
{
    Choice ch;
    ch.gutterSize = "125/87";
    Design d = designOf(ch);
    for (int variant = 0; variant < 2; ++variant) {
        Design e = d;
        if (variant == 0)
            e.panel.KellEresz.checked = false;
        else
            e.panel.ereszszin.itemIndex = -1; // a gutter without its colour is not a system yet
        const auto r = runCladding(e, gutterPrices());
        EXPECT_FALSE(r.result.gutterShown);
        EXPECT_TRUE(r.result.grid3.empty());
        EXPECT_TRUE(r.result.gutterRows.empty());
        EXPECT_EQ(r.result.gutterTotal, 0);
        EXPECT_EQ(r.result.gutterTotalRounded, 0);
    }
}

} // namespace
} // namespace zwp::test
