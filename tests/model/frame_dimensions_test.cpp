/*
 * Checks the measures that a design derives from its width, eaves height, overhang and end-wall
 * variants. The plain functions are called with a number; the other tests fill in a Building, pass
 * it through designOf and read the finished BuildingModel. Where a test changes the panel of a
 * finished design by hand, it has to call Recalculate before it reads the model again. The tests
 * share no state, but within a test one Building may be changed step by step and keeps its earlier
 * changes.
 */
#include "design_fixture.h"
#include "model/frame_dimensions.h"

#include <gtest/gtest.h>

using namespace zwp;
using zwp::test::Building;
using zwp::test::designOf;

TEST(FrameDimensions, EndWallVariantDepths)
{
    // Indexed by the item of the variant list: item 0 has no bay, items 1 to 3 are open bays of 2
    // to 4 m, items 4 to 7 recessed ones of 1 to 4 m. The same depth therefore occurs in both
    // groups.
    const int depth[] = {0, 2, 3, 4, 1, 2, 3, 4};
    for (int item = 0; item < 8; ++item) {
        EXPECT_EQ(endWallDepth(item), depth[item]) << item;
        EXPECT_EQ(isOpenVariant(item), item >= 1 && item <= 3) << item;
        EXPECT_EQ(isRecessedVariant(item), item >= 4) << item;
    }
    // An index of -1, a list with nothing chosen, counts as depth 0 and must not be used to index
    // a table.
    EXPECT_EQ(endWallDepth(-1), 0);
}

TEST(FrameDimensions, EndFieldOffsetPutsTheRidgeMidField)
{
    EXPECT_EQ(endFieldOffsetFor(3.0), 0);
    EXPECT_EQ(endFieldOffsetFor(5.0), 0);
    EXPECT_EQ(endFieldOffsetFor(5.5), 250);
    EXPECT_EQ(endFieldOffsetFor(6.0), 500);
    EXPECT_EQ(endFieldOffsetFor(6.5), 750);
    EXPECT_EQ(endFieldOffsetFor(13.0), 0);
}

// Expected values worked out independently at 40 digits from the dimensioning rules.
TEST(FrameDimensions, DerivedIntegersByWidthAndEaves)
{
    // The flag eaves_ says whether there is an overhang, while eaves is the height in metres. The
    // rafter is in centimetres, the integers in millimetres.
    struct Case {
        double width, eaves;
        bool eaves_;
        const char *overhang;
        int offset, depth, qsl, irl, qsd, ash, ass, aso, trimmer, chd, ebb, ptl, spanLess;
        double rafter;
    };
    // The columns hang together, which helps when a row is changed: ebb is eaves height less chd
    // less trimmer, and ptl is ebb plus trimmer plus 105. In the first row 3000 - 325 - 200 =
    // 2475, and 2475 + 200 + 105 = 2780.
    const Case cases[] = {
        {5, 3, true, "250", 0, 200, 3415, 3557, 2505, 300, 1235, 785, 200, 325, 2475, 2780, 4980, 286.0},
        {10, 3.5, true, "300", 500, 300, 4280, 4751, 5305, 735, 3395, 915, 250, 430, 2820, 3175, 9980, 546.5},
        {3, 2.5, false, "250", 0, 150, 2750, 2793, 1495, 150, 535, 630, 200, 290, 2010, 2315, 2980, 157.5},
        {6.5, 3, true, "250", 750, 250, 3540, 3738, 3250, 410, 1660, 945, 200, 395, 2405, 2710, 6480, 363.5},
        {13, 4, true, "500", 0, 300, 5180, 5749, 5900, 835, 3990, 625, 250, 430, 3320, 3675, 12980, 724.5},
        {12.5, 4, false, "300", 750, 300, 5090, 5666, 5940, 840, 4030, 605, 250, 430, 3320, 3675, 12480, 658.5},
        {8.5, 3, true, "250", 750, 300, 3705, 4001, 4260, 560, 2350, 1105, 200, 430, 2370, 2675, 8480, 467.0},
        {10.5, 3, true, "300", 750, 300, 3870, 4334, 5265, 725, 3355, 935, 250, 430, 2320, 2675, 10480, 573.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.eaves);
        Building b;
        b.width = c.width;
        b.eaves = c.eaves;
        b.eavesOverhang = c.eaves_;
        b.overhang = c.overhang;
        const BuildingModel m = designOf(b).model;
        EXPECT_EQ(m.endFieldOffset, c.offset);
        EXPECT_EQ(m.frameDepth, c.depth);
        EXPECT_EQ(m.quarterSpanLevel, c.qsl);
        EXPECT_EQ(m.innerRidgeLevel, c.irl);
        EXPECT_EQ(m.quarterSpanDistance, c.qsd);
        EXPECT_EQ(m.apexStrutHeight, c.ash);
        EXPECT_EQ(m.apexStrutSpan, c.ass);
        EXPECT_EQ(m.apexStrutOffset, c.aso);
        EXPECT_EQ(m.trimmerDepth, c.trimmer);
        EXPECT_EQ(m.trimmerDepthCm, c.trimmer / 10);
        EXPECT_EQ(m.columnHeadDrop, c.chd);
        EXPECT_EQ(m.eavesBeamBottom, c.ebb);
        EXPECT_EQ(m.postTopLevel, c.ptl);
        EXPECT_EQ(m.spanLessEdges, c.spanLess);
        EXPECT_DOUBLE_EQ(m.rafterLengthCm, c.rafter);
    }
}

TEST(FrameDimensions, FrameClassesByWidth)
{
    struct Case {
        double width;
        int depth, classA, classB;
        double ridgeJoint;
        int purlinClass;
    };
    // The widths stand on both sides of each step: the depth changes between 4.0 and 4.5, 6.0 and
    // 6.5, 8.0 and 8.5. The purlin class changes only at 10.0, where the depth stays 300.
    const Case cases[] = {{3.0, 150, 4, 48, 300, 10},  {4.0, 150, 4, 48, 300, 10},  {4.5, 200, 7, 74, 400, 10},
                          {6.0, 200, 7, 74, 400, 10},  {6.5, 250, 7, 74, 500, 10},  {8.0, 250, 7, 74, 500, 10},
                          {8.5, 300, 10, 90, 600, 10}, {9.5, 300, 10, 90, 600, 10}, {10.0, 300, 10, 90, 600, 15},
                          {13.0, 300, 10, 90, 600, 15}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        Building b;
        b.width = c.width;
        b.eaves = c.width < 10 ? 3.0 : 3.5;
        const BuildingModel m = designOf(b).model;
        EXPECT_EQ(m.frameDepth, c.depth);
        EXPECT_EQ(m.frameClassA, c.classA);
        EXPECT_EQ(m.frameClassB, c.classB);
        EXPECT_EQ(m.ridgeJointLength, c.ridgeJoint);
        EXPECT_EQ(m.purlinClass, c.purlinClass);
        EXPECT_EQ(m.purlinPair[0], c.purlinClass * 10);
        EXPECT_EQ(m.purlinPair[1], c.depth / 10);
        EXPECT_EQ(m.wideSpan, c.width >= 10);
    }
}

TEST(FrameDimensions, DoubleValuedDetails)
{
    Building b; // 5 × 7, eaves 3.0, 250 mm overhang
    BuildingModel m = designOf(b).model;
    EXPECT_NEAR(m.ridgeJointDrop, 27.381479430429743593, 1e-12);
    EXPECT_NEAR(m.eavesDetailA, 28.434218228601612938, 1e-12);
    EXPECT_NEAR(m.eavesDetailB, 22.148064415766104406, 1e-12);
    EXPECT_EQ(m.eavesOverhang, 250.0);

    b.eavesOverhang = false; // without eaves the narrow rafter stops at the column
    m = designOf(b).model;
    // Negative because the 200 mm frame is deeper than 150: 0.3153 × (150 - 200) / 10 = -1.577.
    EXPECT_NEAR(m.eavesDetailB, -1.5765889875573110734, 1e-12); // sin × (150 − d) / 10
    EXPECT_DOUBLE_EQ(m.rafterLengthCm, 261.0);

    b.width = 12.5; // wide, without eaves: no horizontal projection at all
    b.eaves = 4.0;
    m = designOf(b).model;
    EXPECT_EQ(m.eavesDetailB, 0.0);
    EXPECT_NEAR(m.eavesDetailA, 31.612685220300748949, 1e-12);
}

TEST(FrameDimensions, EmptyEavesListCountsAs250)
{
    Building b;
    b.width = 10;
    b.eaves = 3.5;
    b.overhang = "300";
    Design d = designOf(b);
    // Clears the choice after the design was built with 300, so the model still holds the old
    // overhang until Recalculate runs. The rafter then is 5 cm shorter than the 546.5 of the same
    // building with 300.
    d.panel.ereszcombo.itemIndex = -1;
    Recalculate(d, false, true);
    EXPECT_EQ(d.model.eavesOverhang, 250.0);
    // 10 m with a 250 mm overhang: L = 5000/cos − tan × 300 + 250.
    EXPECT_DOUBLE_EQ(d.model.rafterLengthCm, 541.5);
}

TEST(FrameDimensions, VariantFlagsAndRidgeHeight)
{
    Building b;
    b.length = 12;
    // Both bays are 3 m deep, so only the open and recessed flags can tell the front from the
    // back.
    b.front = 2; // open bay 3
    b.back = 6;  // recessed 3
    b.clad = false;
    b.insulated = true;
    const BuildingModel m = designOf(b).model;
    EXPECT_EQ(m.frontEndDepth, 3);
    EXPECT_EQ(m.backEndDepth, 3);
    EXPECT_TRUE(m.frontOpen);
    EXPECT_FALSE(m.frontRecessed);
    EXPECT_FALSE(m.backOpen);
    EXPECT_TRUE(m.backRecessed);
    EXPECT_FALSE(m.endBayClad);
    EXPECT_TRUE(m.insulated);
    // (tan 18.38° × 2.5 + 3) × 100
    EXPECT_NEAR(m.ridgeHeightCm, 383.06701897573654859, 1e-9);
}
