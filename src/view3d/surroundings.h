// What stands around the building: the slab, the grass field, the sky box and the trees.
#pragma once

#include "view3d/draw_context.h"

namespace zwp::view3d
{

void DrawGround(DrawContext &ctx); // slab top and edges, grass; the sky when chosen
void DrawTrees(DrawContext &ctx);

} // namespace zwp::view3d
