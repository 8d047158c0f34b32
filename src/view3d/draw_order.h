// The order a renderer draws a recording in. Opaque parts of the building come first, so
// that the depth test spares the textured ground and sky every pixel the building hides;
// then the ground and the sky; last everything blended, in its recorded order, since
// blending needs what lies behind it drawn already. Opaque parts make the same picture in
// any order, but for surfaces at equal depth, where the one drawn first stays. Runs of one
// group and state become one draw.
#pragma once

#include "view3d/scene_recorder.h"

namespace zwp::view3d
{

struct DrawRange {
    Group group = Group::Frames;
    RenderState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;

    bool operator==(const DrawRange &) const = default;
};

struct DrawList {
    std::vector<uint32_t> indices; // the recording's triangles in drawing order
    std::vector<DrawRange> draws;
};

DrawList drawList(const RecordedGeometry &geometry);

} // namespace zwp::view3d
