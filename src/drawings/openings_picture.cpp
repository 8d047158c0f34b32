/*
 * Paints the four walls of a building as elevations, with their end bays, frames, openings, field
 * marks, studs and the current selection. PaintOpeningsPicture gathers the scale and base lines in
 * a Layout, clears the canvas and calls one painter per layer. The painters share no state but the
 * Layout, which turns wall positions and heights in millimetres into pixels. Their order matters,
 * because later layers cover earlier ones.
 */
#include "drawings/openings_picture.h"

#include "base/numeric.h"
#include "model/framing.h"
#include "model/openings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zwp
{

namespace
{

const Pen kOutline{kBlack, 1, PenStyle::Solid};
const Pen kDotted{kBlack, 1, PenStyle::Dot};

int px(double x) { return static_cast<int>(roundHalfEven(x)); }

// Pixel positions of one picture: metres along a wall and heights above the floor.
struct Layout {
    const BuildingModel &m;
    const Picture &p;
    // s is pixels per metre, y0 the floor line and ye the eaves line. y grows downwards, so with s
    // 20 and y0 200 a height of 1000 mm lies at y 180.
    double s, y0, ye;
    double W, L;
    int length; // side-wall fields

    double wallX(int wall) const { return p.wallX[wall - 1]; }
    // x of a position along a wall, millimetres from its left end as drawn.
    int x(int wall, double mm) const { return px(wallX(wall) + mm / 1000 * s); }
    int y(double mm) const { return px(y0 - mm / 1000 * s); }
    double ridgeY() const { return ye - static_cast<double>(roofRise(W / 2)) * s; }
};

void endWalls(Canvas &c, const Layout &g)
{
    for (int wall : {kFrontWall, kBackWall}) {
        const double x = g.wallX(wall), xr = x + g.W * g.s, xm = x + g.W * g.s / 2;
        const bool open = wall == kFrontWall ? g.m.frontOpen : g.m.backOpen;
        if (open) {
            // An open end is a white area up to just below the eaves with the gable as a separate
            // grey triangle; a closed one is a single five-cornered outline.
            c.rectangle({px(x), px(g.y0)}, {px(xr), px(g.ye + 3)}, kOutline, Brush{kWhite});
            const Point gable[] = {{px(x), px(g.ye)}, {px(xm), px(g.ridgeY())}, {px(xr), px(g.ye)}};
            c.polygon(gable, kOutline, Brush{kBayGrey});
        } else {
            const Point wallShape[] = {
                {px(x), px(g.y0)}, {px(xr), px(g.y0)}, {px(xr), px(g.ye)}, {px(xm), px(g.ridgeY())}, {px(x), px(g.ye)}};
            c.polygon(wallShape, kOutline, Brush{kWhite});
        }
    }
}

struct Bays {
    int nearDepth, farDepth; // metres; 0 for a normal end
    bool nearOpen, farOpen;
};

// Wall 2 runs from the front to the back, wall 4 from the back to the front.
Bays baysOf(const BuildingModel &m, int wall)
{
    // The near end is the left one as drawn, so the two side walls swap front and back.
    if (wall == kSideWall)
        return {m.frontEndDepth, m.backEndDepth, m.frontOpen, m.backOpen};
    return {m.backEndDepth, m.frontEndDepth, m.backOpen, m.frontOpen};
}

void sideWalls(Canvas &c, const Layout &g)
{
    for (int wall : {kSideWall, kOtherSideWall}) {
        const Bays b = baysOf(g.m, wall);
        const double x = g.wallX(wall), xr = x + g.L * g.s;
        // Only an open bay shortens the wall at the floor: 3 m deep at s 20 it moves this end 60
        // pixels inwards.
        const double nearEnd = x + (b.nearOpen ? b.nearDepth : 0) * g.s;
        const double farEnd = xr - (b.farOpen ? b.farDepth : 0) * g.s;
        // Over an open bay only the strip under the eaves is wall.
        std::vector<Point> shape{{px(nearEnd), px(g.y0)}, {px(farEnd), px(g.y0)}};
        // The corners run from the lower left to the lower right, up, back along the eaves and
        // down again; another order would make the outline cross itself.
        if (b.farOpen) {
            shape.push_back({px(farEnd), px(g.ye + 5)});
            shape.push_back({px(xr), px(g.ye + 5)});
        }
        shape.push_back({px(xr), px(g.ye)});
        shape.push_back({px(x), px(g.ye)});
        if (b.nearOpen) {
            shape.push_back({px(x), px(g.ye + 5)});
            shape.push_back({px(nearEnd), px(g.ye + 5)});
        }
        c.polygon(shape, kOutline, Brush{kWhite});

        // A closed end bay is tinted instead, just inside the lines so that the outline stays
        // visible.
        if (b.nearDepth && !b.nearOpen)
            c.fillRect({px(x) + 2, px(g.ye) + 2}, {px(x + b.nearDepth * g.s) - 1, px(g.y0) - 1}, kBayGrey);
        if (b.farDepth && !b.farOpen)
            c.fillRect({px(xr - b.farDepth * g.s) + 2, px(g.ye) + 2}, {px(xr) - 1, px(g.y0) - 1}, kBayGrey);
    }
}

void mainFrames(Canvas &c, const Layout &g)
{
    for (int wall : {kSideWall, kOtherSideWall}) {
        const Bays b = baysOf(g.m, wall);
        for (int k = 1; k < g.length; ++k) {
            const int x = g.x(wall, k * 1000.0);
            // The frame between an end bay and the rest is solid: with length 10 and a far bay of
            // 3 that is k = 7.
            const bool boundary = (b.nearDepth && k == b.nearDepth) || (b.farDepth && k == g.length - b.farDepth);
            c.line({x, px(g.y0)}, {x, px(g.ye)}, boundary ? kOutline : kDotted);
        }
    }
}

void openings(Canvas &c, const Layout &g)
{
    // The frame is 6 cm wide at scale but at least 2 pixels: s 50 gives 3, s 20 gives 1 and so 2.
    const int inset = std::max(2, px(g.s * 0.06));
    for (const tmodul &o : g.m.openings) {
        // Another wall number would index past the picture's wall positions.
        if (o.wall < kFrontWall || o.wall > kOtherSideWall)
            continue;
        const int x1 = g.x(o.wall, o.xLeft), x2 = g.x(o.wall, o.xLeft + o.width);
        const int top = g.y(o.lintel), bottom = g.y(o.window ? o.parapet : 0);
        c.rectangle({x1, top}, {x2, bottom}, kOutline, Brush{kWhite});
        if (x2 - x1 > 2 * inset && bottom - top > 2 * inset)
            c.fillRect({x1 + inset, top + inset}, {x2 - inset + 1, bottom - inset + 1}, kPanelColour);
        if (isSideWall(o.wall) && o.fields > 1) {
            // The trimmer over the run of fields.
            const int header = o.lintel + (o.gate ? o.gateAllowance : 10);
            // `end` is one past the last field, so first 3 and end 5 span 2000 to 4000 mm. A
            // window lintel at 2100 puts the lower edge at 2110, and a trimmer depth of 200 the
            // upper one at 2310.
            c.rectangle({g.x(o.wall, (o.first - 1) * 1000.0), g.y(header + g.m.trimmerDepth)},
                        {g.x(o.wall, (o.end - 1) * 1000.0), g.y(header)}, kDotted, Brush::none());
        }
    }
}

void markSymbol(Canvas &c, const Layout &g, char mark, int x1, int x2)
{
    if (x2 - x1 < 2)
        return;
    // Mark '1' is a box from 1000 to 1900 mm, '2' one from the floor to 1900 mm divided at 1000;
    // other marks draw nothing.
    if (mark == '1') {
        c.rectangle({x1, g.y(1900)}, {x2, g.y(1000)}, kOutline, Brush{kWhite});
    } else if (mark == '2') {
        c.rectangle({x1, g.y(1900)}, {x2, g.y(0)}, kOutline, Brush{kWhite});
        c.line({x1, g.y(1000)}, {x2, g.y(1000)}, kOutline);
    }
}

void fieldMarks(Canvas &c, const Layout &g)
{
    for (int wall : {kSideWall, kOtherSideWall}) {
        const std::string &marks = g.m.fieldMarksOf(wall);
        // Field k has its mark at index k - 1. The first and last fields are passed over, and a
        // short string ends the loop early.
        for (int k = 2; k <= g.length - 1 && k <= static_cast<int>(marks.size()); ++k)
            markSymbol(c, g, marks[k - 1], g.x(wall, (k - 1) * 1000.0) + 3, g.x(wall, k * 1000.0) - 3);
    }
    // End-wall marks name the gaps between consecutive studs.
    for (int wall : {kFrontWall, kBackWall}) {
        const std::string &marks = g.m.fieldMarksOf(wall);
        const std::vector<Tfalvaz> &studs = g.m.studs[wall == kFrontWall ? 0 : 1];
        // n studs leave n - 1 gaps: 4 studs and 5 marks give 3 symbols. The test for no studs
        // keeps the unsigned subtraction from wrapping round.
        const size_t count = std::min(marks.size(), studs.empty() ? 0 : studs.size() - 1);
        for (size_t i = 0; i < count; ++i)
            markSymbol(c, g, marks[i], g.x(wall, studs[i].x) + 3, g.x(wall, studs[i + 1].x) - 3);
    }
}

void endWallStuds(Canvas &c, const Layout &g)
{
    for (int wall : {kFrontWall, kBackWall})
        for (const Tfalvaz &s : g.m.studs[wall == kFrontWall ? 0 : 1]) {
            if (s.kind == 1) // corner studs are the wall's outline
                continue;
            const int x = g.x(wall, s.x);
            c.line({x, g.y(s.bottom)}, {x, g.y(s.top)}, kDotted);
        }
}

// Corner brackets at both ends of the fields [first, end) of a wall, at its foot and at
// its top.
void brackets(Canvas &c, const Layout &g, int wall, int first, int end, Colour colour)
{
    const Pen pen{colour, 2, PenStyle::Solid};
    const double offset = isSideWall(wall) ? 0 : g.m.endFieldOffset;
    const int base = px(g.y0);
    // The direction points each bracket into the selection: first 3 and end 5 on a side wall put
    // one at 2000 mm opening right and one at 4000 mm opening left.
    for (auto [mm, dir] : {std::pair{offset + (first - 1) * 1000.0, 1}, std::pair{offset + (end - 1) * 1000.0, -1}}) {
        const int x = g.x(wall, mm);
        // On an end wall the top follows the roof slope at that position; px only rounds to whole
        // millimetres here.
        const int top = isSideWall(wall) ? px(g.ye) : g.y(gableHeight(g.m, px(mm)));
        c.line({x, base}, {x + 5 * dir, base}, pen);
        c.line({x, base}, {x, base - 5}, pen);
        c.line({x, top}, {x + 5 * dir, top}, pen);
        c.line({x, top}, {x, top + 5}, pen);
    }
}

void selection(Canvas &c, const Layout &g, const BuildingModel &m, Picture &p)
{
    if (!p.hoverWall)
        return;
    const bool accepted = CheckSelection(m, p);
    if (p.hoverField <= 0)
        return;
    if (accepted)
        brackets(c, g, p.hoverWall, p.selFirst, p.selLast, kSelectionRed);
    if (isSideWall(p.hoverWall)) {
        // Field k of one side wall faces field L - k + 1 of the other.
        const int L = g.length;
        // With L 10 the fields 3 and 4, held as selFirst 3 and selLast 5, face fields 8 and 7, so
        // the brackets get 7 and 9. They are drawn even when the selection is not accepted.
        brackets(c, g, oppositeSideWall(p.hoverWall), L - p.selLast + 2, L - p.selFirst + 2, kFacingGrey);
    }
}

} // namespace

void PaintOpeningsPicture(Canvas &canvas, const BuildingModel &model, Picture &picture)
{
    const Layout g{model,
                   picture,
                   picture.pictureScale,
                   picture.baseLine,
                   picture.eavesLine,
                   model.buildingWidth,
                   model.buildingLength,
                   static_cast<int>(roundHalfEven(model.buildingLength))};
    int width = picture.width;
    // Room for two end walls, two side walls and five margins: W 8, L 12, s 10 and margin 20 give
    // 400 + 100 = 500.
    if (width <= 0)
        width = px(2 * (g.W + g.L) * g.s) + 5 * picture.margin;
    canvas.reset(width, picture.height, kPanelColour);
    // Without a positive scale the picture stays an empty panel, already cleared.
    if (g.s <= 0)
        return;
    // The openings come after the frames, so that their white covers the frame lines, and the
    // selection comes last to stay on top.
    endWalls(canvas, g);
    sideWalls(canvas, g);
    mainFrames(canvas, g);
    openings(canvas, g);
    fieldMarks(canvas, g);
    endWallStuds(canvas, g);
    selection(canvas, g, model, picture);
}

} // namespace zwp
