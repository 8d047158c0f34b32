// The flashings (eaves, corner, verge and opening trims, the ridge cap) and the gutters.
#include "view3d/building_parts.h"
#include "view3d/materials.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zwp::view3d
{

namespace
{

// A profile point in the local x-y plane, in cm.
struct P2 {
    double x, y;
};

// In radians, just under a tenth of pi: the half-circle loops get eleven points, the last at 3.14.
// A slightly larger step such as 0.315 would drop that last point and leave the arc visibly open.
constexpr double kArcStep = 0.314;

// One quad per profile segment, from the profile in the local x-y plane to its copy
// moved by (0, dy, dz).
void ExtrudeTrimProfile(DrawContext &ctx, std::initializer_list<P2> profile, double dy, double dz)
{
    GeometrySink &g = ctx.sink;
    g.begin(Primitive::Quads);
    const P2 *p = profile.begin();
    for (size_t j = 0; j + 1 < profile.size(); ++j) {
        const P2 a = p[j], b = p[j + 1];
        // This is the segment turned a quarter left, so the order of the profile points decides
        // which side is lit. The normal comes from the profile alone; dy and dz do not enter it.
        g.normal(-(b.y - a.y), b.x - a.x, 0);
        g.vertex(a.x, a.y, 0);
        g.vertex(b.x, b.y, 0);
        g.vertex(b.x, b.y + dy, dz);
        g.vertex(a.x, a.y + dy, dz);
    }
    g.end();
}

// Pair this with endTrim(), so that blending does not carry over from a translucent trim into the
// parts drawn next.
void beginTrim(DrawContext &ctx, int kind) { SetMaterial(ctx, kind, sliderAlpha(ctx.view.settings.trims)); }

void endTrim(DrawContext &ctx) { ctx.sink.state().blending = false; }

void eavesTrims(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const bool eaves = ctx.panel.withEaves();
    // Without eaves u and v are zero, the profile's second and third points coincide, and the
    // segment between them has no area.
    const double u = eaves ? ctx.model.eavesDetailB - 3 : 0;
    const double v = eaves ? ctx.model.eavesDetailA - m.D / m.cosP : 0;
    const double z = m.H - m.D / m.cosP - 2;
    beginTrim(ctx, 5);
    for (int side : {-1, 1}) {
        MatrixScope scope(g);
        g.translate(side < 0 ? -4 : m.W + 4, m.L, z);
        // The turn makes local y point up and local z point toward the front, so the extrusion
        // starts at m.L and ends at y = 0.
        g.rotate(90, 1, 0, 0);
        const double s = side;
        ExtrudeTrimProfile(ctx, {{0, -7}, {0, 0}, {s * u, -v}, {s * (u + m.D * m.sinP), m.D * m.cosP - v}}, 0, m.L);
    }
    endTrim(ctx);
}

void cornerTrims(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    // Over an unclad open bay the corners stand where the closed part begins.
    const double frontIn = !model.endBayClad && model.frontOpen && model.frontEndDepth != 0
                               ? (1000.0 * model.frontEndDepth - model.frameClassB / 2.0 - 150) / 10
                               : 0;
    // The model's metres and millimetres become centimetres here. A backEndDepth of 3 with a
    // frameClassB of 200 gives (3000 - 100 - 150) / 10 = 275, which moves the corner from m.L + 5
    // to m.L - 270.
    const double backIn = !model.endBayClad && model.backOpen && model.backEndDepth != 0
                              ? (1000.0 * model.backEndDepth - model.frameClassB / 2.0 - 150) / 10
                              : 0;
    beginTrim(ctx, 6);
    for (int back : {0, 1})
        for (int right : {0, 1}) {
            MatrixScope scope(g);
            // The signs turn both 7 cm legs of the angle back along the walls from whichever
            // corner is being drawn.
            const double sx = right ? -1 : 1, sy = back ? -1 : 1;
            g.translate(right ? m.W + 5 : -5, back ? m.L + 5 - backIn : -5 + frontIn, 0);
            ExtrudeTrimProfile(ctx, {{7 * sx, 0}, {0, 0}, {0, 7 * sy}}, 0, m.H);
        }
    endTrim(ctx);
}

void vergeTrims(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const double T = ctx.panel.tileRoof() ? 14 : 10;
    const double E = m.Rl + 18;
    beginTrim(ctx, 5);
    for (int back : {0, 1}) {
        MatrixScope scope(g);
        g.translate(m.W / 2, back ? m.L + 6 : -6, m.R - 2);
        // After both turns local y points up, local x points out of the end wall at the front as
        // well as at the back, and local z runs across the building.
        g.rotate(90, 1, 0, 0);
        g.rotate(back ? 90 : -90, 0, 1, 0);
        // Two extrusions start at the middle and fall by sinP * E while going cosP * E to either
        // side, one down each slope.
        for (double side : {-1.0, 1.0})
            ExtrudeTrimProfile(ctx, {{0, -6}, {0, 0}, {8, 0}, {8, T}, {-9, T}, {-11, T - 1}}, -m.sinP * E,
                               side * m.cosP * E);
    }
    endTrim(ctx);
}

void ridgeCap(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    beginTrim(ctx, 8);
    MatrixScope scope(g);
    if (!ctx.panel.tileRoof()) {
        g.translate(m.W / 2, m.L + 13, m.R + 8);
        g.rotate(90, 1, 0, 0);
        // The outer legs are 20 cm long, measured down the slope from the points at x = -2 and x =
        // 2.
        const double cx = 20 * m.cosP + 2, cy = -20 * m.sinP;
        ExtrudeTrimProfile(ctx, {{-cx, cy}, {-2, 0}, {-1.5, 1.3}, {1.5, 1.3}, {2, 0}, {cx, cy}}, 0, m.L + 26);
    } else {
        g.translate(m.W / 2, -13, m.R + 8);
        const double Lc = m.L + 26;
        // Adds one vertex at either end of the cap, so successive calls extend the strip by a
        // full-length quad.
        auto pair = [&](double x, double z) {
            g.vertex(x, 0, z);
            g.vertex(x, Lc, z);
        };
        g.begin(Primitive::QuadStrip);
        g.normal(6 * m.sinP, 0, 6 * m.cosP);
        pair(19, -6 * m.sinP);
        for (double t = 0; t <= std::numbers::pi; t += kArcStep) {
            // Normals along the radius light the arc as a round surface although it is built from
            // flat pieces.
            g.normal(std::cos(t), 0, std::sin(t));
            pair(12 * std::cos(t), 12 * std::sin(t));
        }
        // The mirror image of the first edge's normal, so both edges light alike.
        g.normal(-6 * m.sinP, 0, 6 * m.cosP);
        pair(-19, -6 * m.sinP);
        g.end();
    }
    endTrim(ctx);
}

// The surround of one opening in the wall's own system: x along the wall, y out of the
// wall (outward negative), z up.
void openingSurround(DrawContext &ctx, const tmodul &o)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    MatrixScope scope(g);
    // Each case leaves local x running along the wall: toward +y on the side wall, from m.L back
    // to 0 on the other one, toward +x at the front and from m.W back to 0 at the back.
    // Translations written after a rotation act in the turned axes, so the order matters.
    switch (o.wall) {
    case kSideWall:
        g.rotate(90, 0, 0, 1);
        g.translate(0, -m.W - 2, 0);
        break;
    case kOtherSideWall:
        g.rotate(-90, 0, 0, 1);
        g.translate(0, -2, 0);
        g.translate(-m.L, 0, 0);
        break;
    case kFrontWall:
        g.translate(0, -2, 0);
        break;
    case kBackWall:
        g.translate(m.W, m.L + 2, 0);
        g.rotate(-180, 0, 0, 1);
        break;
    default:
        return;
    }
    const bool endWall = o.wall == kFrontWall || o.wall == kBackWall;
    const int depth = o.wall == kFrontWall ? model.frontEndDepth : o.wall == kBackWall ? model.backEndDepth : 0;
    if (endWall && depth != 0)
        g.translate(0, 100.0 * depth + m.Wf / 2 - m.i, 0);
    // first counts from 1 in 100 cm fields and left is in millimetres: first = 3 and left = 150
    // give 215. A window starts 5 cm earlier, which cancels the 5 cm offset of the jambs below.
    double start = (o.first - 1) * 100.0 + o.left / 10.0;
    if (endWall)
        start += model.endFieldOffset / 10.0;
    if (o.window)
        start -= 5;
    g.translate(start, 0, 0);

    const double w = o.width / 10.0;
    const double zb = o.window ? o.parapet / 10.0 : 0;
    const double zt = o.window ? o.lintel / 10.0 : o.height / 10.0;
    const std::initializer_list<P2> side = {{6, 0}, {0, 0}, {0.5, -3}, {-4.5, -3}, {-4.5, -2}};
    const std::initializer_list<P2> mirrored = {{-6, 0}, {0, 0}, {-0.5, -3}, {4.5, -3}, {4.5, -2}};
    {
        MatrixScope jamb(g);
        g.translate(5, 0, zb);
        ExtrudeTrimProfile(ctx, side, 0, zt - zb);
    }
    {
        MatrixScope jamb(g);
        g.translate(5 + w, 0, zb);
        ExtrudeTrimProfile(ctx, mirrored, 0, zt - zb);
    }
    {
        // Turned so that the extrusion runs along the wall and the 6 cm leg hangs down into the
        // opening. The length w + 10 passes both jambs by 5 cm.
        MatrixScope head(g);
        g.translate(0, 0, zt);
        g.rotate(90, 0, 1, 0);
        ExtrudeTrimProfile(ctx, side, 0, w + 10);
    }
    if (o.window) {
        // The opposite turn points the 6 cm leg upward and makes the extrusion run backwards, so
        // it begins at the far end, w + 10.
        MatrixScope sill(g);
        g.translate(w + 10, 0, zb);
        g.rotate(-90, 0, 1, 0);
        ExtrudeTrimProfile(ctx, side, 0, w + 10);
    }
}

void openingTrims(DrawContext &ctx)
{
    beginTrim(ctx, 9);
    for (const tmodul &o : ctx.model.openings)
        openingSurround(ctx, o);
    endTrim(ctx);
}

void gutterTrough(DrawContext &ctx, double length)
{
    GeometrySink &g = ctx.sink;
    g.begin(Primitive::QuadStrip);
    // Negative angles trace the lower half of the circle, leaving the trough open at the top.
    for (double t = 0; t >= -std::numbers::pi; t -= kArcStep) {
        g.normal(std::cos(t), 0, std::sin(t));
        g.vertex(7.5 * std::cos(t), 0, 7.5 * std::sin(t));
        g.vertex(7.5 * std::cos(t), length, 7.5 * std::sin(t));
    }
    g.end();
    for (double y : {0.0, length}) {
        g.begin(Primitive::Polygon);
        g.normal(0, y == 0 ? -1 : 1, 0);
        // The end plates use a radius of 8 against the trough's 7.5, so they stand out half a
        // centimetre around it.
        for (double t = 0; t >= -std::numbers::pi; t -= kArcStep)
            g.vertex(8 * std::cos(t), y, 8 * std::sin(t));
        g.end();
    }
}

} // namespace

void DrawTrims(DrawContext &ctx)
{
    ctx.sink.setGroup(Group::Trims);
    eavesTrims(ctx);
    cornerTrims(ctx);
    vergeTrims(ctx);
    ridgeCap(ctx);
    openingTrims(ctx);
}

void DrawGutters(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    g.setGroup(Group::Gutters);
    SetMaterial(ctx, kGutters, 1);
    // Measured down the slope from the middle: with cosP 0.8, sinP 0.6 and a reach of 500, the
    // trough lies 400 to the side and 300 below m.R + 5.
    const double reach = m.Rl + 26;
    for (int side : {-1, 1}) {
        MatrixScope scope(g);
        g.translate(m.W / 2 + side * m.cosP * reach, -12, m.R + 5 - m.sinP * reach);
        gutterTrough(ctx, m.L + 24);
    }
}

} // namespace zwp::view3d
