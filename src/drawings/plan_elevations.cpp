// The four elevations: both side walls in the right column, both end walls in the left
// one, front and wall 2 in the upper row.
#include "drawings/plan_views.h"

#include "base/numeric.h"
#include "lang/texts.h"

#include <cmath>
#include <vector>

namespace zwp
{

namespace
{

int rnd(long double x) { return static_cast<int>(roundHalfEven(static_cast<double>(x))); }

void groundLine(DxfWriter &w, int length)
{
    const Point ground[] = {{-500, 0}, {length + 500, 0}};
    w.DxfPolyline(ground, "0.4", false);
}

// The frame drawn around an opening from x = c to x = d with its head at k: 25 mm inside
// the clear opening, 45 mm outside it.
void framedOpening(DxfWriter &w, int c, int d, int k)
{
    const Point outline[] = {{c + 25, 0}, {c + 25, k - 25}, {d - 25, k - 25}, {d - 25, 0},
                             {d + 45, 0}, {d + 45, k + 45}, {c - 45, k + 45}, {c - 45, 0}};
    w.DxfPolyline(outline, "0.0", true);
}

// A side wall of length O seen from outside; `nearBay` and `farBay` are the depths of
// open bays at its left and right end (0: closed).
void sideElevation(DxfWriter &w, const PlanValues &v, int nearBay, int farBay, int bayHead)
{
    const int O = v.O, yE = v.yE;
    if (nearBay) {
        const int b = v.V - v.U / 2; // the bay's end frame replaces the corner
        w.DxfRectangle(b - 25, 0, b + 45, "0.0", yE);
        framedOpening(w, v.V + 150, nearBay * 1000 - v.U / 2 - 150, bayHead);
    } else {
        w.DxfRectangle(-25, 0, 45, "0.0", yE);
    }
    if (farBay) {
        const int b = O + v.U / 2 - v.V;
        w.DxfRectangle(b - 45, 0, b + 25, "0.0", yE);
        framedOpening(w, O + v.U / 2 - farBay * 1000 + 150, O - v.V - 150, bayHead);
    } else {
        w.DxfRectangle(O - 45, 0, O + 25, "0.0", yE);
    }

    // Roof edge: the verge boards at both ends, the ridge and the eaves fascia.
    const int r = v.roofOverhang;
    w.DxfRectangle(-r, v.yM, 45, "0.0", v.yH);
    w.DxfRectangle(O + r, v.yM, O - 45, "0.0", v.yH);
    w.DxfRectangle(45, v.yM - 50, O - 45, "0.0", v.yM - 100);
    const Point eaves[] = {{-r, v.yH},     {45, v.yH},    {45, v.yH - 100}, {O - 45, v.yH - 100},
                           {O - 45, v.yH}, {O + r, v.yH}, {O + r, yE},      {-r, yE}};
    w.DxfPolyline(eaves, "0.0", true);
    w.DxfLine(45, v.yH - 50, O - 45, v.yH - 50);
    groundLine(w, O);
}

// An end wall of width N seen from outside, with its open portal or the recess of its
// bay.
void endElevation(DxfWriter &w, const PlanValues &v, bool open, bool recessed, int postTopLevel)
{
    const int N = v.N;
    const long double T = std::tan(kRoofPitchRadL);
    const Point roof[] = {{v.xG, v.yH}, {v.xI, v.yW}, {v.hw, v.yL}, {N - v.xI, v.yW}, {N - v.xG, v.yH}, {v.hw, v.yM}};
    w.DxfPolyline(roof, "0.0", true);
    const Point inner[] = {{v.xI, v.yW}, {v.xD, v.yE}, {v.hw, v.y608}, {N - v.xD, v.yE}, {N - v.xI, v.yW}};
    w.DxfPolyline(inner, "0.0", false);
    w.DxfLine(0, 0, 0, v.yJ);
    w.DxfLine(N, 0, N, v.yJ);
    const int trimTop = rnd(T * 70) + v.yJ;
    w.DxfLine(70, 0, 70, trimTop);
    w.DxfLine(N - 70, 0, N - 70, trimTop);
    groundLine(w, N);

    const int fd = v.fd;
    if (open) {
        const int k = postTopLevel - 100;
        const Point portal[] = {{fd + 25, 0},     {fd + 25, k - 25},     {N - fd - 25, k - 25}, {N - fd - 25, 0},
                                {N - fd + 45, 0}, {N - fd + 45, k + 45}, {fd - 45, k + 45},     {fd - 45, 0}};
        w.DxfPolyline(portal, "0.0", true);
    } else if (recessed) {
        // The recessed wall's edges seen through the bay, up to the roof line above them.
        for (int s : {fd - 45, fd + 25}) {
            const int top = rnd(T * s) + v.yJ;
            w.DxfLine(s, 0, s, top);
            w.DxfLine(N - s, 0, N - s, top);
        }
    }
}

void openingsOf(DxfWriter &w, const BuildingModel &m, int wall)
{
    for (const tmodul &o : m.openings) {
        if (o.wall != wall)
            continue;
        const int xl = o.xLeft, xr = o.xRight;
        if (o.window) {
            w.DxfRectangle(xl, o.parapet, xr, "0.0", o.lintel);
            w.DxfRectangle(xl - 50, o.parapet - 50, xr + 50, "0.0", o.lintel + 50);
        } else {
            w.DxfRectangle(xl, 0, xr, "0.0", o.lintel);
            w.DxfRectangle(xl - 50, 0, xr + 50, "0.0", o.lintel + 50);
        }
    }
}

// The wall modules marked on the wall's fields: a window or a door in each marked field,
// one frame round every run of equal marks and a jamb strip wherever the marks change.
// `edges` holds the field edges: field m runs from edges[m] to edges[m + 1]. The first
// field is never marked.
void fieldMarksOf(DxfWriter &w, const std::string &marks, const std::vector<int> &edges)
{
    const int count = std::min<int>(static_cast<int>(marks.size()), static_cast<int>(edges.size()) - 1);
    auto mark = [&](int m) {
        const char c = m >= 1 && m < count ? marks[m] : '0';
        return c == '1' || c == '2' ? c : '0';
    };
    for (int m = 1; m <= count; ++m) {
        const char before = mark(m - 1), here = mark(m);
        if (before != here) {
            const int height = before == '2' || here == '2' ? 1900 : 1000;
            w.DxfRectangle(edges[m] - 25, 0, edges[m] + 25, "0.0", height);
        }
        if (here == '0' || m == count)
            continue;
        const int x0 = edges[m];
        if (here == '1')
            w.DxfRectangle(x0 + 100, 1050, x0 + 900, "0.0", 1850);
        else
            w.DxfRectangle(x0 + 100, 0, x0 + 900, "0.0", 1850);
        if (before != here) {
            int last = m;
            while (mark(last + 1) == here)
                ++last;
            w.DxfRectangle(x0, here == '1' ? 1000 : 0, edges[last + 1], "0.0", 1900);
        }
    }
}

std::vector<int> sideWallEdges(const PlanValues &v)
{
    std::vector<int> edges;
    for (int x = 0; x <= v.O; x += 1000)
        edges.push_back(x);
    return edges;
}

std::vector<int> studEdges(const std::vector<Tfalvaz> &studs)
{
    std::vector<int> edges;
    for (const Tfalvaz &s : studs)
        edges.push_back(s.x);
    return edges;
}

} // namespace

void drawElevations(DxfWriter &w, const Design &design, const PlanValues &v)
{
    const BuildingModel &m = design.model;
    const int N = v.N, O = v.O;
    w.SetPreviewView(1, -1000, v.Q - 500, v.P + v.yM - v.Q + 1500, N + O + 4000);
    auto title = [&](TextRow row) { w.DxfText(0, v.yM + 500, Text(row), 0, 3); };
    const int frontBay = m.frontOpen ? v.frontDepth : 0, backBay = m.backOpen ? v.backDepth : 0;

    w.sheetOriginX = N + 2000;
    w.sheetOriginY = v.P;
    sideElevation(w, v, frontBay, backBay, m.eavesBeamBottom);
    openingsOf(w, m, kSideWall);
    fieldMarksOf(w, m.fieldMarksOf(kSideWall), sideWallEdges(v));
    title(TextRow::PlanRightElevation);

    w.sheetOriginY = v.Q;
    sideElevation(w, v, backBay, frontBay, m.eavesBeamBottom);
    openingsOf(w, m, kOtherSideWall);
    fieldMarksOf(w, m.fieldMarksOf(kOtherSideWall), sideWallEdges(v));
    title(TextRow::PlanLeftElevation);

    w.sheetOriginX = 0;
    w.sheetOriginY = v.P;
    endElevation(w, v, m.frontOpen, m.frontRecessed, m.postTopLevel);
    openingsOf(w, m, kFrontWall);
    fieldMarksOf(w, m.fieldMarksOf(kFrontWall), studEdges(m.studs[0]));
    title(TextRow::PlanFrontElevation);

    w.sheetOriginY = v.Q;
    endElevation(w, v, m.backOpen, m.backRecessed, m.postTopLevel);
    openingsOf(w, m, kBackWall);
    fieldMarksOf(w, m.fieldMarksOf(kBackWall), studEdges(m.studs[1]));
    title(TextRow::PlanBackElevation);

    const std::string sheetTitle = Text(TextRow::PlanElevationsTitle) + " M=1:" + std::to_string(w.drawingScale);
    w.DxfAlignedText(0, v.yM + 1300, N + 1000, v.yM + 1300, 0, DxfHAlign::Centre, DxfVAlign::Baseline, 4, sheetTitle);
}

} // namespace zwp
