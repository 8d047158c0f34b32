// The cladding run as a whole: the grid filter, the section sums and totals, the price
// shares handed to the quotation, prices without a coating, and the whole bill of
// materials of the example designs against the shipped price lists.
#include "cladding_fixture.h"

#include "base/numeric.h"
#include "bom/bom_run.h"
#include "bom/joint_data.h"
#include "model/project_file.h"

#include <filesystem>

namespace zwp::test
{
namespace
{

std::optional<double> number(const std::string &s)
{
    if (s.empty())
        return std::nullopt;
    return std::stod(s);
}

TEST(CladdingRun, GridShowsOnlyHeadersSubtotalsAndTheTotal)
{
    Choice ch;
    ch.insulated = true;
    ch.gutterSize = "125/87";
    const auto r = runCladding(designOf(ch), priceBook({{"RQX 20 P", "2000"}}));
    const CladdingBomResult &c = r.result;
    std::vector<CladdingCells> summary;
    for (const CladdingCells &line : c.claddingRows)
        if (line[CladCode].empty() && !line[CladName].empty() && line[CladUnitPrice].empty())
            summary.push_back(line);
    ASSERT_FALSE(c.grid2.empty());
    EXPECT_EQ(c.grid2[0][CladCode], "Kód");
    EXPECT_EQ(c.grid2[0][CladColour], "Színkód, megnev.");
    EXPECT_EQ(std::vector<CladdingCells>(c.grid2.begin() + 1, c.grid2.end()), summary);
    // Items are kept for the exports but never reach the grid.
    EXPECT_GT(c.claddingRows.size(), c.grid2.size() + 20);
    EXPECT_EQ(c.grid2.back()[CladName], "Burkolat összesen:");
    // Six sections: roof, the outer and inner walls, flashings, insulation, screws.
    EXPECT_EQ(std::count_if(c.grid2.begin(), c.grid2.end(),
                            [](const CladdingCells &l) { return l[CladName] == "Összesen:"; }),
              6);
}

TEST(CladdingRun, SectionSumsTotalAndSharesAgree)
{
    Choice ch;
    ch.insulated = true;
    ch.length = 10;
    ch.front = 1;
    Design d = designOf(ch);
    tmodul w;
    w.wall = 2, w.window = true, w.xLeft = 4100, w.xRight = 5100, w.parapet = 900, w.lintel = 2100;
    d.model.openings = {w};
    PriceBook shipped;
    shipped.programDir = ZWP_STAGE_DIR;
    shipped.writeBackMissing = false;
    listPriceLists(shipped);
    ASSERT_TRUE(selectPriceList(
        shipped, *std::find_if(shipped.priceListTitles.begin(), shipped.priceListTitles.end(),
                               [](const std::string &t) { return t.find("HUF") != std::string::npos; })));
    const auto r = runCladding(d, shipped);
    const CladdingBomResult &c = r.result;
    EXPECT_TRUE(r.prices.missingPriceCodes.empty()) << r.prices.missingPriceCodes.front();

    // Each subtotal is the rounded sum of the items since the previous subtotal; the
    // total is the rounded sum of those sums.
    double section = 0, total = 0, items = 0;
    for (const CladdingCells &line : c.claddingRows) {
        if (line[CladName] == "Összesen:") {
            EXPECT_EQ(line[CladPrice], std::to_string(roundHalfEven(section)));
            total += section;
            section = 0;
        } else if (!line[CladUnitPrice].empty()) {
            section += *number(line[CladPrice]);
            items += *number(line[CladPrice]);
        }
    }
    EXPECT_EQ(c.claddingTotalRounded, roundHalfEven(total));
    EXPECT_EQ(c.claddingRows.back()[CladPrice], std::to_string(c.claddingTotalRounded));
    EXPECT_GT(c.claddingTotalRounded, 0);

    // Every item lands in one share or, for opening covers, in the frames; the screws and
    // insulation are split by area and rounded (two roundings of at most 0.5 each).
    const double shares = c.roofCladdingPrice + c.wallCladdingPrice + c.innerCladdingPrice + c.endBayCladdingPrice +
                          r.frames.windowFramesPrice;
    EXPECT_NEAR(shares, items, 1.0 + 1e-6);
    EXPECT_GT(c.endBayCladdingPrice, 0);
    EXPECT_GT(c.innerCladdingPrice, 0);
    EXPECT_GT(r.frames.windowFramesPrice, 0);
}

TEST(CladdingRun, AnItemWithoutCoatingIsFreeAndNotLookedUp)
{
    Design d = designOf({});
    d.panel.bevonat1.itemIndex = -1; // roof coating
    const auto r = runCladding(d, priceBook({{"RQX 20 P", "2000"}}));
    const CladdingCells *roof = lineWithCode(r.result.claddingRows, "RQX 20 Kt");
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->at(CladCoating), "");
    EXPECT_EQ(roof->at(CladUnitPrice), "0.00");
    EXPECT_EQ(roof->at(CladPrice), "0.00");
    for (const std::string &code : r.prices.missingPriceCodes)
        EXPECT_FALSE(startsWith(code, "RQX")) << code;
    // The other items keep their coating: the ridge asks for its coated code.
    EXPECT_THAT(r.prices.missingPriceCodes, ::testing::Contains("G1 P"));
}

TEST(CladdingRun, ExampleDesignsArePricedCompletelyByTheShippedLists)
{
    const std::filesystem::path examples = std::filesystem::path(ZWP_SOURCE_DIR) / "examples";
    int designs = 0;
    for (const auto &entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".ZWP")
            continue;
        for (const char *list : {"prices.huf", "prices.eur"}) {
            SCOPED_TRACE(entry.path().filename().string() + " " + list);
            setLanguageIndex(1);
            Design d;
            const PanelEnv env;
            NewDesign(d, env);
            ASSERT_TRUE(LoadProject(d, entry.path().string(), env));
            PriceBook book;
            book.programDir = ZWP_STAGE_DIR;
            book.writeBackMissing = false;
            listPriceLists(book);
            for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2) {
                if (book.priceListIndex[i + 1] == list) {
                    ASSERT_TRUE(selectPriceList(book, book.priceListIndex[i]));
                }
            }
            const JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", noMessageBoxes());
            Messages messages;
            BomServices services{book, joints, messages.sink(), buildCladdingBom};
            BillOfMaterials bom;
            ASSERT_TRUE(buildStructureBom(d, services, bom));
            EXPECT_TRUE(book.missingPriceCodes.empty()) << book.missingPriceCodes.front();
            EXPECT_GT(bom.cladding.claddingTotalRounded, 0);
            EXPECT_EQ(bom.grandTotal,
                      bom.structureTotalRounded + bom.cladding.claddingTotalRounded + bom.cladding.gutterTotalRounded);
            EXPECT_EQ(bom.cladding.gutterShown, d.panel.KellEresz.checked);
            ++designs;
        }
    }
    EXPECT_GE(designs, 6);
}

} // namespace
} // namespace zwp::test
