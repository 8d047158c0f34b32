// Materials of the scene: the colour codes of the panel as colours, and the state each
// kind of part is drawn with.
#pragma once

#include "view3d/draw_context.h"

#include <string>
#include <string_view>

namespace zwp::view3d
{

enum MaterialKind : int {
    kSteel = 0,
    kGrassField = 1,
    kSlabTop = 2,
    kSlabEdges = 3,
    kOuterWallCladding = 4, // oldalszin
    kEavesVergeTrims = 5,   // szeg1
    kCornerTrims = 6,       // szeg2
    kRoofCladding = 7,      // tetoszin
    kRidgeCap = 8,          // gerincszin
    kOpeningTrims = 9,      // szeg3
    kGutters = 10,          // ereszszin
    kInnerLining = 11,      // always white
};

// The colour of a colour code read as an integer ("87" and "087" alike); white for a
// code that is not in the table or not a number. Alpha 1.
Rgba colourOfCode(std::string_view code);

// Sets the current colour (full and half) with the given alpha.
void ColourOfCode(DrawContext &ctx, std::string_view code, float alpha);

// Blending is left off when |alpha - 1| <= 0.1.
bool blendsAt(float alpha);

// The colour box a colour kind (4..11) takes its colour from; empty when none is chosen.
std::string colourBoxText(const Panel &panel, int kind);

// Blending, texture and material for the geometry that follows.
void SetMaterial(DrawContext &ctx, int kind, float alpha);

} // namespace zwp::view3d
