// The matrix stack and the recorder: transforms as glRotate / glTranslate apply them,
// primitives as indexed triangles in drawing order, batches split by group and state.
#include "view3d/scene_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace zwp::view3d
{
namespace
{

void expectNear(Vec3 a, Vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

Vec3 positionOf(const RecordedGeometry &g, uint32_t index)
{
    const float *p = g.vertices[index].position;
    return {p[0], p[1], p[2]};
}

TEST(Matrix, RotationsAreRightHandedAndApplyInTheOrderWritten)
{
    Mat4 m;
    m.rotate(90, 0, 0, 1);
    expectNear(m.direction({1, 0, 0}), {0, 1, 0});
    Mat4 n;
    n.rotate(90, 0, -1, 0); // about -y: x turns up
    expectNear(n.direction({1, 0, 0}), {0, 0, 1});
    // Translate, then rotate: the rotation acts in the translated local system.
    Mat4 t;
    t.translate(10, 0, 0);
    t.rotate(90, 0, 0, 1);
    t.translate(5, 0, 0);
    expectNear(t.point({0, 0, 0}), {10, 5, 0});
}

TEST(Matrix, LookAtPutsTheEyeAtTheOriginLookingDownMinusZ)
{
    const Mat4 v = lookAtMatrix({100, 0, 0}, {0, 0, 0}, {0, 0, 1});
    expectNear(v.point({100, 0, 0}), {0, 0, 0});
    expectNear(v.point({0, 0, 0}), {0, 0, -100});
    expectNear(v.direction({0, 0, 1}), {0, 1, 0});
}

TEST(Recorder, TransformsVerticesAndNormalsAndRestoresTheStack)
{
    SceneRecorder r;
    r.pushMatrix();
    r.translate(0, 0, 100);
    r.rotate(90, 1, 0, 0);
    r.begin(Primitive::Polygon);
    r.normal(0, 0, 2); // unit length once recorded
    r.vertex(0, 0, 0);
    r.vertex(10, 0, 0);
    r.vertex(10, 10, 0);
    r.end();
    r.popMatrix();
    EXPECT_EQ(r.stackDepth(), 0u);
    EXPECT_THROW(r.popMatrix(), std::logic_error);
    const RecordedGeometry &g = r.geometry();
    expectNear(positionOf(g, 2), {10, 0, 110});
    const float *n = g.vertices[0].normal;
    EXPECT_NEAR(n[0], 0, 1e-6);
    EXPECT_NEAR(n[1], -1, 1e-6);
    EXPECT_NEAR(n[2], 0, 1e-6);
}

TEST(Recorder, QuadsStripsAndPolygonsBecomeTrianglesKeepingTheirWinding)
{
    SceneRecorder r;
    r.begin(Primitive::Quads);
    for (Vec3 p : {Vec3{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
        r.vertex(p.x, p.y, p.z);
    r.end();
    r.begin(Primitive::QuadStrip); // three quads in the z = 1 plane
    for (int k = 0; k < 4; ++k) {
        r.vertex(k, 0, 1);
        r.vertex(k, 1, 1);
    }
    r.end();
    r.begin(Primitive::Polygon); // a pentagon: a fan of three
    for (int k = 0; k < 5; ++k)
        r.vertex(std::cos(k * 1.2566), std::sin(k * 1.2566), 2);
    r.end();
    const RecordedGeometry &g = r.geometry();
    ASSERT_EQ(g.indices.size(), 3u * (2 + 6 + 3));
    // Every triangle faces +z (counter-clockwise seen from above) except the strip's,
    // whose drawing order (bottom, top, bottom, top) faces -z, as OpenGL draws it.
    for (size_t t = 0; t < g.indices.size(); t += 3) {
        const Vec3 a = positionOf(g, g.indices[t]), b = positionOf(g, g.indices[t + 1]),
                   c = positionOf(g, g.indices[t + 2]);
        const double z = cross(b - a, c - a).z;
        EXPECT_NE(z, 0);
        EXPECT_EQ(z > 0, t < 6 || t >= 24) << "triangle " << t / 3;
    }
    ASSERT_EQ(g.batches.size(), 1u);
    EXPECT_EQ(g.batches[0].primitiveCount, 3u);
    EXPECT_EQ(g.batches[0].indexCount, g.indices.size());
}

TEST(Recorder, PrimitivesWithoutAreaLeaveNothing)
{
    SceneRecorder r;
    r.begin(Primitive::QuadStrip); // a member of no length
    for (int k = 0; k < 4; ++k) {
        r.vertex(k, 0, 0);
        r.vertex(k, 0, 0);
    }
    r.end();
    EXPECT_TRUE(r.geometry().vertices.empty());
    EXPECT_TRUE(r.geometry().indices.empty());
    EXPECT_EQ(r.geometry().batches.at(0).primitiveCount, 1u);
}

TEST(Recorder, BatchesFollowGroupAndStateInDrawingOrder)
{
    SceneRecorder r;
    auto quad = [&r] {
        r.begin(Primitive::Quads);
        r.vertex(0, 0, 0);
        r.vertex(1, 0, 0);
        r.vertex(1, 1, 0);
        r.vertex(0, 1, 0);
        r.end();
    };
    r.setGroup(Group::Frames);
    quad();
    quad();
    r.state().blending = true; // takes effect with the next primitive
    quad();
    r.state().blending = false;
    quad();
    r.setGroup(Group::Purlins);
    quad();
    const std::vector<Batch> &b = r.geometry().batches;
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].primitiveCount, 2u);
    EXPECT_TRUE(b[1].state.blending);
    EXPECT_FALSE(b[2].state.blending);
    EXPECT_EQ(b[2].group, Group::Frames);
    EXPECT_EQ(b[3].group, Group::Purlins);
    for (size_t k = 1; k < b.size(); ++k)
        EXPECT_EQ(b[k].firstIndex, b[k - 1].firstIndex + b[k - 1].indexCount);
}

// A quad in the z = `z` plane, so that its vertices tell which primitive they came from.
void quadAt(SceneRecorder &r, double z)
{
    r.begin(Primitive::Quads);
    r.vertex(0, 0, z);
    r.vertex(1, 0, z);
    r.vertex(1, 1, z);
    r.vertex(0, 1, z);
    r.end();
}

RibbedSheet sheetOfLength(double ribLength)
{
    RibbedSheet s;
    s.end = s.endA = s.endB = 1;
    s.ribLength = ribLength;
    return s;
}

TEST(Recorder, ASheetKeepsTheTrianglesOfThePrimitiveJustEndedAndItsBatch)
{
    SceneRecorder r;
    quadAt(r, 0);
    r.state().shininess = 5; // the sheet's primitive opens a batch of its own
    quadAt(r, 1);
    r.ribbedSheet(sheetOfLength(7));
    quadAt(r, 2); // the same batch, after the sheet
    r.begin(Primitive::Quads);
    r.ribbedSheet(sheetOfLength(8)); // inside a primitive: not a sheet
    r.end();
    r.begin(Primitive::Polygon); // a primitive without area reports no sheet
    r.vertex(0, 0, 3);
    r.vertex(1, 1, 3);
    r.vertex(2, 2, 3);
    r.end();
    r.ribbedSheet(sheetOfLength(9));
    const RecordedGeometry &g = r.geometry();
    ASSERT_EQ(g.sheets.size(), 1u);
    const RecordedSheet &s = g.sheets[0];
    EXPECT_EQ(s.sheet, sheetOfLength(7));
    EXPECT_EQ(s.batch, 1u);
    EXPECT_EQ(s.indexCount, 6u);
    EXPECT_TRUE(validSheet(g, s));
    for (uint32_t k = 0; k < g.indices.size(); ++k) {
        const bool inSheet = k >= s.firstIndex && k < s.firstIndex + s.indexCount;
        EXPECT_EQ(positionOf(g, g.indices[k]).z == 1, inSheet) << k;
    }
}

TEST(Recorder, KeepingGroupsDropsTheSheetsOfTheOthersAndRenumbersTheRest)
{
    SceneRecorder r;
    const Group groups[] = {Group::Frames, Group::RoofCladding, Group::WallCladding, Group::Frames,
                            Group::WallCladding};
    for (size_t b = 0; b < std::size(groups); ++b) {
        r.setGroup(groups[b]);
        quadAt(r, static_cast<double>(b));
        if (groups[b] != Group::Frames)
            r.ribbedSheet(sheetOfLength(static_cast<double>(b)));
    }
    const RecordedGeometry all = r.geometry();
    ASSERT_EQ(all.batches.size(), 5u);
    ASSERT_EQ(all.sheets.size(), 3u);

    RecordedGeometry g = all;
    keepGroups(g, [](Group) { return true; });
    EXPECT_EQ(g, all);
    keepGroups(g, [](Group group) { return group != Group::RoofCladding; });
    ASSERT_EQ(g.batches.size(), 4u);
    ASSERT_EQ(g.sheets.size(), 2u);
    for (const RecordedSheet &s : g.sheets) {
        SCOPED_TRACE(s.sheet.ribLength);
        EXPECT_TRUE(validSheet(g, s));
        EXPECT_EQ(g.batches[s.batch].group, Group::WallCladding);
        // Still the triangles of the primitive drawn just before it was reported.
        EXPECT_EQ(positionOf(g, g.indices[s.firstIndex]).z, s.sheet.ribLength);
    }
    EXPECT_EQ(g.sheets[0].batch, 1u);
    EXPECT_EQ(g.sheets[1].batch, 3u);
    keepGroups(g, [](Group group) { return group == Group::Frames; });
    EXPECT_EQ(g.batches.size(), 2u);
    EXPECT_TRUE(g.sheets.empty());
}

TEST(Recorder, MisusedBeginAndEndAreCaught)
{
    SceneRecorder r;
    EXPECT_THROW(r.vertex(0, 0, 0), std::logic_error);
    EXPECT_THROW(r.end(), std::logic_error);
    r.begin(Primitive::Quads);
    EXPECT_THROW(r.begin(Primitive::Quads), std::logic_error);
}

} // namespace
} // namespace zwp::view3d
