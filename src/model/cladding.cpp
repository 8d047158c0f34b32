/*
 * Rebuilds the list of flat pieces that clad the building, from the outer walls and end bays to
 * the inner linings of an insulated one. buildCladding clears the list, takes one Measures
 * snapshot in millimetres and passes both to helpers that append pieces in the coordinates of
 * their own surface. Openings are then cut by searching the shared list, by wall number for the
 * outer side walls and by placement and layer elsewhere. A helper must therefore add its pieces
 * before it cuts, and the outer side walls must be finished before linings with the same wall
 * numbers are added.
 */
#include "model/cladding.h"

#include "base/numeric.h"
#include "model/cladding_pieces.h"
#include "model/framing.h"

#include <algorithm>
#include <cmath>

namespace zwp
{

namespace
{

int toInt(long double v) { return static_cast<int>(roundHalfEven(static_cast<double>(v))); }
int up5(long double v) { return static_cast<int>(ceil5(static_cast<double>(v))); }
int down5(long double v) { return static_cast<int>(floor5(static_cast<double>(v))); }

// The measures every surface is laid out from, mm.
struct Measures {
    long double tanP = std::tan(kRoofPitchRadL);
    long double sinP = std::sin(kRoofPitchRadL);
    long double cosP = std::cos(kRoofPitchRadL);
    int W = 0, L = 0, E = 0;
    int R = 0; // ridge level
    int T = 0; // top of the side-wall cladding
    int B = 0, halfB = 0;
    int P = 0;          // end-wall stud depth: the end frames stand this far in
    int d = 0;          // frame depth
    int Q = 0;          // tie-rod level of wide frames
    int beamBottom = 0; // under the eaves beam of an open bay
    int postTop = 0;
    int trimmer = 0;
    bool wide = false; // 10 m and wider
    long double X = 0; // half-width of the roof band above the tie-rod level
    int flatTop = 0;   // top of the side strips and inner side linings
    long double roofY = 0;
    int roofBottom = 0;

    // The pitch values above are set before this body runs. The rest is filled in dependency
    // order: X needs R and Q, and roofY needs wide, so moving a line up can make it read a zero.
    explicit Measures(const BuildingModel &m)
    {
        W = toInt(m.buildingWidth * 1000);
        // The length is rounded to whole metres before scaling, unlike the width and the eaves
        // height: 12.4 gives 12000, not 12400.
        L = toInt(m.buildingLength) * 1000;
        E = toInt(m.eavesHeight * 1000);
        R = toInt(roofRise(m.buildingWidth * 500.0L) + m.eavesHeight * 1000);
        // Dividing a depth by cosP gives its vertical extent under the sloping roof, so this is
        // the level of the frame's underside at the wall line.
        T = toInt(m.eavesHeight * 1000 - m.frameDepth / cosP);
        B = m.frameClassB;
        halfB = B / 2;
        P = m.purlinClass * 10;
        d = m.frameDepth;
        Q = m.quarterSpanLevel;
        beamBottom = m.eavesBeamBottom;
        postTop = m.postTopLevel;
        trimmer = m.trimmerDepth;
        wide = W >= 10000;
        // The horizontal distance from the ridge at which the roof line has dropped to Q - 100.
        // The 100 must match the Q - 100 level used by the gables, or their pieces no longer meet
        // the roof.
        X = (R - Q + 100) / tanP;
        const int k = W < 6500 ? 70 : 100;
        // E - d / cosP is the frame's underside at the wall; tanP * d is what it gains by the
        // inner face of the column, d further in. The lining stops k below that point.
        flatTop = down5(E - d / cosP + tanP * d - k);
        // Lengths in the roof planes run along the slope, so a rise is divided by sinP here and a
        // horizontal distance by cosP below. Wide buildings stop at the tie-rod level, where the
        // flat ceiling takes over; the others run on to the ridge.
        roofY = wide ? (Q - (E - d / cosP + tanP * d)) / sinP : (R - E - tanP * d) / sinP;
        roofBottom = up5((d + 50) / cosP);
    }
};

// Zero stands for "no open bay", which lets the callers use the result both as a depth and as a
// flag.
int openDepth(bool open, int depth) { return open ? depth : 0; }

std::vector<Hole> sideWallHoles(const BuildingModel &m, int wall)
{
    std::vector<Hole> holes;
    for (const tmodul &o : m.openings)
        if (o.wall == wall) {
            // Fields are one metre wide and counted from 1. With first = 3, left = 150 and width =
            // 900 the opening runs from 2150 to 3050.
            const int xl = o.first * 1000 + o.left - 1000;
            holes.push_back({xl, xl + o.width, o.lintel, o.parapet});
        }
    return holes;
}

// End-wall openings by their edges along the wall; `mirrored` for the inner face.
std::vector<Hole> endWallHoles(const BuildingModel &m, int wall, int W, bool mirrored)
{
    std::vector<Hole> holes;
    for (const tmodul &o : m.openings)
        if (o.wall == wall) {
            // Mirroring swaps the edges as well as the direction, which keeps xl below xr: with W
            // = 8000, edges 1000 and 2200 become 5800 and 7000.
            if (mirrored)
                holes.push_back({W - o.xRight, W - o.xLeft, o.lintel, o.parapet});
            else
                holes.push_back({o.xLeft, o.xRight, o.lintel, o.parapet});
        }
    return holes;
}

// Each side wall is measured from its own start, so the front bay lies at x = 0 on the first wall
// and at the far end on the other. Only open bays shorten the main rectangle; a recessed end
// leaves it at full length.
void outerSideWall(std::vector<TOldalTrap> &out, const BuildingModel &m, const Measures &c, int wall)
{
    const bool first = wall == kSideWall;
    const int g1 = first ? openDepth(m.frontOpen, m.frontEndDepth) : openDepth(m.backOpen, m.backEndDepth);
    const int g2 = first ? openDepth(m.backOpen, m.backEndDepth) : openDepth(m.frontOpen, m.frontEndDepth);
    const Surface s{first ? "oldalfal #1" : "oldalfal #2", first ? 3 : 4, uint8_t(first ? 0 : 1), wall};
    // With a 4 m bay and B = 200 the main rectangle starts at 3750, so it covers the bay's inner
    // frame with 150 mm to spare.
    const int xa = g1 ? g1 * 1000 - c.halfB - 150 : 0;
    const int xb = g2 ? c.L - (g2 * 1000 - c.halfB - 150) : c.L;
    addRectangle(out, s, xa, 0, xb, c.T);
    // A clad open bay gets a strip above the eaves beam and a corner strip below it. In the same
    // example the near ones run from 0 to 4250 and from 0 to 350.
    if (m.endBayClad) {
        if (g1) {
            addRectangle(out, s, 0, c.beamBottom, g1 * 1000 + c.halfB + 150, c.T);
            addRectangle(out, s, 0, 0, c.B + 150, c.beamBottom);
        }
        if (g2) {
            addRectangle(out, s, c.L - (g2 * 1000 - c.halfB - 150), c.beamBottom, c.L, c.T);
            addRectangle(out, s, c.L - c.B - 150, 0, c.L, c.beamBottom);
        }
    }
    // The split matches every cuttable piece with this wall number, whatever its placement or
    // layer, so it must run after the rectangles above and before innerSide adds its lining.
    for (const Hole &hole : sideWallHoles(m, wall))
        splitAroundOpening(out, wall, hole, c.T);
}

// The side strips of an open bay of depth g: the pair at the front end of the list
// (x near 0) and the pair at its far end.
void openBaySideStrips(std::vector<TOldalTrap> &out, const Measures &c, int g, bool back)
{
    // Placements 6 and 7 change places between the front and the back bay, as they do in
    // recessedBay.
    const Surface near{back ? "faltöbblet NYSZ #2" : "faltöbblet NYSZ #1", back ? 6 : 5, uint8_t(back ? 6 : 7)};
    Surface far = near;
    far.placement = back ? 7 : 6;
    const int top = c.beamBottom + c.trimmer;
    // The strips may start at a negative x, because they reach round the corner frame: P = 150, B
    // = 200 and g = 4 give -50 to 300 below the beam and -50 to 3950 above it. The far pair is the
    // same measured back from L.
    addRectangle(out, near, c.P - c.B, 0, c.P + 150, c.beamBottom);
    addRectangle(out, near, c.P - c.B, c.beamBottom, g * 1000 + c.halfB - c.P, top);
    addRectangle(out, far, c.L - c.P - 150, 0, c.L + c.B - c.P, c.beamBottom);
    addRectangle(out, far, c.L + c.P - g * 1000 - c.halfB, c.beamBottom, c.L + c.B - c.P, top);
}

// Fills the open gable above postTop - 100 with two sloping halves and covers the corner frames
// below that level. outerGable stops its clad open gable at the same level, so both must change
// together. The halves are left out if the eaves lie below it.
void openBayGableStrips(std::vector<TOldalTrap> &out, const Measures &c, bool back)
{
    const Surface s{back ? "faltöbblet NYSZ #2" : "faltöbblet NYSZ #1", back ? 6 : 5, uint8_t(back ? 3 : 2)};
    const int bottom = c.postTop - 100;
    addTrapezoid(out, s, 0, bottom, c.W / 2, c.E, c.R);
    addTrapezoid(out, s, c.W / 2, bottom, c.W, c.R, c.E);
    addRectangle(out, s, 0, 0, c.d, bottom);
    addRectangle(out, s, c.W - c.d, 0, c.W, bottom);
}

// Places the horizontal linings of an open bay: one sheet between the frames at post level, then a
// strip under each eaves beam.
void openBaySoffit(std::vector<TOldalTrap> &out, const Measures &c, int g, bool back)
{
    Surface s{back ? "tető NYSZ #2" : "tető NYSZ #1", back ? 10 : 9, 8};
    s.offset = c.postTop - 120;
    if (back)
        addRectangle(out, s, c.L + c.P - g * 1000 - c.halfB, c.d, c.L, c.W - c.d);
    else
        addRectangle(out, s, 0, c.d, g * 1000 + c.halfB - c.P, c.W - c.d);
    // On this placement the axes are exchanged: x now runs across the building and y along it. For
    // a 3 m front bay with B = 200 the strips run from 370 to 2730; a bay too short for them gives
    // y1 >= y2 and adds nothing.
    s.placement = 9;
    s.offset = c.beamBottom - 30;
    const int y1 = back ? c.L + c.halfB - g * 1000 + 170 : c.B + 170;
    const int y2 = back ? c.L - c.B - 170 : g * 1000 - c.halfB - 170;
    addRectangle(out, s, 0, y1, c.d, y2);
    addRectangle(out, s, c.W - c.d, y1, c.W, y2);
}

// Lines a recessed bay on all its faces except the recessed gable itself, which outerGable adds.
// The roof planes and side linings come in pairs, one per side of the building, with x measured
// from opposite ends.
void recessedBay(std::vector<TOldalTrap> &out, const Measures &c, int depth, bool back)
{
    const int r = depth * 1000;
    const Surface roof{back ? "tető HH #2" : "tető HH #1", back ? 12 : 11, 8};
    const Surface wallStrip{back ? "faltöbblet HH #2" : "faltöbblet HH #1", back ? 8 : 7, 0};
    const int farX1 = c.L + c.P - r - c.halfB, farX2 = c.L - c.P; // the bay's far end of the list
    const int nearX1 = c.P, nearX2 = r + c.halfB - c.P;

    if (c.wide) {
        Surface flat = roof;
        flat.offset = c.Q - 120;
        // Moving the roof plane in by the frame depth d shifts the point where it crosses a given
        // level by d / sinP horizontally, so the ceiling ends at the underside of the frames.
        const long double half = c.X - c.d / c.sinP;
        const int y1 = toInt(c.W / 2.0L - half), y2 = toInt(c.W / 2.0L + half);
        if (back)
            addRectangle(out, flat, c.L + c.P - r - c.halfB, y1, c.L, y2);
        else
            addRectangle(out, flat, 0, y1, r + c.halfB - c.P, y2);
    }

    const int roofTop = down5(c.roofY);
    Surface plane = roof;
    plane.placement = back ? 15 : 14;
    addRectangle(out, plane, farX1, c.roofBottom, farX2, roofTop);
    plane.placement = back ? 14 : 15;
    addRectangle(out, plane, nearX1, c.roofBottom, nearX2, roofTop);

    Surface side = wallStrip;
    side.placement = back ? 7 : 6;
    addRectangle(out, side, farX1, 0, farX2, c.flatTop);
    side.placement = back ? 6 : 7;
    addRectangle(out, side, nearX1, 0, nearX2, c.flatTop);

    Surface gable = wallStrip;
    gable.placement = back ? 3 : 2;
    if (c.wide) {
        const int xa = toInt(c.W / 2.0L - c.X), xm = toInt(c.W / 2.0L), xb = toInt(c.W / 2.0L + c.X);
        // These are triangles: at the outer end the top equals the bottom, which addTrapezoid
        // still accepts.
        addTrapezoid(out, gable, xa, c.Q - 100, xm, c.Q - 100, c.R);
        addTrapezoid(out, gable, xm, c.Q - 100, xb, c.R, c.Q - 100);
    }
    addRectangle(out, gable, 0, 0, c.d, c.E);
    addRectangle(out, gable, c.W - c.d, 0, c.W, c.E);
}

// The gable between the corner frames, as a recessed or lined end has it: up to the
// roof less `t`, and on wide buildings no higher than the tie-rod level.
void closedGable(std::vector<TOldalTrap> &out, const Measures &c, const Surface &s, const TopLine &top)
{
    const int xm = toInt(c.W / 2.0L);
    if (!c.wide) {
        addTrapezoid(out, s, c.d, 0, xm, top(c.d), top(xm));
        addTrapezoid(out, s, xm, 0, c.W - c.d, top(xm), top(c.W - c.d));
        return;
    }
    // The roof lowered by d / cosP crosses the level Q - 100 at this distance from the centre.
    // Outside it the top follows the slope, inside it the top is flat, hence the three pieces.
    const int xp = toInt(c.X - c.d / c.sinP);
    const int xa = toInt(c.W / 2.0L - xp), xb = toInt(c.W / 2.0L + xp);
    addTrapezoid(out, s, c.d, 0, xa, top(c.d), top(c.W / 2 - xp));
    addRectangle(out, s, xa, 0, xb, top(c.W / 2 + xp));
    addTrapezoid(out, s, xb, 0, c.W - c.d, top(c.W / 2 + xp), top(c.W - c.d));
}

// Returns the lower of a flat limit and the roof line less t: with s = 3000 and t = 250, a roof
// height of 3100 gives 2850 and one of 3400 gives 3000. The model is captured by reference, so it
// must outlive the returned function.
TopLine gableTop(const BuildingModel &m, int s, int t)
{
    return [&m, s, t](int x) { return std::min(s, gableHeight(m, x) - t); };
}

// Chooses the gable's shape from the state of its end, then cuts the openings. Each branch must
// set `top` to the same outline as its pieces, because cutOpening takes the height of every new
// edge from it and calling an empty TopLine throws.
void outerGable(std::vector<TOldalTrap> &out, const BuildingModel &m, const Measures &c, bool back)
{
    const Surface s{back ? "oromfal #2" : "oromfal #1", back ? 2 : 1, uint8_t(back ? 5 : 4), back ? 2 : 1};
    const bool open = back ? m.backOpen : m.frontOpen;
    const bool recessed = back ? m.backRecessed : m.frontRecessed;
    TopLine top;
    if (open) {
        if (m.endBayClad) {
            top = gableTop(m, c.postTop - 100, 0);
            addRectangle(out, s, c.d, 0, c.W - c.d, c.postTop - 100);
        } else {
            top = gableTop(m, c.R, 0);
            const int xm = toInt(c.W / 2.0L);
            addTrapezoid(out, s, c.d, 0, xm, top(c.d), c.R);
            addTrapezoid(out, s, xm, 0, c.W - c.d, c.R, top(c.W - c.d));
        }
        // The covers stand at another offset but keep the gable's placement and layer, so the
        // opening cut below also considers them.
        Surface cover = s;
        cover.offset = c.B - c.P + 150;
        addRectangle(out, cover, 0, 0, c.d, c.beamBottom);
        // A recessed end without bay cladding falls through to the full gable in the last branch.
        addRectangle(out, cover, c.W - c.d, 0, c.W, c.beamBottom);
    } else if (recessed && m.endBayClad) {
        const int t = toInt(c.d / c.cosP);
        top = gableTop(m, c.wide ? c.Q - 100 : c.R - t, t);
        if (c.wide) {
            closedGable(out, c, s, top);
        } else {
            const int xm = toInt(c.W / 2.0L);
            addTrapezoid(out, s, c.d, 0, xm, top(c.d), c.R - t);
            addTrapezoid(out, s, xm, 0, c.W - c.d, c.R - t, top(c.W - c.d));
        }
    } else {
        top = gableTop(m, c.R, 0);
        const int xm = toInt(c.W / 2.0L);
        addTrapezoid(out, s, 0, 0, xm, c.E, c.R);
        addTrapezoid(out, s, xm, 0, c.W, c.R, c.E);
    }
    for (const Hole &hole : endWallHoles(m, back ? kBackWall : kFrontWall, c.W, false))
        cutOpening(out, s.placement, s.layer, hole, top);
}

void endFrameCovers(std::vector<TOldalTrap> &out, const Measures &c, bool back)
{
    const Surface s{back ? "faltöbblet NYSZ #2" : "faltöbblet NYSZ #1", back ? 6 : 5, uint8_t(back ? 13 : 12)};
    addRectangle(out, s, 0, 0, c.d, c.beamBottom);
    addRectangle(out, s, c.W - c.d, 0, c.W, c.beamBottom);
}

// Lines the inner face of a gable. The face is seen from the other side, so its openings are taken
// mirrored.
void innerGable(std::vector<TOldalTrap> &out, const BuildingModel &m, const Measures &c, bool back)
{
    Surface s{back ? "oromfal #2" : "oromfal #1", back ? 15 : 14, uint8_t(back ? 11 : 10), back ? 2 : 1};
    s.layer = 0;
    const int t = toInt(c.d / c.cosP);
    const TopLine top = gableTop(m, c.wide ? c.Q - 100 : c.R, t);
    closedGable(out, c, s, top);
    for (const Hole &hole : endWallHoles(m, back ? kBackWall : kFrontWall, c.W, true))
        cutOpening(out, s.placement, s.layer, hole, top);
}

// The lining of one side wall and the roof plane above it; both run between the end
// frames of the closed part, measured the way the lining is (mirrored to the wall).
void innerSide(std::vector<TOldalTrap> &out, const BuildingModel &m, const Measures &c, int wall)
{
    const bool first = wall == kSideWall;
    const int nearDepth = first ? m.backEndDepth : m.frontEndDepth;
    const int farDepth = first ? m.frontEndDepth : m.backEndDepth;
    Surface s{first ? "oldalfal #1" : "oldalfal #2", first ? 16 : 17, uint8_t(first ? 6 : 7), wall};
    // The side strips of open and recessed bays share these placements on layer 1. Layer 0 keeps
    // the cut below from touching them.
    s.layer = 0;
    // Any end depth shortens the lining, whether that bay is open or recessed. A depth of 4 with P
    // = 150 and B = 200 starts it at 4050.
    const int xa = nearDepth ? nearDepth * 1000 + c.P - c.halfB : c.P;
    const int xb = farDepth ? c.L - c.P + c.halfB - farDepth * 1000 : c.L - c.P;
    addRectangle(out, s, xa, 0, xb, c.flatTop);
    const int flat = c.flatTop;
    const TopLine top = [flat](int) { return flat; };
    for (const tmodul &o : m.openings)
        if (o.wall == wall) {
            // The opening's left edge becomes its right one: with L = 12000, an opening from 2150
            // to 3050 is cut at 8950 to 9850.
            const int xr = c.L - (o.first * 1000 + o.left - 1000);
            cutOpening(out, s.placement, s.layer, Hole{xr - o.width, xr, o.lintel, o.parapet}, top);
        }
    Surface roof{"belső zárt tető", 13, uint8_t(first ? 14 : 15)};
    roof.layer = 0;
    addRectangle(out, roof, xa, c.roofBottom, xb, down5(c.roofY));
}

// Closes the gap between the two inner roof planes: on wide buildings a ceiling near the tie-rod
// level, as in recessedBay, otherwise a strip 2 * d wide below the inner ridge.
void innerCeiling(std::vector<TOldalTrap> &out, const BuildingModel &m, const Measures &c)
{
    Surface s{"belső zárt tető", 13, 8};
    s.layer = 0;
    long double half;
    if (c.wide) {
        s.offset = c.Q - 120;
        half = c.X - c.d / c.sinP;
    } else {
        s.offset = m.innerRidgeLevel - 20;
        half = c.d;
    }
    const int x1 = m.frontEndDepth ? m.frontEndDepth * 1000 + c.halfB : c.P;
    const int x2 = m.backEndDepth ? c.L - m.backEndDepth * 1000 - c.halfB : c.L - c.P;
    addRectangle(out, s, x1, toInt(c.W / 2.0L - half), x2, toInt(c.W / 2.0L + half));
}

} // namespace

void buildCladding(BuildingModel &model)
{
    std::vector<TOldalTrap> &out = model.cladding;
    // The helpers only append, so without this a second call would double the cladding. They read
    // `m` while the list grows, which holds because none of them reads m.cladding.
    out.clear();
    const BuildingModel &m = model;
    const Measures c(m);
    const bool frontOpenClad = m.endBayClad && m.frontOpen;
    const bool backOpenClad = m.endBayClad && m.backOpen;

    outerSideWall(out, m, c, kSideWall);
    outerSideWall(out, m, c, kOtherSideWall);

    if (frontOpenClad)
        openBaySideStrips(out, c, m.frontEndDepth, false);
    if (backOpenClad)
        openBaySideStrips(out, c, m.backEndDepth, true);
    if (frontOpenClad)
        openBayGableStrips(out, c, false);
    if (backOpenClad)
        openBayGableStrips(out, c, true);
    if (frontOpenClad)
        openBaySoffit(out, c, m.frontEndDepth, false);
    if (backOpenClad)
        openBaySoffit(out, c, m.backEndDepth, true);

    if (m.endBayClad && m.frontRecessed)
        recessedBay(out, c, m.frontEndDepth, false);
    if (m.endBayClad && m.backRecessed)
        recessedBay(out, c, m.backEndDepth, true);

    outerGable(out, m, c, false);
    outerGable(out, m, c, true);

    if (frontOpenClad)
        endFrameCovers(out, c, false);
    if (backOpenClad)
        endFrameCovers(out, c, true);

    if (m.insulated) {
        innerGable(out, m, c, false);
        innerGable(out, m, c, true);
        innerSide(out, m, c, kSideWall);
        innerSide(out, m, c, kOtherSideWall);
        innerCeiling(out, m, c);
    }
}

} // namespace zwp
