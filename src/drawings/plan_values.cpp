/*
 * Turns the chosen design into the integer millimetre values the views are laid out from.
 * `planValues` converts the metre sizes first, then derives the roof outline from eaves height,
 * pitch and overhang, and last stacks the two rows of elevations, since their base lines need the
 * finished roof height. The small functions below it take the finished values and place frames and
 * end walls along the building.
 */
#include "drawings/plan_values.h"

#include "base/numeric.h"

#include <cmath>

namespace zwp
{

namespace
{

using LD = long double;

int rnd(LD x) { return static_cast<int>(roundHalfEven(static_cast<double>(x))); }

// Rounds up to a full thousand: 3500 becomes 4000, while 4000 stays.
int ceilThousand(LD x) { return static_cast<int>(ceilToInt(static_cast<double>(x / 1000))) * 1000; }

} // namespace

PlanValues planValues(const Design &design)
{
    const BuildingModel &m = design.model;
    const Panel &p = design.panel;
    const LD S = std::sin(kRoofPitchRadL), C = std::cos(kRoofPitchRadL);

    PlanValues v;
    v.A = ceilThousand(5 * v.h);
    v.B = ceilThousand(4 * v.h);
    v.e = rnd(LD(m.eavesHeight) * 1000);
    v.t = p.tileRoof() ? 250 : 210;
    v.roofOverhang = p.tileRoof() ? 95 : 75;
    v.ov = overhangNumber(p.ereszcombo.text());
    v.eavesOverhang = p.withEaves() && v.ov != 0;
    v.N = rnd(LD(m.buildingWidth) * 1000);
    v.O = rnd(LD(m.buildingLength) * 1000);
    v.hw = rnd(LD(m.buildingWidth) * 500);
    v.fd = m.frameDepth;
    v.U = m.frameClassA * 10;
    v.V = m.purlinClass * 10;
    v.frontDepth = m.frontEndDepth;
    v.backDepth = m.backEndDepth;

    const LD e = v.e;
    if (v.eavesOverhang) {
        v.xI = -rnd(C * v.ov);
        v.yW = rnd(e - 150 / C - S * v.ov);
        v.xD = rnd(S * 150) + v.xI;
        v.yE = v.yW - rnd(C * 150);
    } else {
        v.xI = 0;
        v.yW = rnd(e - 150 / C);
        v.xD = 0;
        v.yE = v.yW - rnd(150 / C);
    }
    // t is laid off square to the slope here, hence S and C; yM further down takes it vertically,
    // hence t / C.
    v.xG = v.xI - rnd(S * v.t);
    v.yH = rnd(C * v.t) + v.yW;
    v.yJ = rnd(e - 150 / C) - rnd(150 / C);
    v.yL = rnd(roofRise(LD(m.buildingWidth) * 500)) + v.yW;
    v.yM = rnd(v.t / C) + v.yL;
    v.y608 = v.yL - rnd(150 / C);

    // Two rows of elevations: the lower one leaves room for the ground plan's length
    // beside it, the upper one stands a roof height and a title above it.
    v.P = ceilThousand(LD(v.yM) + 2000);
    // P still holds the height of one row here and becomes a base line in the next step, so the
    // order matters. With yM = 5200, O = 20000, A = 4000 and B = 3000, P is 8000, Q is 19000 and P
    // ends at 27000.
    v.Q = ceilThousand(LD(v.O) + v.A + v.B - v.P);
    v.P += v.Q;
    return v;
}

// The end frames are set by V and U, the others stand at full metres: with V = 150, U = 200 and O
// = 20000 the first is at 50, frame 3 at 3000 and the last at 19950.
int frameLine(const PlanValues &v, int k, int lastFrame)
{
    if (k == 0)
        return v.V - v.U / 2;
    if (k == lastFrame)
        return v.O + v.U / 2 - v.V;
    return k * 1000;
}

// A depth of 0 puts the wall on the building's end. Otherwise the line lies V before the inner
// face: 3 m with U = 200 and V = 150 gives 2950 against 3100.
int frontWallLine(const PlanValues &v) { return v.frontDepth ? v.frontDepth * 1000 + v.U / 2 - v.V : 0; }

int backWallLine(const PlanValues &v) { return v.backDepth ? v.O + v.V - v.backDepth * 1000 - v.U / 2 : v.O; }

int frontInnerFace(const PlanValues &v) { return v.frontDepth ? v.frontDepth * 1000 + v.U / 2 : v.V; }

int backInnerFace(const PlanValues &v) { return v.backDepth ? v.O - v.backDepth * 1000 - v.U / 2 : v.O - v.V; }

int innerWidth(const PlanValues &v) { return v.N - 2 * v.fd - 50; }

} // namespace zwp
