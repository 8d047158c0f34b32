/*
 * Draws the slab, grass, sky box and trees around the building from quads, in centimetres.
 * DrawGround() lays the slab and the field, then adds the sky if it is switched on and the view is
 * not simplified for dragging. The sky and the trees share an unlit render state, and both put
 * emission and lighting back afterwards so that later parts are lit again. The trees come from a
 * reseeded random sequence, which keeps their layout the same from frame to frame.
 */
#include "view3d/surroundings.h"

#include "view3d/materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zwp::view3d
{

namespace
{

struct Corner {
    double x, y, z;
    float s, t;
};

void texturedQuad(GeometrySink &g, Vec3 normal, const Corner (&c)[4])
{
    g.begin(Primitive::Quads);
    g.normal(normal.x, normal.y, normal.z);
    for (const Corner &k : c) {
        g.texCoord(k.s, k.t);
        g.vertex(k.x, k.y, k.z);
    }
    g.end();
}

// Ground textures repeat every `repeat` cm.
void groundQuad(GeometrySink &g, double x0, double y0, double x1, double y1, double z, double nz, double repeat)
{
    // Texture coordinates come from the absolute position, so the pattern is anchored at the
    // origin and not at the quad's corner: with a repeat of 300, x = 600 gives s = 2.
    auto c = [&](double x, double y) {
        return Corner{x, y, z, static_cast<float>(x / repeat), static_cast<float>(y / repeat)};
    };
    texturedQuad(g, {0, 0, nz}, {c(x0, y0), c(x1, y0), c(x1, y1), c(x0, y1)});
}

// The sky is not shaded: it shows its pictures as they are.
void unlitWhite(RenderState &s)
{
    // Callers restore emission and lighting themselves; ambient and diffuse stay white until
    // something else sets them.
    s.ambient = s.diffuse = {1, 1, 1, 1};
    s.emission = {1, 1, 1, 1};
    s.lighting = false;
}

void drawSky(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    g.setGroup(Group::Sky);
    RenderState &s = g.state();
    unlitWhite(s);
    s.linearFilter = isOn(ctx.view.settings.betterTextures);
    // The faces meet exactly at the box's edges. Reaching past them, two faces lay at
    // nearly the same depth along each vertical edge and left a bright seam there. Each
    // picture keeps its place on a panel 100 cm longer at either end.
    const double X0 = -10000, X1 = m.W + 10000, Y0 = -10000, Y1 = m.L + 10000, Z0 = -10000, Z1 = 10000;
    constexpr double past = 100;
    constexpr float b = 0.02f; // the lowest rows of the pictures stay below the horizon
    // The picture would reach 1 at Z1 + past, so the box's top edge cuts it slightly lower: 0.02 +
    // 0.98 * 20000 / 20100 is about 0.995.
    const float tTop = static_cast<float>(b + (1 - b) * (Z1 - Z0) / (Z1 + past - Z0));
    // Where `at` lies along a panel from `from` (0) to `to` (1).
    auto along = [](double at, double from, double to) { return static_cast<float>((at - from) / (to - from)); };
    // A wall from (xa, ya) to (xb, yb), its picture running from `from` to `to` along x or y.
    auto wall = [&](TextureId texture, Vec3 n, double xa, double ya, double xb, double yb, bool alongX, double from,
                    double to) {
        // from may be larger than to, which runs the picture backwards along the axis. With m.W =
        // 1000 the first wall goes from 100 / 21200, about 0.005, to about 0.995.
        const float sa = along(alongX ? xa : ya, from, to), sb = along(alongX ? xb : yb, from, to);
        s.texture = texture;
        texturedQuad(g, n, {{xa, ya, Z0, sa, b}, {xb, yb, Z0, sb, b}, {xb, yb, Z1, sb, tTop}, {xa, ya, Z1, sa, tTop}});
        s.texture = TextureId::None;
    };
    // Sky1 to Sky4 follow one another around the box, each picture starting at the corner where
    // the previous one ends. Seen from inside, s grows from left to right, and the normals point
    // inward.
    wall(TextureId::Sky1, {0, 1, 0}, X1, Y0, X0, Y0, true, X1 + past, X0 - past);
    wall(TextureId::Sky4, {-1, 0, 0}, X1, Y1, X1, Y0, false, Y1 + past, Y0 - past);
    wall(TextureId::Sky3, {0, -1, 0}, X0, Y1, X1, Y1, true, X0 - past, X1 + past);
    wall(TextureId::Sky2, {1, 0, 0}, X0, Y0, X0, Y1, false, Y0 - past, Y1 + past);
    s.texture = TextureId::Sky5;
    auto top = [&](double x, double y) {
        return Corner{x, y, Z1, along(x, X1 + past, X0 - past), along(y, Y0 - past, Y1 + past)};
    };
    texturedQuad(g, {0, 0, -1}, {top(X1, Y0), top(X0, Y0), top(X0, Y1), top(X1, Y1)});
    s.texture = TextureId::None;
    s.emission = {0, 0, 0, 1};
    s.lighting = true;
}

} // namespace

void DrawGround(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    g.setGroup(Group::Ground);
    SetMaterial(ctx, kSlabTop, 1);
    groundQuad(g, -50, -50, m.W + 50, m.L + 50, 0, 1, 300);

    SetMaterial(ctx, kSlabEdges, 1);
    const double x0 = -50, y0 = -50, x1 = m.W + 50, y1 = m.L + 50;
    const struct {
        Vec3 n;
        double ax, ay, bx, by;
    } edges[] = {{{0, -1, 0}, x0, y0, x1, y0},
                 {{1, 0, 0}, x1, y0, x1, y1},
                 {{0, 1, 0}, x1, y1, x0, y1},
                 {{-1, 0, 0}, x0, y1, x0, y0}};
    g.begin(Primitive::Quads);
    for (const auto &e : edges) {
        g.normal(e.n.x, e.n.y, e.n.z);
        g.vertex(e.ax, e.ay, -5);
        g.vertex(e.bx, e.by, -5);
        g.vertex(e.bx, e.by, 0);
        g.vertex(e.ax, e.ay, 0);
    }
    g.end();

    SetMaterial(ctx, kGrassField, 1);
    // The field lies level with the lower rim of the slab edges. Its margin of 10000 matches the
    // sky box in drawSky(), so the grass ends at the sky walls; change both together.
    groundQuad(g, -10000, -10000, m.W + 10000, m.L + 10000, -5, -1, 400);

    if (isOn(ctx.view.settings.sky) && !ctx.view.dragSimplified)
        drawSky(ctx);
}

void DrawTrees(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    g.setGroup(Group::Trees);
    RenderState &s = g.state();
    unlitWhite(s);
    s.blending = true;
    s.linearFilter = false;
    // Since the seed is set here, the order and number of the draws below fix the layout; an
    // additional draw would move the trees that follow it.
    ctx.rng.seed = 15;
    const double halfFov = ctx.view.camera.fieldOfView / 2 * std::numbers::pi / 180;
    const TextureId pictures[] = {TextureId::Tree1, TextureId::Tree2, TextureId::Tree3};
    // The farther rings come first because the pictures are blended over what is already drawn.
    for (int ring = 10; ring >= 7; --ring)
        for (TextureId picture : pictures) {
            const uint32_t e = ctx.rng.next(5);
            const uint32_t f = ctx.rng.next(360);
            const uint32_t k = ctx.rng.next(4);
            // The tangent term is the distance at which half the building's length fills half the
            // view: for 20 m and 39.598 degrees, 1000 / 0.36 is about 2778 cm. The field of view
            // must therefore be above zero.
            const double r = std::max(model.buildingWidth, model.buildingLength) * 100 +
                             model.buildingLength * 50 / std::tan(halfFov) + 20.0 * e + 200.0 * ring;
            const double fr = f * std::numbers::pi / 180;
            const double size = 1 + 0.5 * k;
            s.texture = picture;
            MatrixScope scope(g);
            g.translate(r * std::cos(fr) + model.buildingWidth * 50, r * std::sin(fr) + model.buildingLength * 50, -30);
            // The extra 90 degrees set the picture across the radius, with its normal pointing
            // back to the building's middle.
            g.rotate(f + 90.0, 0, 0, 1);
            texturedQuad(g, {0, 1, 0},
                         {{0, 0, 0, 0, 0},
                          {size * 500, 0, 0, 1, 0},
                          {size * 500, 0, size * 700, 1, 1},
                          {0, 0, size * 700, 0, 1}});
        }
    s.texture = TextureId::None;
    s.blending = false;
    s.emission = {0, 0, 0, 1};
    s.lighting = true;
}

} // namespace zwp::view3d
