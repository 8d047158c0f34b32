// The recording implementation of the drawing interface: every primitive becomes
// indexed triangles in one vertex and one index buffer, split into batches of equal
// group and render state in drawing order. A renderer uploads the two buffers once and
// draws each batch with one call; tests and the glTF export read them directly.
#pragma once

#include "view3d/geometry_sink.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zwp::view3d
{

struct Vertex {
    float position[3]; // world, cm, z up
    float normal[3];   // world, unit length
    float colour[4];   // the current colour (used where the state tracks colours)
    float texCoord[2];

    bool operator==(const Vertex &) const = default;
};

// A run of triangles drawn with one state. Indices refer to the whole vertex buffer.
struct Batch {
    Group group = Group::Frames;
    RenderState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t primitiveCount = 0; // begin / end pairs recorded into it

    bool operator==(const Batch &) const = default;
};

// The triangles of one ribbed sheet, all within one batch.
struct RecordedSheet {
    RibbedSheet sheet;
    uint32_t batch = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;

    bool operator==(const RecordedSheet &) const = default;
};

struct RecordedGeometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // triangles, counter-clockwise front faces
    std::vector<Batch> batches;    // in drawing order
    std::vector<RecordedSheet> sheets;

    bool operator==(const RecordedGeometry &) const = default;
};

// Whether a sheet's triangles lie within its batch.
bool validSheet(const RecordedGeometry &geometry, const RecordedSheet &sheet);
// Leaves out the batches of the groups `keep` refuses, with their sheets.
void keepGroups(RecordedGeometry &geometry, const std::function<bool(Group)> &keep);

class SceneRecorder : public GeometrySink
{
  public:
    void begin(Primitive primitive) override;
    void end() override;
    void vertex(double x, double y, double z) override;
    void ribbedSheet(const RibbedSheet &sheet) override;

    const RecordedGeometry &geometry() const { return geometry_; }
    RecordedGeometry take() { return std::move(geometry_); }
    void reserve(size_t vertices, size_t indices);

  private:
    void triangle(uint32_t a, uint32_t b, uint32_t c);

    RecordedGeometry geometry_;
    Primitive primitive_ = Primitive::Quads;
    bool inside_ = false;
    uint32_t first_ = 0;    // first vertex of the open primitive
    size_t firstIndex_ = 0; // its first index
};

} // namespace zwp::view3d
