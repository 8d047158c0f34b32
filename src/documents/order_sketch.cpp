/*
 * Draws the two rows of the building sketch, an end wall beside a side wall, at one common scale.
 * sketchScale fits the building into the strip, then drawRow paints each row from back to front:
 * outlines, shaded bays, frame lines, openings, field marks and studs. The order matters because
 * opening shapes are filled white and hide what was drawn under them. Heights are subtracted from
 * the row's base y1, since y grows downwards; model values in millimetres are divided by 1000 when
 * scaled.
 */
#include "documents/order_sketch.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zwp
{

namespace
{

// Halves go to the even neighbour: 7.5 becomes 8 and 8.5 also 8.
int rnd(double v) { return static_cast<int>(roundHalfEven(v)); }

const Pen kOutline{kBlack, 3, PenStyle::Solid};
const Pen kDashed{kBlack, 0, PenStyle::Dash};
const Brush kWhiteFill{kWhite, BrushStyle::Solid};

// A window between two heights: its frame and the glass inset by 10 px.
void windowShape(Canvas &c, int L, int R, int bottom, int top)
{
    c.rectangle({L, bottom}, {R, top}, kOutline, kWhiteFill);
    c.rectangle({L + 10, bottom - 10}, {R - 10, top + 10}, kOutline, kWhiteFill);
}

// A door from the floor: frame, leaf and the line at one metre.
void doorShape(Canvas &c, int L, int R, int y1, int top, int oneMetre)
{
    c.rectangle({L, y1 - 10}, {R, top}, kOutline, kWhiteFill);
    c.rectangle({L + 10, y1 - 20}, {R - 10, top + 10}, kOutline, kWhiteFill);
    c.line({L + 10, y1 - oneMetre}, {R - 10, y1 - oneMetre}, kOutline);
}

// A field mark: '1' a window from 1.0 to 1.9 m, '2' a door up to 1.9 m.
void fieldMark(Canvas &c, char mark, int L, int R, int y1, double S)
{
    if (mark == '1')
        windowShape(c, L, R, y1 - rnd(S), y1 - rnd(S * 1.9));
    else if (mark == '2')
        doorShape(c, L, R, y1, y1 - rnd(S * 1.9), rnd(S));
}

// One row's walls, numbered from 1, and pointers into the DocumentInputs, which must outlive the
// row. leftEnd and rightEnd are the bays at the left and right of the side wall as drawn.
struct Row {
    int y1;
    int endWall, sideWall;
    const EndWallChoice *leftEnd, *rightEnd;
    const std::vector<Tfalvaz> *studs;
};

void drawRow(Canvas &c, const DocumentInputs &in, const SketchScale &k, const Row &row)
{
    const double S = k.S;
    const int y1 = row.y1, x0 = k.x0, x1 = k.x1, E = k.E;
    const int eavesTop = y1 - rnd(in.eavesHeight * S);
    const int endRight = x0 + rnd(in.width * S);
    const int sideRight = x1 + rnd(in.length * S);

    // 1. End wall.
    const Point endWall[] = {
        {x0, y1},
        {endRight, y1},
        {endRight, eavesTop},
        {x0 + rnd(in.width * 0.5 * S), y1 - rnd(k.gableHeight * S)},
        {x0, eavesTop},
    };
    c.polygon(endWall, kOutline, Brush::none());

    // 2. Side wall, its foot raised over open bays to their clear height.
    const int leftOpen = row.leftEnd->open ? row.leftEnd->depth : 0;
    const int rightOpen = row.rightEnd->open ? row.rightEnd->depth : 0;
    const int clear = rnd(in.openBayClearHeight * S / 1000);
    // Corners run along the foot from left to right, then back along the eaves; another order
    // would make the outline cross itself. An open bay adds a step: 2 m deep at 150 px per metre,
    // the foot stays raised for 300 px, then drops to the floor.
    std::vector<Point> side;
    if (leftOpen != 0) {
        const int xd = x1 + rnd(leftOpen * S);
        side.insert(side.end(), {{x1, y1 - clear}, {xd, y1 - clear}, {xd, y1}});
    } else {
        side.push_back({x1, y1});
    }
    if (rightOpen != 0) {
        const int xd = x1 + rnd((in.length - rightOpen) * S);
        side.insert(side.end(), {{xd, y1}, {xd, y1 - clear}, {sideRight, y1 - clear}});
    } else {
        side.push_back({sideRight, y1});
    }
    side.insert(side.end(), {{sideRight, eavesTop}, {x1, eavesTop}});
    c.polygon(side, kOutline, Brush::none());

    // 3. Recessed bays shaded.
    const Brush shade{Colour{232, 232, 232}, BrushStyle::Solid};
    if (row.leftEnd->recessed && row.leftEnd->depth != 0)
        c.rectangle({x1 + 10, eavesTop + 10}, {x1 + rnd(row.leftEnd->depth * S) - 10, y1 - 10}, kOutline, shade);
    if (row.rightEnd->recessed && row.rightEnd->depth != 0)
        c.rectangle({x1 + rnd((in.length - row.rightEnd->depth) * S) + 10, eavesTop + 10}, {sideRight - 10, y1 - 10},
                    kOutline, shade);

    // 4. Main frames along the side wall.
    const int metres = rnd(in.length);
    // Inner frames only: a 7 m wall gets lines at 1 to 6 m, as the outline already marks both
    // ends.
    for (int m = 1; m <= metres - 1; ++m) {
        const int x = x1 + rnd(m * S);
        for (int d = -1; d <= 1; ++d)
            c.line({x + d, y1}, {x + d, eavesTop}, kDashed);
    }

    // 5. Openings of the row's two walls.
    for (const tmodul &o : in.openings) {
        if (o.wall != row.endWall && o.wall != row.sideWall)
            continue;
        const int origin = o.wall == row.endWall ? x0 : x1;
        const int L = origin + rnd(o.xLeft * S / 1000) + E;
        const int R = origin + rnd(o.xRight * S / 1000) - E;
        const int T = y1 - rnd(o.lintel * S / 1000);
        if (o.window) {
            windowShape(c, L, R, y1 - rnd(o.parapet * S / 1000), T);
        } else if (o.door) {
            doorShape(c, L, R, y1, T, rnd(S));
        } else if (o.gate) {
            c.rectangle({L, y1}, {R, T}, kOutline, kWhiteFill);
            c.rectangle({L + 10, y1}, {R - 10, T + 10}, kOutline, kWhiteFill);
        }
    }

    // 6. Field marks of the side wall; the first and the last field never hold one.
    const std::string &sideMarks = in.fieldMarks[row.sideWall - 1];
    // Field i spans i - 1 to i metres and its mark is at i - 1, so field 2 reads sideMarks[1]. A
    // short string ends the loop.
    for (int i = 2; i <= metres - 1; ++i) {
        if (i - 1 >= static_cast<int>(sideMarks.size()))
            break;
        fieldMark(c, sideMarks[i - 1], x1 + rnd((i - 1) * S) + E, x1 + rnd(i * S) - E, y1, S);
    }

    // 7. Field marks of the end wall: one per gap between consecutive studs.
    const std::vector<Tfalvaz> &studs = *row.studs;
    const std::string &endMarks = in.fieldMarks[row.endWall - 1];
    // i + 1 keeps the test valid for an empty list, where size() - 1 would wrap round. Each mark
    // is drawn one metre wide from its left stud, whatever the distance to the next.
    for (size_t i = 0; i + 1 < studs.size() && i < endMarks.size(); ++i) {
        const int x = studs[i].x;
        fieldMark(c, endMarks[i], x0 + rnd(x * S / 1000) + E, x0 + rnd((x + 1000) * S / 1000) - E, y1, S);
    }

    // 8. The end wall's studs, corners left out.
    for (const Tfalvaz &stud : studs) {
        if (stud.kind == 1)
            continue;
        const int x = x0 + rnd(stud.x * S / 1000);
        for (int d = -1; d <= 1; ++d)
            c.line({x + d, y1 - rnd(stud.bottom * S / 1000)}, {x + d, y1 - rnd(stud.top * S / 1000)}, kDashed);
    }
}

} // namespace

SketchScale sketchScale(double width, double length, double eavesHeight)
{
    SketchScale k;
    k.gableHeight = static_cast<double>(roofRise(width / 2)) + eavesHeight;
    // The tighter limit wins. For 5 by 7 m with a gable height of 4 m, 2700 / 12 is 225 and 600 /
    // 4 is 150, so S is 150, E 8, x0 701 and x1 1551. The 100 px between the walls is added after
    // centring.
    k.S = std::min(2700 / (width + length), 600 / k.gableHeight);
    k.E = rnd(k.S * 0.05);
    k.x0 = (2700 - rnd((width + length) * k.S)) / 2 + 251;
    k.x1 = k.x0 + rnd(width * k.S) + 100;
    return k;
}

void drawOrderSketch(Canvas &canvas, const DocumentInputs &in)
{
    const SketchScale k = sketchScale(in.width, in.length, in.eavesHeight);
    drawRow(canvas, in, k, Row{kSketchRow1Base, kFrontWall, kSideWall, &in.front, &in.back, &in.frontStuds});
    // Seen from the other side, the back bay lies on the left, so the two ends swap places.
    drawRow(canvas, in, k, Row{kSketchRow2Base, kBackWall, kOtherSideWall, &in.back, &in.front, &in.backStuds});
}

} // namespace zwp
