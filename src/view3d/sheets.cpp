/*
 * Draws corrugated sheets and tile courses in their own local systems. For a corrugated sheet,
 * positions are reduced to hundredths within one rib pitch, from which sheetRows() builds the rows
 * that DrawCorrugatedSheet() joins with quads, trimming them along the slanted top. A tile roof
 * half is stacked from quad strips by DrawTileRoofHalf(), which switches colour tracking on first
 * because the courses are shaded through vertex colours.
 */
#include "view3d/sheets.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zwp::view3d
{

namespace
{

// Position within the rib pitch, in hundredths of a centimetre, and the pitch's start.
struct RibPlace {
    int64_t t;
    double pitchStart; // hundredths
};

// For y = 14 the pitch starts at 11.5, so t is 250 and pitchStart 1150. Just below a pitch's end t
// can round up to 1150, which the callers have to handle.
RibPlace ribPlace(double y)
{
    const double start = static_cast<double>(truncToInt(y / kRibPitch)) * kRibPitch;
    return {roundHalfEven(std::fabs(y - start) * 100), start * 100};
}

} // namespace

double ribHeight(double y)
{
    // The flanks change by 1.6 cm over 125 hundredths, hence 1.28: t = 300 gives 60 * 1.28 / 100 =
    // 0.768, and t = 1100 on the way down gives 0.64.
    const int64_t t = ribPlace(y).t;
    if (t <= 240)
        return 0;
    if (t < 365)
        return static_cast<double>(t - 240) * 1.28 / 100;
    if (t <= 1025)
        return 1.6;
    if (t < 1150)
        return (160 - static_cast<double>(t - 1025) * 1.28) / 100;
    return 0;
}

double nextRibBreak(double y)
{
    const RibPlace r = ribPlace(y);
    const double c = r.pitchStart;
    // A position on a break moves on to the following one: t = 240 yields 365, not 240 again.
    if (r.t < 240)
        return (c + 240) / 100;
    if (r.t < 365)
        return (c + 365) / 100;
    if (r.t <= 1024)
        return (c + 1025) / 100;
    if (r.t < 1150)
        return (c + 1150) / 100;
    return (c + 1150 + 240) / 100; // rounded onto the next pitch's start
}

// For start 0 and top 5 the rows lie at 0, 2.4, 3.65 and 5, with heights 0, 0, 1.6 and 1.6.
std::vector<SheetRow> sheetRows(double start, double top)
{
    std::vector<SheetRow> rows{{start, ribHeight(start)}};
    if (start >= top)
        return rows;
    // The first break is found from the start; the others follow it by the profile's
    // fixed breaks (hundredths of a cm within each pitch, with the heights there).
    static constexpr struct {
        int offset;
        double h;
    } kBreaks[] = {{240, 0}, {365, 1.6}, {1025, 1.6}, {1150, 0}};
    const double first = nextRibBreak(start) * 100;
    // The 1e-9 absorbs rounding at a pitch boundary. For first = 1150 this gives pitch 1, where no
    // offset matches, so the step below goes back to pitch 0, phase 3.
    int64_t pitch = static_cast<int64_t>(std::floor(first / 1150 + 1e-9));
    int phase = 0;
    while (phase < 3 && std::fabs(first - (pitch * 1150 + kBreaks[phase].offset)) > 1e-6)
        ++phase;
    if (std::fabs(first - (pitch * 1150 + kBreaks[phase].offset)) > 1e-6) { // on a pitch's start: its end
        --pitch;
        phase = 3;
    }
    while (static_cast<int>(rows.size()) < kMaxSheetRows) {
        const double y = static_cast<double>(pitch * 1150 + kBreaks[phase].offset) / 100;
        if (y >= top) {
            rows.push_back({top, ribHeight(top)});
            break;
        }
        rows.push_back({y, kBreaks[phase].h});
        if (++phase == 4) {
            phase = 0;
            ++pitch;
        }
    }
    return rows;
}

double sheetNearEnd(const RibbedSheet &r, double y)
{
    // With endA 300, endB 200 and ribLength 600, the row at y = 250 begins at 50 * 600 / 100 =
    // 300. The strict comparison also keeps equal ends from dividing by zero.
    return r.endA > r.endB && y > r.endB ? (y - r.endB) * r.ribLength / (r.endA - r.endB) : 0.0;
}

double sheetFarEnd(const RibbedSheet &r, double y)
{
    return r.endA < r.endB && y > r.endA ? r.ribLength - (y - r.endA) * r.ribLength / (r.endB - r.endA) : r.ribLength;
}

void DrawCorrugatedSheet(DrawContext &ctx, double s, double A, double B, double Lr)
{
    GeometrySink &g = ctx.sink;
    const std::vector<SheetRow> rows = sheetRows(s, std::max(A, B));
    RibbedSheet sheet{g.matrix(), rows.front().y, rows.back().y, A, B, Lr};
    auto near = [&](double y) { return sheetNearEnd(sheet, y); };
    auto far = [&](double y) { return sheetFarEnd(sheet, y); };
    g.begin(Primitive::Quads);
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        const auto [y0, h0] = rows[k];
        const auto [y1, h1] = rows[k + 1];
        // Perpendicular to the segment between the two rows and shared by its four corners, so the
        // rib edges stay sharp.
        g.normal(0, -(h1 - h0), y1 - y0);
        g.vertex(near(y0), y0, h0);
        g.vertex(far(y0), y0, h0);
        g.vertex(far(y1), y1, h1);
        g.vertex(near(y1), y1, h1);
    }
    g.end();
    if (sheet.start >= 0) // the profile repeats from local y = 0 upwards
        g.ribbedSheet(sheet);
}

void DrawTileCourse(DrawContext &ctx, double a, int Ls, double c, double d)
{
    static constexpr double T[] = {4.0, 3.5, 1.0, 0.0, 0.2, 0.6, 1.5, 2.5, 3.2, 3.8, 4.0};
    GeometrySink &g = ctx.sink;
    const Rgba full = ctx.fullColour, half = ctx.halfColour;
    float shade = 1;
    g.begin(Primitive::QuadStrip);
    for (int x = 0; x <= Ls; x += 2) {
        if (x % 100 == 0)
            shade = 1.0f - 0.04f * static_cast<float>(ctx.rng.next(15));
        // r runs from 0 to 9, so r + 1 stays within T, whose equal first and last values join
        // neighbouring 20 cm waves.
        const int r = (x % 20) / 2;
        g.normal(-(T[r + 1] - T[r]), 0, 2);
        const double z = T[r] + c;
        g.colour(half.r * shade, half.g * shade, half.b * shade, half.a);
        g.vertex(x, d, z);
        g.colour(full);
        g.vertex(x, d + a + 2 + 2 * std::cos(std::numbers::pi * x / 10), z);
    }
    g.end();
}

void DrawTileRoofHalf(DrawContext &ctx, int Ls, int E)
{
    RenderState &st = ctx.sink.state();
    st.tracking = ColourTracking::Diffuse;
    double offset = 0, drop = 0;
    bool partial = false;
    if (E % 40 != 0) {
        DrawTileCourse(ctx, E % 40, Ls, 0, 0);
        offset = E % 40;
        drop = -2;
        E -= E % 40;
        partial = true;
    }
    // An extent of 100 gives a 20 cm course at 0, then 50 cm courses at 10 and 50, ending at 100.
    for (int k = 0; k < E / 40; ++k) {
        if (k == 0 && !partial)
            DrawTileCourse(ctx, 40, Ls, drop, offset);
        else
            DrawTileCourse(ctx, 50, Ls, drop, offset - 10);
        offset += 40;
        drop -= 2;
    }
    st.tracking = ColourTracking::Off;
}

} // namespace zwp::view3d
