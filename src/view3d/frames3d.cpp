// The main frames and the framing of the side-wall openings.
#include "base/numeric.h"
#include "model/bracing_members.h"
#include "model/framing.h"
#include "view3d/building_parts.h"
#include "view3d/sections.h"

namespace zwp::view3d
{

namespace
{

// A member along +x with its flanges toward facing·y and its web upright: above the
// origin (up = 1) or hanging below it (up = -1).
void acrossSpan(DrawContext &ctx, double x, double y, double z, int facing, int up, double depth, double length,
                bool frame)
{
    // The two turns send local z (the length) to world x, local x (the flanges) to world y and
    // local y to world z, so facing and up keep their signs.
    MatrixScope scope(ctx.sink);
    ctx.sink.translate(x, y, z);
    ctx.sink.rotate(90, 0, 0, 1);
    ctx.sink.rotate(90, 1, 0, 0);
    if (frame)
        drawFrameChannel(ctx, facing, up, length);
    else
        drawEqualChannel(ctx, depth, facing, up, length);
}

// An upright depth-10 channel whose web runs from x back to x - 10, flanges toward facing·y.
void post(DrawContext &ctx, double x, double y, double z, int facing, double length)
{
    MatrixScope scope(ctx.sink);
    ctx.sink.translate(x, y, z);
    ctx.sink.rotate(90, 0, 0, 1);
    drawEqualChannel(ctx, 10, facing, 1, length);
}

// Side 0 starts at W - D because the depth runs toward +x on both sides: the d in the turn and the
// d given to the channel cancel. An interrupted column is an upper piece hung from the eaves and,
// where its length is above 0, a lower piece standing 1 cm above the floor.
void drawColumns(DrawContext &ctx, const MainFrame &f, double y, int d)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const double trimmer = ctx.model.trimmerDepth / 10.0;
    // Index 1 is the column in wall 4 (x = 0), index 0 the one in wall 2.
    for (int side : {1, 0}) {
        const double x = side == 1 ? 0 : m.W - m.D;
        const double length = f.columnLength[side] / 10.0;
        {
            MatrixScope scope(g);
            g.translate(x, y, m.H - length);
            // Frames facing the front end are the mirror image along the building.
            g.rotate(d * -90.0, 0, 0, 1);
            if (f.columnType[side] == 1)
                drawFrameChannel(ctx, 1, d, length);
            else
                drawBoxedPair(ctx, m.D, 1, d, length);
            // The connector starts one trimmer depth below the upper piece's foot. Its turn undoes
            // the column's for d = 1 (-90 + 90 = 0) and makes 180 degrees for d = -1.
            if (f.columnInterrupted[side]) {
                MatrixScope connector(g);
                g.translate(0, d * (m.D / 2 - 2.4), -trimmer);
                g.rotate(90, 0, 0, 1);
                drawUnequalChannel(ctx, 15, d, f.columnLength[side] > 499 ? 1 : -1, f.beamSize[side] / 10.0);
            }
        }
        if (f.lowerColumnLength[side] > 0) {
            const double lower = f.lowerColumnLength[side] / 10.0;
            MatrixScope scope(g);
            g.translate(x, y, 1);
            g.rotate(d * -90.0, 0, 0, 1);
            drawFrameChannel(ctx, 1, d, lower);
            g.translate(0, d * (m.D / 2 - 2.4), lower);
            g.rotate(90, 0, 0, 1);
            drawUnequalChannel(ctx, 15, d, 1, trimmer + 10);
        }
        if (f.headerLevel[side] > 0) {
            const double hx = side == 1 ? m.D / 2 - 2.4 : m.W - m.D / 2 - 2.4;
            // The pair takes 15 cm along y from y + shift. With Wf = 6 it covers y + 6 to y + 21
            // for both flags, y to y + 15 for runStart alone, y - 15 to y for lastSide alone and y
            // - 21 to y - 6 for neither.
            const double shift = f.runStart && f.lastSide ? m.Wf : f.runStart ? 0 : f.lastSide ? -15 : -m.Wf - 15;
            MatrixScope scope(g);
            g.translate(hx, y + shift, 1);
            drawBoxedPair(ctx, 15, 1, 1, f.headerLevel[side] / 10.0);
        }
    }
}

void drawRafters(DrawContext &ctx, double y, int d)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const double A = ctx.model.eavesDetailA, B = ctx.model.eavesDetailB;
    for (int side : {1, -1}) { // wall 4 rafter, then wall 2
        MatrixScope scope(g);
        g.translate(side == 1 ? -B : m.W + B, y + d, m.H - A);
        g.rotate(d * 90.0, 0, 0, 1);
        // Tilts the upright member onto the roof slope: a pitch of 20 needs a turn of 70 degrees.
        // The factor d undoes the mirroring of the turn before it, so side alone decides which way
        // the rafter rises.
        g.rotate(side * d * (90 - m.p), 1, 0, 0);
        drawFrameChannel(ctx, 1, side * d, m.Rl);
    }
}

void drawSpanMembers(DrawContext &ctx, const MainFrame &f, double y, int d)
{
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    const double joint = model.ridgeJointLength / 10;
    acrossSpan(ctx, m.W / 2 - joint / 2, y + d, m.R - model.ridgeJointDrop, d, 1, 0, joint, true);

    // The tie at the quarter-span level ends on the roof line: it hangs below that level
    // so that its ends stay under the roof.
    const double tieLevel = model.quarterSpanLevel / 10.0;
    if (f.wideFrame) {
        if (!f.endFrame) {
            const double tie = model.quarterSpanDistance / 10.0;
            acrossSpan(ctx, m.W / 2 - tie / 2, y + d, tieLevel, d, -1, 10, tie, false);
        } else {
            // The end pieces lap the strut by 15 cm. With W = 1000, span = 400 and piece = 100 the
            // strut covers 300 to 700 and the pieces 215 to 315 and 685 to 785.
            const double span = model.apexStrutSpan / 10.0, piece = model.apexStrutOffset / 10.0;
            acrossSpan(ctx, m.W / 2 - span / 2, y + d, tieLevel, d, -1, 10, span, false);
            acrossSpan(ctx, m.W / 2 - span / 2 + 15 - piece, y, tieLevel, d, -1, 10, piece, false);
            acrossSpan(ctx, m.W / 2 + span / 2 - 15, y, tieLevel, d, -1, 10, piece, false);
        }
    }
    const double postTop = model.postTopLevel / 10.0;
    const double openTie = model.spanLessEdges / 10.0;
    if (f.inOpenBay)
        acrossSpan(ctx, m.W / 2 - openTie / 2, y + d, postTop, d, 1, 10, openTie, false);
    // Lies across the frame line from the tie above, so a frame with both flags carries one on
    // each side.
    if (f.openBayBoundary)
        acrossSpan(ctx, m.W / 2 - openTie / 2, y - (m.i + 1) * d, postTop, d, 1, 10, openTie, false);
    if (f.wideInnerFrame)
        post(ctx, m.W / 2 + 5, y + d, tieLevel, d, model.apexStrutHeight / 10.0);
    // The width is rounded before the cast because the cast cuts off: 1004.9999 mm has to give
    // 1005, not 1004.
    if (f.openBayInner) {
        // The hangers stand where the bill of materials counts them.
        const int widthMm = static_cast<int>(roundHalfEven(model.buildingWidth * 1000));
        const std::vector<int> posts = OpenBayPosts(widthMm, model.frameDepth);
        // Leaves out the first and last entries; the test k + 1 < size() also holds for an empty
        // list, where size() - 1 would wrap around.
        for (size_t k = 1; k + 1 < posts.size(); ++k) {
            const double z0 = postTop - 10;
            post(ctx, posts[k] / 10.0 + 5, y + d, z0, d, gableHeight(model, posts[k]) / 10.0 - z0);
        }
    }
}

} // namespace

// The sign multiplies offsets and turns along the building, so one set of drawing steps serves
// frames facing either end.
int frameFacing(const MainFrame &frame) { return frame.lastSide ? -1 : 1; }

// Inner frames stand at whole metres, moved half a frame width the way they face: with a width of
// 6, frame 3 lies at 303 or, facing the front, at 297. The end frames sit m.i inside the building
// instead, and a single frame counts as the first. k must be a valid index into frames.
double frameLineY(const BuildingModel &model, int k)
{
    const Measures m = measuresOf(model);
    const int last = static_cast<int>(model.frames.size()) - 1;
    if (k == 0)
        return m.i;
    if (k == last)
        return m.L - m.i;
    return 100.0 * k + frameFacing(model.frames[k]) * (model.frameClassA / 2);
}

void DrawFrames(DrawContext &ctx)
{
    const std::vector<MainFrame> &frames = ctx.model.frames;
    for (int k = 0; k < static_cast<int>(frames.size()); ++k) {
        const MainFrame &f = frames[k];
        const int d = frameFacing(f);
        const double y = frameLineY(ctx.model, k);
        drawColumns(ctx, f, y, d);
        drawRafters(ctx, y, d);
        drawSpanMembers(ctx, f, y, d);
    }
}

namespace
{

// The pair of trimmer channels of a header or an eaves beam, `gap` apart along local x,
// and for wide buildings the plate centred under them.
void trimmerPair(DrawContext &ctx, double depth, int sy, double gap, double length, bool plate, double plateGap)
{
    // The translations add up, so the plate is placed from the second channel. It starts 15 cm in
    // and is 30 cm shorter: a length of 300 gives a plate from 15 to 285.
    GeometrySink &g = ctx.sink;
    MatrixScope scope(g);
    drawUnequalChannel(ctx, depth, -1, sy, length);
    g.translate(gap, 0, 0);
    drawUnequalChannel(ctx, depth, 1, sy, length);
    if (plate) {
        g.translate(plateGap, 0, 0);
        g.rotate(90, 0, 0, 1);
        g.translate(-0.5, 0, 15);
        drawUnequalChannel(ctx, 25, 1, 1, length - 30);
    }
}

void sideWallOpening(DrawContext &ctx, const tmodul &o)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const BuildingModel &model = ctx.model;
    MatrixScope scope(g);
    // Both branches make local x run along the wall and local y into the building; x counts from
    // the front end on kSideWall and from the back end on the other wall.
    if (o.wall == kSideWall) {
        g.translate(m.W, 0, 0);
        g.rotate(90, 0, 0, 1);
    } else {
        g.translate(0, m.L, 0);
        g.rotate(-90, 0, 0, 1);
    }
    if (o.fields <= 1)
        return;
    int c = -1;
    // Each jamb moves half of frameClassB against c, the side it opens to: at x = 1000 with
    // frameClassB = 50, member1 lands at 102.5 and member2 at 97.5.
    for (const OpeningMember *jamb : {&o.member1, &o.member2}) {
        if (jamb->type >= 12 && jamb->type <= 14) {
            MatrixScope member(g);
            g.translate(jamb->x / 10.0 - c * model.frameClassB / 20.0, 0, jamb->lower / 10.0);
            const double length = (jamb->upper - jamb->lower) / 10.0;
            if (jamb->type == 12)
                drawBoxedPair(ctx, m.D, c, 1, length);
            else
                drawEqualChannel(ctx, m.D, c, 1, length);
        }
        // Set even when member1 was skipped, so that member2 keeps its hand.
        c = 1;
    }
    // Has to follow the jambs, whose x is measured from the wall's own origin. Fields count from
    // 1, so first = 3 moves by 200.
    g.translate((o.first - 1) * 100.0, 0, 0);
    const double length = o.fields * 100.0 - m.Wf;
    const bool wide = model.wideSpan;
    {
        MatrixScope header(g);
        g.translate(m.Wf / 2, 0, o.lintel / 10.0);
        g.translate(0, 0, o.gate ? o.gateAllowance / 10.0 : 1);
        // After the two turns local z runs along the wall, local x inward and local y up, so sy =
        // 1 builds the header upward and sy = -1 hangs the sill downward.
        g.rotate(90, 1, 0, 0);
        g.rotate(90, 0, 1, 0);
        g.translate(m.D / 2 - 2.5, 0, 0);
        trimmerPair(ctx, model.trimmerDepth / 10.0, 1, 5, length, wide, 10);
    }
    if (o.window) {
        MatrixScope sill(g);
        g.translate(m.Wf / 2, 0, o.parapet / 10.0 - 1);
        g.rotate(90, 1, 0, 0);
        g.rotate(90, 0, 1, 0);
        g.translate(m.D / 2 - 2.5, 0, 0);
        trimmerPair(ctx, 10, -1, 5, length, false, 0);
    }
}

// The eaves beams on both sides of an open end bay, from y0 over `span` toward the back.
void openBayBeams(DrawContext &ctx, double y0, double span)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const bool wide = ctx.model.wideSpan;
    // Taking off half the 5.6 gap centres each pair on D / 2 from its wall.
    for (double x : {m.D / 2 - 2.8, m.W - m.D / 2 - 2.8}) {
        MatrixScope scope(g);
        // Drawn from the bay's far end so that the beam, turned upright, runs back to y0.
        g.translate(x, y0 + span, ctx.model.eavesBeamBottom / 10.0);
        g.rotate(90, 1, 0, 0);
        trimmerPair(ctx, ctx.model.trimmerDepth / 10.0, 1, 5.6, span, wide, 9.7);
    }
}

} // namespace

void DrawOpeningFraming(DrawContext &ctx)
{
    for (const tmodul &o : ctx.model.openings)
        if (o.wall == kSideWall || o.wall == kOtherSideWall)
            sideWallOpening(ctx, o);
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    if (model.frontOpen) {
        // A depth of 3 with m.i = 10 and a frame width of 6 gives 287: the beam runs from 10 to
        // 297, the line of frame 3 when it faces the front.
        const double a = 100.0 * model.frontEndDepth - m.i - model.frameClassA / 2;
        openBayBeams(ctx, m.i, a);
    }
    if (model.backOpen) {
        const double a = 100.0 * model.backEndDepth - m.i - model.frameClassA / 2;
        openBayBeams(ctx, m.L - m.i - a, a);
    }
}

} // namespace zwp::view3d
