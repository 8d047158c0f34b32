// The ground plan: the main frames with their columns, the jambs of trimmed openings,
// the walls and open bays, the inner lining, the dimensions, field marks and floor areas.
#include "drawings/plan_views.h"

#include "base/numeric.h"
#include "lang/texts.h"

#include <string>

namespace zwp
{

namespace
{

// Columns of the frame list: side 0 stands in wall 2 (x = N), side 1 in wall 4 (x = 0).
constexpr int kWall2Side = 0, kWall4Side = 1;

void boxedColumn(DxfWriter &w, const PlanValues &v, int side, int y)
{
    if (side == kWall4Side)
        w.DxfRectangle(0, y - v.U / 2, v.fd, "0.3", y + v.U / 2);
    else
        w.DxfRectangle(v.N - v.fd, y - v.U / 2, v.N, "0.3", y + v.U / 2);
}

// A channel column of the side's wall, `along` +1 or -1 turning its web.
void channelColumn(DxfWriter &w, const PlanValues &v, int side, int y, int along)
{
    if (side == kWall4Side)
        lippedChannelX(w, v.fd, 0, y, 1, along);
    else
        lippedChannelX(w, v.fd, v.N, y, -1, along);
}

void frames(DxfWriter &w, const BuildingModel &m, const PlanValues &v)
{
    const int last = static_cast<int>(m.frames.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const MainFrame &f = m.frames[k];
        const int y = frameLine(v, k, last);
        for (int side : {kWall2Side, kWall4Side}) {
            if (f.columnInterrupted[side])
                continue;
            if (f.columnType[side] == 2)
                boxedColumn(w, v, side, y);
            else
                channelColumn(w, v, side, y, frameSign(f));
            if (f.headerLevel[side] <= 0)
                continue;
            // The trimmer column beside the main column, on the side of the trimmed run.
            const int x = side == kWall4Side ? v.fd / 2 : v.N - v.fd / 2;
            if (f.runEnd)
                w.DxfRectangle(x - 25, y - v.U / 2, x + 25, "0.2", y - v.U / 2 - 150);
            if (f.runStart)
                w.DxfRectangle(x - 25, y + v.U / 2, x + 25, "0.2", y + v.U / 2 + 150);
        }
        // Axis lines stop short of the inside where a bay's end wall stands on them.
        w.dxfLayer = "PONTVONAL";
        const bool bayBoundary = (v.frontDepth && k == v.frontDepth) || (v.backDepth && k == last - v.backDepth);
        if (bayBoundary) {
            w.DxfLine(-300, y, v.fd + 150, y);
            w.DxfLine(v.N - v.fd - 150, y, v.N + 300, y);
        } else {
            w.DxfLine(-300, y, v.N + 300, y);
        }
        w.dxfLayer = "0";
    }
}

void sideWallJambs(DxfWriter &w, const BuildingModel &m, const PlanValues &v)
{
    for (const tmodul &o : m.openings) {
        if ((o.wall != kSideWall && o.wall != kOtherSideWall) || o.fields <= 1)
            continue;
        const bool wall2 = o.wall == kSideWall;
        const int side = wall2 ? kWall2Side : kWall4Side;
        // Webs toward the opening.
        for (auto [member, toOpening] : {std::pair{&o.member1, 1}, std::pair{&o.member2, -1}}) {
            const int y = wall2 ? member->x : v.O - member->x;
            if (member->type == 12)
                boxedColumn(w, v, side, y);
            else
                channelColumn(w, v, side, y, wall2 ? toOpening : -toOpening);
        }
    }
}

// Where the clear opening of an open bay begins and ends along the building.
struct BayOpening {
    int from, to;
};

BayOpening frontBayOpening(const PlanValues &v) { return {v.V + 150, v.frontDepth * 1000 - v.U / 2 - 150}; }
BayOpening backBayOpening(const PlanValues &v) { return {v.O + v.U / 2 - v.backDepth * 1000 + 150, v.O - v.V - 150}; }

void walls(DxfWriter &w, const BuildingModel &m, const PlanValues &v)
{
    const int N = v.N, O = v.O, fd = v.fd;
    // Side walls outside the columns, from bay to bay.
    const int a = m.frontOpen ? frontBayOpening(v).to : 0;
    const int b = m.backOpen ? backBayOpening(v).from : O;
    w.DxfRectangle(0, a, -50, "0.0", b);
    w.DxfRectangle(N, a, N + 50, "0.0", b);

    // End walls on their lines; behind a clad bay they stand between the columns.
    const int yF = frontWallLine(v), yB = backWallLine(v);
    const bool frontClad = v.frontDepth && m.endBayClad, backClad = v.backDepth && m.endBayClad;
    w.DxfRectangle(frontClad ? fd : -50, yF - 50, frontClad ? N - fd : N + 50, "0.0", yF);
    w.DxfRectangle(backClad ? fd : -50, yB, backClad ? N - fd : N + 50, "0.0", yB + 50);

    // Posts at both ends of an open bay's clear opening, webs toward the opening.
    auto bayPosts = [&](BayOpening bay) {
        for (auto [y, along] : {std::pair{bay.from - 10, 1}, std::pair{bay.to + 10, -1}}) {
            lippedChannelX(w, fd, 0, y, 1, along);
            lippedChannelX(w, fd, N, y, -1, along);
        }
    };
    if (m.frontOpen)
        bayPosts(frontBayOpening(v));
    if (m.backOpen)
        bayPosts(backBayOpening(v));

    if (!m.endBayClad)
        return;
    // A clad open bay keeps its corners closed up to the posts; a clad recessed bay keeps
    // the end strips in front of its corner columns.
    if (m.frontOpen) {
        const int to = frontBayOpening(v).from - 45;
        w.DxfRectangle(0, 0, -50, "0.0", to);
        w.DxfRectangle(N, 0, N + 50, "0.0", to);
    } else if (m.frontRecessed) {
        w.DxfRectangle(-50, -50, fd, "0.0", 0);
        w.DxfRectangle(N - fd, -50, N + 50, "0.0", 0);
    }
    if (m.backOpen) {
        const int from = backBayOpening(v).to + 45;
        w.DxfRectangle(0, from, -50, "0.0", O);
        w.DxfRectangle(N, from, N + 50, "0.0", O);
    } else if (m.backRecessed) {
        w.DxfRectangle(-50, O, fd, "0.0", O + 50);
        w.DxfRectangle(N - fd, O, N + 50, "0.0", O + 50);
    }
}

// The clear inner length and width are dimensioned to the lining.
void insulation(DxfWriter &w, const PlanValues &v)
{
    const int N = v.N, fd = v.fd;
    const int front = frontInnerFace(v), back = backInnerFace(v);
    w.DxfRectangle(fd, front, fd + 50, "0.0", back);
    w.DxfRectangle(N - fd, front, N - fd - 50, "0.0", back);
    w.DxfRectangle(fd, front, N - fd, "0.0", front + 50);
    w.DxfRectangle(fd, back - 50, N - fd, "0.0", back);
    w.dxfLayer = "KOTTA";
    w.DxfVerticalDimension(fd + v.h, front + 50, back - 50, "", std::to_string(back - front - 100));
    w.DxfHorizontalDimension(fd + 50, N - fd - 50, (v.frontDepth + 1) * 1000 - 500, "", std::to_string(innerWidth(v)));
    w.dxfLayer = "0";
}

void lengthDimensions(DxfWriter &w, const BuildingModel &m, const PlanValues &v, int x)
{
    const int O = v.O;
    const int fields = static_cast<int>(roundHalfEven(m.buildingLength)) - 2;
    const std::string inner =
        O > 4000 ? std::to_string(fields) + " x 1000=" + std::to_string(O - 2000) : std::to_string(O - 2000);
    const std::string endField = std::to_string(v.U / 2 - v.V + 1000);
    w.dxfLayer = "KOTTA";
    w.DxfVerticalDimension(x - v.h, 1000, O - 1000, "", inner);
    w.DxfVerticalDimension(x - v.h, v.V - v.U / 2, 1000, "", endField);
    w.DxfVerticalDimension(x - v.h, O - 1000, O + v.U / 2 - v.V, "", endField);
    w.DxfVerticalDimension(x - 2 * v.h, 0, O, "", std::to_string(O));
    w.dxfLayer = "0";
}

void fieldMarks(DxfWriter &w, const BuildingModel &m, const PlanValues &v)
{
    const int N = v.N, O = v.O, fd = v.fd;
    w.dimTextSide = true;
    w.dxfLayer = "SZAGGATOTT";
    const std::string &wall2 = m.fieldMarksOf(kSideWall), &wall4 = m.fieldMarksOf(kOtherSideWall);
    for (int i = 0; i < static_cast<int>(wall2.size()); ++i)
        if (wall2[i] != '0')
            w.DxfRectangle(N, i * 1000 + 50, N - fd, "0.0", i * 1000 + 950);
    for (int i = 0; i < static_cast<int>(wall4.size()); ++i)
        if (wall4[i] != '0')
            w.DxfRectangle(0, O - i * 1000 - 50, fd, "0.0", O - i * 1000 - 950);
    // End-wall marks name the fields between consecutive studs.
    auto endMarks = [&](int wall, const std::vector<Tfalvaz> &studs, auto draw) {
        const std::string &marks = m.fieldMarksOf(wall);
        const int count = std::min(static_cast<int>(marks.size()), static_cast<int>(studs.size()) - 1);
        for (int i = 0; i < count; ++i)
            if (marks[i] != '0')
                draw(studs[i].x);
    };
    endMarks(kFrontWall, m.studs[0], [&](int x) { w.DxfRectangle(x + 50, -25, x + 950, "0.0", 75); });
    endMarks(kBackWall, m.studs[1], [&](int x) { w.DxfRectangle(N - x - 50, O + 25, N - x - 950, "0.0", O - 75); });
    w.dxfLayer = "0";
}

std::string area(double squareMillimetres) { return formatFixed(squareMillimetres / 1e6, 1); }

void areas(DxfWriter &w, const BuildingModel &m, const PlanValues &v)
{
    const int N = v.N, O = v.O, h = v.h;
    w.dxfLayer = "KOTTA";
    const std::string gross = Text(TextRow::PlanGrossAreaWord1) + " " + Text(TextRow::PlanGrossAreaWord2) + " = " +
                              area((O + 50.0) * N) + " m2";
    w.DxfAlignedText(N / 2, -3 * h + 100, N / 2, -3 * h + 100, 0, DxfHAlign::Centre, DxfVAlign::Baseline, 2, gross);

    // The closed part and, outside its end walls, the floor of each end bay.
    const double wi = innerWidth(v);
    const int bayFloor = v.U / 2 - v.V - 25;
    std::string net = Text(TextRow::PlanNetAreaWord1) + " " + Text(TextRow::PlanNetAreaWord2) + " = ";
    if (v.frontDepth)
        net += area(wi * (v.frontDepth * 1000 + bayFloor)) + " m2 + ";
    const int lining = m.insulated ? 0 : 100;
    net += area(wi * (backInnerFace(v) - frontInnerFace(v) - 100 + lining)) + " m2";
    if (v.backDepth)
        net += " + " + area(wi * (v.backDepth * 1000 + bayFloor)) + " m2";
    const int y = -static_cast<int>(roundHalfEven(3.5 * h)) + 100;
    w.DxfAlignedText(N / 2, y, N / 2, y, 0, DxfHAlign::Centre, DxfVAlign::Baseline, 2, net);
    w.dxfLayer = "0";
}

} // namespace

void drawGroundPlan(DxfWriter &w, const Design &design, const PlanValues &v)
{
    const BuildingModel &m = design.model;
    const int N = v.N, O = v.O;
    w.SetPreviewView(3, N + O + v.A - 5 * v.h + 2000, 0, O + 2 * v.B, 8 * v.h + N);
    w.sheetOriginX = N + O + v.A + 2000;
    w.sheetOriginY = v.B;
    w.dxfLayer = "0";
    w.DxfAlignedText(0, 3 * v.h + O, N / 2, 3 * v.h + O, 0, DxfHAlign::Centre, DxfVAlign::Bottom, 4,
                     Text(TextRow::PlanGroundPlanTitle) + std::to_string(w.drawingScale));

    frames(w, m, v);
    sideWallJambs(w, m, v);
    walls(w, m, v);
    sideWallChains(w, m, v, kSideWall);
    lengthDimensions(w, m, v, sideWallChains(w, m, v, kOtherSideWall));
    if (m.insulated)
        insulation(w, v);
    endWallChains(w, m, v, kFrontWall);
    endWallChains(w, m, v, kBackWall);
    fieldMarks(w, m, v);
    areas(w, m, v);
}

} // namespace zwp
