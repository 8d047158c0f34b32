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
    auto c = [&](double x, double y) {
        return Corner{x, y, z, static_cast<float>(x / repeat), static_cast<float>(y / repeat)};
    };
    texturedQuad(g, {0, 0, nz}, {c(x0, y0), c(x1, y0), c(x1, y1), c(x0, y1)});
}

// The sky is not shaded: it shows its pictures as they are.
void unlitWhite(RenderState &s)
{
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
    const double X1 = m.W + 10000, Y0 = -10000, Y1 = m.L + 10000;
    constexpr float b = 0.02f; // the lowest rows of the pictures stay below the horizon
    auto wall = [&](TextureId texture, Vec3 n, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        s.texture = texture;
        texturedQuad(
            g, n,
            {{p0.x, p0.y, p0.z, 0, b}, {p1.x, p1.y, p1.z, 1, b}, {p2.x, p2.y, p2.z, 1, 1}, {p3.x, p3.y, p3.z, 0, 1}});
        s.texture = TextureId::None;
    };
    wall(TextureId::Sky1, {0, 1, 0}, {X1 + 100, Y0, -10000}, {-10100, Y0, -10000}, {-10100, Y0, 10100},
         {X1 + 100, Y0, 10100});
    wall(TextureId::Sky4, {-1, 0, 0}, {X1, Y1 + 100, -10000}, {X1, -10100, -10000}, {X1, -10100, 10100},
         {X1, Y1 + 100, 10100});
    wall(TextureId::Sky3, {0, -1, 0}, {-10100, Y1, -10000}, {X1 + 100, Y1, -10000}, {X1 + 100, Y1, 10100},
         {-10100, Y1, 10100});
    wall(TextureId::Sky2, {1, 0, 0}, {-10000, -10100, -10000}, {-10000, Y1 + 100, -10000}, {-10000, Y1 + 100, 10100},
         {-10000, -10100, 10100});
    s.texture = TextureId::Sky5;
    texturedQuad(g, {0, 0, -1},
                 {{X1 + 100, -10100, 10000, 0, 0},
                  {-10100, -10100, 10000, 1, 0},
                  {-10100, Y1 + 100, 10000, 1, 1},
                  {X1 + 100, Y1 + 100, 10000, 0, 1}});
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
    ctx.rng.seed = 15;
    const double halfFov = ctx.view.camera.fieldOfView / 2 * std::numbers::pi / 180;
    const TextureId pictures[] = {TextureId::Tree1, TextureId::Tree2, TextureId::Tree3};
    for (int ring = 10; ring >= 7; --ring)
        for (TextureId picture : pictures) {
            const uint32_t e = ctx.rng.next(5);
            const uint32_t f = ctx.rng.next(360);
            const uint32_t k = ctx.rng.next(4);
            const double r = std::max(model.buildingWidth, model.buildingLength) * 100 +
                             model.buildingLength * 50 / std::tan(halfFov) + 20.0 * e + 200.0 * ring;
            const double fr = f * std::numbers::pi / 180;
            const double size = 1 + 0.5 * k;
            s.texture = picture;
            MatrixScope scope(g);
            g.translate(r * std::cos(fr) + model.buildingWidth * 50, r * std::sin(fr) + model.buildingLength * 50, -30);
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
