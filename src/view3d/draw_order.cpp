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
    // Each batch as up to two parts: its ribbed sheets' triangles and the rest.
    struct Part {
        const Batch *batch;
        bool ribbed;
    };
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> sheetRanges(g.batches.size());
    for (const RecordedSheet &s : g.sheets)
        if (validSheet(g, s))
            sheetRanges[s.batch].emplace_back(s.firstIndex, s.indexCount);
    std::vector<Part> order;
    order.reserve(g.batches.size() + g.sheets.size());
    for (size_t b = 0; b < g.batches.size(); ++b) {
        if (g.batches[b].indexCount == 0)
            continue;
        uint32_t ribbed = 0;
        for (const auto &r : sheetRanges[b])
            ribbed += r.second;
        if (ribbed > 0)
            order.push_back({&g.batches[b], true});
        if (ribbed < g.batches[b].indexCount)
            order.push_back({&g.batches[b], false});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Part &a, const Part &b) { return rank(*a.batch) < rank(*b.batch); });

    DrawList list;
    list.indices.reserve(g.indices.size());
    for (const Part &p : order) {
        const Batch &b = *p.batch;
        const uint32_t at = static_cast<uint32_t>(list.indices.size());
        const auto &ranges = sheetRanges[static_cast<size_t>(&b - g.batches.data())];
        uint32_t next = b.firstIndex;
        auto take = [&](uint32_t from, uint32_t to) {
            list.indices.insert(list.indices.end(), g.indices.begin() + from, g.indices.begin() + to);
        };
        for (const auto &[first, count] : ranges) { // recorded in index order
            if (p.ribbed)
                take(first, first + count);
            else
                take(next, first);
            next = first + count;
        }
        if (!p.ribbed)
            take(next, b.firstIndex + b.indexCount);
        const uint32_t count = static_cast<uint32_t>(list.indices.size()) - at;
        DrawRange *last = list.draws.empty() ? nullptr : &list.draws.back();
        if (last && last->group == b.group && last->state == b.state && last->ribbedSheets == p.ribbed)
            last->indexCount += count;
        else
            list.draws.push_back({b.group, b.state, at, count, p.ribbed});
    }
    return list;
}

} // namespace zwp::view3d
