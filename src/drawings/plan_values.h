// The numbers every view of the permission plan is laid out from: the building in
// integer millimetres, the roof outline of the elevations and the places of the views on
// the sheet. Computed once per sheet from the design.
#pragma once

#include "model/design.h"

namespace zwp
{

struct PlanValues {
    // Spacing of dimension rows and the gaps between the views.
    int h = 700;
    int A = 4000;
    int B = 3000;

    int e = 0;                         // eaves height
    int t = 0;                         // roof build-up: 210 trapezoidal, 250 tile-effect sheet
    int ov = 0;                        // eaves overhang of the panel's list, 0 when it is not a number
    bool eavesOverhang = false;        // "with eaves" chosen and an overhang given
    int N = 0, O = 0;                  // width, length
    int hw = 0;                        // half the width
    int fd = 0;                        // frame depth
    int U = 0, V = 0;                  // frame width along the building, end-wall stud depth
    int roofOverhang = 75;             // verge overhang of the side elevations
    int frontDepth = 0, backDepth = 0; // open or recessed bay depths, metres

    // Roof outline of the elevations.
    int xI = 0, yW = 0, xD = 0, yE = 0;
    int xG = 0, yH = 0, yJ = 0, yL = 0, yM = 0, y608 = 0;

    // Base lines of the upper (P) and lower (Q) row of elevations.
    int P = 0, Q = 0;
};

PlanValues planValues(const Design &design);

// Frame k of the frame list stands at this distance from the building's front end.
int frameLine(const PlanValues &v, int k, int lastFrame);

// The inner faces of the front and back end walls along the building.
int frontInnerFace(const PlanValues &v);
int backInnerFace(const PlanValues &v);
// The clear width inside the frames and the lining, as the floor area counts it.
int innerWidth(const PlanValues &v);
// The lines of the front and back end walls (their outer face).
int frontWallLine(const PlanValues &v);
int backWallLine(const PlanValues &v);

} // namespace zwp
