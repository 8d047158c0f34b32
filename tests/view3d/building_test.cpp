// The sample designs in 3D: members and sheets per part against the model's lists, and
// the building's extent against its dimensions.
#include "scene_fixture.h"

#include "model/openings_fixture.h"
#include "view3d/building_parts.h"

#include <cmath>

namespace zwp::test
{
namespace
{

constexpr double kTol = 1e-3;

// Extrusions a stud of the end-wall lists is drawn with.
int studMembers(const Tfalvaz &s)
{
    if (s.kind == 1 || s.kind == 15 || s.kind == 16 || s.kind > 17)
        return 0;
    if (s.kind == 4 || s.kind == 5 || s.kind == 9 || s.kind == 12)
        return 2;
    return s.kind == 11 ? 2 : 1;
}

TEST(Building, PurlinsBracingAndSheetsFollowTheModel)
{
    for (const char *name : kExamples) {
        SCOPED_TRACE(name);
        const Design d = loadExample(name);
        const BuildingModel &m = d.model;
        const RecordedGeometry g = record(d).geometry;

        EXPECT_EQ(primitivesOf(g, Group::Purlins), 2 * static_cast<int>(m.purlins.size()));

        int braces = 0;
        for (const tRacs2 &b : m.bracing)
            braces += b.kind <= 19 ? 1 + (b.plateLength > 0 ? 2 : 0) : 0;
        EXPECT_EQ(primitivesOf(g, Group::Bracing), braces);

        int outer = 0, inner = 0;
        for (const TOldalTrap &p : m.cladding) {
            const bool drawn = p.placement != 9 && p.placement <= 15;
            outer += drawn && p.layer != 0;
            inner += drawn && p.layer != 1;
        }
        EXPECT_EQ(primitivesOf(g, Group::WallCladding), outer);
        EXPECT_EQ(primitivesOf(g, Group::InnerLining), inner);
        EXPECT_EQ(m.insulated, inner > 0);

        int studs = 0;
        for (const auto &list : m.studs)
            for (const Tfalvaz &s : list)
                studs += studMembers(s);
        EXPECT_GE(primitivesOf(g, Group::WallFraming), studs); // and the end-wall headers

        // Eaves, corners, verges, ridge; three sides round a door or gate, four round a window.
        int trims = 2 + 4 + 4 + 1;
        for (const tmodul &o : m.openings)
            trims += o.window ? 4 : 3;
        EXPECT_EQ(primitivesOf(g, Group::Trims), trims);
        EXPECT_EQ(primitivesOf(g, Group::Gutters), 2 * 3); // trough and two end caps each
    }
}

TEST(Building, ThePlainExampleHasItsFramesMemberByMember)
{
    // 5 × 7 m: eight frames of two single columns, two rafters and a ridge joint; six
    // longitudinal members and the four base angles; two sheets of roof.
    const Design d = loadExample("plain-5x7.ZWP");
    const RecordedGeometry g = record(d).geometry;
    EXPECT_EQ(d.model.frames.size(), 8u);
    EXPECT_EQ(primitivesOf(g, Group::Frames), 8 * 5);
    EXPECT_EQ(primitivesOf(g, Group::OpeningFraming), 0);
    EXPECT_EQ(primitivesOf(g, Group::LongitudinalMembers), 1 + 2 + 2 + 2 + 4);
    EXPECT_EQ(primitivesOf(g, Group::RoofCladding), 2);
}

TEST(Building, TheTileRoofIsLaidInCourses)
{
    const Design d = loadExample("whole-width-3x3.ZWP");
    ASSERT_TRUE(d.panel.tileRoof());
    const RecordedGeometry g = record(d).geometry;
    const int extent = static_cast<int>(std::lround(d.model.rafterLengthCm + 18));
    const int courses = extent / 40 + (extent % 40 != 0);
    EXPECT_EQ(primitivesOf(g, Group::RoofCladding), 2 * courses);
    for (const Batch *b : batchesOf(g, Group::RoofCladding))
        EXPECT_EQ(b->state.tracking, ColourTracking::Diffuse);
}

TEST(Building, ExtentMatchesTheModelsDimensions)
{
    for (const char *name : kExamples) {
        SCOPED_TRACE(name);
        const Design d = loadExample(name);
        const BuildingModel &m = d.model;
        const RecordedGeometry g = record(d).geometry;
        const double W = m.buildingWidth * 100, L = m.buildingLength * 100, H = m.eavesHeight * 100;
        const double R = m.ridgeHeightCm;

        // Purlins run from 6 cm behind the back to 6 cm before the front.
        const Box purlins = boxOf(g, {Group::Purlins});
        EXPECT_NEAR(purlins.lo.y, -6, kTol);
        EXPECT_NEAR(purlins.hi.y, L + 6, kTol);
        // Gutters overhang each gable by 12 cm, hanging 7.5 cm under their axis.
        const Box gutters = boxOf(g, {Group::Gutters});
        EXPECT_NEAR(gutters.lo.y, -12, kTol);
        EXPECT_NEAR(gutters.hi.y, L + 12, kTol);
        EXPECT_NEAR(gutters.lo.x, W / 2 - std::cos(kRoofPitchRad) * (m.rafterLengthCm + 26) - 8, kTol);
        // Walls: their sheets stand 2 cm out of the frame lines, ribs 1.6 cm deep.
        const Box walls = boxOf(g, {Group::WallCladding});
        EXPECT_NEAR(walls.lo.x, -3.6, kTol);
        EXPECT_NEAR(walls.hi.x, W + 3.6, kTol);
        EXPECT_NEAR(walls.lo.z, 0, kTol);
        EXPECT_LE(walls.hi.z, R + 0.1); // the gables' tops are whole millimetres
        EXPECT_GE(walls.lo.y, -3.6 - kTol);
        EXPECT_LE(walls.hi.y, L + 3.6 + kTol);
        // The roof overhangs each gable by 8 cm; its ridge is 6 cm over the building's.
        const Box roof = boxOf(g, {Group::RoofCladding});
        EXPECT_NEAR(roof.lo.y, -8, d.panel.tileRoof() ? 1.0 : kTol);
        EXPECT_GT(roof.hi.z, R + 6 - kTol);
        EXPECT_LT(roof.hi.z, R + 6 + 4 + kTol);
        // The steel: from the slab to under the roof, within the eaves overhang.
        const Box steel = boxOf(g, {Group::Frames, Group::WallFraming, Group::LongitudinalMembers, Group::Purlins,
                                    Group::Bracing, Group::OpeningFraming});
        EXPECT_NEAR(steel.lo.z, 0, 1.0 + kTol);
        EXPECT_LT(steel.hi.z, R + 6);
        EXPECT_GT(steel.hi.z, R - 10);
        EXPECT_GT(steel.lo.x, -m.eavesDetailB - 15);
        EXPECT_LT(steel.hi.x, W + m.eavesDetailB + 15);
        EXPECT_GT(H, 0);
    }
}

// Every brace keeps its flanges under the cladding it carries: the wall braces stay
// inside the wall cladding, the roof braces under the roof sheets.
TEST(Building, BracesStayInsideTheCladding)
{
    for (const char *name : kExamples) {
        SCOPED_TRACE(name);
        const Design d = loadExample(name);
        const RecordedGeometry g = record(d).geometry;
        const double W = d.model.buildingWidth * 100;
        const Box braces = boxOf(g, {Group::Bracing});
        ASSERT_FALSE(braces.empty());
        EXPECT_GT(braces.lo.x, -2);
        EXPECT_LT(braces.hi.x, W + 2);
        const double tanP = std::tan(kRoofPitchRad);
        for (const Batch *b : batchesOf(g, Group::Bracing))
            for (uint32_t k = b->firstIndex; k < b->firstIndex + b->indexCount; ++k) {
                const float *p = g.vertices[g.indices[k]].position;
                const double roof = d.model.ridgeHeightCm + 6 - tanP * std::fabs(p[0] - W / 2);
                EXPECT_LT(p[2], roof) << p[0] << " " << p[1];
            }
    }
}

TEST(Building, OpeningTrimsSurroundTheOpenings)
{
    // The door of the plain-walled side: its surround starts at the opening's left edge.
    Building b;
    b.width = 6;
    b.length = 8;
    b.roof = 1;
    Design d = designOf(b);
    tmodul door = makeOpening(kSideWall, 3, 4, 'd', 50, 900, 50, 2100);
    d.model.openings = {door};
    colourThePanel(d);
    const RecordedGeometry g = record(d).geometry;
    const std::vector<const Batch *> t = batchesOf(g, Group::Trims);
    const Batch &openings = *t.back();
    ASSERT_EQ(openings.primitiveCount, 3u);
    const Box box = boxOf(g, openings);
    // Wall 2 stands at x = W; along it the surround runs from 205 to 205 + 90 + 10 cm.
    EXPECT_NEAR(box.lo.y, 205, kTol);
    EXPECT_NEAR(box.hi.y, 305, kTol);
    EXPECT_NEAR(box.hi.z, 210 + 4.5, kTol);
    EXPECT_NEAR(box.lo.z, 0, kTol);
    EXPECT_NEAR(box.hi.x, 600 + 2 + 3, kTol);
}

TEST(Building, CornerTrimsStepInOverAnUncladOpenBay)
{
    // Open front bay of 3 m, its bay not clad: the front corners stand
    // 3000 - (frameClassB / 2 + 150) mm in from the front.
    Building b;
    b.width = 6;
    b.length = 10;
    b.front = 2; // open bay of 3 m
    b.clad = false;
    b.roof = 1;
    Design d = designOf(b);
    colourThePanel(d);
    ASSERT_TRUE(d.model.frontOpen);
    ASSERT_EQ(d.model.frontEndDepth, 3);
    ASSERT_FALSE(d.model.endBayClad);
    const RecordedGeometry g = record(d).geometry;
    const std::vector<const Batch *> t = batchesOf(g, Group::Trims);
    // The corner trims are the trims' second batch: four vertical profiles.
    const Batch &corners = *t.at(1);
    ASSERT_EQ(corners.primitiveCount, 4u);
    std::vector<double> ys;
    for (uint32_t k = corners.firstIndex; k < corners.firstIndex + corners.indexCount; ++k)
        ys.push_back(g.vertices[g.indices[k]].position[1]);
    const double inward = (3000 - d.model.frameClassB / 2.0 - 150) / 10;
    EXPECT_NEAR(*std::min_element(ys.begin(), ys.end()), -5 + inward, kTol);
    EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), 1000 + 5, kTol);
}

} // namespace
} // namespace zwp::test
