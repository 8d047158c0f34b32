// Ribbed sheets shaded on flat faces. A sheet's ribs are long slivers a few millimetres
// to a few centimetres wide; a software rasterizer pays for every one along its whole
// length. Seen from outside its profile, a sheet shows at each point of its base plane
// exactly one face of the profile, and which one follows from the direction of the eye
// alone. So the sheet can be drawn as its flat outline carrying, per vertex, where along
// the pitch each face shows and the colour lighting gives each face; a fragment program
// mixes the faces by how much of each its pixel covers.
#pragma once

#include "view3d/scene.h"
#include "view3d/scene_recorder.h"

#include <array>
#include <vector>

namespace zwp::view3d
{

// The faces of the rib profile in order across one pitch from local y = 0.
enum RibFace { kValley, kRisingSide, kRibTop, kFallingSide, kRibFaces };

// Which face of the profile the eye sees through each point of the base plane (z = 0),
// for rays that move `k` cm across the ribs (local y) per cm they rise towards the eye.
// The faces take their shares of the pitch in profile order, starting at `begin`; all
// in pitches.
struct RibView {
    double begin = 0;
    std::array<double, kRibFaces> share{};
};
RibView ribView(double k, bool eyeBelow);

// The face the ray through base-plane point u (pitches) hits first, found by stepping
// along it: what ribView tells in closed form, for tests.
RibFace faceHitAt(double u, double k, bool eyeBelow);

// A vertex's colour as fixed-function lighting makes it: the scene's two directional
// lights, a local viewer, the default global ambient of 0.2. Eye coordinates; `normal`
// of unit length and turned towards the eye.
Rgba litColour(const RenderState &material, const std::array<Light, 2> &lights, Vec3 position, Vec3 normal);

// Sheets a renderer may draw flat: opaque, lit, untextured, one material.
bool shadedFlat(const RenderState &state);

// The flat stand-ins of a recording's ribbed sheets, cut into bands across the ribs so
// that the faces' shares and the lighting vary little between a band's vertices.
struct FlatSheetVertex {
    float position[3];   // world
    float across[4];     // u, begin, valley share, rising side share (pitches)
    float top[4];        // the top's share
    float colours[3][4]; // flat faces, rising side, falling side
};

class FlatSheets
{
  public:
    explicit FlatSheets(const RecordedGeometry &geometry);

    bool empty() const { return indices_.empty(); }
    // Fills the vertices for a frame drawn with `modelView` from `eye` (the scene's own
    // coordinates, after any shift of the pass).
    void shade(const Mat4 &modelView, Vec3 eye, const std::array<Light, 2> &lights);
    const std::vector<FlatSheetVertex> &vertices() const { return vertices_; }
    const std::vector<uint32_t> &indices() const { return indices_; } // triangles

  private:
    struct Sheet {
        Mat4 frame, toLocal;
        RenderState state;
        double ribLength = 0, start = 0, end = 0;
        uint32_t firstCorner = 0, cornerCount = 0;
    };
    struct Corner {
        double x, y;   // local, on the base plane
        uint32_t band; // first corner of its band
    };
    std::vector<Sheet> sheets_;
    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
    std::vector<FlatSheetVertex> vertices_;
};

// Bands are at most this long across the ribs (cm).
inline constexpr double kFlatSheetBand = 100;

} // namespace zwp::view3d
