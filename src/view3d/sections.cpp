/*
 * Builds the outlines of steel sections as points with normals and extrudes them into quad strips.
 * The draw functions pick an outline, mirror it by sx and sy, and pass the product of the signs to
 * ExtrudeSection, which uses it to keep the faces turned outward. Every member advances the shared
 * random seed, so the order in which members are drawn affects their shades.
 */
#include "view3d/sections.h"

#include <cmath>

namespace zwp::view3d
{

FlangeLip channelFlange(double depth)
{
    // Hundredths of a cm make a whole-number key that absorbs rounding noise: 20 cm becomes 2000.
    // A depth not listed gets a 5 cm flange and no lip.
    switch (static_cast<int>(std::lround(depth * 100))) {
    case 700:
    case 1000:
    case 1200:
    case 1500:
        return {4.7, 1.0};
    case 2000:
    case 2500:
        return {7.4, 2.05};
    case 3000:
        return {9.0, 3.1};
    case 3500:
        return {10.0, 3.1};
    }
    return {5.0, 0};
}

// Walks from one lip's tip along its flange, the web and the other flange to the second lip's tip,
// with corners cut 0.5 cm short. For a = 20, F = 7.4 and Lp = 2.05 unmirrored, it runs from (7.4,
// 2.05) to (7.4, 17.95), or to (6.4, 17.95) with unequal flanges. The ten points fill Section's
// array exactly.
Section lippedChannel(double a, double F, double Lp, int sx, int sy, bool equalFlanges)
{
    Section s;
    s.add(F * sx, Lp * sy, sx, 0);
    s.add(F * sx, 0.5 * sy, sx, 0);
    s.add((F - 0.5) * sx, 0, 0, -sy);
    s.add(0.5 * sx, 0, 0, -sy);
    s.add(0, 0.5 * sy, -sx, 0);
    s.add(0, (a - 0.5) * sy, -sx, 0);
    s.add(0.5 * sx, a * sy, 0, sy);
    if (equalFlanges) {
        s.add((F - 0.5) * sx, a * sy, 0, sy);
        s.add(F * sx, (a - 0.5) * sy, sx, 0);
        s.add(F * sx, (a - Lp) * sy, sx, 0);
    } else {
        s.add((F - 1.5) * sx, a * sy, 0, sy);
        s.add((F - 1) * sx, (a - 0.5) * sy, sx, 0);
        s.add((F - 1) * sx, (a - Lp) * sy, sx, 0);
    }
    return s;
}

Section unequalChannel(double a, int sx, int sy)
{
    const FlangeLip f = channelFlange(a);
    return lippedChannel(a, f.flange, f.lip, sx, sy, false);
}

Section equalChannel(double a, int sx, int sy)
{
    const FlangeLip f = channelFlange(a);
    return lippedChannel(a, f.flange, f.lip, sx, sy, true);
}

Section frameChannel(const BuildingModel &model, int sx, int sy)
{
    // The model gives the depth in mm and the section takes cm; any other depth is drawn as 30 cm.
    switch (model.frameDepth) {
    case 150:
        return lippedChannel(15, 4, 2, sx, sy, true);
    case 200:
        return lippedChannel(20, 7, 2, sx, sy, true);
    case 250:
        return lippedChannel(25, 7, 3, sx, sy, true);
    default:
        return lippedChannel(30, 10, 3, sx, sy, true);
    }
}

Section angleSection(double a, int sx, int sy)
{
    Section s;
    s.add(a * sx, 0, 0, -sy);
    s.add((a - 0.5) * sx, 0, 0, -sy);
    s.add(0, 0.5 * sy, -sx, 0);
    s.add(0, a * sy, -sx, 0);
    return s;
}

Section hatPurlin(int sx, int sy)
{
    // The square root of one half, which keeps the normals of the 45 degree edge lips at unit
    // length.
    constexpr double k = 0.7071;
    Section s;
    s.add(5 * sx, 1 * sy, k * sx, -k * sy);
    s.add(4 * sx, 0, 0, -sy);
    s.add(3 * sx, 0, 0, -sy);
    s.add(0, 4 * sy, 0, sy);
    s.add(-4 * sx, 4 * sy, 0, sy);
    s.add(-7 * sx, 0, 0, -sy);
    s.add(-8 * sx, 0, 0, -sy);
    s.add(-9 * sx, 1 * sy, -k * sx, -k * sy);
    return s;
}

Section flatStrap(double a, int sx, int sy)
{
    Section s;
    s.add(-0.5 * sx, 0, -sx, 0);
    s.add(-0.5 * sx, a * sy, -sx, 0);
    return s;
}

Section shifted(Section s, double dx, double dy)
{
    // Moving a section does not turn its faces, so the normals stay as they are.
    for (int k = 0; k < s.count; ++k) {
        s.points[k].x += dx;
        s.points[k].y += dy;
    }
    return s;
}

void ExtrudeSection(DrawContext &ctx, const Section &section, int orientation, bool semiTransparent, double length)
{
    GeometrySink &g = ctx.sink;
    ctx.rng.seed += 1;
    RenderState &st = g.state();
    // Set before begin, since the recorder picks the batch from the state it finds there. Tracking
    // lets the grey given to each vertex act as its material colour.
    st.tracking = ColourTracking::AmbientAndDiffuse;
    if (semiTransparent)
        st.blending = true;
    const float alpha = semiTransparent ? 0.75f : 1.0f;
    // Mirroring on one axis reverses the outline's turning direction; swapping the two ends
    // reverses the winding again, so front faces still point outward.
    const double z0 = orientation < 1 ? length : 0;
    const double z1 = orientation < 1 ? 0 : length;
    g.begin(Primitive::QuadStrip);
    for (int k = 0; k < section.count; ++k) {
        const SectionPoint &p = section.points[k];
        g.normal(p.nx, p.ny, 0);
        float shade = 0.35f + static_cast<float>(ctx.rng.next(20)) / 100.0f;
        g.colour(shade, shade, shade, alpha);
        g.vertex(p.x, p.y, z0);
        shade = 0.35f + static_cast<float>(ctx.rng.next(20)) / 100.0f;
        g.colour(shade, shade, shade, alpha);
        g.vertex(p.x, p.y, z1);
    }
    g.end();
    st.tracking = ColourTracking::Off;
    if (semiTransparent)
        st.blending = false;
}

void drawUnequalChannel(DrawContext &ctx, double depth, int sx, int sy, double length)
{
    ExtrudeSection(ctx, unequalChannel(depth, sx, sy), sx * sy, false, length);
}

void drawEqualChannel(DrawContext &ctx, double depth, int sx, int sy, double length)
{
    ExtrudeSection(ctx, equalChannel(depth, sx, sy), sx * sy, false, length);
}

void drawFrameChannel(DrawContext &ctx, int sx, int sy, double length)
{
    ExtrudeSection(ctx, frameChannel(ctx.model, sx, sy), sx * sy, false, length);
}

void drawBoxedPair(DrawContext &ctx, double depth, int sx, int sy, double length)
{
    const double F = channelFlange(depth).flange;
    ExtrudeSection(ctx, unequalChannel(depth, sx, sy), sx * sy, false, length);
    // Mirroring on both axes leaves the sign product unchanged. At depth 20 the shift is (6.9,
    // 20.5) for positive signs, which puts the second web just inside the first channel's lip and
    // its narrower flange 0.5 cm inside the first's wide one.
    ExtrudeSection(ctx, shifted(unequalChannel(depth, -sx, -sy), sx * (F - 0.5), sy * (depth + 0.5)), sx * sy, false,
                   length);
}

void drawAngle(DrawContext &ctx, double leg, int sx, int sy, double length)
{
    ExtrudeSection(ctx, angleSection(leg, sx, sy), sx * sy, false, length);
}

void drawHatPurlin(DrawContext &ctx, int sx, int sy, double length)
{
    ExtrudeSection(ctx, hatPurlin(sx, sy), sx * sy, false, length);
}

void drawFlatStrap(DrawContext &ctx, double width, int sx, int sy, double length)
{
    ExtrudeSection(ctx, flatStrap(width, sx, sy), sx * sy, true, length);
}

} // namespace zwp::view3d
