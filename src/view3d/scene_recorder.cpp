/*
 * Turns begin, vertex and end calls into indexed triangles, grouped into batches. Group and state
 * are read at begin, so a change made inside a primitive only counts from the next one. The start
 * positions noted at begin let end build the triangles, and they stay valid afterwards so that
 * ribbedSheet can tag the primitive just closed.
 */
#include "view3d/scene_recorder.h"

#include <stdexcept>

namespace zwp::view3d
{

// The batch number is checked before it is used as an index. As for wrapping, a start of
// 4294967290 plus 12 indices would come out as 6 in 32 bits and seem to fit.
bool validSheet(const RecordedGeometry &g, const RecordedSheet &s)
{
    if (s.batch >= g.batches.size())
        return false;
    const Batch &b = g.batches[s.batch];
    // In 64 bits, so that no range's end wraps round into its batch.
    return s.firstIndex >= b.firstIndex &&
           uint64_t{s.firstIndex} + s.indexCount <= uint64_t{b.firstIndex} + b.indexCount;
}

void keepGroups(RecordedGeometry &g, const std::function<bool(Group)> &keep)
{
    // Maps old batch numbers to new ones: with the middle one of three refused it holds 0,
    // UINT32_MAX, 1, so a sheet of batch 2 moves to batch 1. Vertices and indices stay in place,
    // which keeps every firstIndex right.
    std::vector<uint32_t> renumbered(g.batches.size(), UINT32_MAX);
    uint32_t kept = 0;
    for (size_t b = 0; b < g.batches.size(); ++b)
        if (keep(g.batches[b].group)) {
            renumbered[b] = kept;
            g.batches[kept++] = g.batches[b];
        }
    g.batches.resize(kept);
    std::erase_if(g.sheets, [&](RecordedSheet &s) {
        s.batch = s.batch < renumbered.size() ? renumbered[s.batch] : UINT32_MAX;
        return s.batch == UINT32_MAX;
    });
}

void SceneRecorder::reserve(size_t vertices, size_t indices)
{
    geometry_.vertices.reserve(vertices);
    geometry_.indices.reserve(indices);
}

void SceneRecorder::begin(Primitive primitive)
{
    if (inside_)
        throw std::logic_error("begin inside begin");
    inside_ = true;
    primitive_ = primitive;
    first_ = static_cast<uint32_t>(geometry_.vertices.size());
    firstIndex_ = geometry_.indices.size();
    std::vector<Batch> &batches = geometry_.batches;
    // Only the last batch is compared, so states A, B, A give three batches and the drawing order
    // survives.
    if (batches.empty() || batches.back().group != group() || batches.back().state != state()) {
        Batch b;
        b.group = group();
        b.state = state();
        b.firstIndex = static_cast<uint32_t>(geometry_.indices.size());
        batches.push_back(b);
    }
}

void SceneRecorder::vertex(double x, double y, double z)
{
    if (!inside_)
        throw std::logic_error("vertex outside begin / end");
    // The matrix is applied now, so later matrix changes leave recorded vertices alone.
    const Vec3 p = matrix().point({x, y, z});
    geometry_.vertices.push_back(
        {{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)},
         {static_cast<float>(normal_.x), static_cast<float>(normal_.y), static_cast<float>(normal_.z)},
         {colour_.r, colour_.g, colour_.b, colour_.a},
         {texCoord_[0], texCoord_[1]}});
}

// Triangles without area are never seen; leaving them out keeps the buffers lean.
void SceneRecorder::triangle(uint32_t a, uint32_t b, uint32_t c)
{
    const Vertex *v = geometry_.vertices.data();
    auto at = [v](uint32_t i) { return Vec3{v[i].position[0], v[i].position[1], v[i].position[2]}; };
    const Vec3 pa = at(a);
    const Vec3 n = cross(at(b) - pa, at(c) - pa);
    // The cross product's length is twice the area, so this drops triangles under about 5e-7
    // square cm.
    if (dot(n, n) < 1e-12)
        return;
    geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
}

void SceneRecorder::end()
{
    if (!inside_)
        throw std::logic_error("end without begin");
    inside_ = false;
    const uint32_t n = static_cast<uint32_t>(geometry_.vertices.size()) - first_;
    const uint32_t f = first_;
    switch (primitive_) {
    case Primitive::Quads:
        // Adding to q rather than subtracting from n avoids unsigned wrap when n is below 4;
        // leftover vertices form no quad.
        for (uint32_t q = 0; q + 4 <= n; q += 4) {
            triangle(f + q, f + q + 1, f + q + 2);
            triangle(f + q, f + q + 2, f + q + 3);
        }
        break;
    case Primitive::QuadStrip:
        // Quad k of a strip is 2k, 2k+1, 2k+3, 2k+2 in drawing order.
        for (uint32_t k = 0; 2 * k + 4 <= n; ++k) {
            triangle(f + 2 * k, f + 2 * k + 1, f + 2 * k + 3);
            triangle(f + 2 * k, f + 2 * k + 3, f + 2 * k + 2);
        }
        break;
    case Primitive::Polygon:
        // A fan from the first vertex: five vertices give 0 1 2, 0 2 3 and 0 3 4.
        for (uint32_t k = 1; k + 2 <= n; ++k)
            triangle(f, f + k, f + k + 1);
        break;
    }
    if (geometry_.indices.size() == firstIndex_)
        geometry_.vertices.resize(first_); // nothing of it can be seen
    Batch &b = geometry_.batches.back();
    // Counted from the batch's start, so it covers all primitives merged into it.
    b.indexCount = static_cast<uint32_t>(geometry_.indices.size()) - b.firstIndex;
    ++b.primitiveCount;
}

// Must follow the end of the sheet's primitive and precede the next begin; a call inside a
// primitive, or after one that left no triangles, is ignored.
void SceneRecorder::ribbedSheet(const RibbedSheet &sheet)
{
    const uint32_t count = static_cast<uint32_t>(geometry_.indices.size() - firstIndex_);
    if (inside_ || count == 0 || geometry_.batches.empty())
        return;
    geometry_.sheets.push_back(
        {sheet, static_cast<uint32_t>(geometry_.batches.size() - 1), static_cast<uint32_t>(firstIndex_), count});
}

} // namespace zwp::view3d
