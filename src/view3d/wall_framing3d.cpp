// The end-wall studs and the headers and sills of the end-wall openings.
#include "base/numeric.h"
#include "view3d/building_parts.h"
#include "view3d/sections.h"

namespace zwp::view3d
{

namespace
{

// Places one stud at x along the wall and at line across it, both in cm, while the stud's own
// measures are in millimetres. f mirrors the section and the direction of the allowance shift.
// Kinds without a case of their own are drawn as a single channel after the switch.
void drawStud(DrawContext &ctx, const Tfalvaz &s, double x, double line, int f)
{
    GeometrySink &g = ctx.sink;
    const double i = ctx.m.i;
    const double length = (s.top - s.bottom) / 10.0;
    MatrixScope scope(g);
    switch (s.kind) {
    case 4: // doubled king stud, back to back
        g.translate(x - 0.1, line, s.bottom / 10.0);
        drawEqualChannel(ctx, i, -1, 1, length);
        // Moves on from the first channel, not from the stud's axis, so the two stand at x - 0.1
        // and x + 0.1.
        g.translate(0.2, 0, 0);
        drawEqualChannel(ctx, i, 1, 1, length);
        return;
    case 5:
        g.translate(x - 7.5, line + 4.5, s.bottom / 10.0);
        g.rotate(90, 0, 0, -1);
        drawEqualChannel(ctx, 15, 1, 1, length);
        // In the turned axes this is a step of 1 cm along y, across the wall.
        g.translate(-1, 0, 0);
        drawEqualChannel(ctx, 15, -1, 1, length);
        return;
    case 9:
        g.translate(x + 7.5 - 2 * f, line, s.bottom / 10.0);
        g.rotate(90, 0, 0, 1);
        g.translate(5.5, 0, 0);
        drawBoxedPair(ctx, 15, 1, 1, length);
        return;
    case 12: // doubled gate jamb
        // Dividing by 20 halves the allowance and converts it to centimetres: 40 shifts the jamb
        // by 2.
        g.translate(x - f * s.allowance / 20.0, line, s.bottom / 10.0);
        drawBoxedPair(ctx, i, f, 1, length);
        return;
    }
    // Moved half its allowance toward the middle of the wall.
    g.translate(x - f * s.allowance / 20.0, line, s.bottom / 10.0);
    drawEqualChannel(ctx, i, f, 1, length);
    // Still in the stud's own system, so the 30 cm piece starts 15 cm below the stud's lower end
    // and is centred on it.
    if (s.kind == 11) { // across the stud's lower end
        g.rotate(90, 0, 0, 1);
        g.translate(5.5, 0.5 * f, -15);
        drawEqualChannel(ctx, 15, 1, f, 30);
    }
}

// Kinds 1, 15, 16 and those above 17 have no geometry here; 17 itself is drawn as a plain channel.
bool isDrawnStud(int kind) { return kind != 1 && kind != 15 && kind != 16 && kind <= 17; }

// Two upright depth-15 channels 10 cm apart across the wall, flanges facing each other.
void uprightPair(DrawContext &ctx, double length)
{
    GeometrySink &g = ctx.sink;
    MatrixScope scope(g);
    g.rotate(-90, 0, 0, 1);
    drawEqualChannel(ctx, 15, -1, 1, length);
    // After the turn, local -x is the direction into the building, so this is the 10 cm gap
    // between the channels.
    g.translate(-10, 0, 0);
    drawEqualChannel(ctx, 15, 1, 1, length);
}

// The header of an end-wall opening in its own system: local x up, y into the building,
// z along the header.
void endWallHeader(DrawContext &ctx, const tmodul &o, double length)
{
    GeometrySink &g = ctx.sink;
    const double i = ctx.m.i;
    const bool wideBuilding = ctx.model.wideSpan;
    // secondValue selects the make-up of the header; a value without a case draws nothing.
    switch (o.secondValue) {
    case 50:
        drawEqualChannel(ctx, i, 1, 1, length);
        break;
    case 100: {
        MatrixScope scope(g);
        // The first channel is mirrored, so it is moved up by its flange width first; the second
        // follows 0.1 cm further on, back to back with it.
        g.translate(channelFlange(i).flange, 0, 0);
        drawEqualChannel(ctx, i, -1, 1, length);
        g.translate(0.1, 0, 0);
        drawEqualChannel(ctx, i, 1, 1, length);
        break;
    }
    case 150:
        if (!wideBuilding) {
            uprightPair(ctx, length);
        } else if (o.fields > 4) {
            uprightPair(ctx, length);
            MatrixScope scope(g);
            // The additional channel stays 15 cm clear of both header ends, hence length - 30.
            g.translate(15, 0, 15);
            drawEqualChannel(ctx, 15, 1, 1, length - 30);
        } else {
            drawEqualChannel(ctx, i, 1, 1, length);
            MatrixScope scope(g);
            g.translate(15, 0, 0);
            drawEqualChannel(ctx, i, -1, 1, length);
        }
        break;
    case 200: {
        uprightPair(ctx, length);
        MatrixScope scope(g);
        g.rotate(90, 0, 0, 1);
        // Sets the third channel 0.1 cm beyond the second one of the pair, which stands at 10.
        g.translate(10.1, 0, 0);
        drawEqualChannel(ctx, 10, 1, -1, length);
        break;
    }
    }
}

void endWallOpenings(DrawContext &ctx, int wall, double line)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    // Compared in rounded tenths of a metre, so a width that is not exactly 3.0 as a double still
    // matches.
    const bool threeMetres = roundHalfEven(model.buildingWidth * 10) == 30;
    for (const tmodul &o : model.openings) {
        if (o.wall != wall || o.fields <= 1)
            continue;
        const double d = o.headerAllowance;
        // x is the end from which the header runs toward -x. At the front, end = 5, an offset of
        // 500 and d = 100 give (5000 + 500 - 1000 - 50) / 10 = 445; at the back the position is
        // counted from m.W instead, using first.
        double x = 0;
        if (threeMetres && o.fields == 3)
            x = wall == kFrontWall ? o.xRight / 10.0 : (model.buildingWidth * 1000 - o.xLeft) / 10.0;
        else if (wall == kFrontWall)
            x = (o.end * 1000.0 + model.endFieldOffset - 1000 - d / 2) / 10;
        else
            x = m.W - (o.first * 1000.0 + model.endFieldOffset - 1000 + d / 2) / 10;
        const double length = o.headerLength / 10.0;
        {
            MatrixScope scope(g);
            // Without a gate the header sits 1 cm above the lintel: 2100 gives 211. The sill below
            // mirrors this with 1 cm under the parapet.
            g.translate(x, line, o.lintel / 10.0 + (o.gate ? o.gateAllowance / 10.0 : 1));
            g.rotate(-90, 0, 1, 0); // runs toward -x
            endWallHeader(ctx, o, length);
        }
        if (o.window) {
            MatrixScope scope(g);
            g.translate(x, line, o.parapet / 10.0 - 1);
            g.rotate(-90, 0, 1, 0);
            drawEqualChannel(ctx, ctx.m.i, -1, 1, length);
        }
    }
}

} // namespace

// Lists 1 and 2 move inward with the end depths of the front and back; lists 3 and 4 stay at the
// outer ends whatever those depths are.
double studLineY(const BuildingModel &model, int list)
{
    const Measures m = measuresOf(model);
    switch (list) {
    case 1:
        return model.frontEndDepth != 0 ? 100.0 * model.frontEndDepth + m.Wf / 2 - m.i : 0;
    case 2:
        return model.backEndDepth != 0 ? m.L - 100.0 * model.backEndDepth - m.Wf / 2 : m.L - m.i;
    case 3:
        return 0;
    default:
        return m.L - m.i;
    }
}

void DrawWallFrames(DrawContext &ctx)
{
    const BuildingModel &model = ctx.model;
    for (int list = 1; list <= 4; ++list) {
        const bool back = list == 2 || list == 4;
        const double line = studLineY(model, list);
        for (const Tfalvaz &s : model.studs[list - 1]) {
            if (!isDrawnStud(s.kind))
                continue;
            // Back studs are measured from the opposite end, so the position and the sign of half
            // have to be flipped together; flipping one alone would turn the sections the wrong
            // way round.
            const double x = back ? ctx.m.W - s.x / 10.0 : s.x / 10.0;
            drawStud(ctx, s, x, line, back ? -s.half : s.half);
        }
    }
    // Headers and sills take the lines of lists 1 and 2, which keeps them in the same plane as
    // those studs when an end wall is set back.
    endWallOpenings(ctx, kFrontWall, studLineY(model, 1));
    endWallOpenings(ctx, kBackWall, studLineY(model, 2));
}

} // namespace zwp::view3d
