// End-wall studs, trimmer headers, gable infill and side-wall jambs on real designs.
#include "design_fixture.h"
#include "model/framing.h"
#include "openings_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zwp
{
namespace
{

using test::Building;
using test::designOf;
using test::makeOpening;

// One expected stud, in the order of the checks below. A half of -1 is the left side of the wall
// and 1 the right; opening is an index into the model's openings, or -1 for a stud that belongs to
// none.
struct StudRow {
    int x, bottom, top, kind, count;
    std::string profile;
    int allowance, half, opening;
};

// Compares position by position, so the order of the list is tested as well. The size check comes
// first because the loop indexes both lists; when it fails it leaves only this helper, and the
// calling test goes on.
void expectStuds(const std::vector<Tfalvaz> &list, const std::vector<StudRow> &rows)
{
    ASSERT_EQ(list.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("stud " + std::to_string(i) + " at x " + std::to_string(rows[i].x));
        EXPECT_EQ(list[i].x, rows[i].x);
        EXPECT_EQ(list[i].bottom, rows[i].bottom);
        EXPECT_EQ(list[i].top, rows[i].top);
        EXPECT_EQ(list[i].kind, rows[i].kind);
        EXPECT_EQ(list[i].count, rows[i].count);
        EXPECT_EQ(list[i].profile, rows[i].profile);
        EXPECT_EQ(list[i].allowance, rows[i].allowance);
        EXPECT_EQ(list[i].half, rows[i].half);
        EXPECT_EQ(list[i].opening, rows[i].opening);
    }
}

std::vector<int> xsOf(const std::vector<Tfalvaz> &list)
{
    std::vector<int> xs;
    for (const Tfalvaz &s : list)
        xs.push_back(s.x);
    return xs;
}

// Heights are taken from the nearer corner: x 4000 on a 5000 wall is 1000 from the right and gets
// the same 3332 as x 1000.
TEST(FramingGable, HeightFollowsTheRoofLineOnBothHalves)
{
    Design d = designOf({.width = 5.0, .length = 7.0, .eaves = 3.0});
    const BuildingModel &m = d.model;
    // tan(pitch) = 0.33227; the half width 2500 already counts from the right corner.
    EXPECT_EQ(gableHeight(m, 0), 3000);
    EXPECT_EQ(gableHeight(m, 1000), 3332);
    EXPECT_EQ(gableHeight(m, 2499), 3830);
    // 2500 × 0.33227 = 830.7 rounds up to 831, while 2499 gives 830.3 and rounds down.
    EXPECT_EQ(gableHeight(m, 2500), 3831);
    EXPECT_EQ(gableHeight(m, 4000), 3332);
    EXPECT_EQ(gableHeight(m, 5000), 3000);
    EXPECT_EQ(studTop(m, 1000), 3300); // 3332 down to 3330, less 30
    EXPECT_EQ(studTop(m, 0), 2970);
}

// With an offset of 0 the studs stand at each full metre. The two at the corners have kind 1,
// those between them kind 0, and half changes sign past the middle at 2500. Both end walls must
// give the same rows.
TEST(FramingEndWall, PlainWallOfFiveMetres)
{
    Design d = designOf({.width = 5.0, .length = 7.0, .eaves = 3.0});
    const std::vector<StudRow> rows = {
        {0, 0, 2970, 1, 1, "C100-1.5", 50, -1, -1},    {1000, 0, 3300, 0, 1, "C100-1.5", 50, -1, -1},
        {2000, 0, 3635, 0, 1, "C100-1.5", 50, -1, -1}, {3000, 0, 3635, 0, 1, "C100-1.5", 50, 1, -1},
        {4000, 0, 3300, 0, 1, "C100-1.5", 50, 1, -1},  {5000, 0, 2970, 1, 1, "C100-1.5", 50, 1, -1},
    };
    expectStuds(d.model.studs[0], rows);
    expectStuds(d.model.studs[1], rows);
}

// The corner studs stand at 0 and at the full width whatever the offset is; the grid runs between
// them, here from 250 to 5250. At 10 m the studs change to C150 and the first grid line lies at
// 500.
TEST(FramingEndWall, GridFollowsTheEndFieldOffset)
{
    Design d = designOf({.width = 5.5, .length = 7.0, .eaves = 3.0});
    EXPECT_EQ(xsOf(d.model.studs[0]), (std::vector<int>{0, 250, 1250, 2250, 3250, 4250, 5250, 5500}));
    Design wide = designOf({.width = 10.0, .length = 7.0, .eaves = 3.0});
    EXPECT_EQ(wide.model.studs[1].front().profile, "C150-1.5");
    EXPECT_EQ(wide.model.studs[1][1].x, 500);
}

// Field 3 spans 2500 to 3500, between two grid studs, so the wall looks as if it had no opening
// and the header stays empty. designOf has framed the walls once already; eight studs and not
// sixteen show that frameEndWalls builds its lists anew.
TEST(FramingEndWall, SingleFieldOpeningAddsNoStud)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    d.model.openings.push_back(makeOpening(kFrontWall, 3, 4, 'w', 100, 800, 100, 1900, 1000));
    frameEndWalls(d.model);
    EXPECT_EQ(xsOf(d.model.studs[0]), (std::vector<int>{0, 500, 1500, 2500, 3500, 4500, 5500, 6000}));
    EXPECT_TRUE(d.model.openings[0].headerProfile.empty());
}

// The studs of the run replace the grid studs at 1500, 2500 and 3500. The jambs stand 35 mm
// outside the clear opening, at 1600 - 35 = 1565 and 3400 + 35 = 3435. The middle stud starts
// above the header at 2100 + 50 + 10 = 2160. The kings differ in height because the run is off
// centre: one is 1500 from its corner, the other 2500.
TEST(FramingEndWall, TwoFieldDoorOnSixMetreFront)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    d.model.openings.push_back(makeOpening(kFrontWall, 2, 4, 'd', 100, 1800, 100, 2100));
    frameEndWalls(d.model);
    // Fields start at 500: the run [2, 4) spans 1500..3500.
    expectStuds(d.model.studs[0], {
                                      {0, 0, 2970, 1, 1, "C100-1.5", 50, -1, -1},
                                      {500, 0, 3135, 0, 1, "C100-1.5", 50, -1, -1},
                                      {1500, 0, 3465, 17, 1, "C100-1.5", 50, -1, 0},
                                      {1565, 0, 2110, 14, 1, "C100-1.5", 50, -1, 0},
                                      {2500, 2160, 3800, 2, 1, "C100-1.5", 50, -1, 0},
                                      {3435, 0, 2110, 14, 1, "C100-1.5", 50, 1, 0},
                                      {3500, 0, 3800, 17, 1, "C100-1.5", 50, 1, 0},
                                      {4500, 0, 3465, 0, 1, "C100-1.5", 50, 1, -1},
                                      {5500, 0, 3135, 0, 1, "C100-1.5", 50, 1, -1},
                                      {6000, 0, 2970, 1, 1, "C100-1.5", 50, 1, -1},
                                  });
    const tmodul &o = d.model.openings[0];
    EXPECT_EQ(o.headerProfile, "C100-1.5");
    EXPECT_EQ(o.secondProfile, "C100-1.5");
    EXPECT_EQ(o.profileCount, 1);
    EXPECT_EQ(o.secondValue, 50);
    // The clear edges, measured from the wall's corner: 1500 + 100 and 3500 - 100.
    EXPECT_EQ(o.xLeft, 1600);
    EXPECT_EQ(o.xRight, 3400);
    // The run of 2000 less the header allowance of 50.
    EXPECT_EQ(o.headerLength, 1950);
    EXPECT_EQ(o.headerAllowance, 50);
    EXPECT_TRUE(d.model.studs[1].size() == 8u) << "the back wall keeps its plain grid";
}

// A jamb less than 50 mm from its field edge merges with the king stud.
TEST(FramingEndWall, JambKindByDistanceFromTheFieldEdge)
{
    struct Case {
        char type;
        int left;
        int kind;
        const char *profile;
        int count;
    };
    // Each pair lies on both sides of the 50 mm limit. Below it the jamb is a U100 of kind 15, or
    // 16 for a window; from 50 on it is a C100 of kind 14, or 13 for a window.
    const Case cases[] = {
        {'d', 84, 15, "U100-1.5", 1}, // 84 - 35 = 49 from the edge
        {'d', 85, 14, "C100-1.5", 1}, // 50
        {'w', 84, 16, "U100-1.5", 1}, {'w', 85, 13, "C100-1.5", 1},
        {'g', 74, 15, "U100-1.5", 1}, // gates sit 10 mm further in: 74 - 25 = 49
        {'g', 75, 14, "C100-1.5", 1}, // two-field gate on a narrow building
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " left " + std::to_string(c.left));
        Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
        // The right margin is 500 less the left one, so it stays above 400 and only the left jamb
        // comes near the limit.
        d.model.openings.push_back(
            makeOpening(kFrontWall, 2, 4, c.type, c.left, 1500, 2000 - 1500 - c.left, 2100, c.type == 'w' ? 900 : 0));
        frameEndWalls(d.model);
        // Index 3 is the left jamb: the studs at 0 and 500 and the king at 1500 come before it.
        // Merging changes the jamb's kind and profile, not its place in the list.
        const Tfalvaz &jamb = d.model.studs[0][3];
        ASSERT_EQ(jamb.opening, 0);
        EXPECT_EQ(jamb.kind, c.kind);
        EXPECT_EQ(jamb.profile, c.profile);
        EXPECT_EQ(jamb.count, c.count);
    }
}

// Fields, building width and distance from the field edge together decide between the doubled jamb
// of kind 12 and the single one of kind 14. In the five-field rows the distance counts: 224 - 25 =
// 199 stays single, 225 - 25 = 200 is doubled.
TEST(FramingEndWall, GateJambKindsByFieldsAndBuildingClass)
{
    struct Case {
        double width;
        int first, end, left, kind, count;
    };
    const Case cases[] = {
        {8.0, 2, 5, 200, 12, 2},  // three fields: doubled gate jamb
        {8.0, 2, 4, 200, 14, 1},  // two fields: single
        {12.0, 2, 4, 200, 12, 2}, // wide building, two fields
        {12.0, 2, 7, 224, 14, 1}, // wide five fields: 199 from the edge
        {12.0, 2, 7, 225, 12, 2}, // 200 from the edge
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " [" + std::to_string(c.first) + "," + std::to_string(c.end) + ")");
        Design d = designOf({.width = c.width, .length = 7.0, .eaves = 3.5});
        const int run = (c.end - c.first) * 1000;
        d.model.openings.push_back(makeOpening(kBackWall, c.first, c.end, 'g', c.left, run - 2 * c.left, c.left, 2500));
        frameEndWalls(d.model);
        // The start of the first field of the run. For 8 m the offset is 500, so field 2 starts at
        // 2000 + 500 - 1000 = 1500.
        const int p2 = c.first * 1000 + d.model.endFieldOffset - 1000;
        bool found = false;
        // Finds the left jamb by its place and by its top at the lintel of 2500 plus 220. A wide
        // five-field gate has a further stud of kind 3 at the same x, which must not be taken for
        // the jamb.
        for (const Tfalvaz &s : d.model.studs[1])
            if (s.x == p2 + c.left - 25 && s.top == 2720 && s.kind != 3) {
                found = true;
                EXPECT_EQ(s.kind, c.kind);
                EXPECT_EQ(s.count, c.count);
                EXPECT_EQ(s.profile, c.width >= 10 ? "C150-1.5" : "C100-1.5");
            }
        // The checks in the loop run only on a match, so without this line a missing jamb would
        // pass.
        EXPECT_TRUE(found);
    }
}

// A row of the table: building width, number of fields and wall variant, then the expected header
// and king studs. The same allowance is expected on the header and on the kings.
struct HeaderCase {
    double width;
    int fields;
    bool nonNormal;
    const char *header, *second;
    int value, number;
    const char *king;
    int kingCount, kingKind, allowance;
};

// The variant changes the result only in some rows: wide buildings with five fields and narrow
// ones with two get the same header either way. Single kings have kind 17 and doubled ones kind 4
// throughout.
TEST(FramingEndWall, HeaderTable)
{
    const HeaderCase cases[] = {
        {12.0, 2, true, "C150-2.0", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
        {12.0, 3, true, "C150-2.0", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
        {12.0, 2, false, "C150-2.0", "C150-1.5", 50, 1, "C150-1.5", 2, 4, 100},
        {12.0, 3, false, "C150-2.0", "C150-1.5", 50, 1, "C150-1.5", 2, 4, 100},
        {12.0, 4, true, "C150-2.5", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 100},
        {12.0, 4, false, "C150-2.5", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
        {12.0, 5, true, "C150-2.0", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 50},
        {12.0, 5, false, "C150-2.0", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 50},
        {8.0, 2, true, "C100-1.5", "C100-1.5", 50, 1, "C100-1.5", 1, 17, 50},
        {8.0, 2, false, "C100-1.5", "C100-1.5", 50, 1, "C100-1.5", 1, 17, 50},
        {8.0, 3, true, "C100-2.0", "C100-1.5", 100, 2, "C100-1.5", 2, 4, 100},
        {8.0, 3, false, "C100-2.0", "C100-1.5", 50, 1, "C100-2.0", 1, 17, 50},
        {8.0, 4, true, "C150-2.5", "C100-1.5", 150, 2, "C100-1.5", 2, 4, 100},
        {8.0, 4, false, "C100-2.0", "C100-1.5", 100, 2, "C100-1.5", 2, 4, 100},
        {8.0, 5, true, "C150-2.0", "C100-1.5", 200, 2, "C100-2.0", 2, 4, 100},
        {8.0, 5, false, "C150-2.0", "C100-1.5", 200, 2, "C100-1.5", 2, 4, 100},
        // The table's width class is 10 m and more, not the frame-depth class.
        {9.5, 4, true, "C150-2.5", "C100-1.5", 150, 2, "C100-1.5", 2, 4, 100},
        {10.0, 4, true, "C150-2.5", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 100},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " F" + std::to_string(c.fields) + (c.nonNormal ? " open" : " normal"));
        // Front "nyitott szín 2" is the open variant; the back wall stays normal.
        Design d = designOf({.width = c.width, .length = 8.0, .eaves = 3.5, .front = c.nonNormal ? 1 : 0});
        // Only the front is made open, so the wall picks the variant: the same opening goes to the
        // front for an open row and to the back for a normal one.
        const int wall = c.nonNormal ? kFrontWall : kBackWall;
        d.model.openings.push_back(makeOpening(wall, 2, 2 + c.fields, 'd', 300, c.fields * 1000 - 600, 300, 2100));
        frameEndWalls(d.model);
        const tmodul &o = d.model.openings[0];
        EXPECT_EQ(o.headerProfile, c.header);
        EXPECT_EQ(o.secondProfile, c.second);
        EXPECT_EQ(o.secondValue, c.value);
        EXPECT_EQ(o.profileCount, c.number);
        EXPECT_EQ(o.headerAllowance, c.allowance);
        // Three fields with an allowance of 100 give a header of 2900.
        EXPECT_EQ(o.headerLength, c.fields * 1000 - c.allowance);
        const int p2 = 2 * 1000 + d.model.endFieldOffset - 1000;
        EXPECT_EQ(o.xLeft, p2 + 300);
        EXPECT_EQ(o.xRight, p2 + c.fields * 1000 - 300);
        const auto &list = d.model.studs[wall == kFrontWall ? 0 : 1];
        int kings = 0;
        // Kings stand on the two edges of the run and reach down to the floor. They are counted
        // because the checks inside are skipped for a stud that does not match.
        for (const Tfalvaz &s : list)
            if (s.opening == 0 && (s.x == p2 || s.x == p2 + c.fields * 1000) && s.bottom == 0) {
                ++kings;
                EXPECT_EQ(s.profile, c.king);
                EXPECT_EQ(s.count, c.kingCount);
                EXPECT_EQ(s.kind, c.kingKind);
                EXPECT_EQ(s.allowance, c.allowance);
            }
        EXPECT_EQ(kings, 2);
    }
}

// The second value grows with the span: 50 gives kind 2, 100 kind 6, 150 kind 7 and 200 kind 10.
// The 12 m building also has 150 but gets kind 11, so the value alone does not settle the kind.
TEST(FramingEndWall, CrippleKindFollowsTheSecondValue)
{
    struct Case {
        double width;
        int fields;
        bool open;
        int kind;
    };
    const Case cases[] = {
        {8.0, 2, false, 2}, {8.0, 4, false, 6}, {8.0, 4, true, 7}, {8.0, 5, false, 10}, {12.0, 5, false, 11}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " F" + std::to_string(c.fields));
        Design d = designOf({.width = c.width, .length = 8.0, .eaves = 3.5, .front = c.open ? 1 : 0});
        d.model.openings.push_back(
            makeOpening(kFrontWall, 2, 2 + c.fields, 'd', 400, c.fields * 1000 - 800, 400, 2000));
        frameEndWalls(d.model);
        const int p2 = 1000 + d.model.endFieldOffset;
        int cripples = 0;
        for (const Tfalvaz &s : d.model.studs[0])
            if (s.opening == 0 && s.bottom > 0) {
                ++cripples;
                EXPECT_EQ(s.kind, c.kind);
                // The stud starts 10 mm above the header: with four fields in a normal wall that
                // is 2000 + 100 + 10 = 2110.
                EXPECT_EQ(s.bottom, 2000 + d.model.openings[0].secondValue + 10);
                EXPECT_EQ(s.top, studTop(d.model, s.x));
                EXPECT_GT(s.x, p2);
                EXPECT_LT(s.x, p2 + c.fields * 1000);
                // The studs above the header stay on the grid lines of the wall, one on each line
                // inside the run, hence one fewer than the fields.
                EXPECT_EQ((s.x - d.model.endFieldOffset) % 1000, 0);
            }
        EXPECT_EQ(cripples, c.fields - 1);
    }
}

// A window breaks the grid studs in two: one part above the header and one under the sill, at the
// same x. With the parapet at 900 the lower part ends at 840 and the jambs begin at 890.
TEST(FramingEndWall, WindowGetsSillStudsUnderTheHeader)
{
    Design d = designOf({.width = 8.0, .length = 8.0, .eaves = 3.0});
    // Width 8: fields start at 500, the run [2, 5) spans 1500..4500.
    d.model.openings.push_back(makeOpening(kFrontWall, 2, 5, 'w', 200, 2600, 200, 2000, 900));
    frameEndWalls(d.model);
    std::vector<int> sills, cripples;
    for (const Tfalvaz &s : d.model.studs[0]) {
        if (s.kind == 8) {
            sills.push_back(s.x);
            EXPECT_EQ(s.bottom, 0);
            EXPECT_EQ(s.top, 840);
        }
        if (s.kind == 2)
            cripples.push_back(s.x);
        if (s.kind == 13) {
            EXPECT_EQ(s.bottom, 890);
            EXPECT_EQ(s.top, 2010);
        }
    }
    EXPECT_EQ(sills, (std::vector<int>{2500, 3500}));
    EXPECT_EQ(cripples, (std::vector<int>{2500, 3500}));
    // At one x the cripple stud (added first) stays before the sill stud.
    for (size_t i = 0; i + 1 < d.model.studs[0].size(); ++i)
        if (d.model.studs[0][i].x == 2500) {
            // Studs at one x must keep the order in which they were added, so a sort that reorders
            // equal positions would fail here.
            EXPECT_EQ(d.model.studs[0][i].kind, 2);
            EXPECT_EQ(d.model.studs[0][i + 1].kind, 8);
            break;
        }
}

// The widest case brings two further pairs. Studs of kind 9 stand 100 inside the kings and reach
// 3000 + 220 + 150 = 3370, where the studs above the header begin. Studs of kind 3 share their x
// with the jambs, at 2500 + 200 - 25 = 2675 on the left. The jambs are single because 175 is less
// than 200.
TEST(FramingEndWall, WideFiveFieldGateGetsExtraStuds)
{
    Design d = designOf({.width = 12.0, .length = 8.0, .eaves = 3.5});
    tmodul gate = makeOpening(kFrontWall, 3, 8, 'g', 200, 4600, 200, 3000);
    d.model.openings.push_back(gate);
    frameEndWalls(d.model);
    // Fields start at 500: [3, 8) spans 2500..7500; header value 150, allowance 220.
    std::vector<StudRow> expected = {
        {2500, 0, 4300, 4, 2, "C150-1.5", 50, -1, 0},     {2600, 0, 3370, 9, 2, "C150-1.5", 150, -1, 0},
        {2675, 0, 3220, 14, 1, "C150-1.5", 50, -1, 0},    {2675, 0, 3220, 3, 1, "C150-1.5", 50, -1, 0},
        {3500, 3370, 4630, 11, 1, "C150-1.5", 50, -1, 0}, {4500, 3370, 4965, 11, 1, "C150-1.5", 50, -1, 0},
        {5500, 3370, 5295, 11, 1, "C150-1.5", 50, -1, 0}, {6500, 3370, 5295, 11, 1, "C150-1.5", 50, 1, 0},
        {7325, 0, 3220, 14, 1, "C150-1.5", 50, 1, 0},     {7325, 0, 3220, 3, 1, "C150-1.5", 50, 1, 0},
        {7400, 0, 3370, 9, 2, "C150-1.5", 150, 1, 0},     {7500, 0, 4965, 4, 2, "C150-1.5", 50, 1, 0},
    };
    // Keeps only the studs of the gate; the corner and grid studs beside it are left out of the
    // comparison.
    std::vector<Tfalvaz> own;
    for (const Tfalvaz &s : d.model.studs[0])
        if (s.opening == 0)
            own.push_back(s);
    expectStuds(own, expected);
    EXPECT_EQ(d.model.openings[0].headerLength, 4950);
}

// The run takes all three fields, so no field edge is left for the kings. They stand at the jambs
// instead, at 250 - 25 - 10 = 215, and come before them in the list. The grid studs at 1000 and
// 2000 are gone, but the corner studs stay.
TEST(FramingEndWall, WholeWidthOpeningOfThreeMetreBuilding)
{
    Design d = designOf({.width = 3.0, .length = 7.0, .eaves = 2.5});
    d.model.openings.push_back(makeOpening(kFrontWall, 1, 4, 'd', 250, 2500, 250, 2000));
    frameEndWalls(d.model);
    // Door frames sit 10 mm further out: edges 215 and 2785; no plain studs on this wall.
    expectStuds(d.model.studs[0], {
                                      {0, 0, 2470, 1, 1, "C100-1.5", 50, -1, -1},
                                      {215, 0, 2540, 17, 1, "C100-2.0", 50, -1, 0},
                                      {215, 0, 2010, 15, 1, "U100-1.5", 50, -1, 0},
                                      {1100, 2060, 2835, 2, 1, "C100-2.0", 50, -1, 0},
                                      {1900, 2060, 2835, 2, 1, "C100-2.0", 50, 1, 0},
                                      {2785, 0, 2540, 17, 1, "C100-2.0", 50, 1, 0},
                                      {2785, 0, 2010, 15, 1, "U100-1.5", 50, 1, 0},
                                      {3000, 0, 2470, 1, 1, "C100-1.5", 50, 1, -1},
                                  });
    const tmodul &o = d.model.openings[0];
    EXPECT_EQ(o.xLeft, 240);
    EXPECT_EQ(o.xRight, 2760);
    // Here the header spans the clear edges, 2760 - 240 = 2520, and not the run less its
    // allowance.
    EXPECT_EQ(o.headerLength, 2520);
    EXPECT_EQ(o.headerAllowance, 50);
    EXPECT_EQ(xsOf(d.model.studs[1]), (std::vector<int>{0, 1000, 2000, 3000})) << "the other wall keeps its grid";
}

// The expected places agree with the third points between the gate edges, rounded to 100: from 225
// to 2775 these are 1075 and 1925, so 1100 and 1900. A result of 1400 or 1600 moves outwards to
// 1300 or 1700, which keeps the studs clear of the middle at 1500.
TEST(FramingEndWall, WholeWidthCripplesAvoidTheMiddle)
{
    struct Case {
        int left, width, right, x1, x2;
    };
    const Case cases[] = {
        {1000, 1100, 900, 1300, 1700}, // x1 would be 1400
        {1000, 900, 1100, 1300, 1700}, // x2 would be 1600
        {250, 2500, 250, 1100, 1900},  // gate edges 225 and 2775
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        Design d = designOf({.width = 3.0, .length = 7.0, .eaves = 2.5});
        d.model.openings.push_back(makeOpening(kBackWall, 1, 4, 'g', c.left, c.width, c.right, 2000));
        frameEndWalls(d.model);
        std::vector<int> cripples;
        for (const Tfalvaz &s : d.model.studs[1])
            if (s.bottom > 0)
                cripples.push_back(s.x);
        EXPECT_EQ(cripples, (std::vector<int>{c.x1, c.x2}));
    }
}

// The number on a stud is the opening's index in the whole model, not its rank on the wall: the
// back door is the first on its wall but second in the list, so its studs carry 1.
TEST(FramingEndWall, StudsOfSecondOpeningNameIt)
{
    Design d = designOf({.width = 8.0, .length = 8.0, .eaves = 3.0});
    d.model.openings.push_back(makeOpening(kSideWall, 3, 4, 'w', 100, 800, 100, 1900, 1000));
    d.model.openings.push_back(makeOpening(kBackWall, 2, 4, 'd', 100, 1800, 100, 2100));
    frameEndWalls(d.model);
    int own = 0;
    for (const Tfalvaz &s : d.model.studs[1])
        own += s.opening == 1;
    EXPECT_EQ(own, 5); // two kings, two jambs, one cripple
    for (const Tfalvaz &s : d.model.studs[0])
        EXPECT_EQ(s.opening, -1);
}

// The infill of an open front bay is in list 2, that of the back in list 3, which stays empty
// here. The studs fill the gable only, starting 100 below the post top level: 2780 - 100 = 2680.
TEST(FramingInfill, OpenFrontBayOfSixMetres)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0, .front = 1});
    // The bottom level expected below rests on this number, so the test stops here if it changes.
    ASSERT_EQ(d.model.postTopLevel, 2780);
    const auto &list = d.model.studs[2];
    EXPECT_EQ(xsOf(list), (std::vector<int>{0, 500, 1500, 2500, 3500, 4500, 5500, 6000}));
    EXPECT_EQ(list.front().kind, 1);
    EXPECT_EQ(list[1].kind, 0);
    EXPECT_EQ(list.back().kind, 1);
    for (const Tfalvaz &s : list) {
        EXPECT_EQ(s.bottom, 2680);
        EXPECT_EQ(s.top, (gableHeight(d.model, s.x) - 30) / 5 * 5);
        EXPECT_EQ(s.profile, "C100-1.5");
        EXPECT_EQ(s.opening, -1);
    }
    EXPECT_TRUE(d.model.studs[3].empty());
}

// A wide recessed bay starts its infill from the quarter span level, at 3780 - 100 = 3680. Studs
// whose top does not reach 3780 + 100 are left out, the corner studs among them, so just the four
// around the ridge remain.
TEST(FramingInfill, RecessedWideBayKeepsOnlyStudsReachingAboveTheTieLevel)
{
    Design d = designOf({.width = 10.0, .length = 8.0, .eaves = 3.0, .back = 4});
    ASSERT_EQ(d.model.quarterSpanLevel, 3780);
    // t >= 3880 holds from 3500 to 6500 only (2500 gives 3800).
    const auto &list = d.model.studs[3];
    EXPECT_EQ(xsOf(list), (std::vector<int>{3500, 4500, 5500, 6500}));
    for (const Tfalvaz &s : list) {
        EXPECT_EQ(s.bottom, 3680);
        EXPECT_EQ(s.kind, 0);
        EXPECT_EQ(s.profile, "C150-1.5");
    }
    EXPECT_EQ(list.front().half, -1);
    EXPECT_EQ(list.back().half, 1);
}

// Three ways to get no infill: an open bay without cladding, a recess in a building of 9.5 m, just
// below the 10 m of the test above, and a front without a bay.
TEST(FramingInfill, NoInfillWithoutCladdingOrOnNarrowRecess)
{
    EXPECT_TRUE(designOf({.width = 6.0, .length = 7.0, .front = 1, .clad = false}).model.studs[2].empty());
    EXPECT_TRUE(designOf({.width = 9.5, .length = 8.0, .eaves = 3.0, .front = 4}).model.studs[2].empty());
    EXPECT_TRUE(designOf({.width = 6.0, .length = 7.0}).model.studs[2].empty());
}

// With an offset of 0 the grid lines at both ends fall on the corners. One stud must remain there,
// and it is the corner stud of kind 1, not the grid stud.
TEST(FramingInfill, ZeroOffsetGridDoesNotDoubleTheCornerStud)
{
    Design d = designOf({.width = 5.0, .length = 7.0, .eaves = 3.0, .back = 2});
    const auto &list = d.model.studs[3];
    EXPECT_EQ(xsOf(list), (std::vector<int>{0, 1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(list.front().kind, 1);
}

// The edges are the input; the rest is expected. member1 is the left jamb and member2 the right
// one, and both share the lower and upper levels.
struct JambCase {
    int wall;
    char type;
    int xLeft, xRight;
    int leftX, leftType, rightX, rightType, lower, upper;
};

// Doors and windows put the jamb 35 mm outside the edge, gates 25. The run starts at 2000, so an
// edge of 2249 leaves 224 and gives type 12, while 2248 leaves 223 and gives type 14. The top is
// the lintel plus 10, or plus the allowance for a gate: 2100 + 220 = 2320.
TEST(FramingSideWall, JambMembersOfTrimmedOpenings)
{
    // 5 m building: frameClassB 74, so a gate jamb needs 224 mm to its field edge.
    const JambCase cases[] = {
        {kSideWall, 'd', 2200, 3800, 2165, 14, 3835, 14, 0, 2110},
        {kOtherSideWall, 'w', 2200, 3800, 2165, 13, 3835, 13, 890, 2110},
        {kSideWall, 'g', 2249, 3751, 2224, 12, 3776, 12, 0, 2320},
        {kSideWall, 'g', 2248, 3752, 2223, 14, 3777, 14, 0, 2320},
    };
    for (const JambCase &c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " " + std::to_string(c.xLeft));
        Design d = designOf({.width = 5.0, .length = 7.0});
        // The limit between the two gate rows depends on this class, so another class would make
        // their numbers meaningless.
        ASSERT_EQ(d.model.frameClassB, 74);
        tmodul o = makeOpening(c.wall, 3, 5, c.type, c.xLeft - 2000, c.xRight - c.xLeft, 5000 - c.xRight, 2100,
                               c.type == 'w' ? 900 : 0);
        o.gateAllowance = 220;
        // buildSideWallJambs is called on its own here, and the jambs are placed from these edges,
        // so they have to be set beforehand.
        o.xLeft = c.xLeft;
        o.xRight = c.xRight;
        d.model.openings.push_back(o);
        buildSideWallJambs(d.model);
        const tmodul &r = d.model.openings[0];
        EXPECT_EQ(r.member1.x, c.leftX);
        EXPECT_EQ(r.member1.type, c.leftType);
        EXPECT_EQ(r.member2.x, c.rightX);
        EXPECT_EQ(r.member2.type, c.rightType);
        EXPECT_EQ(r.member1.lower, c.lower);
        EXPECT_EQ(r.member2.lower, c.lower);
        EXPECT_EQ(r.member1.upper, c.upper);
        EXPECT_EQ(r.member2.upper, c.upper);
    }
}

// Both conditions are needed, a side wall and more than one field. Each opening here meets only
// one of them, and its members keep their zeros.
TEST(FramingSideWall, SingleFieldAndEndWallOpeningsGetNoJambs)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.model.openings.push_back(makeOpening(kSideWall, 3, 4, 'd', 100, 800, 100, 2000));
    d.model.openings.push_back(makeOpening(kFrontWall, 2, 4, 'd', 100, 1800, 100, 2000));
    buildSideWallJambs(d.model);
    for (const tmodul &o : d.model.openings) {
        EXPECT_EQ(o.member1.x, 0);
        EXPECT_EQ(o.member2.type, 0);
    }
}

} // namespace
} // namespace zwp
