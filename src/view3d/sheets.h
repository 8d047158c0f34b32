// The cladding sheets: the trapezoidal (corrugated) sheet with its rib profile, and the
// tile-effect sheet laid in courses.
#pragma once

#include "view3d/draw_context.h"

#include <vector>

namespace zwp::view3d
{

inline constexpr double kRibPitch = 11.5; // cm
inline constexpr int kMaxSheetRows = 1000;
// The rib profile over one pitch from local y = 0: across (y) and height (z), cm.
struct ProfilePoint {
    double y, h;
};
inline constexpr ProfilePoint kRibProfile[5] = {{0, 0}, {2.4, 0}, {3.65, 1.6}, {10.25, 1.6}, {11.5, 0}};

// Height of the rib profile (cm) at y across the ribs.
double ribHeight(double y);
// The next break point of the rib profile above y.
double nextRibBreak(double y);
// A row of a sheet: its position across the ribs and the profile height there.
struct SheetRow {
    double y, h;
};
// The rows of a sheet from `start` up to `top`: every break point of the profile, the
// last one clamped to `top`; at most kMaxSheetRows.
std::vector<SheetRow> sheetRows(double start, double top);

// A sheet in its local system: rows across the ribs along local y from `start`, ribs
// along local x from 0 to `ribLength` (which may be negative), profile height along z.
// B is the top at the near end (x = 0), A the top at the far end: rows above the lower
// of the two are shortened so the top edge runs straight from (0, B) to (ribLength, A).
void DrawCorrugatedSheet(DrawContext &ctx, double start, double endA, double endB, double ribLength);
// Where the rows of a sheet begin and end along the ribs (local x) at y.
double sheetNearEnd(const RibbedSheet &sheet, double y);
double sheetFarEnd(const RibbedSheet &sheet, double y);

// One course of tiles along local x (0 .. stripLength in 2 cm steps), its lower edge
// waving below `offset + length`, dropped by `drop`; shaded from the current colour.
void DrawTileCourse(DrawContext &ctx, double length, int stripLength, double drop, double offset);
// One half of a tile-effect roof: courses of 40 cm (overlapping by 10) over `extent`,
// a partial course first when the extent is not a multiple of 40.
void DrawTileRoofHalf(DrawContext &ctx, int stripLength, int extent);

} // namespace zwp::view3d
