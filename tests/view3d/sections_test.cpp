// Member sections and their extrusion: flange table, mirrored sections keeping their
// front faces outward, seeded shading, semi-transparent straps.
#include "view3d/sections.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace zwp::view3d
{
namespace
{

using Fixture = test::DrawFixture;

TEST(Sections, FlangeAndLipByChannelDepth)
{
    const struct {
        double depth, flange, lip;
    } rows[] = {{7, 4.7, 1.0},   {10, 4.7, 1.0}, {12, 4.7, 1.0},  {15, 4.7, 1.0}, {20, 7.4, 2.05},
                {25, 7.4, 2.05}, {30, 9.0, 3.1}, {35, 10.0, 3.1}, {5, 5.0, 0},    {17.5, 5.0, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.depth);
        EXPECT_DOUBLE_EQ(channelFlange(r.depth).flange, r.flange);
        EXPECT_DOUBLE_EQ(channelFlange(r.depth).lip, r.lip);
    }
}

TEST(Sections, BoxedPairNestsTheSecondChannelInsideTheFirst)
{
    // The second channel of a depth-15 box spans x from -0.5 to F - 0.5 and y from 0.5 to
    // 15.5: inside the first one's flanges, its web 0.5 beyond the first one's far flange.
    Fixture f;
    drawBoxedPair(f.ctx, 15, 1, 1, 100);
    const RecordedGeometry &g = f.recorder.geometry();
    ASSERT_EQ(g.batches.at(0).primitiveCount, 2u);
    float xmin = 1e9f, xmax = -1e9f, ymax = -1e9f;
    for (const Vertex &v : g.vertices) {
        xmin = std::min(xmin, v.position[0]);
        xmax = std::max(xmax, v.position[0]);
        ymax = std::max(ymax, v.position[1]);
    }
    EXPECT_FLOAT_EQ(xmin, -0.5f);
    EXPECT_FLOAT_EQ(xmax, 4.7f);
    EXPECT_FLOAT_EQ(ymax, 15.5f);
}

// Every triangle's counter-clockwise face (OpenGL's front face) points the way of the
// section's normals, for each combination of mirror signs. (The hat purlin's normals
// are its outside's, which its top's winding does not follow.)
TEST(Sections, MirroredSectionsKeepTheirFrontFacesOutward)
{
    for (int sx : {1, -1})
        for (int sy : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "mirrors " << sx << ", " << sy);
            Fixture f;
            drawUnequalChannel(f.ctx, 15, sx, sy, 200);
            drawEqualChannel(f.ctx, 25, sx, sy, 200);
            drawBoxedPair(f.ctx, 20, sx, sy, 200);
            drawAngle(f.ctx, 5, sx, sy, 200);
            drawFrameChannel(f.ctx, sx, sy, 200);
            const RecordedGeometry &g = f.recorder.geometry();
            ASSERT_FALSE(g.indices.empty());
            for (size_t t = 0; t < g.indices.size(); t += 3) {
                const Vertex &a = g.vertices[g.indices[t]], &b = g.vertices[g.indices[t + 1]],
                             &c = g.vertices[g.indices[t + 2]];
                auto at = [](const Vertex &v) { return Vec3{v.position[0], v.position[1], v.position[2]}; };
                const Vec3 face = cross(at(b) - at(a), at(c) - at(a));
                const Vec3 n{a.normal[0] + b.normal[0] + c.normal[0], a.normal[1] + b.normal[1] + c.normal[1], 0};
                EXPECT_GT(dot(face, n), 0) << "triangle " << t / 3;
            }
        }
}

TEST(Sections, ExtrusionAdvancesTheSeedAndShadesEachVertexFromIt)
{
    Fixture f;
    f.ctx.rng.seed = 123;
    drawAngle(f.ctx, 5, 1, 1, 50);
    Random expected{124};
    const RecordedGeometry &g = f.recorder.geometry();
    ASSERT_EQ(g.vertices.size(), 8u);
    for (const Vertex &v : g.vertices) {
        const float shade = 0.35f + static_cast<float>(expected.next(20)) / 100.0f;
        EXPECT_EQ(v.colour[0], shade);
        EXPECT_EQ(v.colour[2], shade);
        EXPECT_EQ(v.colour[3], 1.0f);
    }
    EXPECT_EQ(f.ctx.rng.seed, expected.seed);
    EXPECT_EQ(g.batches[0].state.tracking, ColourTracking::AmbientAndDiffuse);
    EXPECT_EQ(f.recorder.state().tracking, ColourTracking::Off);
}

TEST(Sections, FlatStrapsAreSemiTransparentAndLeaveBlendingOff)
{
    Fixture f;
    drawFlatStrap(f.ctx, 10, 1, 1, 35);
    const RecordedGeometry &g = f.recorder.geometry();
    ASSERT_EQ(g.batches.size(), 1u);
    EXPECT_TRUE(g.batches[0].state.blending);
    for (const Vertex &v : g.vertices)
        EXPECT_EQ(v.colour[3], 0.75f);
    EXPECT_FALSE(f.recorder.state().blending);
}

} // namespace
} // namespace zwp::view3d
