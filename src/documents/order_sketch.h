// The two schematic elevations of the order form: row 1 the front end wall beside side
// wall 2, row 2 the back end wall beside side wall 4, with open and recessed bays, the
// frame lines, the openings, the field marks and the end-wall studs.
#pragma once

#include "canvas/canvas.h"
#include "documents/document_inputs.h"

namespace zwp
{

// The scale and origins shared by both rows.
struct SketchScale {
    double gableHeight = 0; // metres: the gable's top above the floor
    double S = 0;           // pixels per metre
    int E = 0;              // inset of openings from their edges
    int x0 = 0;             // left edge of the end wall
    int x1 = 0;             // left edge of the side wall
};

inline constexpr int kSketchRow1Base = 3300;
inline constexpr int kSketchRow2Base = 4000;

// Both rows fit a 2700 px wide strip and a 600 px tall one.
SketchScale sketchScale(double width, double length, double eavesHeight);

void drawOrderSketch(Canvas &canvas, const DocumentInputs &in);

} // namespace zwp
