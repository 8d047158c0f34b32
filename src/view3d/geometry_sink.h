// The immediate-mode-like drawing interface every 3D drawing operation writes to: a
// matrix stack, the render state of the following primitives, and begin / end of
// quads, quad strips and polygons with their normals, colours, texture coordinates and
// vertices. Positions and normals are handed on in world coordinates (cm, z up).
#pragma once

#include "view3d/matrix.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zwp::view3d
{

enum class Primitive : uint8_t { Quads, QuadStrip, Polygon };

// Whether vertex colours drive the lit material (OpenGL's colour material).
enum class ColourTracking : uint8_t { Off, AmbientAndDiffuse, Diffuse };

// The textures of the scene; the renderer maps them to its own.
enum class TextureId : uint8_t { None, Concrete, Grass, Sky1, Sky2, Sky3, Sky4, Sky5, Tree1, Tree2, Tree3 };

// What a part of the scene is, so that views and exports can tell them apart.
enum class Group : uint8_t {
    Ground,
    Sky,
    Frames,
    OpeningFraming,
    Bracing,
    LongitudinalMembers,
    WallFraming,
    Purlins,
    RoofCladding,
    InnerLining,
    WallCladding,
    Trims,
    Gutters,
    Trees,
};
inline constexpr int kGroupCount = 14;
const char *groupName(Group group);

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const Rgba &) const = default;
};

// The fixed-function state a primitive is drawn with.
struct RenderState {
    Rgba ambient{0.2f, 0.2f, 0.2f, 1};
    Rgba diffuse{0.8f, 0.8f, 0.8f, 1};
    Rgba specular{0, 0, 0, 1};
    Rgba emission{0, 0, 0, 1};
    float shininess = 0;
    ColourTracking tracking = ColourTracking::Off;
    bool lighting = true;
    bool blending = false; // source alpha, one minus source alpha
    TextureId texture = TextureId::None;
    bool linearFilter = false; // linear minification and magnification of the texture

    bool operator==(const RenderState &) const = default;
};

// A ribbed sheet as its drawing placed it: ribs along local x from 0 to `ribLength`
// (which may be negative), rows across them along local y from `start` to `end`, the
// profile rising along local z; the top edge runs straight from (0, endB) to
// (ribLength, endA) where the two differ.
struct RibbedSheet {
    Mat4 frame; // local to world
    double start = 0, end = 0, endA = 0, endB = 0, ribLength = 0;

    bool operator==(const RibbedSheet &) const = default;
};

class GeometrySink
{
  public:
    virtual ~GeometrySink() = default;

    // Says that the primitive just ended was `sheet`, for sinks that can draw it another
    // way; the primitive itself was drawn as usual.
    virtual void ribbedSheet(const RibbedSheet &sheet) { (void)sheet; }

    void pushMatrix() { stack_.push_back(matrix_); }
    void popMatrix();
    void translate(double x, double y, double z) { matrix_.translate(x, y, z); }
    void rotate(double degrees, double ax, double ay, double az) { matrix_.rotate(degrees, ax, ay, az); }
    const Mat4 &matrix() const { return matrix_; }
    size_t stackDepth() const { return stack_.size(); }

    // Changes take effect with the next begin().
    RenderState &state() { return state_; }
    const RenderState &state() const { return state_; }
    void setGroup(Group group) { group_ = group; }
    Group group() const { return group_; }

    virtual void begin(Primitive primitive) = 0;
    virtual void end() = 0;
    void normal(double x, double y, double z);
    void colour(float r, float g, float b, float a) { colour_ = {r, g, b, a}; }
    void colour(const Rgba &c) { colour_ = c; }
    void texCoord(float s, float t) { texCoord_[0] = s, texCoord_[1] = t; }
    virtual void vertex(double x, double y, double z) = 0;

  protected:
    Vec3 normal_{0, 0, 1}; // world space, unit length
    Rgba colour_{1, 1, 1, 1};
    float texCoord_[2] = {0, 0};

  private:
    Mat4 matrix_;
    std::vector<Mat4> stack_;
    RenderState state_;
    Group group_ = Group::Frames;
};

} // namespace zwp::view3d
