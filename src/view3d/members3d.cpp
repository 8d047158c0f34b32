// The members along the building (ridge, column tops, eaves and base angles), the
// purlins and the bracing.
#include "base/numeric.h"
#include "model/profiles.h"
#include "view3d/building_parts.h"
#include "view3d/sections.h"

#include <algorithm>
#include <cmath>

namespace zwp::view3d
{

namespace
{

// Members run along their local z, in centimetres. A quarter turn about x points z to the front,
// so those start at m.L; the column tops turn the other way and start at 0.
void ridgeAndRoofMembers(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    {
        MatrixScope scope(g);
        const double z = model.wideSpan ? m.R - m.tanP * m.D - m.D - 2 : m.R - m.tanP * m.D;
        // After the turns the channel's depth of 10 lies across the building, so starting 5 short
        // of the middle centres it.
        g.translate(m.W / 2 - 5, m.L, z);
        g.rotate(90, 1, 0, 0);
        g.rotate(90, 0, 0, -1);
        drawEqualChannel(ctx, 10, model.wideSpan ? 1 : -1, 1, m.L);
    }
    if (model.wideSpan) {
        // Whole tenths of a metre make the comparison exact: 10.0 m gives 100 and moves the
        // channel 110 mm up the slope, 10.5 m gives 105 and 90 mm, other widths none.
        const int widthTenths = static_cast<int>(roundHalfEven(model.buildingWidth * 10));
        const double a = widthTenths == 100 ? 110 : widthTenths == 105 ? 90 : 0;
        // Horizontal run in millimetres until the slope reaches the quarter-span level: a level of
        // 4000 over eaves at 3 m with tanP 0.25 gives 4000. The slope must not be zero.
        const double P = (model.quarterSpanLevel - model.eavesHeight * 1000) / m.tanP;
        const double Q = P + model.frameDepth / m.sinP + 50 / m.sinP - m.sinP * 50;
        const double x = m.cosP * a / 10 + Q / 10;
        const double z = m.sinP * a / 10 + 5 / m.cosP + model.quarterSpanLevel / 10.0 - 1;
        for (int side : {1, -1}) {
            MatrixScope scope(g);
            g.translate(side == 1 ? x : m.W - x, m.L, z);
            g.rotate(90, 1, 0, 0);
            // Lays the channel's depth along the slope, rising towards the middle from either
            // side.
            g.rotate(-side * (90 - m.p), 0, 0, 1);
            drawEqualChannel(ctx, 10, side, 1, m.L);
        }
    }
    // Level of the rafter's underside at the inner face of the column: the rafter's vertical
    // thickness less the rise across the column's depth, then half a centimetre lower.
    const double columnTop = m.H - (model.frameDepth / m.cosP - m.tanP * model.frameDepth) / 10 - 0.5;
    for (int side : {1, -1}) {
        MatrixScope scope(g);
        g.translate(side == 1 ? m.D + 0.5 : m.W - m.D - 0.5, 0, columnTop);
        g.rotate(-90, 1, 0, 0);
        drawEqualChannel(ctx, 7, side, 1, m.L);
    }
}

// The angles along the rafters' eaves ends: under them with eaves, always on top.
void eavesAngles(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const double A = ctx.model.eavesDetailA, B = ctx.model.eavesDetailB;
    auto pair = [&](double dx, double z, int legUp) {
        for (int side : {1, -1}) {
            MatrixScope scope(g);
            g.translate(side == 1 ? -dx : m.W + dx, m.L, z);
            g.rotate(90, 1, 0, 0);
            g.rotate(side * m.p, 0, 0, 1);
            drawAngle(ctx, 5, side, legUp, m.L);
        }
    };
    if (ctx.panel.withEaves())
        pair(B + 0.5, m.H - A - 0.5, 1);
    // The upper pair is offset by m.D square to the slope: with sinP 0.6, cosP 0.8 and m.D 20 it
    // lies 12 further out and 16 higher.
    pair(B + m.sinP * m.D + 0.5, m.H - A + m.cosP * m.D + 0.5, -1);
}

// Positions (mm) along a wall where its base angle starts and stops.
std::vector<int> baseAngleStops(const BuildingModel &model, int wall)
{
    std::vector<int> p;
    // Metres to whole millimetres; rounding first keeps a product just under a whole number from
    // losing one in the cast.
    const int width = static_cast<int>(roundHalfEven(model.buildingWidth * 1000));
    const int length = static_cast<int>(roundHalfEven(model.buildingLength * 1000));
    if (wall == kFrontWall || wall == kBackWall) {
        const bool normal = (wall == kFrontWall ? model.frontEndDepth : model.backEndDepth) == 0;
        p = normal ? std::vector<int>{0, width} : std::vector<int>{model.frameDepth, width - model.frameDepth};
    } else {
        // Wall 2 is measured from the front, wall 4 from the back.
        const int nearDepth = wall == kSideWall ? model.frontEndDepth : model.backEndDepth;
        // With an end depth of 2 m and a frameClassB of 100 the angle starts at 1950; a far end of
        // the same depth stops it at the length less 1950.
        const int farDepth = wall == kSideWall ? model.backEndDepth : model.frontEndDepth;
        p.push_back(nearDepth ? nearDepth * 1000 - model.frameClassB / 2 : 0);
        p.push_back(farDepth ? length - farDepth * 1000 + model.frameClassB / 2 : length);
    }
    for (const tmodul &o : model.openings)
        if (o.wall == wall && (o.door || o.gate)) {
            p.push_back(o.xLeft);
            p.push_back(o.xRight);
        }
    // Sorting turns the list into start and stop pairs: a wall of 10000 with a door from 4000 to
    // 5000 gives pieces 0 to 4000 and 5000 to 10000. This holds only while openings do not overlap
    // and stay between the ends.
    std::sort(p.begin(), p.end());
    return p;
}

void baseAngles(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const BuildingModel &model = ctx.model;
    const Measures &m = ctx.m;
    // Each placement points local z along the wall in the direction its stops are measured, left
    // to right as seen from outside.
    for (int wall : {kOtherSideWall, kSideWall, kFrontWall, kBackWall}) {
        const std::vector<int> stops = baseAngleStops(model, wall);
        MatrixScope scope(g);
        switch (wall) {
        case kOtherSideWall:
            g.translate(-0.5, m.L, 0.5);
            g.rotate(90, 1, 0, 0);
            break;
        case kSideWall:
            g.translate(m.W + 0.5, 0, 0.5);
            g.rotate(90, 1, 0, 0);
            g.rotate(180, 0, 1, 0);
            break;
        case kFrontWall: {
            const int n = model.frontEndDepth;
            g.translate(0, n ? 100.0 * n + m.Wf / 2 - m.i - 0.5 : -0.5, 0.5);
            g.rotate(90, 1, 0, 0);
            g.rotate(90, 0, 1, 0);
            break;
        }
        default: {
            const int n = model.backEndDepth;
            g.translate(m.W, n ? m.L - 100.0 * n - m.Wf / 2 + m.i + 0.5 : m.L + 0.5, 0.5);
            g.rotate(90, 1, 0, 0);
            g.rotate(270, 0, 1, 0);
            break;
        }
        }
        // Steps by two, so the gaps at doors and gates are skipped.
        for (size_t k = 0; k + 1 < stops.size(); k += 2) {
            MatrixScope piece(g);
            g.translate(0, 0, stops[k] / 10.0);
            drawAngle(ctx, 5, -1, 1, (stops[k + 1] - stops[k]) / 10.0);
        }
    }
}

} // namespace

void DrawLongitudinalMembers(DrawContext &ctx)
{
    ridgeAndRoofMembers(ctx);
    eavesAngles(ctx);
    baseAngles(ctx);
}

void DrawPurlins(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    // Distance along the slope at which a purlin would lie on the wall line at height m.H; smaller
    // positions fall outside it.
    const double a = ctx.panel.withEaves() ? ctx.model.eavesOverhang / 10 : m.tanP * m.D;
    for (double s : ctx.model.purlins) {
        for (int side : {1, -1}) {
            MatrixScope scope(g);
            const double x = m.cosP * (s - a);
            // With s - a = 100, sinP 0.6 and cosP 0.8 the purlin lies 80 in and 60 up. Its length
            // of m.L + 12 leaves 6 beyond each end of the building.
            g.translate(side == 1 ? x : m.W - x, m.L + 6, m.H + m.sinP * (s - a));
            g.rotate(90, 1, 0, 0);
            g.rotate(side * m.p, 0, 0, 1);
            drawHatPurlin(ctx, side, 1, m.L + 12);
        }
    }
}

// Sets up the plane a brace lies in: local x runs up the slope or wall, or across the building for
// kinds 0 and 1, and y along the building. Only turns and shifts are used, so in some kinds local
// z points into the building instead of out; mirrored reports those.
bool placeBracing(DrawContext &ctx, int kind, bool &mirrored)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const double Pt = ctx.model.postTopLevel / 10.0;
    mirrored = false;
    switch (kind) {
    case 0:
        g.translate(0, 0, Pt);
        return true;
    case 1:
        g.translate(m.W, m.L, Pt);
        g.rotate(180, 0, 0, 1);
        return true;
    case 2:
    case 8:
    case 15:
        g.translate(0, 0, m.H + 3);
        g.rotate(m.p, 0, -1, 0);
        return true;
    case 3:
    case 9:
        g.translate(m.W, m.L, m.H);
        g.rotate(180, 0, 0, 1);
        g.rotate(m.p, 0, -1, 0);
        return true;
    case 5:
    case 7:
    case 19:
        g.translate(0, m.L, m.H);
        g.rotate(180, 0, 0, 1);
        g.rotate(180 - m.p, 0, -1, 0);
        mirrored = true;
        return true;
    case 10:
    case 17:
        g.rotate(90, 0, -1, 0);
        return true;
    case 11:
        g.translate(m.W, m.L, 0);
        g.rotate(180, 0, 0, 1);
        g.rotate(90, 0, -1, 0);
        return true;
    case 12:
    case 16:
        g.translate(m.W, 0, 0);
        g.rotate(90, 0, -1, 0);
        mirrored = true;
        return true;
    case 13:
        g.translate(0, m.L, 0);
        g.rotate(180, 0, 0, 1);
        g.rotate(90, 0, -1, 0);
        mirrored = true;
        return true;
    case 4:
    case 6:
    case 14:
    case 18:
        g.translate(m.W, 0, m.H);
        g.rotate(180 - m.p, 0, -1, 0);
        mirrored = true;
        return true;
    }
    // An unlisted kind moves nothing, and the caller skips that brace.
    return false;
}

void DrawBracing(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    for (const tRacs2 &b : ctx.model.bracing) {
        MatrixScope scope(g);
        bool mirroredKind = false;
        if (!placeBracing(ctx, b.kind, mirroredKind))
            continue;
        const double depth = parseProfile(b.profile).depth / 10.0;
        g.translate(b.startV / 10, b.startU / 10, 0);
        // Brings the brace's length onto the plane's x axis. The angle then turns it towards y: 0
        // runs up the plane, 90 along the building.
        g.rotate(90, 0, 1, 0);
        g.rotate(b.angle, -1, 0, 0);
        // Centres the profile on the brace's line and leaves the end allowance free before it
        // starts.
        g.translate(0, -depth / 2, b.endAllowance / 10);
        // The flanges of a brace face away from the cladding over it.
        int mirror = b.fitted ? 1 : -1;
        // In a mirrored plane local z is reversed, so the flanges must be swapped to keep facing
        // the same way.
        if (mirroredKind)
            mirror = -mirror;
        const double length = b.length / 10;
        drawEqualChannel(ctx, depth, mirror, 1, length);
        if (b.plateLength > 0) {
            const double plate = b.plateLength / 10.0;
            // Straps lie at equal distances from both ends: length 3000, position 400 and plate
            // 100 give 30 to 40 and 260 to 270 cm.
            for (double at : {(b.platePosition - b.plateLength) / 10.0, (b.length - b.platePosition) / 10.0}) {
                MatrixScope strap(g);
                g.translate(0, 0, at);
                drawFlatStrap(ctx, depth, mirror, 1, plate);
            }
        }
    }
}

} // namespace zwp::view3d
