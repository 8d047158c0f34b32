/*
 * Draws building parts, such as steel sections, fasteners, sheeting, insulation and concrete, from
 * model coordinates onto a Paper. Most functions set up a unit vector along the part and one to
 * its left, build the outline from these in model millimetres, and pass it through the View, which
 * scales it and flips y. Sizes multiplied by v.n, and those handed straight to Paper, are paper
 * millimetres and stay the same at every scale. Filled parts hide what lies beneath, so callers
 * draw from back to front. startDetailSheet comes first on a detail sheet, since it supplies the
 * View the other calls need.
 */
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zwp::sheets
{

M operator+(M a, M b) { return {a.x + b.x, a.y + b.y}; }
M operator-(M a, M b) { return {a.x - b.x, a.y - b.y}; }
M operator*(M a, double k) { return {a.x * k, a.y * k}; }
// Equal points give {1, 0}, so parts of zero length still have a direction and nothing divides by
// zero.
M unitOf(M v)
{
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? v * (1 / l) : M{1, 0};
}
M leftOf(M v)
{
    const M u = unitOf(v);
    // The signs are opposite to those of normal in the paper code because y points up here; after
    // the View has flipped it, both mean left as seen on the sheet.
    return {-u.y, u.x};
}
// Angles count counter-clockwise from the x direction: along(90, 10) is (0, 10), straight up in
// the model.
M along(double degrees, double length)
{
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r) * length, std::sin(r) * length};
}

namespace
{

P at(const View &v, M m) { return v.at(m.x, m.y); }

std::vector<P> onPaper(const View &v, const std::vector<M> &pts)
{
    std::vector<P> out;
    for (M m : pts)
        out.push_back(at(v, m));
    return out;
}

const Colour kPlateGrey{218, 218, 218};
const Colour kConcreteGrey{236, 236, 236};

} // namespace

// The origin is the middle of the web's outer face, and facing is the way the flanges point from
// there.
std::vector<P> cSectionOutline(const View &v, M origin, M facing, const ProfileDims &d)
{
    // Lower limits keep the shape drawable when a dimension is missing or very small: flange 30,
    // lip 8 and, below, thickness 1 mm. Thickness comes in tenths, so 15 means 1.5 mm.
    const double h = d.depth, b = std::max(d.flange1, 30), c = std::max(d.lip, 8);
    const double t = std::max(d.thicknessTenths / 10.0, 1.0);
    const M u = unitOf(facing), w = leftOf(facing);
    // Pairs of distance along facing and distance across it, walking once round the section. For
    // depth 150, flange 50, lip 15 and thickness 1.5 it starts (0, -75), (50, -75), (50, -60),
    // (48.5, -60). The order matters, as the points are joined as they stand.
    const std::vector<std::pair<double, double>> shape = {{0, -h / 2},         {b, -h / 2},         {b, -h / 2 + c},
                                                          {b - t, -h / 2 + c}, {b - t, -h / 2 + t}, {t, -h / 2 + t},
                                                          {t, h / 2 - t},      {b - t, h / 2 - t},  {b - t, h / 2 - c},
                                                          {b, h / 2 - c},      {b, h / 2},          {0, h / 2}};
    std::vector<P> out;
    for (auto [s, r] : shape)
        out.push_back(at(v, origin + u * s + w * r));
    return out;
}

void drawCSection(Paper &paper, const View &v, M origin, M facing, const ProfileDims &d)
{
    // Filled black, since the sheet metal is too thin at most scales for two separate outlines.
    paper.polygon(cSectionOutline(v, origin, facing, d), Weight::Fine, kBlack);
}

// Shows a member from the side, a -> b being its centre line. The white fill hides whatever was
// drawn there before, so members in front must be drawn later. A flange of 0 leaves out the hidden
// lip lines.
void drawMember(Paper &paper, const View &v, M a, M b, double depth, double flange)
{
    const M n = leftOf(b - a) * (depth / 2);
    paper.polygon(onPaper(v, {a + n, b + n, b - n, a - n}), Weight::Thick, kWhite);
    if (flange > 0) {
        // The lips behind the web, seen through it as hidden edges.
        const M lip = leftOf(b - a) * (depth / 2 - std::min(flange / 3, depth / 6));
        paper.dashed(at(v, a + lip), at(v, b + lip));
        paper.dashed(at(v, a - lip), at(v, b - lip));
    }
    // The centre line overshoots each end by 30 mm in the model, which is 3 mm on paper at 1 : 10.
    paper.axis(at(v, a - unitOf(b - a) * 30), at(v, b + unitOf(b - a) * 30));
}

// Only dashed edges and no fill, so it can be drawn after the parts in front without covering
// them.
void drawMemberBehind(Paper &paper, const View &v, M a, M b, double depth)
{
    const M n = leftOf(b - a) * (depth / 2);
    paper.dashed(at(v, a + n), at(v, b + n), Weight::Thin);
    paper.dashed(at(v, a - n), at(v, b - n), Weight::Thin);
}

void drawPlate(Paper &paper, const View &v, const std::vector<M> &outline)
{
    paper.polygon(onPaper(v, outline), Weight::Medium, kPlateGrey);
}

void drawBolt(Paper &paper, const View &v, M m)
{
    const P c = at(v, m);
    // True size as long as it stays legible: at 1 : 10 the radius is 1.2 mm on paper, while at 1 :
    // 20 it would be 0.6 and is held at 0.8. The inner circle has its own limit.
    const double r = std::max(v.mm(12), 0.8);
    paper.circle(c, r, Weight::Thin, kWhite);
    paper.circle(c, std::max(v.mm(6.5), 0.5), Weight::Medium);
    paper.line(c - P{r * 1.4, 0}, c + P{r * 1.4, 0}, Weight::Fine);
    paper.line(c - P{0, r * 1.4}, c + P{0, r * 1.4}, Weight::Fine);
}

void drawScrew(Paper &paper, const View &v, M m)
{
    const P c = at(v, m);
    // The same idea with a smaller symbol: 1 mm at 1 : 5, but 0.6 instead of 0.5 at 1 : 10.
    const double r = std::max(v.mm(5), 0.6);
    paper.circle(c, r, Weight::Fine, kBlack);
    paper.line(c - P{r * 1.8, 0}, c + P{r * 1.8, 0}, Weight::Fine);
    paper.line(c - P{0, r * 1.8}, c + P{0, r * 1.8}, Weight::Fine);
}

// Fills row by row along a -> b, starting on the right-hand side of that direction. A count of
// zero or less gives no points.
std::vector<M> fastenerGrid(M a, M b, double width, int count, int columns)
{
    std::vector<M> out;
    if (count <= 0)
        return out;
    // Never more columns than fasteners, and at least one. The rows are then rounded up, so 5 in 2
    // columns take 3 rows and the last row holds one, left in the first column.
    columns = std::max(1, std::min(columns, count));
    const int rows = (count + columns - 1) / columns;
    const M u = unitOf(b - a), w = leftOf(b - a);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    for (int i = 0; i < count; ++i) {
        const int r = i / columns, c = i % columns;
        // Rows sit in the middle of equal shares of the length: 3 rows on 300 mm lie at 50, 150
        // and 250, half a space from either end.
        const double s = rows == 1 ? len / 2 : len * (r + 0.5) / rows;
        // Columns spread over the full width, from -width / 2 to +width / 2. A single column goes
        // on the centre line, which also avoids dividing by zero.
        const double q = columns == 1 ? 0 : width * (c / double(columns - 1) - 0.5);
        out.push_back(a + u * s + w * q);
    }
    return out;
}

void drawScrewSide(Paper &paper, const View &v, M head, M tip)
{
    const M u = unitOf(tip - head), w = leftOf(tip - head);
    const double half = std::max(6.0, v.n * 0.55); // never narrower than 1.1 mm on paper
    const double hex = std::max(5.0, v.n * 0.35);
    // The head lies behind the point called head, on the side away from the tip, so that point is
    // where the head bears on the part.
    paper.polygon(onPaper(v, {head - w * half, head + w * half, head + w * half - u * hex, head - w * half - u * hex}),
                  Weight::Fine, kBlack);
    paper.line(at(v, head), at(v, tip), Weight::Medium);
}

void drawAnchorSide(Paper &paper, const View &v, M top, double length)
{
    // Model millimetres, stacked upward from top: washer 0 to 4, nut 4 to 14, and the rod's end at
    // 20. The anchor is always vertical.
    const double r = 6, washer = 20, nut = 10;
    paper.rect(at(v, top + M{-washer, 0}), at(v, top + M{washer, 4}), Weight::Fine, kWhite);
    paper.rect(at(v, top + M{-nut, 4}), at(v, top + M{nut, 14}), Weight::Thin, kPlateGrey);
    // Drawn after washer and nut, so the rod's white fill runs through both in front.
    paper.rect(at(v, top + M{-r, 14 + r}), at(v, top + M{r, -length}), Weight::Thin, kWhite);
    paper.axis(at(v, top + M{0, 30 + r}), at(v, top + M{0, -length - 20}));
}

void drawUSection(Paper &paper, const View &v, M origin, M facing, double depth, double flange, double thickness)
{
    const M u = unitOf(facing), w = leftOf(facing);
    // Unlike the C section, depth and flange are used as given; only the thickness is raised to at
    // least 1 mm.
    const double h = depth / 2, b = flange, t = std::max(thickness, 1.0);
    const std::vector<std::pair<double, double>> shape = {{0, -h},    {b, -h},    {b, -h + t}, {t, -h + t},
                                                          {t, h - t}, {b, h - t}, {b, h},      {0, h}};
    std::vector<P> out;
    for (auto [s, r] : shape)
        out.push_back(at(v, origin + u * s + w * r));
    paper.polygon(out, Weight::Fine, kBlack);
}

void drawBreakLine(Paper &paper, const View &v, M a, M b)
{
    const M u = unitOf(b - a), w = leftOf(b - a);
    // About 2.5 mm of zigzag on the paper, the line running 1.5 mm past the part.
    const double len = std::hypot(b.x - a.x, b.y - a.y), z = std::min(len / 8, 1.2 * v.n);
    const M mid = a + u * (len / 2);
    paper.polyline(onPaper(v, {a - u * (1.5 * v.n), mid - u * z, mid - u * (z / 3) + w * (2 * z),
                               mid + u * (z / 3) - w * (2 * z), mid + u * z, b + u * (1.5 * v.n)}),
                   Weight::Fine);
}

void drawFiller(Paper &paper, const View &v, const std::vector<M> &outline)
{
    const std::vector<P> p = onPaper(v, outline);
    // The grey goes down first and the two crossing hatches over it; their 0.8 mm spacing is on
    // paper, whatever the scale.
    paper.polygon(p, Weight::Fine, Colour{238, 238, 238});
    paper.hatch(p, 0.8, 45);
    paper.hatch(p, 0.8, -45);
}

// Trapezoid: 35 mm ribs every 200 mm; tile effect: a low wave; wall sheet: 20 mm ribs.
double ribPitch(Sheeting kind) { return kind == Sheeting::Trapezoid ? 200 : kind == Sheeting::Tile ? 185 : 125; }
double ribHeight(Sheeting kind) { return kind == Sheeting::Trapezoid ? 35 : kind == Sheeting::Tile ? 30 : 20; }

// Draws the sheet cut across its ribs, which rise to the left of a -> b. panAt is the distance
// from a at which the middle of a pan should fall; a negative value starts the pattern at a.
void drawSheetAcross(Paper &paper, const View &v, M a, M b, Sheeting kind, double panAt)
{
    const double pitch = ribPitch(kind), rib = ribHeight(kind);
    const M u = unitOf(b - a), w = leftOf(b - a);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Where in the pitch a pan's middle lies: the wave's trough, the trapezoid's flat.
    const double panMiddle = kind == Sheeting::Tile ? 0 : 0.925 * pitch;
    // The phase is the place within the pitch at which a lies. The trapezoid has its pan middle at
    // 185 of 200, so panAt = 50 gives 135. Adding the pitch before the second fmod turns a
    // negative remainder positive: panAt = 300 gives -115 and then 85.
    const double phase = panAt < 0 ? 0 : std::fmod(std::fmod(panMiddle - panAt, pitch) + pitch, pitch);
    // The profile's corners (or, for the wave, close steps) along the line.
    std::vector<double> stops{0, len};
    std::vector<double> corners{0.15, 0.3, 0.55, 0.7};
    if (kind == Sheeting::Tile) {
        corners.clear();
        for (int i = 0; i < 16; ++i)
            corners.push_back(i / 16.0);
    }
    // Starts before a by the phase to catch the rest of a rib cut off there. Corners at or beyond
    // the ends are dropped, as the ends are already in the list.
    for (double start = -phase; start < len; start += pitch)
        for (double c : corners)
            if (start + c * pitch > 0 && start + c * pitch < len)
                stops.push_back(start + c * pitch);
    std::sort(stops.begin(), stops.end());
    std::vector<M> pts;
    for (double s : stops) {
        const double f = std::fmod(s + phase, pitch) / pitch;
        double h;
        if (kind == Sheeting::Tile)
            h = rib * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * f));
        else
            h = f < 0.15   ? 0
                : f < 0.3  ? rib * (f - 0.15) / 0.15
                : f < 0.55 ? rib
                : f < 0.7  ? rib * (0.7 - f) / 0.15
                           : 0;
        pts.push_back(a + u * s + w * h);
    }
    paper.polyline(onPaper(v, pts), Weight::Medium);
}

void drawSheetAlong(Paper &paper, const View &v, M a, M b, Sheeting kind)
{
    const M w = leftOf(b - a);
    if (kind != Sheeting::Tile) {
        paper.line(at(v, a), at(v, b), Weight::Medium);
        // The same heights as in ribHeight; a change to one needs the other.
        const double rib = kind == Sheeting::Trapezoid ? 35 : 20;
        paper.line(at(v, a + w * rib), at(v, b + w * rib), Weight::Fine);
        return;
    }
    // Tile-effect sheets are pressed in steps every 350 mm down the slope.
    const M u = unitOf(b - a);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    std::vector<M> pts{a};
    // Each step climbs to 25 mm, 15 mm before its end, then drops back to the line, so b is the
    // lower end of the slope. A length of 800 has steps ending at 350, 700 and 800, the last one
    // cut short.
    for (double s = 0; s < len; s += 350) {
        const double e = std::min(len, s + 350);
        pts.push_back(a + u * (e - 15) + w * 25);
        pts.push_back(a + u * e);
    }
    paper.polyline(onPaper(v, pts), Weight::Medium);
}

void drawInsulation(Paper &paper, const View &v, M a, M b, double thickness)
{
    // The layer lies to the left of a -> b; a negative thickness would put it on the right.
    const M w = leftOf(b - a) * thickness;
    drawInsulationBetween(paper, v, a, b, b + w, a + w);
}

// The corners go round the layer: a -> b is one face and d -> c the other, with d opposite a and c
// opposite b. The faces need not be parallel, so tapered layers work too.
void drawInsulationBetween(Paper &paper, const View &v, M a, M b, M c, M d)
{
    paper.polygon(onPaper(v, {a, b, c, d}), Weight::Fine, Colour{250, 250, 250});
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double thick = (std::hypot(d.x - a.x, d.y - a.y) + std::hypot(c.x - b.x, c.y - b.y)) / 2;
    std::vector<M> pts;
    // The zigzag's step is half the mean thickness, which keeps its slant alike in thin and thick
    // layers. The minimum of 1 keeps the loop moving when the thickness is zero.
    const double step = std::max(thick / 2, 1.0);
    for (double s = 0; s <= len; s += step) {
        const double f = len > 0 ? s / len : 0;
        const M outer = a + (b - a) * f, inner = d + (c - d) * f;
        // Even points lie near a -> b and odd ones near the other face, each a tenth of the
        // thickness inside it. With thickness 100 and length 200, five points alternate between 10
        // and 90. Rounding the quotient absorbs the error that builds up in s.
        const bool up = static_cast<int>(std::lround(s / step)) % 2 == 1;
        pts.push_back(outer + (inner - outer) * (up ? 0.9 : 0.1));
    }
    paper.polyline(onPaper(v, pts), Weight::Fine);
}

void drawConcrete(Paper &paper, const View &v, const std::vector<M> &outline)
{
    const std::vector<P> p = onPaper(v, outline);
    paper.polygon(p, Weight::Thick, kConcreteGrey);
    paper.hatch(p, 2.5, 45);
}

void drawFlashing(Paper &paper, const View &v, const std::vector<M> &points)
{
    paper.polyline(onPaper(v, points), Weight::Thick);
}

double fittingScale(double modelWidth, double modelHeight, double paperWidth, double paperHeight)
{
    // Tried from the largest picture to the smallest, so the list must stay in rising order. A
    // model of 1500 x 1000 in a field of 175 x 128 fails at 5, being 300 wide, and fits at 10.
    for (double n : {2.0, 5.0, 10.0, 15.0, 20.0, 25.0, 50.0, 100.0})
        if (modelWidth / n <= paperWidth && modelHeight / n <= paperHeight)
            return n;
    // The last resort, returned without checking that it fits.
    return 200;
}

DetailPlacement startDetailSheet(Paper &paper, const std::string &fileName, TitleInfo info, double x0, double y0,
                                 double w, double h)
{
    // Above the title block, left of the parts list.
    constexpr double kWidth = 175, kHeight = 128;
    // Cuts at the last dot; a name without one is used whole. Number and scale are set on the
    // local copy and must be filled in before drawSheetFrame prints them.
    info.number = fileName.substr(0, fileName.rfind('.'));
    const double n = fittingScale(w, h, kWidth, kHeight);
    info.scale = scaleText(n);
    const Area area = drawSheetFrame(paper, info);
    // Centres the picture in the field, which spans x 26 to 201 and y 24 to 152 and so ends 4 mm
    // above the title block. For 1500 x 1000 at 1 : 10 the lower left corner lands at (38.5, 138).
    const double left = area.topLeft.x + 2 + (kWidth - w / n) / 2;
    const double bottom = area.topLeft.y + 10 + kHeight - (kHeight - h / n) / 2;
    // The origin is shifted so that the model point (x0, y0) falls exactly on that lower left
    // corner; y0 is added because paper y runs downward.
    return {area, View{{left - x0 / n, bottom + y0 / n}, n}};
}

// Drops any fraction, so it suits the whole numbers fittingScale returns; 2.5 would read 1:2.
std::string scaleText(double n) { return "1:" + std::to_string(static_cast<int>(n)); }

} // namespace zwp::sheets
