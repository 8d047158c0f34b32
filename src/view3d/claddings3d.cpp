// The roof cladding and the wall cladding pieces.
#include "view3d/building_parts.h"
#include "view3d/materials.h"
#include "view3d/sheets.h"

#include <cmath>

namespace zwp::view3d
{

// Draws the roof as two halves that start at mid-width, at height R + 6, and fall away to the
// sides. Each half has its own MatrixScope, so the second does not inherit the first one's turns.
void DrawRoofCladding(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    g.setGroup(Group::RoofCladding);
    SetMaterial(ctx, kRoofCladding, sliderAlpha(ctx.view.settings.roof));
    if (ctx.panel.tileRoof()) {
        g.state().tracking = ColourTracking::Diffuse;
        // Both roof kinds reach 8 cm past each end of the building, hence L + 16 here and the
        // start at -8 or L + 8.
        const int strip = static_cast<int>(std::lround(m.L + 16));
        const int extent = static_cast<int>(std::lround(m.Rl + 18));
        for (int half : {0, 1}) {
            MatrixScope scope(g);
            g.translate(m.W / 2, half == 0 ? -8 : m.L + 8, m.R + 6);
            // The opposite turns let one routine draw both halves: the strip of half 0 runs from
            // -8 toward the back, that of half 1 from L + 8 toward the front.
            g.rotate(half == 0 ? 90 : -90, 0, 0, 1);
            g.rotate(-15.52, 1, 0, 0); // with the 2 cm steps of the courses: the roof pitch
            DrawTileRoofHalf(ctx, strip, extent);
        }
    } else {
        for (int half : {0, 1}) {
            MatrixScope scope(g);
            g.translate(m.W / 2, -8, m.R + 6);
            g.rotate(half == 0 ? -m.p : m.p, 0, 1, 0);
            // The negative width makes half 0 run down toward x = 0, matching its turn by -p; half
            // 1 is its mirror image.
            const double ribs = half == 0 ? -(m.Rl + 18) : m.Rl + 18;
            DrawCorrugatedSheet(ctx, 0, m.L + 16, m.L + 16, ribs);
        }
    }
    // The sink's state outlives this call, so parts drawn later would inherit the blending.
    g.state().blending = false;
}

// Changes the sink's current matrix without restoring it, so the caller must hold a MatrixScope.
// After a placement the sheet's x runs along the surface, y goes up the wall or slope, and z
// points to the side it faces; a turned sheet that starts at the far end is shifted by -L or -W.
bool placeCladding(DrawContext &ctx, int code)
{
    GeometrySink &g = ctx.sink;
    const Measures &m = ctx.m;
    const int front = ctx.model.frontEndDepth, back = ctx.model.backEndDepth;
    auto upright = [&g] { g.rotate(90, 1, 0, 0); };
    switch (code) {
    case 0:
        upright();
        g.rotate(90, 0, 1, 0);
        g.translate(0, 0, m.W + 2);
        return true;
    case 1:
        upright();
        g.rotate(-90, 0, 1, 0);
        g.translate(0, 0, 2);
        g.translate(-m.L, 0, 0);
        return true;
    case 2:
        upright();
        g.translate(0, 0, 2);
        return true;
    case 3:
    case 5:
        upright();
        g.rotate(-180, 0, 1, 0);
        g.translate(0, 0, m.L + 2);
        g.translate(-m.W, 0, 0);
        // Moves the wall in from the back end: with back 5, Wf 30 and i 2 that is 500 + 15 - 2 =
        // 513 cm.
        if (code == 5 && back != 0)
            g.translate(0, 0, -100.0 * back - m.Wf / 2 + m.i);
        return true;
    case 4:
        upright();
        g.translate(0, 0, 2);
        if (front != 0)
            g.translate(0, 0, -100.0 * front - m.Wf / 2 + m.i);
        return true;
    case 6:
        upright();
        g.rotate(-90, 0, 1, 0);
        g.translate(0, 0, -m.W + m.D + 2);
        g.translate(-m.L, 0, 0);
        return true;
    case 7:
        upright();
        g.rotate(90, 0, 1, 0);
        g.translate(0, 0, m.D + 2);
        return true;
    case 8:
        // Without upright() the sheet lies flat at height 0, and the piece's offset alone raises
        // it.
        g.rotate(90, 0, 0, 1);
        g.translate(0, -m.W, 0);
        return true;
    case 10:
        upright();
        g.rotate(-180, 0, 1, 0);
        // The inner face of the wall that code 4 places, turned to look into the building; code 11
        // does the same for code 5.
        g.translate(0, 0, front != 0 ? 100.0 * front + m.Wf / 2 + 2 : m.i + 2);
        g.translate(-m.W, 0, 0);
        return true;
    case 11:
        upright();
        g.translate(0, 0, back != 0 ? -m.L + 100.0 * back + m.Wf / 2 + 2 : -m.L + m.i + 2);
        return true;
    case 12:
        upright();
        g.rotate(-180, 0, 1, 0);
        g.translate(0, 0, m.Wf + 19);
        g.translate(-m.W, 0, 0);
        return true;
    case 13:
        upright();
        g.translate(0, 0, -m.L + m.Wf + 19);
        return true;
    case 14:
        g.rotate(-90, 0, 0, 1);
        // A depth D square to the slope measures D / cosP vertically: 30 at 15 degrees is about
        // 31.1. The 2 cm more put the sheet below that.
        g.translate(-m.L, 0, m.H - m.D / m.cosP - 2);
        g.rotate(m.p, 1, 0, 0);
        return true;
    case 15:
        g.rotate(90, 0, 0, 1);
        g.translate(0, -m.W, m.H - m.D / m.cosP - 2);
        g.rotate(m.p, 1, 0, 0);
        return true;
    }
    // Codes without a case, such as 9, leave the matrix untouched.
    return false;
}

void DrawWallCladding(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const View3dSettings &s = ctx.view.settings;
    struct Pass {
        int slider;
        uint8_t skippedLayer;
        int kind;
        Group group;
    };
    // Each pass names the layer it leaves out, so a piece whose layer is neither 0 nor 1 is drawn
    // in both.
    const Pass passes[] = {{s.innerWall, 1, kInnerLining, Group::InnerLining},
                           {s.outerWall, 0, kOuterWallCladding, Group::WallCladding}};
    for (const Pass &pass : passes) {
        if (pass.slider <= 0)
            continue;
        g.setGroup(pass.group);
        SetMaterial(ctx, pass.kind, sliderAlpha(pass.slider));
        for (const TOldalTrap &piece : ctx.model.cladding) {
            if (piece.layer == pass.skippedLayer)
                continue;
            // Opened before the placement, so the continue below restores the matrix too.
            MatrixScope scope(g);
            if (!placeCladding(ctx, piece.placement))
                continue;
            // Piece sizes are in mm: an x1 of 1500 shifts 150 cm along the wall, and the offset
            // moves the sheet along its facing direction.
            g.translate(piece.x1 / 10.0, 0, piece.offset / 10.0);
            DrawCorrugatedSheet(ctx, piece.y1 / 10.0, piece.topEnd / 10.0, piece.topStart / 10.0,
                                (piece.x2 - piece.x1) / 10.0);
        }
    }
    g.state().blending = false;
}

} // namespace zwp::view3d
