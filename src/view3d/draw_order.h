// The order a renderer draws a recording in. Opaque parts of the building come first, so
// that the depth test spares the textured ground and sky every pixel the building hides;
// then the ground and the sky; last everything blended, in its recorded order, since
// blending needs what lies behind it drawn already. Opaque parts make the same picture in
// any order, but for surfaces at equal depth, where the one drawn first stays. Runs of one
// group and state become one draw. The triangles of ribbed sheets are drawn apart from
// the rest of their group, so that a renderer may shade those sheets another way.
#pragma once

#include "view3d/scene_recorder.h"

namespace zwp::view3d
{

struct DrawRange {
    Group group = Group::Frames;
    RenderState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool ribbedSheets = false; // triangles of recorded ribbed sheets only

    bool operator==(const DrawRange &) const = default;
};

struct DrawList {
    std::vector<uint32_t> indices; // the recording's triangles in drawing order
    std::vector<DrawRange> draws;
};

DrawList drawList(const RecordedGeometry &geometry);

} // namespace zwp::view3d
