// The scene in its order and the layers the 3D settings let through; the ground, the
// sky box and the trees; identical recordings of an unchanged design.
#include "scene_fixture.h"

#include <cmath>
#include <numbers>

namespace zwp::test
{
namespace
{

// A 6 × 8 m trapezoid-roofed building with an open front bay of 3 m (so that every
// member group has something to draw), insulated.
Design openBayBuilding()
{
    // The figures are metres, while recorded positions are centimetres: the tests below meet this
    // building as 600 by 800, centred on (300, 400).
    Building b;
    b.width = 6;
    b.length = 8;
    b.front = 2;
    b.insulated = true;
    b.roof = 1;
    return designOf(b);
}

// Takes the default camera and puts quality preset 1 on the settings. The order test relies on
// that preset letting through all fourteen groups, sky and trees included; tests wanting less
// switch layers off in the returned copy.
View3dState everyLayerOn(const Design &d)
{
    View3dState v = defaultView(d);
    applyQualityPreset(v.settings, 1);
    return v;
}

bool has(const std::vector<Group> &groups, Group g)
{
    return std::find(groups.begin(), groups.end(), g) != groups.end();
}

TEST(Scene, IsDrawnInItsOrder)
{
    const Design d = openBayBuilding();
    const RecordedScene s = record(d, everyLayerOn(d));
    // Blending mixes a surface with what has already been drawn, so the claddings, which a slider
    // can make semi-transparent, follow the members, and the blended trees come last.
    const std::vector<Group> expected = {Group::Ground,         Group::Sky,          Group::Frames,
                                         Group::OpeningFraming, Group::Bracing,      Group::LongitudinalMembers,
                                         Group::WallFraming,    Group::Purlins,      Group::RoofCladding,
                                         Group::InnerLining,    Group::WallCladding, Group::Trims,
                                         Group::Gutters,        Group::Trees};
    // groupOrder keeps just the first appearance of a group, so this comparison alone would accept
    // Frames, Purlins, Frames. The loop below rejects such a return.
    EXPECT_EQ(groupOrder(s.geometry), expected);
    // Each group is drawn in one stretch.
    for (size_t k = 1; k < s.geometry.batches.size(); ++k) {
        if (s.geometry.batches[k].group == s.geometry.batches[k - 1].group)
            continue;
        // Batch k starts a new stretch, so its group must not occur earlier. Batch k - 1 has just
        // been found to differ and is left out. With groups A, A, B, A, the check at k = 3 covers
        // batches 0 and 1 and fails at 0.
        for (size_t j = 0; j + 1 < k; ++j)
            EXPECT_NE(s.geometry.batches[j].group, s.geometry.batches[k].group);
    }
}

TEST(Scene, LayersFollowTheSettings)
{
    const Design d = openBayBuilding();
    const Group members[] = {Group::Frames,      Group::OpeningFraming, Group::Bracing, Group::LongitudinalMembers,
                             Group::WallFraming, Group::Purlins};
    const Group claddings[] = {Group::RoofCladding, Group::InnerLining, Group::WallCladding, Group::Trims,
                               Group::Gutters};
    {
        SCOPED_TRACE("structure off: claddings without a single member");
        View3dState v = everyLayerOn(d);
        v.settings.structure.checked = false;
        const std::vector<Group> g = groupOrder(record(d, v).geometry);
        for (Group m : members)
            EXPECT_FALSE(has(g, m)) << groupName(m);
        for (Group c : claddings)
            EXPECT_TRUE(has(g, c)) << groupName(c);
    }
    {
        SCOPED_TRACE("every slider at 0: structure, ground, sky and trees only");
        View3dState v = everyLayerOn(d);
        v.settings.outerWall = v.settings.innerWall = v.settings.roof = v.settings.trims = 0;
        const std::vector<Group> g = groupOrder(record(d, v).geometry);
        for (Group c : claddings)
            EXPECT_FALSE(has(g, c)) << groupName(c);
        // Guards against passing merely because nothing was recorded; Frames and Purlins stand for
        // the members here.
        for (Group kept : {Group::Ground, Group::Sky, Group::Frames, Group::Purlins, Group::Trees})
            EXPECT_TRUE(has(g, kept)) << groupName(kept);
    }
    {
        SCOPED_TRACE("dragging simplified: the main frames and the opening framing on plain ground");
        View3dState v = everyLayerOn(d);
        v.settings.structure.checked = false; // dragging draws the frames all the same
        v.dragSimplified = true;
        // The scene needs a name because batchesOf returns pointers into its batches. groupOrder
        // returns plain values, so a temporary is enough for it elsewhere.
        const RecordedScene s = record(d, v);
        // Comparing the whole list also shows that the sky, trees and claddings switched on by the
        // preset give way to dragging.
        EXPECT_EQ(groupOrder(s.geometry), (std::vector<Group>{Group::Ground, Group::Frames, Group::OpeningFraming}));
        for (const Batch *b : batchesOf(s.geometry, Group::Ground))
            EXPECT_EQ(b->state.texture, TextureId::None);
    }
    {
        SCOPED_TRACE("each slider at 0 leaves out its own layer; trims take the gutters with them");
        const struct {
            // A pointer to member lets a row name the setting it zeroes, so one loop body serves
            // the four sliders.
            int View3dSettings::*slider;
            std::vector<Group> gone;
        } rows[] = {{&View3dSettings::roof, {Group::RoofCladding}},
                    {&View3dSettings::innerWall, {Group::InnerLining}},
                    {&View3dSettings::outerWall, {Group::WallCladding}},
                    {&View3dSettings::trims, {Group::Trims, Group::Gutters}}};
        for (const auto &r : rows) {
            View3dState v = everyLayerOn(d);
            v.settings.*(r.slider) = 0;
            const std::vector<Group> g = groupOrder(record(d, v).geometry);
            // Checks both directions: a cladding must be present exactly when the row does not
            // list it as gone. For the trims row, Trims and Gutters must be missing and the other
            // three present.
            for (Group c : claddings)
                EXPECT_EQ(has(g, c), std::find(r.gone.begin(), r.gone.end(), c) == r.gone.end()) << groupName(c);
        }
    }
}

TEST(Scene, CladdingsWaitForEavesInsulationAndRoof)
{
    Design d = openBayBuilding();
    d.panel.radio[kTrapezoidRoof].checked = false; // no roof covering chosen
    const std::vector<Group> g = groupOrder(record(d).geometry);
    EXPECT_TRUE(has(g, Group::Frames));
    for (Group c : {Group::RoofCladding, Group::WallCladding, Group::Trims, Group::Gutters})
        EXPECT_FALSE(has(g, c)) << groupName(c);
    // Choosing a roof covering again leaves the insulation choice as the one thing missing, so the
    // second half tests that condition by itself.
    d.panel.radio[kTileRoof].checked = true;
    d.panel.radio[kInsulated].checked = d.panel.radio[kUninsulated].checked = false;
    EXPECT_FALSE(has(groupOrder(record(d).geometry), Group::WallCladding));
}

TEST(Scene, TrimsTakeTheirSliderAndGuttersStayOpaque)
{
    Design d = openBayBuilding();
    colourThePanel(d);
    View3dState v = defaultView(d);
    // Sliders count in tenths of opacity: 5 gives an alpha of 0.5 and 9 gives 0.9. The two values
    // differ so that a mix-up between trims and walls would show.
    v.settings.trims = 5;
    v.settings.outerWall = 9;
    const RecordedScene s = record(d, v);
    for (const Batch *b : batchesOf(s.geometry, Group::Trims)) {
        EXPECT_TRUE(b->state.blending);
        EXPECT_FLOAT_EQ(b->state.diffuse.a, 0.5f);
    }
    // Gutters share the trims slider for being drawn at all, but not for their opacity: at 5 they
    // are still solid.
    for (const Batch *b : batchesOf(s.geometry, Group::Gutters)) {
        EXPECT_FALSE(b->state.blending);
        EXPECT_FLOAT_EQ(b->state.diffuse.a, 1.0f);
    }
    for (const Batch *b : batchesOf(s.geometry, Group::WallCladding)) {
        EXPECT_TRUE(b->state.blending);
        EXPECT_FLOAT_EQ(b->state.diffuse.a, 0.9f);
    }
    // The roof slider was left at its default, so blending set for the walls or trims must not
    // carry over to the roof.
    for (const Batch *b : batchesOf(s.geometry, Group::RoofCladding))
        EXPECT_FALSE(b->state.blending);
}

TEST(Scene, TwoRecordingsOfTheSameDesignAreIdentical)
{
    const Design d = openBayBuilding();
    const View3dState v = everyLayerOn(d);
    const RecordedScene a = record(d, v), b = record(d, v);
    // Equality is exact, so whatever is drawn from random numbers must start from the same seed in
    // both recordings.
    EXPECT_EQ(a.geometry, b.geometry);
    // Two empty recordings would also be equal; this makes sure there was something to compare.
    EXPECT_GT(a.geometry.vertices.size(), 1000u);
}

TEST(Scene, TheGroundIsASlabInAGrassField)
{
    const Design d = openBayBuilding();
    const RecordedScene s = record(d);
    const RecordedGeometry &g = s.geometry;
    const std::vector<const Batch *> ground = batchesOf(g, Group::Ground);
    ASSERT_EQ(ground.size(), 3u); // slab top, slab edges, grass
    // The third index of the slab's first triangle is its far corner, 50 cm beyond the building:
    // 600 + 50 and 800 + 50. The texture repeats every 300 cm.
    const Vertex &slab = g.vertices[g.indices[ground[0]->firstIndex + 2]];
    EXPECT_FLOAT_EQ(slab.position[0], 650);
    EXPECT_FLOAT_EQ(slab.position[1], 850);
    EXPECT_FLOAT_EQ(slab.position[2], 0);
    EXPECT_FLOAT_EQ(slab.texCoord[0], 650 / 300.0f);
    EXPECT_EQ(ground[1]->primitiveCount, 1u);
    // Four edge faces of two triangles, six indices apiece, recorded as one primitive.
    EXPECT_EQ(ground[1]->indexCount, 4u * 6);
    // The box spans all three ground batches, so its x and y limits are the grass, reaching 10000
    // cm past the building: 800 + 10000 = 10800.
    const Box edges = boxOf(g, {Group::Ground});
    EXPECT_DOUBLE_EQ(edges.lo.x, -10000);
    EXPECT_DOUBLE_EQ(edges.hi.y, 10800);
    EXPECT_DOUBLE_EQ(edges.lo.z, -5);
}

TEST(Scene, TheSkyBoxShowsItsFivePicturesUnshaded)
{
    const Design d = openBayBuilding();
    View3dState v = defaultView(d);
    v.settings.sky.checked = true;
    const RecordedGeometry g = record(d, v).geometry;
    const std::vector<const Batch *> sky = batchesOf(g, Group::Sky);
    const TextureId order[] = {TextureId::Sky1, TextureId::Sky4, TextureId::Sky3, TextureId::Sky2, TextureId::Sky5};
    // An assertion that stops the test, as the loop and the vertex lookup below index into this
    // list.
    ASSERT_EQ(sky.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(sky[k]->state.texture, order[k]);
        EXPECT_FALSE(sky[k]->state.lighting);
    }
    const Vertex &first = g.vertices[g.indices[sky[0]->firstIndex]];
    EXPECT_FLOAT_EQ(first.position[0], 600 + 10000);
    EXPECT_FLOAT_EQ(first.position[1], -10000);
    EXPECT_FLOAT_EQ(first.position[2], -10000);
    // The picture lies on a panel reaching 100 cm past either corner.
    EXPECT_FLOAT_EQ(first.texCoord[0], 100.0f / (600 + 10100 + 10100));
    EXPECT_FLOAT_EQ(first.texCoord[1], 0.02f);
    // The faces meet at the box's edges and reach no further, so no two of them lie on
    // top of each other along an edge.
    for (const Batch *b : sky)
        for (uint32_t i = b->firstIndex; i < b->firstIndex + b->indexCount; ++i) {
            // Exact comparison works because these whole numbers are represented exactly in a
            // float.
            const float *p = g.vertices[g.indices[i]].position;
            EXPECT_TRUE(p[0] == -10000 || p[0] == 600 + 10000) << p[0];
            EXPECT_TRUE(p[1] == -10000 || p[1] == 800 + 10000) << p[1];
            EXPECT_TRUE(p[2] == -10000 || p[2] == 10000) << p[2];
        }
}

TEST(Scene, TwelveTreesStandInFourSeededRings)
{
    const Design d = openBayBuilding();
    View3dState v = defaultView(d);
    v.settings.trees.checked = true;
    const RecordedGeometry g = record(d, v).geometry;
    const std::vector<const Batch *> trees = batchesOf(g, Group::Trees);
    ASSERT_EQ(trees.size(), 12u);
    // Replays the generator that places the trees. The three draws per tree must keep their order
    // and number, or the following trees would be compared with wrong values.
    Random r{15};
    const double halfFov = v.camera.fieldOfView / 2 * std::numbers::pi / 180;
    for (int k = 0; k < 12; ++k) {
        // The outermost ring comes first: trees 0 to 2 stand in ring 10, trees 9 to 11 in ring 7.
        const int ring = 10 - k / 3;
        const uint32_t e = r.next(5), f = r.next(360), s = r.next(4);
        // 8 * 50 is half the building's length, 400 cm; divided by the tangent it gives the
        // distance at which that half fills half the field of view.
        const double radius = 800 + 8 * 50 / std::tan(halfFov) + 20.0 * e + 200.0 * ring;
        const double a = f * std::numbers::pi / 180;
        const Batch &b = *trees[k];
        // k % 3 gives each ring the three pictures once, which needs their TextureId values to be
        // consecutive from Tree1.
        EXPECT_EQ(b.state.texture, static_cast<TextureId>(static_cast<int>(TextureId::Tree1) + k % 3));
        EXPECT_TRUE(b.state.blending);
        const Vertex &foot = g.vertices[g.indices[b.firstIndex]];
        EXPECT_NEAR(foot.position[0], radius * std::cos(a) + 300, 1e-2) << k;
        EXPECT_NEAR(foot.position[1], radius * std::sin(a) + 400, 1e-2) << k;
        EXPECT_FLOAT_EQ(foot.position[2], -30);
        // Height grows in halves of 700 cm: s = 2 doubles it to 1400, putting the top at 1370
        // because the foot is 30 below zero.
        EXPECT_NEAR(boxOf(g, b).hi.z, -30 + 700 * (1 + 0.5 * s), 1e-3);
    }
}

} // namespace
} // namespace zwp::test
