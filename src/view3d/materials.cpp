/*
 * Turns the kind of a part and the colours chosen on the panel into the render state its geometry
 * is drawn with. SetMaterial first resets the state, then sets either a fixed material or one from
 * the code that colourBoxText finds. That code passes through ColourOfCode, which leaves its
 * result in the full and half colours of the context, so it must run before those are copied into
 * the material.
 */
#include "view3d/materials.h"

#include "lang/colours.h"
#include "model/colour_tables.h"

#include <cmath>

namespace zwp::view3d
{

Rgba colourOfCode(std::string_view code)
{
    int row = colourRow(code);
    if (row < 1)
        row = 1; // not a number: white
    // Rows count from 1. Red is the lowest byte: a value of 0x0080FF gives red 1.0, green 128/255
    // (about 0.5) and blue 0.
    const uint32_t v = colourCodes()[row - 1].value;
    return {static_cast<float>(v & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>((v >> 16) & 0xFF) / 255.0f, 1.0f};
}

void ColourOfCode(DrawContext &ctx, std::string_view code, float alpha)
{
    const Rgba c = colourOfCode(code);
    ctx.fullColour = {c.r, c.g, c.b, alpha};
    // Only the colour is halved; the alpha stays whole in both.
    ctx.halfColour = {c.r / 2, c.g / 2, c.b / 2, alpha};
}

// The alpha is a single-precision colour component compared in double precision: the
// 0.9 of a slider at 9 lies just over a tenth below opaque and blends.
bool blendsAt(float alpha) { return std::fabs(static_cast<double>(alpha) - 1.0) > 0.1; }

std::string colourBoxText(const Panel &p, int kind)
{
    switch (kind) {
    case kOuterWallCladding:
        return p.oldalszin.text();
    case kEavesVergeTrims:
        return p.szeg1.text();
    case kCornerTrims:
        return p.szeg2.text();
    case kRoofCladding:
        return p.tetoszin.text();
    case kRidgeCap:
        return p.gerincszin.text();
    case kOpeningTrims:
        return p.szeg3.text();
    case kGutters:
        return p.ereszszin.text();
    case kInnerLining:
        return "001";
    }
    return {};
}

void SetMaterial(DrawContext &ctx, int kind, float alpha)
{
    RenderState &s = ctx.sink.state();
    const View3dSettings &settings = ctx.view.settings;
    s.blending = blendsAt(alpha);
    // Reset before the switch because its branches return early: without this the steel's
    // shininess of 125 would carry over to slab edges drawn next.
    s.texture = TextureId::None;
    s.linearFilter = false;
    s.lighting = true;
    s.emission = {0, 0, 0, 1};
    s.specular = {0, 0, 0, 1};
    s.shininess = 0;
    // Stays the current colour for the kinds that return early; a chosen panel colour replaces it
    // further down.
    ColourOfCode(ctx, "087", alpha);

    auto plain = [&s](Rgba c) { s.ambient = s.diffuse = c; };
    const bool textured = isOn(settings.groundTextures) && !ctx.view.dragSimplified;
    switch (kind) {
    case kSteel:
        s.ambient = {0.3f, 0.3f, 0.3f, 1};
        s.diffuse = {0.7f, 0.7f, 0.7f, 1};
        s.specular = {0.7f, 0.9f, 1.0f, 1};
        s.shininess = 125;
        return;
    case kGrassField:
    case kSlabTop:
        if (textured) {
            s.texture = kind == kGrassField ? TextureId::Grass : TextureId::Concrete;
            s.linearFilter = isOn(settings.betterTextures);
            plain({1, 1, 1, 1});
        } else {
            plain(kind == kGrassField ? Rgba{0.2f, 0.5f, 0.0f, 1} : Rgba{0.5f, 0.4f, 0.4f, 1});
        }
        return;
    case kSlabEdges:
        plain({0.3f, 0.3f, 0.3f, 1});
        return;
    }
    const std::string code = colourBoxText(ctx.panel, kind);
    // Also reached by a kind outside the list. The grey has no highlight, since the specular
    // colour is still black from the reset.
    if (code.empty()) {
        plain({0.3f, 0.3f, 0.3f, 1});
        return;
    }
    ColourOfCode(ctx, code, alpha);
    s.ambient = ctx.halfColour;
    s.diffuse = ctx.fullColour;
    s.specular = ctx.halfColour;
    s.shininess = 100;
}

} // namespace zwp::view3d
