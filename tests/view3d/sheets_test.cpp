// The trapezoidal sheet's rib profile, rows and outline, and the tile-effect courses.
#include "view3d/sheets.h"

#include "base/numeric.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zwp::view3d
{
namespace
{

using Fixture = test::DrawFixture;

TEST(CorrugatedSheet, RibProfileHeight)
{
    const struct {
        double y, h;
    } rows[] = {{0, 0},       {2.4, 0},     {3.0, 0.768}, {3.65, 1.6},         {7, 1.6},
                {10.25, 1.6}, {11.0, 0.64}, {11.5, 0},    {11.5 + 3.0, 0.768}, {23.0 + 10.25, 1.6}};
    for (const auto &r : rows)
        EXPECT_NEAR(ribHeight(r.y), r.h, 1e-9) << r.y;
}

// The rows step from break point to break point as the profile's own rule finds them,
// recomputed from each row.
TEST(CorrugatedSheet, RowsAreTheBreakPointsOfTheProfile)
{
    for (double start : {0.0, 1.0, 2.4, 3.0, 5.5, 11.5, 12.3, 96.7, 290.0})
        for (double top : {start, start + 0.5, start + 11.5, start + 133.3, 466.0}) {
            SCOPED_TRACE(testing::Message() << start << " .. " << top);
            std::vector<SheetRow> expected{{start, ribHeight(start)}};
            for (double y = start; y < top && expected.size() < kMaxSheetRows;) {
                y = std::min(nextRibBreak(y), top);
                expected.push_back({y, ribHeight(y)});
            }
            const std::vector<SheetRow> rows = sheetRows(start, top);
            ASSERT_EQ(rows.size(), expected.size());
            for (size_t k = 0; k < rows.size(); ++k) {
                EXPECT_DOUBLE_EQ(rows[k].y, expected[k].y) << k;
                EXPECT_NEAR(rows[k].h, expected[k].h, 1e-12) << k;
            }
        }
}

TEST(CorrugatedSheet, NoSheetHasMoreThanAThousandRows)
{
    EXPECT_EQ(sheetRows(0, 100000).size(), static_cast<size_t>(kMaxSheetRows));
}

// The near and far ends of each row of a drawn sheet (its x extent), by row position.
std::vector<std::array<double, 3>> rowExtents(double A, double B, double ribs)
{
    Fixture f;
    DrawCorrugatedSheet(f.ctx, 0, A, B, ribs);
    std::vector<std::array<double, 3>> out;
    const auto &v = f.recorder.geometry().vertices;
    for (size_t q = 0; q + 3 < v.size(); q += 4) // near and far of the quad's first row
        out.push_back({v[q].position[1], v[q].position[0], v[q + 1].position[0]});
    return out;
}

TEST(CorrugatedSheet, EqualEndsGiveARectangle)
{
    for (const auto &[y, near, far] : rowExtents(100, 100, 250)) {
        EXPECT_EQ(near, 0) << y;
        EXPECT_FLOAT_EQ(far, 250) << y;
    }
}

TEST(CorrugatedSheet, AHigherNearEndGivesARightTrapezoidShrinkingToNothing)
{
    // B (near end) 150, A (far end) 100: rows above 100 end at 300 - (y - 100) * 6.
    for (const auto &[y, near, far] : rowExtents(100, 150, 300)) {
        EXPECT_EQ(near, 0) << y;
        EXPECT_NEAR(far, y <= 100 ? 300 : 300 - (y - 100) * 6, 1e-3) << y;
    }
    // The other way round the near end moves up to the far one.
    for (const auto &[y, near, far] : rowExtents(150, 100, 300)) {
        EXPECT_NEAR(near, y <= 100 ? 0 : (y - 100) * 6, 1e-3) << y;
        EXPECT_FLOAT_EQ(far, 300) << y;
    }
}

// What a drawn sheet reports is what it drew: its frame, its first and last rows, and
// every vertex at the profile's height and on the near or far end of its row.
TEST(CorrugatedSheet, ReportsTheSheetItDrew)
{
    const struct {
        double start, A, B, ribs;
    } cases[] = {{0, 100, 100, 250}, {5.5, 100, 150, 300}, {12.3, 150, 100, -300}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.A << " " << c.B << " " << c.ribs);
        Fixture f;
        f.recorder.translate(50, 20, 300);
        f.recorder.rotate(-40, 1, 0, 0);
        const Mat4 frame = f.recorder.matrix();
        DrawCorrugatedSheet(f.ctx, c.start, c.A, c.B, c.ribs);
        const RecordedGeometry &g = f.recorder.geometry();
        ASSERT_EQ(g.sheets.size(), 1u);
        const RibbedSheet &s = g.sheets[0].sheet;
        EXPECT_EQ(s.frame, frame);
        EXPECT_EQ(s.start, c.start);
        EXPECT_EQ(s.end, std::max(c.A, c.B));
        EXPECT_EQ(s.endA, c.A);
        EXPECT_EQ(s.endB, c.B);
        EXPECT_EQ(s.ribLength, c.ribs);
        EXPECT_EQ(g.sheets[0].firstIndex, 0u);
        EXPECT_EQ(g.sheets[0].indexCount, g.indices.size());
        const Vec3 origin = frame.point({});
        for (const Vertex &v : g.vertices) {
            const Vec3 d = Vec3{v.position[0], v.position[1], v.position[2]} - origin;
            const double x = dot(d, frame.direction({1, 0, 0})), y = dot(d, frame.direction({0, 1, 0}));
            EXPECT_NEAR(dot(d, frame.direction({0, 0, 1})), ribHeight(y), 1e-3) << y;
            EXPECT_NEAR(std::min(std::fabs(x - sheetNearEnd(s, y)), std::fabs(x - sheetFarEnd(s, y))), 0, 1e-3) << y;
        }
    }
}

// The profile repeats from local y = 0 upwards only: a sheet starting below it is drawn
// but not reported.
TEST(CorrugatedSheet, ASheetStartingBelowTheProfilesOriginIsNotReported)
{
    Fixture f;
    DrawCorrugatedSheet(f.ctx, -5, 100, 100, 250);
    EXPECT_FALSE(f.recorder.geometry().indices.empty());
    EXPECT_TRUE(f.recorder.geometry().sheets.empty());
}

// Courses of a tile-roof half: their offsets along the slope and their lengths.
struct Course {
    float offset, lowerEdge, drop;
};
std::vector<Course> coursesOf(int extent)
{
    Fixture f;
    DrawTileRoofHalf(f.ctx, 200, extent);
    std::vector<Course> out;
    const auto &v = f.recorder.geometry().vertices;
    const size_t perCourse = 2 * (200 / 2 + 1);
    for (size_t c = 0; c + perCourse <= v.size(); c += perCourse)
        // At x = 0 the wave is at its lowest: offset + length + 4; the profile starts at 4.
        out.push_back({v[c].position[1], v[c + 1].position[1], v[c].position[2] - 4.0f});
    return out;
}

TEST(TileRoof, AnExtentOfWholeCoursesStartsWithAFullCourse)
{
    const std::vector<Course> c = coursesOf(120);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_FLOAT_EQ(c[0].offset, 0);
    EXPECT_FLOAT_EQ(c[0].lowerEdge, 40 + 4);
    EXPECT_FLOAT_EQ(c[0].drop, 0);
    EXPECT_FLOAT_EQ(c[1].offset, 30); // 50 long, 10 before the offset of 40
    EXPECT_FLOAT_EQ(c[1].lowerEdge, 30 + 50 + 4);
    EXPECT_FLOAT_EQ(c[1].drop, -2);
    EXPECT_FLOAT_EQ(c[2].drop, -4);
}

TEST(TileRoof, AnyOtherExtentStartsWithThePartialCourse)
{
    const std::vector<Course> c = coursesOf(135);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FLOAT_EQ(c[0].offset, 0);
    EXPECT_FLOAT_EQ(c[0].lowerEdge, 15 + 4);
    EXPECT_FLOAT_EQ(c[1].offset, 5);
    EXPECT_FLOAT_EQ(c[1].drop, -2);
    EXPECT_FLOAT_EQ(c[3].offset, 85);
    EXPECT_FLOAT_EQ(c[3].drop, -6);
}

TEST(TileRoof, ShadesPerMetreFromTheCurrentColour)
{
    Fixture f;
    f.ctx.fullColour = {0.8f, 0.4f, 0.2f, 1};
    f.ctx.halfColour = {0.4f, 0.2f, 0.1f, 1};
    f.ctx.rng.seed = 7;
    DrawTileCourse(f.ctx, 40, 200, 0, 0);
    Random r{7};
    const auto &v = f.recorder.geometry().vertices;
    ASSERT_EQ(v.size(), 202u);
    float shade = 1;
    for (int x = 0; x <= 200; x += 2) {
        if (x % 100 == 0)
            shade = 1.0f - 0.04f * static_cast<float>(r.next(15));
        EXPECT_EQ(v[x].colour[0], 0.4f * shade) << x; // the course's upper edge
        EXPECT_EQ(v[x + 1].colour[0], 0.8f) << x;     // its waving lower edge
    }
    EXPECT_EQ(f.ctx.rng.seed, r.seed);
}

} // namespace
} // namespace zwp::view3d
