/*
 * Converts the building model's mixed units into scene centimetres and gathers what the drawing
 * operations share into one context.
 */
#include "view3d/draw_context.h"

#include <cmath>

namespace zwp::view3d
{

Measures measuresOf(const BuildingModel &model)
{
    Measures m;
    // Width, length and eaves height come in metres: 8.5 becomes 850.
    m.W = model.buildingWidth * 100;
    m.L = model.buildingLength * 100;
    m.H = model.eavesHeight * 100;
    m.R = model.ridgeHeightCm;
    m.p = static_cast<double>(kRoofPitchDeg);
    m.sinP = std::sin(kRoofPitchRad);
    m.cosP = std::cos(kRoofPitchRad);
    m.tanP = std::tan(kRoofPitchRad);
    m.D = model.frameDepth / 10.0;
    m.Wf = model.frameClassA;
    m.i = model.purlinClass;
    m.Rl = model.rafterLengthCm;
    return m;
}

// The measures are computed once here; later changes to the model do not reach m.
DrawContext::DrawContext(const Design &d, const View3dState &v, GeometrySink &s)
    : design(d), model(d.model), panel(d.panel), view(v), sink(s), m(measuresOf(d.model))
{
}

} // namespace zwp::view3d
