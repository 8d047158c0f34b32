#include "view3d/draw_order.h"

#include <algorithm>

namespace zwp::view3d
{

namespace
{

// Lower ranks are drawn first: the outer skin of the building, what lies inside it, the
// ground under it and the sky behind everything, so that the depth test turns away most
// hidden fragments before they are shaded.
int rank(const Batch &b)
{
    if (b.state.blending)
        return 5;
    switch (b.group) {
    case Group::WallCladding:
    case Group::RoofCladding:
    case Group::Trims:
    case Group::Gutters:
        return 0;
    case Group::InnerLining:
        return 1;
    case Group::Ground:
        return 3;
    case Group::Sky:
        return 4;
    default:
        return 2;
    }
}

} // namespace

DrawList drawList(const RecordedGeometry &g)
{
    std::vector<const Batch *> order;
    order.reserve(g.batches.size());
    for (const Batch &b : g.batches)
        if (b.indexCount > 0)
            order.push_back(&b);
    std::stable_sort(order.begin(), order.end(), [](const Batch *a, const Batch *b) { return rank(*a) < rank(*b); });

    DrawList list;
    list.indices.reserve(g.indices.size());
    for (const Batch *b : order) {
        const auto first = g.indices.begin() + b->firstIndex;
        const uint32_t at = static_cast<uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), first, first + b->indexCount);
        DrawRange *last = list.draws.empty() ? nullptr : &list.draws.back();
        if (last && last->group == b->group && last->state == b->state)
            last->indexCount += b->indexCount;
        else
            list.draws.push_back({b->group, b->state, at, b->indexCount});
    }
    return list;
}

} // namespace zwp::view3d
