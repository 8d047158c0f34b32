/*
 * Checks two lookups: reading a profile designation into section dimensions, and choosing
 * sections, numbers and codes for a frame from width, eaves height and insulation. The frame
 * tables run through one shared check that starts from an empty result for each row. Further tests
 * cover what a lookup without a match leaves in a result that was already filled, and the two
 * other ways to call the selection, from a model and by return value. Lengths are in millimetres,
 * except in the model, which holds metres.
 */
#include "model/profiles.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(Profiles, ParseDesignations)
{
    struct Case {
        const char *name;
        int depth, flange1, flange2, lip, tenths;
    };
    // The depth is the number before the dash and the thickness is in tenths, so "C150-1.5" gives
    // 150 and 15. Flanges and lip are not in the text but follow from the depth: 70 to 150 share
    // one set here, 200 and 250 another. For 180 and 90 they stay 0 while depth and thickness are
    // still read.
    const Case cases[] = {
        {"C150-1.5", 150, 41, 48, 10, 15}, {"C70-1.5", 70, 41, 48, 10, 15},    {"C300-2.5", 300, 82, 90, 31, 25},
        {"C100-2.0", 100, 41, 48, 10, 20}, {"U150-1.5", 150, 41, 48, 10, 15},  {"C250-3.0", 250, 66, 74, 24, 30},
        {"C200-1.2", 200, 66, 74, 24, 12}, {"C350-2.0", 350, 92, 100, 31, 20}, {"C120-1.5", 120, 41, 48, 10, 15},
        {"C180-2.0", 180, 0, 0, 0, 20},    {"C90-1.2", 90, 0, 0, 0, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileDims d = parseProfile(c.name);
        EXPECT_EQ(d.depth, c.depth);
        EXPECT_EQ(d.flange1, c.flange1);
        EXPECT_EQ(d.flange2, c.flange2);
        EXPECT_EQ(d.lip, c.lip);
        EXPECT_EQ(d.thicknessTenths, c.tenths);
    }
}

TEST(Profiles, ShortOrOddDesignationsDoNotReadPastTheEnd)
{
    // A depth needs three digits. "C15" gives 0 and not 15, so a cut designation cannot pass as a
    // smaller section.
    for (const char *s : {"", "C", "C1", "C15", "Cxyz"}) {
        const ProfileDims d = parseProfile(s);
        EXPECT_EQ(d.depth, 0) << s;
        EXPECT_EQ(d.flange1, 0) << s;
        EXPECT_EQ(d.thicknessTenths, 0) << s;
    }
    // The thickness may be absent: depth and flanges are still found, and a dash with nothing
    // after it gives thickness 0.
    EXPECT_EQ(parseProfile("C150").flange2, 48);
    EXPECT_EQ(parseProfile("C150-").depth, 150);
    EXPECT_EQ(parseProfile("C150-").thicknessTenths, 0);
}

namespace
{

// Input and expected result of one selection. In these tables the connection codes repeat the
// numbers: with m 12, g 9 and l 3 the narrow codes are os20-12, t20-9 and ot20-3, so a changed
// number has to change its code as well.
struct Row {
    int width, eaves;
    bool insulated;
    const char *column, *rafter;
    int m, g, l;
    const char *code, *columnBeam, *ridge, *foot;
};

void expectRow(const Row &r)
{
    SCOPED_TRACE(testing::Message() << r.width << " / " << r.eaves << (r.insulated ? " insulated" : ""));
    // A new result for each row matters, because a lookup without a match keeps the old codes and
    // numbers, and a missing row could then pass on the values of the row before.
    FrameSizes f;
    SelectFrameSizes(f, r.width, r.eaves, r.insulated);
    EXPECT_EQ(f.columnProfile, r.column);
    EXPECT_EQ(f.rafterProfile, r.rafter);
    EXPECT_EQ(f.m, r.m);
    EXPECT_EQ(f.g, r.g);
    EXPECT_EQ(f.l, r.l);
    EXPECT_EQ(f.frameTypeCode, r.code);
    EXPECT_EQ(f.columnBeamCode, r.columnBeam);
    EXPECT_EQ(f.ridgeCode, r.ridge);
    EXPECT_EQ(f.footCode, r.foot);
}

} // namespace

TEST(FrameSizes, NarrowTable)
{
    // Rows lie on both sides of the steps. At width 5000 the column goes from C200-1.5 to C200-2.0
    // between eaves 2500 and 3000. The frame type code need not name the row's own size: 3500 by
    // 3000 gives the same S4006025 as 4000 by 2500.
    const Row rows[] = {
        {3000, 2500, false, "C150-1.5", "C150-1.2", 12, 9, 3, "S3006025", "os15-12", "t15-9", "ot15-3"},
        {3000, 3000, true, "C150-1.5", "C150-1.2", 12, 9, 3, "S3006030", "os15-12", "t15-9", "ot15-3"},
        {3500, 3000, false, "C150-2.0", "C150-1.5", 12, 9, 3, "S4006025", "os15-12", "t15-9", "ot15-3"},
        {4000, 2500, false, "C150-2.0", "C150-1.5", 12, 9, 2, "S4006025", "os15-12", "t15-9", "ot15-2"},
        {4000, 3000, false, "C150-2.5", "C150-2.0", 16, 12, 3, "S4006035", "os15-16", "t15-12", "ot15-3"},
        {4500, 2500, false, "C200-1.5", "C200-1.5", 12, 9, 3, "S5006025", "os20-12", "t20-9", "ot20-3"},
        {4500, 3500, false, "C200-1.5", "C200-1.5", 12, 9, 3, "S5006035", "os20-12", "t20-9", "ot20-3"},
        {5000, 2500, false, "C200-1.5", "C200-1.5", 12, 9, 3, "S5006025", "os20-12", "t20-9", "ot20-3"},
        {5000, 3000, false, "C200-2.0", "C200-1.5", 12, 9, 3, "S5006030", "os20-12", "t20-9", "ot20-3"},
        {5000, 3500, false, "C200-2.0", "C200-1.5", 12, 9, 3, "S5006035", "os20-12", "t20-9", "ot20-3"},
        {5500, 2500, false, "C200-2.0", "C200-1.5", 12, 9, 3, "S6006025", "os20-12", "t20-9", "ot20-3"},
        {6000, 3000, false, "C200-2.0", "C200-1.5", 12, 9, 3, "S6006030", "os20-12", "t20-9", "ot20-3"},
        {6000, 3500, false, "C200-2.5", "C200-2.0", 16, 12, 4, "S6006035", "os20-16", "t20-12", "ot20-4"},
        {6500, 2500, false, "C250-2.0", "C250-2.0", 12, 9, 5, "S6508035", "os25-12", "t25-9", "ot25-5"},
        {7000, 2500, false, "C250-2.5", "C250-2.5", 16, 12, 5, "S7008025", "os25-16", "t25-12", "ot25-5"},
        {7000, 3000, false, "C250-2.5", "C250-2.5", 16, 12, 5, "S7508035", "os25-16", "t25-12", "ot25-5"},
        {7500, 3500, false, "C250-2.5", "C250-2.5", 16, 12, 5, "S7508035", "os25-16", "t25-12", "ot25-5"},
        {8000, 2500, false, "C250-3.0", "C250-3.0", 24, 16, 5, "S8008035", "os25-24", "t25-16", "ot25-5"},
        {8500, 3000, false, "C300-2.0", "C300-2.0", 14, 12, 6, "S8510030", "os30-14", "t30-12", "ot30-6"},
        {8500, 3500, false, "C300-2.0", "C300-2.0", 14, 12, 6, "S9510035", "os30-14", "t30-12", "ot30-6"},
        {9000, 2500, false, "C300-2.5", "C300-2.5", 18, 14, 6, "S9510035", "os30-18", "t30-14", "ot30-6"},
        {9500, 3500, true, "C300-2.5", "C300-2.5", 18, 14, 6, "S9510035", "os30-18", "t30-14", "ot30-6"},
    };
    for (const Row &r : rows)
        expectRow(r);
}

TEST(FrameSizes, WideTable)
{
    // From 10 m on the codes have another form. In these rows insulation selects SF with l = 6,
    // and its absence SFHN with l = 8, so both kinds are needed here.
    const Row rows[] = {
        {10000, 3000, false, "C300-2.5", "C300-2.5", 8, 12, 8, "SFHN1002004018", "OG 300/8-18", "GG 300/12-18",
         "OT 300/8"},
        {10500, 3000, true, "C300-2.5", "C300-2.5", 12, 12, 6, "SF1052104018", "OG 300/12-18", "GG 300/12-18",
         "OT 300/6"},
        {11000, 4000, false, "C300-2.5", "C300-2.5", 8, 12, 8, "SFHN1102204018", "OG 300/8-18", "GG 300/12-18",
         "OT 300/8"},
        {11500, 3500, false, "C300-2.5", "C300-2.5", 12, 12, 8, "SFHN1152304018", "OG 300/12-18", "GG 300/12-18",
         "OT 300/8"},
        {12000, 3500, true, "C300-3.0", "C300-3.0", 12, 12, 6, "SF1202404018", "OG 300/12-18", "GG 300/12-18",
         "OT 300/6"},
        {12500, 4000, false, "C300-3.0", "C300-3.0", 12, 12, 8, "SFHN1252504018", "OG 300/12-18", "GG 300/12-18",
         "OT 300/8"},
        {13000, 4000, true, "C300-3.0", "C300-3.0", 12, 12, 6, "SF1302604018", "OG 300/12-18", "GG 300/12-18",
         "OT 300/6"},
    };
    for (const Row &r : rows)
        expectRow(r);
}

TEST(FrameSizes, NoMatchingRowClearsTheSectionsAndKeepsTheCode)
{
    FrameSizes f;
    // Fills the result first, so that the second call shows what it clears and what it leaves.
    // After a failed lookup only the empty profiles tell; the code and m still belong to the 5 m
    // frame.
    SelectFrameSizes(f, 5000, 3000, false);
    SelectFrameSizes(f, 3000, 3500, false); // 3 m never gets eaves above 3.00
    EXPECT_EQ(f.columnProfile, "");
    EXPECT_EQ(f.rafterProfile, "");
    EXPECT_EQ(f.frameTypeCode, "S5006030");
    EXPECT_EQ(f.m, 12);
}

TEST(FrameSizes, FromTheModel)
{
    BuildingModel m;
    // The model's 10.5 m and 3.0 m must arrive as 10500 and 3000, the insulated row of the wide
    // table.
    m.buildingWidth = 10.5;
    m.eavesHeight = 3.0;
    m.insulated = true;
    SelectFrameSizes(m);
    EXPECT_EQ(m.frameSizes.frameTypeCode, "SF1052104018");
    EXPECT_EQ(m.frameSizes.columnProfile, "C300-2.5");
    EXPECT_EQ(m.frameSizes.m, 12);
}

TEST(FrameSizes, FirstSelection)
{
    const FrameSizes f = SelectFrameSizes(5000, 3000, false);
    EXPECT_EQ(f.columnProfile, "C200-2.0");
    EXPECT_EQ(f.frameTypeCode, "S5006030");
    EXPECT_EQ(f.columnBeamCode, "os20-12");
    EXPECT_EQ(f.ridgeCode, "t20-9");
    EXPECT_EQ(f.footCode, "ot20-3");
    // 4 m has no row for eaves of 3.50 m, so the returned sections are empty.
    EXPECT_EQ(SelectFrameSizes(4000, 3500, false).columnProfile, "");
}
