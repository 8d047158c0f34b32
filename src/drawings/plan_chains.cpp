// Dimension chains of the ground plan along the four walls, with the symbols of the
// openings in the walls and of the end-wall studs.
#include "drawings/plan_views.h"

#include "lang/dictionary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zwp
{

namespace
{

// One wall in the ground plan. Positions along it are plan coordinates (y for side
// walls, x for end walls); a mirrored wall counts its own positions from the far end.
struct WallAxis {
    bool alongY;   // side walls run along the building
    int line;      // outer face of the wall's framing, across the wall
    int outward;   // +1 or -1: away from the building
    int depth;     // depth of the framing
    int length;    // the wall's length
    bool mirrored; // walls 3 and 4 run from the back or the right
    int wall;

    int along(int ownPosition) const { return mirrored ? length - ownPosition : ownPosition; }
    Point at(int alongPos, int across) const { return alongY ? Point{across, alongPos} : Point{alongPos, across}; }
};

WallAxis axisOf(const PlanValues &v, int wall)
{
    switch (wall) {
    case kSideWall:
        return {true, v.N, 1, v.fd, v.O, false, wall};
    case kOtherSideWall:
        return {true, 0, -1, v.fd, v.O, true, wall};
    case kFrontWall:
        return {false, frontWallLine(v), -1, v.V, v.N, false, wall};
    default:
        return {false, backWallLine(v), 1, v.V, v.N, true, wall};
    }
}

// Where the first chain of a wall runs.
int firstChain(const PlanValues &v, int wall)
{
    switch (wall) {
    case kSideWall:
        return v.N + v.h;
    case kOtherSideWall:
    case kFrontWall:
        return -v.h;
    default:
        return v.O + v.h;
    }
}

void dimension(DxfWriter &w, const WallAxis &ax, int chain, int from, int to, const std::string &text1,
               const std::string &text2)
{
    if (ax.alongY)
        w.DxfVerticalDimension(chain, from, to, text1, text2);
    else
        w.DxfHorizontalDimension(from, to, chain, text1, text2);
}

void line(DxfWriter &w, const WallAxis &ax, int along1, int across1, int along2, int across2)
{
    const Point a = ax.at(along1, across1), b = ax.at(along2, across2);
    w.DxfLine(a.x, a.y, b.x, b.y);
}

void rectangle(DxfWriter &w, const WallAxis &ax, int along1, int across1, int along2, int across2,
               std::string_view width)
{
    const Point a = ax.at(along1, across1), b = ax.at(along2, across2);
    w.DxfRectangle(a.x, a.y, b.x, width, b.y);
}

struct Span {
    int from, to;
    const tmodul *opening;
};

std::vector<Span> openingSpans(const BuildingModel &m, const WallAxis &ax)
{
    std::vector<Span> spans;
    for (const tmodul &o : m.openings)
        if (o.wall == ax.wall) {
            const int a = ax.along(o.xLeft), b = ax.along(o.xRight);
            spans.push_back({std::min(a, b), std::max(a, b), &o});
        }
    std::stable_sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    return spans;
}

// The opening in the wall: its outline through the framing, the glazing lines along
// it, the frame lines across it, and the parapet or the kind of opening outside.
void openingSymbol(DxfWriter &w, const WallAxis &ax, const Span &s)
{
    const int outer = ax.line, inner = ax.line - ax.outward * ax.depth;
    const int centre = ax.line - ax.outward * (ax.depth / 2);
    rectangle(w, ax, s.from, outer, s.to, inner, "0.0");
    for (int across : {centre, centre - 25, centre + 25})
        line(w, ax, s.from, across, s.to, across);
    line(w, ax, s.from + 50, outer, s.from + 50, inner);
    line(w, ax, s.to - 50, outer, s.to - 50, inner);

    const tmodul &o = *s.opening;
    const std::string text = o.window ? "PM=" + std::to_string(o.parapet) : Translate(o.door ? "ajtó" : "kapu");
    // Set outside the wall, reading along it.
    const Point p = ax.at((s.from + s.to) / 2, outer + ax.outward * 100);
    const bool bodyTowardPositive = ax.outward > 0;
    const DxfVAlign valign = ax.alongY == bodyTowardPositive ? DxfVAlign::Top : DxfVAlign::Baseline;
    w.DxfAlignedText(p.x, p.y, p.x, p.y, ax.alongY ? 90 : 0, DxfHAlign::Centre, valign, 2, text);
}

// The openings of a wall: gaps and clear widths in the wall's first chain, the clear
// height beside each width. Returns where the wall's next chain runs: one row further
// out after an opening chain.
int openingChain(DxfWriter &w, const PlanValues &v, const WallAxis &ax, const std::vector<Span> &spans)
{
    const int chain = firstChain(v, ax.wall);
    if (spans.empty())
        return chain;
    int previous = 0;
    for (const Span &s : spans) {
        w.dxfLayer = "0";
        openingSymbol(w, ax, s);
        w.dxfLayer = "KOTTA";
        if (s.from > previous)
            dimension(w, ax, chain, previous, s.from, "", std::to_string(s.from - previous));
        dimension(w, ax, chain, s.from, s.to, "H=" + std::to_string(s.opening->height),
                  std::to_string(s.opening->width));
        previous = s.to;
    }
    if (ax.length > previous)
        dimension(w, ax, chain, previous, ax.length, "", std::to_string(ax.length - previous));
    w.dxfLayer = "0";
    return chain + ax.outward * v.h;
}

// Consecutive points as dimension segments; the texts of short segments alternate sides
// so that neighbours do not overlap. The chain is walked from the wall's start, so a
// wall counted from the far end (`fromFarEnd`) flips its texts from there.
void pointChain(DxfWriter &w, const WallAxis &ax, std::vector<int> points, int chain, bool fromFarEnd = false)
{
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (fromFarEnd)
        std::reverse(points.begin(), points.end());
    w.dxfLayer = "KOTTA";
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const int from = std::min(points[i], points[i + 1]), to = std::max(points[i], points[i + 1]);
        w.dimTextSide = to - from < 400 ? !w.dimTextSide : true;
        dimension(w, ax, chain, from, to, "", std::to_string(to - from));
    }
    w.dxfLayer = "0";
}

} // namespace

int sideWallChains(DxfWriter &w, const BuildingModel &m, const PlanValues &v, int wall)
{
    const WallAxis ax = axisOf(v, wall);
    const std::vector<Span> spans = openingSpans(m, ax);
    const int chain = openingChain(w, v, ax, spans);

    // Columns, door and gate jambs and the clear openings of open bays.
    std::vector<int> points{0, v.O};
    const int side = wall == kSideWall ? 0 : 1;
    const int last = static_cast<int>(m.frames.size()) - 1;
    for (int k = 0; k <= last; ++k)
        if (!m.frames[k].columnInterrupted[side]) {
            const int y = frameLine(v, k, last);
            points.push_back(y - v.U / 2);
            points.push_back(y + v.U / 2);
        }
    for (const Span &s : spans) {
        if (s.opening->window)
            continue;
        const int jamb = s.opening->door ? 10 : 0;
        points.push_back(s.from - jamb);
        points.push_back(s.to + jamb);
    }
    if (m.frontOpen) {
        points.push_back(v.V + 150);
        points.push_back(v.frontDepth * 1000 - v.U / 2 - 150);
    }
    if (m.backOpen) {
        points.push_back(v.O - v.V - 150);
        points.push_back(v.O + v.U / 2 - v.backDepth * 1000 + 150);
    }
    pointChain(w, ax, points, chain);
    return chain;
}

int endWallChains(DxfWriter &w, const BuildingModel &m, const PlanValues &v, int wall)
{
    const WallAxis ax = axisOf(v, wall);
    const std::vector<Span> spans = openingSpans(m, ax);
    const int chain = openingChain(w, v, ax, spans);

    const std::vector<Tfalvaz> &studs = m.studs[wall == kFrontWall ? 0 : 1];
    const int depth = v.V, b = ax.line, in = ax.outward; // symbols reach inward from the wall line
    std::vector<int> points{0, v.N};
    w.dxfLayer = "0";
    for (size_t i = 0; i + 1 < studs.size(); ++i) {
        const Tfalvaz &s = studs[i];
        const int half = s.half >= 0 ? 1 : -1;
        const int a = ax.along(s.x);
        const int u = ax.mirrored ? -half : half;
        auto boxed = [&](int x1, int x2, int y1, int y2) { w.DxfRectangle(x1, y1, x2, "0.2", y2); };
        switch (s.kind) {
        case 16:
            openChannelY(w, depth, a, b, u, in);
            break;
        case 15:
            openChannelY(w, depth, a, b, u, in);
            points.push_back(ax.along(s.x - half * 25)); // the edge toward the opening
            break;
        case 13:
            lippedChannelY(w, depth, a, b, u, in);
            break;
        case 8:
            points.push_back(a);
            break;
        case 12:
            boxed(a - 25, a + 25, b, b - in * depth);
            points.push_back(a);
            break;
        case 0:
        case 3:
        case 14:
        case 17:
            lippedChannelY(w, depth, a, b, u, in);
            points.push_back(a);
            break;
        case 4: {
            const bool fiveFields =
                s.opening >= 0 && s.opening < static_cast<int>(m.openings.size()) && m.openings[s.opening].fields == 5;
            if (fiveFields && m.wideSpan) {
                boxed(a - 25, a + 25, b, b - in * depth);
            } else {
                lippedChannelY(w, depth, a - 25, b, 1, in);
                lippedChannelY(w, depth, a + 25, b, -1, in);
            }
            points.push_back(a);
            break;
        }
        case 9: {
            const int mid = b - in * (depth / 2);
            boxed(a - 75, a + 75, mid - 25, mid + 25);
            break;
        }
        default: // corners and the studs above headers are not cut by the plan
            break;
        }
    }
    // The stud list runs from the wall's own start: plan x = N on the back wall.
    pointChain(w, ax, points, chain, ax.mirrored);
    return chain;
}

} // namespace zwp
