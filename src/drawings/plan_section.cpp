// The cross section through a main frame: columns, rafters with the ridge joint, the
// tie of wide spans, claddings and lining, level marks and dimensions.
#include "drawings/plan_views.h"

#include "base/numeric.h"
#include "lang/texts.h"

#include <cmath>
#include <vector>

namespace zwp
{

namespace
{

using LD = long double;

// Rounds a long double result to whole millimetres before the cast, which by itself would cut the
// fraction off.
int rnd(LD x) { return static_cast<int>(roundHalfEven(static_cast<double>(x))); }

// A polyline and its mirror image about the building's centre line.
void polylineAndMirror(DxfWriter &w, int N, std::vector<Point> points, std::string_view width)
{
    // `points` arrives by value, so after the first drawing it can be overwritten with its mirror
    // image: x becomes N - x, and with N = 10000 a point at -50 lands on 10050.
    w.DxfPolyline(points, width, false);
    for (Point &p : points)
        p.x = N - p.x;
    w.DxfPolyline(points, width, false);
}

std::string level(double metres) { return "+" + format0_00(metres); }

} // namespace

// Works in local coordinates: x = 0 is the outer face of the left column and y = 0 the ground
// line. The sheet origin set below gives them their place on the sheet.
void drawSection(DxfWriter &w, const Design &design, const PlanValues &v)
{
    const BuildingModel &m = design.model;
    const int N = v.N, e = v.e, d = v.fd, half = N / 2;
    const LD S = std::sin(kRoofPitchRadL), C = std::cos(kRoofPitchRadL), T = std::tan(kRoofPitchRadL);

    w.SetPreviewView(2, N + v.O + v.A, v.P, v.yM + 500, N + 5000);
    w.sheetOriginX = N + v.O + v.A + 2000;
    w.sheetOriginY = v.P;
    w.DxfAlignedText(0, v.yM + 500, half, v.yM + 500, 0, DxfHAlign::Centre, DxfVAlign::Baseline, 4,
                     Text(TextRow::PlanSectionTitle) + std::to_string(w.drawingScale));

    // Rafter geometry: G, H the outer eaves corner, I, w the inner one, s the rafter's
    // length along the slope to the ridge.
    int G, H, I, wy, s;
    if (v.eavesOverhang) {
        // However long the overhang, (G, H) stays on the line of slope T through (0, e): going C *
        // ov outwards costs S * ov in height, and T * C = S. The inner corner is then d away from
        // it, square to the slope.
        G = -rnd(C * v.ov + S * 150);
        H = e - rnd(S * v.ov + S * 150 * T);
        I = rnd(S * d) + G;
        wy = H - rnd(C * d);
        s = rnd((LD(N) / 2) / C - T * (d - 150)) + v.ov;
    } else {
        G = -rnd(S * 150);
        H = e - rnd(S * 150 * T);
        I = 0;
        wy = e - rnd(150 / C);
        s = rnd((LD(N) / 2) / C - T * (d - 150));
    }
    // The depth d is measured square to the slope, so straight down it takes d / C, and E is the
    // height of the rafter's inner edge at x = 0. M2 and L2 follow that edge to the column's inner
    // face and to xa, which comes to half - d because f equals d.
    const int E = e - rnd(d / C);
    const int f = d;
    const int M2 = rnd(T * d) + E;
    const int xa = half + f - 2 * d;
    const int L2 = rnd(T * (half - 2 * d)) + M2;
    // (xb, yb) lies on the rafter's end cut, which is square to the slope, at the height of the
    // ridge piece's top edge, L2 + d.
    const int xb = half - rnd((d - T * d) * T);
    const int yb = d + L2;
    const int xc = rnd(C * s) + G;
    const int yc = rnd(S * s) + H;

    w.DxfRectangle(0, 0, d, "0.0", e);
    w.DxfRectangle(N, 0, N - d, "0.0", e);
    polylineAndMirror(w, N, {{0, E}, {I, wy}, {G, H}, {xc, yc}, {xb, yb}}, "0.0");
    w.DxfLine(f, M2, xa, L2);
    w.DxfLine(N - f, M2, N - xa, L2);
    w.DxfRectangle(half - d, L2, half + d, "0.0", L2 + d);

    if (m.wideSpan) {
        // The tie's upper edge is as high as the rafter's outer line at a quarter of the width.
        const int z = rnd(T * N / 4 + e);
        w.DxfRectangle(N / 4, z, rnd(0.75L * N), "0.0", z - 100);
        const int post = half / 3 + N / 4;
        w.DxfRectangle(post, z, post + 100, "0.0", z + rnd(T * (LD(N) / 2) / 3) - 20);
    }

    if (v.eavesOverhang)
        polylineAndMirror(w, N, {{G - 47, H - 16}, {I - 32, wy - 63}, {-50, E - 69}, {-50, 0}}, "0.3");
    else
        polylineAndMirror(w, N, {{G - 47, H - 16}, {I - 50, wy - 8}, {-50, 0}}, "0.3");
    if (m.insulated) {
        const Point lining[] = {{d + 50, 0},           {f + 50, M2 - 36},     {xa, L2 - 50},
                                {2 * d + xa, L2 - 50}, {N - f - 50, M2 - 36}, {N - d - 50, 0}};
        w.DxfPolyline(lining, "0.3", false);
    }
    polylineAndMirror(w, N, {{G - 158, H}, {xc - 16, yc + 47}}, "0.3");
    const Point ridgeCap[] = {{half - 100, yc + 100}, {half, yc + 150}, {half + 100, yc + 100}};
    w.DxfPolyline(ridgeCap, "0.3", false);
    const Point ground[] = {{-500, 0}, {N + 500, 0}};
    w.DxfPolyline(ground, "0.4", false);

    // Levels and dimensions.
    w.dxfLayer = "KOTTA";
    w.DxfLevelMarkAbove(N + 1000, 0, "±" + format0_00(0));
    if (m.wideSpan)
        w.DxfLevelMarkAbove(N + 1000, m.quarterSpanLevel, level(m.quarterSpanLevel / 1000.0));
    // The clear height under the ridge: under the lining when there is one.
    int ridge;
    if (m.insulated) {
        // The figure is rounded to 50 mm while the mark stays at L2 - 50: L2 = 4310 gives 4285 /
        // 50 = 85.7, so 86 * 50 = 4300, with the mark at 4260.
        ridge = rnd((LD(L2) - 25) / 50) * 50;
        w.DxfLevelMarkBelow(half, L2 - 50, level(ridge / 1000.0));
    } else {
        ridge = rnd(LD(L2) / 50) * 50;
        w.DxfLevelMarkBelow(half, L2, level(ridge / 1000.0));
    }
    w.DxfLevelMarkAbove(N + 1000, v.yM, level(rnd(LD(v.yM) / 50) * 50 / 1000.0));
    w.DxfLevelMarkAbove(N + 1000, e, level(m.eavesHeight));

    w.DxfHorizontalDimension(0, N, -v.h, "", std::to_string(N));
    w.DxfVerticalDimension(d + v.h, 0, M2, "", std::to_string(M2));
    w.DxfVerticalDimension(-v.h, 0, e, "", Text(TextRow::PlanEavesHeight) + std::to_string(e));
    // Measured to the rounded `ridge`, so the line's length and its figure agree; it stands one
    // row further out than the eaves dimension.
    w.DxfVerticalDimension(-2 * v.h, 0, ridge, "", Text(TextRow::PlanRidgeHeight) + std::to_string(ridge));
    // The layer name is state of the writer, so it is put back for whatever is drawn next.
    w.dxfLayer = "0";
}

} // namespace zwp
