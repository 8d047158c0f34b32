// The shipped price lists and joint data: made from the readable tables, and complete
// for every design the program can build.
#include "base/files.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "bom/price_scramble.h"
#include "bom/price_table.h"
#include "model/panel_handlers.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zwp;
using namespace zwp::test;

namespace
{

const std::string kHead = "# comment\ncode\tHUF\tEUR\ttext\n";

// Reads from the stage directory, where the built data lies, and not from the source tree. An
// unreadable file fails the test and gives an empty list, which the size check of the caller then
// stops.
std::vector<std::string> shippedLines(const std::string &file)
{
    std::optional<std::string> bytes = readFile(std::string(ZWP_STAGE_DIR) + "/" + file);
    EXPECT_TRUE(bytes) << file;
    return bytes ? unscrambleLines(*bytes) : std::vector<std::string>{};
}

} // namespace

TEST(PriceTable, RowsGiveTextCodeAndPriceOfTheChosenCurrency)
{
    std::string error;
    PriceTable a =
        parsePriceTable(kHead + "C100-1.5\t2830\t7.25\tC-szelvény\n\n# more\nLD3T\t1250\t3.16\t\n", "a", error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(a.currencies, (std::vector<std::string>{"HUF", "EUR"}));
    ASSERT_EQ(a.rows.size(), 2u);
    EXPECT_EQ(a.rows[1].line, 6);
    PriceTable b = parsePriceTable(kHead + "RQX 20 P\t3100\t7.85\ttrapézlemez\n", "b", error);
    ASSERT_EQ(error, "");

    std::vector<std::string> lines = mergePriceTables({a, b}, "EUR", "Lista", "EUR", error);
    ASSERT_EQ(error, "");
    // The merged list is flat: title, currency label, then text, code and price for each row,
    // tables in the order given. An empty text keeps its line, or every later row would shift. The
    // first price is thus at index 4, as the forint check below uses.
    EXPECT_EQ(lines, (std::vector<std::string>{"Lista", "EUR", "C-szelvény", "C100-1.5", "7.25", "", "LD3T", "3.16",
                                               "trapézlemez", "RQX 20 P", "7.85"}));
    lines = mergePriceTables({a, b}, "HUF", "Lista", "Ft", error);
    EXPECT_EQ(lines[4], "2830");
}

TEST(PriceTable, MalformedTablesAreRefused)
{
    struct Case {
        std::string table;
        const char *why;
    } cases[] = {
        {"C1\t1\t1\tx\n", "no header"},
        {"code\tHUF\n", "header without text column"},
        {kHead + "C1\t1\tx\n", "a column short"},
        {kHead + "C1\t1,5\t1\tx\n", "decimal comma"},
        {kHead + "C1\t1.\t1\tx\n", "point without decimals"},
        {kHead + "C1\t-1\t1\tx\n", "negative price"},
        {kHead + "\t1\t1\tx\n", "empty code"},
        {kHead + " C1\t1\t1\tx\n", "blank before the code"},
        {kHead + "C1\t" + std::string(401, '9') + "\t1\tx\n", "beyond what the price reader reads"},
    };
    // A refused table has to come back without rows as well as with an error, so a caller cannot
    // go on with half of it.
    for (const Case &c : cases) {
        std::string error;
        PriceTable t = parsePriceTable(c.table, "t", error);
        EXPECT_NE(error, "") << c.why;
        EXPECT_TRUE(t.rows.empty()) << c.why;
    }
    // A long price that the reader still reads passes.
    std::string error;
    // Just under 1e300, which a double still holds, while the 401 digits above are past its range
    // of about 1.8e308.
    const std::string longPrice = std::string(300, '9') + ".5";
    PriceTable t = parsePriceTable(kHead + "C1\t" + longPrice + "\t1\tx\n", "t", error);
    ASSERT_EQ(error, "");
    EXPECT_DOUBLE_EQ(*parsePriceText(t.rows[0].prices[0], ','), 1e300);
}

TEST(PriceTable, MergingRefusesWhatWouldMisread)
{
    // Checks that each table parses without error by itself, so a refusal in the cases below can
    // come only from the merge.
    auto table = [](const std::string &rows) {
        std::string error;
        PriceTable t = parsePriceTable(kHead + rows, "t", error);
        EXPECT_EQ(error, "");
        return t;
    };
    struct Case {
        std::vector<PriceTable> tables;
        const char *why;
    } cases[] = {
        {{table("C1\t1\t1\tx\n"), table("c1\t2\t2\ty\n")}, "a code in two tables, letter case aside"},
        {{table("C1\t1\t1\tld3t\nLD3T\t1\t1\tz\n")}, "a free text that reads as a code"},
        {{table("C1\t1\t1\tЖ\n")}, "Cyrillic text"},
    };
    for (const Case &c : cases) {
        std::string error;
        EXPECT_TRUE(mergePriceTables(c.tables, "HUF", "Lista", "Ft", error).empty()) << c.why;
        EXPECT_NE(error, "") << c.why;
    }
    std::string error;
    // The currency has to be a column of the tables, and the error must name the one asked for.
    EXPECT_TRUE(mergePriceTables({table("C1\t1\t1\tx\n")}, "USD", "Lista", "$", error).empty());
    EXPECT_NE(error.find("USD"), std::string::npos);
    EXPECT_TRUE(mergePriceTables({table("C1\t1\t1\tx\n")}, "HUF", "C1", "Ft", error).empty()) << "title";
}

TEST(ShippedPriceLists, ForintAndEuroListsHoldTheSameCodes)
{
    const std::vector<std::string> huf = shippedLines("prices.huf"), eur = shippedLines("prices.eur");
    // Both sizes are asserted, not just expected, because the loop below reads the two lists with
    // one index.
    ASSERT_GT(huf.size(), 300u);
    ASSERT_EQ(huf.size(), eur.size());
    EXPECT_EQ(huf[0], "ZWP árlista (HUF)");
    EXPECT_EQ(huf[1], "Ft");
    EXPECT_EQ(eur[0], "ZWP árlista (EUR)");
    EXPECT_EQ(eur[1], "EUR");
    std::set<std::string> codes;
    // Codes sit at 3, 6, 9 and so on, each with its price right after it. Folding the case before
    // the insert makes two codes that differ only in letter case count as a duplicate.
    for (size_t i = 3; i + 1 < huf.size(); i += 3) {
        EXPECT_EQ(huf[i], eur[i]) << i;
        EXPECT_TRUE(codes.insert(foldCase(huf[i])).second) << huf[i];
        for (const std::vector<std::string> *list : {&huf, &eur}) {
            std::optional<double> price = parsePriceText((*list)[i + 1], ',');
            ASSERT_TRUE(price) << (*list)[i];
            EXPECT_GE(*price, 0) << (*list)[i];
        }
    }
    // A few market prices: a metre of C150-1.5 costs more than a metre of C100-1.5 and
    // less than one of C300-2.5; a pack of 50 M12 bolts more than a pack of LD3T.
    PriceBook book = shippedPrices();
    // The book is captured by reference, so codes that a lookup fails to find would be in the same
    // book that is checked at the end.
    auto price = [&book](const char *code) { return lookupPrice(book, code, noMessageBoxes()); };
    EXPECT_LT(price("C100-1.5"), price("C150-1.5"));
    EXPECT_LT(price("C150-1.5"), price("C300-2.5"));
    EXPECT_LT(price("LD3T"), price("M12"));
    EXPECT_TRUE(book.missingPriceCodes.empty());
}

TEST(ShippedJointData, EveryModuleSectionHoldsNodesOneToTwelve)
{
    Messages messages;
    JointData data = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", messages.sink());
    ASSERT_TRUE(messages.shown.empty());
    // Two widths of module, two walls, two depths and four field counts give 32 sections, so 384
    // entries are read. The depth is passed twice because only sections with equal depths are
    // asked for.
    for (bool wide : {false, true})
        for (int wall : {kFrontWall, kBackWall})
            for (int depth : {0, 2})
                for (int width = 2; width <= 5; ++width) {
                    const std::string section = moduleSectionName(wide, wall, depth, depth, width);
                    for (int node = 1; node <= 12; ++node) {
                        std::vector<std::string> fields = jointEntryFields(data, section, node, messages.sink());
                        ASSERT_EQ(fields.size(), 4u) << section << " " << node;
                        EXPECT_FALSE(fields[1].empty()) << section << " " << node;
                    }
                }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

namespace
{

// Openings of every kind on every wall, in two arrangements that trade places.
std::vector<tmodul> openingsFor(const Design &d, int arrangement)
{
    const BuildingModel &m = d.model;
    const int L = static_cast<int>(roundHalfEven(m.buildingLength));
    const int W = static_cast<int>(roundHalfEven(m.buildingWidth * 1000));
    const int E = (W - m.endFieldOffset) / 1000; // whole fields of an end wall
    const int eaves = static_cast<int>(roundHalfEven(m.eavesHeight * 1000));
    const bool a = arrangement == 0;
    // The opening is 200 narrower than its fields, so two fields give 1800. A gate follows the
    // eaves and ends 1000 below them; doors and windows have fixed heights.
    auto opening = [&](int wall, int first, int fields, Kind kind) {
        const int height = kind == Kind::Door ? 2000 : kind == Kind::Window ? 900 : eaves - 1000;
        return openingOf(d, wall, first, first + fields, kind, fields * 1000 - 200, height,
                         kind == Kind::Window ? 800 : 0);
    };
    std::vector<tmodul> list;
    // Side walls: a trimmed opening on one, one-metre openings and a trimmed one on the other.
    const int g = std::min(3, L - 3);
    if (g >= 2)
        list.push_back(opening(kSideWall, 2, g, a ? Kind::Gate : Kind::Window));
    if (L - 1 > 2 + g)
        list.push_back(opening(kSideWall, L - 1, 1, a ? Kind::Window : Kind::Door));
    if (L >= 4)
        list.push_back(opening(kOtherSideWall, 2, 1, a ? Kind::Door : Kind::Window));
    // Of the lengths in the sweep only 13 and 20 leave room here, both with w = 4; a length of 8
    // gives 0.
    const int w = std::min(4, L - std::max(g, 0) - 5);
    if (w >= 2)
        list.push_back(opening(kOtherSideWall, 4, w, a ? Kind::Window : Kind::Gate));
    // End walls: the whole-width opening of a 3 m building, else trimmed openings of two
    // to five fields and one-metre openings beside them.
    if (W == 3000 && m.frontEndDepth == 0) {
        list.push_back(
            openingOf(d, kFrontWall, 1, 4, a ? Kind::Door : Kind::Window, 2400, a ? 2000 : 1000, a ? 0 : 800, 300));
    } else if (E >= 4) {
        const int f = std::min(a ? 2 : 5, E - 2);
        list.push_back(opening(kFrontWall, 2, f, a ? Kind::Door : Kind::Gate));
    }
    if (E >= 4) {
        const int f = std::min(a ? 5 : 3, E - 2);
        list.push_back(opening(kBackWall, 2, f, a ? Kind::Window : Kind::Door));
        // Added only if a field stays free beside the trimmed opening: with E = 12 and f = 5 it
        // starts at 8, with E = 4 and f = 2 it is left out.
        if (2 + f + 1 < E)
            list.push_back(opening(kBackWall, 2 + f + 1, 1, a ? Kind::Door : Kind::Window));
    }
    return list;
}

// Every cladding choice of the panel in turn: coatings, colours, wall profile, gutter.
void chooseCladding(Design &d, int n)
{
    const PanelEnv env;
    roofTypeChanged(d, env);
    selectItem(d, env, PanelBox::WallProfile, n % 2);
    const std::pair<PanelBox, PanelBox> boxes[] = {{PanelBox::RoofCoating, PanelBox::RoofColour},
                                                   {PanelBox::WallCoating, PanelBox::WallColour},
                                                   {PanelBox::RidgeCoating, PanelBox::RidgeColour},
                                                   {PanelBox::FlashingCoating1, PanelBox::FlashingColour1},
                                                   {PanelBox::FlashingCoating2, PanelBox::FlashingColour2},
                                                   {PanelBox::FlashingCoating3, PanelBox::FlashingColour3}};
    for (const auto &[coating, colour] : boxes) {
        const int coatings = static_cast<int>(d.panel.box(coating).items.size());
        ASSERT_GT(coatings, 0);
        selectItem(d, env, coating, n % coatings);
        // Counted after the coating is chosen, so that a colour list which depends on the coating
        // is taken at its current size. The assertion before each remainder keeps it from dividing
        // by zero.
        const int colours = static_cast<int>(d.panel.box(colour).items.size());
        ASSERT_GT(colours, 0);
        selectItem(d, env, colour, n % colours);
    }
    // Two designs in three get a gutter; the different remainders vary size, downpipes and colour
    // against each other.
    if (n % 3 != 2) {
        KellEreszClicked(d, env, true);
        selectItem(d, env, PanelBox::GutterSize, n % 2);
        selectItem(d, env, PanelBox::Downpipes, n % 4);
        selectItem(d, env, PanelBox::GutterColour, n % 6);
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test for the feature is nested because a compiler without __has_feature could not parse it
// in the same condition.
#define ZWP_BOM_SWEEP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZWP_BOM_SWEEP_SANITIZED)
// Under the sanitizers every fifth design, chosen by its place in the sweep.
constexpr int kStride = 5;
#else
constexpr int kStride = 1;
#endif

struct Variant {
    int front, back, closedLength; // end-wall items and the length they need
};

} // namespace

// Builds the bill of every design in the sweep against both lists and reports each code that has
// no price. With stride 1 that is 1848 designs: 21 widths, 2 roofs and 2 insulation settings,
// times 22 pairs of length and end variant that fit.
TEST(ShippedPriceLists, EveryCodeOfEveryDesignIsListed)
{
    setLanguageIndex(1);
    PriceBook huf = shippedPrices("prices.huf"), eur = shippedPrices("prices.eur");
    Messages messages;
    JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", messages.sink());
    const Variant variants[] = {{0, 0, 3}, {2, 0, 7}, {0, 1, 6}, {5, 0, 6}, {0, 7, 8}, {3, 6, 11}};
    std::set<std::string> missing;
    int designs = 0, combination = 0;
    // Counted in tenths of a metre, so the widths do not drift and the comparisons with 4.0 and
    // 10.0 below are exact.
    for (int w = 30; w <= 130; w += 5)
        for (double length : {3.0, 7.0, 8.0, 13.0, 20.0})
            for (int roof : {1, 2})
                for (bool insulated : {false, true})
                    for (const Variant &v : variants) {
                        // The counter moves only for variants that fit the length, so the stride
                        // picks among real designs and skips none twice over.
                        if (length < v.closedLength || combination++ % kStride != 0)
                            continue;
                        const double width = w / 10.0;
                        // The remainders of the running count spread eaves heights and options
                        // over the sweep without more loops. Wider buildings reach higher eaves:
                        // up to 3.0, 3.5 and 4.0.
                        const double eaves = width <= 4.0   ? 2.5 + 0.5 * (designs % 2)
                                             : width < 10.0 ? 2.5 + 0.5 * (designs % 3)
                                                            : 2.5 + 0.5 * (designs % 4);
                        Building b{width,
                                   length,
                                   eaves,
                                   v.front,
                                   v.back,
                                   designs % 3 != 0,
                                   width >= 10.0 || designs % 2,
                                   width >= 10.0 ? (designs % 2 ? "500" : "300") : "250",
                                   insulated,
                                   roof};
                        Design d = designOf(b);
                        chooseCladding(d, designs);
                        place(d, openingsFor(d, designs % 2));
                        for (int wall = 1; wall <= 4; ++wall)
                            d.model.fieldMarksOf(wall).replace(0, 4, "0120");
                        for (PriceBook *book : {&huf, &eur}) {
                            // The bill is new for each list, while the two price books live
                            // through the whole sweep and keep gathering missing codes.
                            BillOfMaterials bom;
                            BomServices services{*book, joints, messages.sink(), buildCladdingBom};
                            ASSERT_TRUE(buildStructureBom(d, services, bom));
                            ASSERT_GT(bom.cladding.claddingTotalRounded, 0);
                            ASSERT_EQ(bom.cladding.gutterShown, d.panel.KellEresz.checked);
                            // As the books keep their missing codes, the set lets each one be
                            // reported only once, with the first design that needed it.
                            for (const std::string &code : book->missingPriceCodes)
                                if (missing.insert(code).second)
                                    ADD_FAILURE() << "\"" << code << "\" missing, first in " << width << " x " << length
                                                  << " m, ends " << v.front << "/" << v.back;
                        }
                        ++designs;
                    }
    // Guards against a sweep that passes because its conditions skip too much; with stride 5 the
    // bound is 200 and 370 designs are built.
    EXPECT_GT(designs, 1000 / kStride);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.size() << " messages, first: " << messages.shown.front();
}
