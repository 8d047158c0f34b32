// What every 3D drawing operation reads: the design, the view's settings, the sink it
// draws into, the scene's seeded generator and the current colour; and the building's
// measures in scene centimetres.
#pragma once

#include "base/random.h"
#include "model/design.h"
#include "view3d/camera.h"
#include "view3d/geometry_sink.h"

namespace zwp::view3d
{

// The building in scene units: W width, L length, H eaves, R ridge (cm); p the roof
// pitch in degrees with its sine, cosine and tangent; D the frame depth, Wf the frame's
// width along the building, i the end-wall stud depth, Rl the rafter length (cm).
struct Measures {
    double W = 0, L = 0, H = 0, R = 0;
    double p = 0, sinP = 0, cosP = 0, tanP = 0;
    double D = 0, Wf = 0, i = 0, Rl = 0;
};
Measures measuresOf(const BuildingModel &model);

struct DrawContext {
    DrawContext(const Design &design, const View3dState &view, GeometrySink &sink);

    const Design &design;
    const BuildingModel &model;
    const Panel &panel;
    const View3dState &view;
    GeometrySink &sink;
    Measures m;
    Random rng;
    Rgba fullColour{1, 1, 1, 1}; // the current colour and its half (ColourOfCode)
    Rgba halfColour{0.5f, 0.5f, 0.5f, 1};
};

// Push / pop around a scope.
class MatrixScope
{
  public:
    explicit MatrixScope(GeometrySink &sink) : sink_(sink) { sink_.pushMatrix(); }
    ~MatrixScope() { sink_.popMatrix(); }
    MatrixScope(const MatrixScope &) = delete;
    MatrixScope &operator=(const MatrixScope &) = delete;

  private:
    GeometrySink &sink_;
};

} // namespace zwp::view3d
