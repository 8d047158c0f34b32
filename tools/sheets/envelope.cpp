// Edge details of the building envelope: eaves, ridge, verge, corner, base, the window
// and gate trimmings. Each is a section through the members, the cladding sheets and,
// on insulated buildings, the insulation and the inner lining.
#include "parts.h"
#include "pictures.h"

#include "model/profiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace zwp::sheets
{

namespace
{

constexpr double kPitch = 18.38;
const double kTan = std::tan(kPitch * std::numbers::pi / 180);
constexpr double kInsulation = 100; // mm of mineral wool

struct Detail {
    Paper &paper;
    Area area;
    View v;
    std::vector<std::vector<std::string>> parts;
    void part(const std::string &hu, const std::string &en, const std::string &size)
    {
        parts.push_back({std::to_string(parts.size()), paper.tr(hu, en), size});
    }
};

Detail begin(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
             const std::string &sub, double x0, double y0, double w, double h)
{
    TitleInfo info;
    info.titleHu = hu;
    info.titleEn = en;
    info.subtitleHu = sub;
    info.subtitleEn = sub;
    const DetailPlacement at = startDetailSheet(paper, name, info, x0, y0, w, h);
    Detail d{paper, at.area, at.view, {}};
    d.parts.push_back({paper.tr("Tétel", "Item"), paper.tr("Megnevezés", "Name"),
                       paper.tr("Szelvény / anyag", "Section / material")});
    return d;
}

void end(Detail &d, bool insulated, const std::vector<std::pair<std::string, std::string>> &notes = {})
{
    const double x = d.area.bottomRight.x - 80, y = d.area.topLeft.y + 2;
    double bottom = table(d.paper, {x, y}, {10, 40, 30}, d.parts, 5.2, 2.1) + 6;
    bottom += d.paper.label({x, bottom}, insulated ? "Hőszigetelt kivitel" : "Hőszigetelés nélküli kivitel",
                            insulated ? "Insulated building" : "Uninsulated building", 2.4, {}, true);
    bottom += d.paper.label({x, bottom}, "Tömítések, szegélyek a gyártó előírása szerint.",
                            "Seals and flashings to the maker's instructions.", 2.1);
    for (const auto &[hu, en] : notes)
        bottom += d.paper.label({x, bottom}, hu, en, 2.1);
}

Sheeting roofOf(const JointDesign &j) { return j.trapezoidRoof ? Sheeting::Trapezoid : Sheeting::Tile; }
std::string roofText(const Paper &p, const JointDesign &j)
{
    return j.trapezoidRoof ? p.tr("Trapézlemez fedés", "Trapezoidal roof sheet")
                           : p.tr("Cserepeslemez fedés", "Tile-effect roof sheet");
}

// ---- shared by the redrawn details ----

P on(const Detail &d, M m) { return d.v.at(m.x, m.y); }

// A position number in a balloon at the model point `centre`, its leader to `at`.
void mark(Detail &d, int k, M at, M centre) { balloon(d.paper, on(d, centre), k, on(d, at)); }

// A dimension between two model points, `offset` paper mm to the left of a -> b.
void dim(Detail &d, M a, M b, double offset, double value)
{
    dimension(d.paper, on(d, a), on(d, b), offset, std::to_string(static_cast<int>(std::lround(value))));
}

// A level (or plumb) dimension whose line runs at `line` (a y for level ones, an x for
// plumb ones), with extension lines drawn from the two points.
void dimLevel(Detail &d, M a, M b, double line, double value)
{
    d.paper.line(on(d, a), on(d, {a.x, line}), Weight::Fine);
    d.paper.line(on(d, b), on(d, {b.x, line}), Weight::Fine);
    dim(d, {a.x, line}, {b.x, line}, 0, value);
}
void dimPlumb(Detail &d, M a, M b, double line, double value)
{
    d.paper.line(on(d, a), on(d, {line, a.y}), Weight::Fine);
    d.paper.line(on(d, b), on(d, {line, b.y}), Weight::Fine);
    dim(d, {line, a.y}, {line, b.y}, 0, value);
}

std::string sheetName(const JointDesign &j) { return j.trapezoidRoof ? "Trapézlemez" : "Cserepeslemez"; }
std::string sheetNameEn(const JointDesign &j) { return j.trapezoidRoof ? "Trapezoidal sheet" : "Tile-effect sheet"; }

// ---- ridge ----

// Section in the frame's plane at the apex: both rafters with the apex plate, a ridge
// purlin each side, the roof sheets, the ridge flashing over the profile fillers,
// insulation and lining under the rafters.
void drawRidge(Paper &paper, const std::string &name, const Family &f, const std::string &ins)
{
    const JointDesign &j = f.design;
    const std::string rafterName =
        !f.sizes.rafterProfile.empty() ? f.sizes.rafterProfile : "C" + std::to_string(j.wide ? 300 : j.frameDepth);
    const ProfileDims raf = parseProfile(rafterName);
    const ProfileDims purlin = parseProfile("C100-1.5");
    const double h = raf.depth, hp = purlin.depth;
    const double cosA = std::cos(kPitch * std::numbers::pi / 180), sinA = std::sin(kPitch * std::numbers::pi / 180);
    const double drop = h / cosA, L = 800, dp = 150;
    const double rib = ribHeight(roofOf(j));
    const double k = hp + 1 + rib + 3; // the ridge flashing's distance above the rafters
    const double bottom = -L * kTan - drop - 104 / cosA - 90;
    const double top = k / cosA + 230;
    Detail d = begin(paper, name, "Gerinc csomópont", "Ridge detail",
                     roofText(paper, j) + ", " + ins + ", " + rafterName, -875, bottom, 1750, top - bottom);
    const auto slope = [&](double s) { return M{s * cosA, -sinA}; }; // down the slope, side s
    const auto up = [&](double s) { return M{s * sinA, cosA}; };     // the roof's upward normal
    const auto onTop = [&](double s, double along, double above) { return slope(s) * along + up(s) * above; };
    const double lipIn = std::min(raf.flange1 / 3.0, h / 6) / cosA;
    for (double s : {-1.0, 1.0}) {
        // The rafter, cut plumb at the apex and broken off at the far end.
        const M farTop{s * L, -L * kTan}, farBottom{s * L, -L * kTan - drop};
        paper.fill({on(d, {0, 0}), on(d, farTop), on(d, farBottom), on(d, {0, -drop})}, kWhite);
        paper.line(on(d, {0, 0}), on(d, farTop), Weight::Thick);
        paper.line(on(d, {0, -drop}), on(d, farBottom), Weight::Thick);
        paper.dashed(on(d, {0, -lipIn}), on(d, farTop + M{0, -lipIn}));
        paper.dashed(on(d, {0, -drop + lipIn}), on(d, farBottom + M{0, lipIn}));
        paper.axis(on(d, {0, -drop / 2}), on(d, M{s * (L + 30), -(L + 30) * kTan - drop / 2}));
        drawBreakLine(paper, d.v, farTop + M{0, 40}, farBottom - M{0, 40});
        // The ridge purlin, flanges down the slope, screwed to the rafter.
        drawCSection(paper, d.v, onTop(s, dp, hp / 2), slope(s), purlin);
        drawScrewSide(paper, d.v, onTop(s, dp + purlin.flange1 / 2.0, 10), onTop(s, dp + purlin.flange1 / 2.0, -18));
        // The roof sheet from near the apex down past the break, its ribs seen along.
        const M near = onTop(s, 60, hp + 1), far = onTop(s, L / cosA + 20, hp + 1);
        drawSheetAlong(paper, d.v, s > 0 ? near : far, s > 0 ? far : near, roofOf(j));
        drawScrewSide(paper, d.v, onTop(s, dp + purlin.flange1 / 2.0, hp + rib + 12),
                      onTop(s, dp + purlin.flange1 / 2.0, hp - 14));
        // Profile filler under the flashing, where the sheet ends.
        drawFiller(paper, d.v,
                   {onTop(s, 70, hp + 2), onTop(s, 130, hp + 2), onTop(s, 130, hp + rib), onTop(s, 70, hp + rib)});
        drawScrewSide(paper, d.v, onTop(s, 100, k + 12), onTop(s, 100, hp + 4));
        // Insulation under the rafter, cut plumb at the apex; the lining below.
        if (j.insulated) {
            const M a{0, -drop - 1}, b{s * L, -L * kTan - drop - 1};
            drawInsulationBetween(paper, d.v, a, b, b - M{0, 100 / cosA}, a - M{0, 100 / cosA});
        }
    }
    if (j.insulated)
        paper.polyline({on(d, {-L, -L * kTan - drop - 104 / cosA}), on(d, {0, -drop - 104 / cosA}),
                        on(d, {L, -L * kTan - drop - 104 / cosA})},
                       Weight::Medium);
    paper.line(on(d, {0, -drop}), on(d, {0, 0}), Weight::Medium); // the rafters' joint
    // The apex plate with the frame's fasteners (the same count as the apex joint sheet).
    const double lp = h + 220;
    drawPlate(paper, d.v,
              {{-lp, -lp * kTan - 12},
               {0, -12},
               {lp, -lp * kTan - 12},
               {lp, -lp * kTan - drop + 12},
               {0, -drop - 110},
               {-lp, -lp * kTan - drop + 12}});
    const int count = f.sizes.g > 0 ? f.sizes.g : 8;
    for (double s : {-1.0, 1.0}) {
        const int n = s < 0 ? count / 2 : count - count / 2;
        for (M m : fastenerGrid(M{s * 70, -70 * kTan - drop / 2}, M{s * (lp - 30), -(lp - 30) * kTan - drop / 2},
                                h * 0.5, n, 2))
            j.wide ? drawBolt(paper, d.v, m) : drawScrew(paper, d.v, m);
    }
    // The ridge flashing: over both sheets with a fold down onto the ribs at each end.
    const double cap = 260;
    drawFlashing(paper, d.v,
                 {onTop(-1, cap, k - 18), onTop(-1, cap, k), {0, k / cosA}, onTop(1, cap, k), onTop(1, cap, k - 18)});
    paper.axis(on(d, {0, -drop - 160}), on(d, {0, k / cosA + 60}));
    // Dimensions: the ridge purlins' spacing, the flashing's width; the pitch both sides.
    const double px = dp * cosA; // a purlin web's distance from the apex, level
    const M wl = onTop(-1, dp, hp), wr = onTop(1, dp, hp);
    const M cl = onTop(-1, cap, k), cr = onTop(1, cap, k);
    dimLevel(d, cl, cr, k / cosA + 70, cr.x - cl.x);
    dimLevel(d, wl, wr, k / cosA + 150, 2 * px);
    for (double s : {-1.0, 1.0})
        paper.text(on(d, onTop(s, 640, hp + rib + 70)), number(paper, kPitch, 2) + "°", 2.5,
                   {HAlign::Centre, VAlign::Bottom}, false, -s * kPitch);
    d.part("Szarufa", "Rafter", rafterName);
    d.part("Gerincszelemen", "Ridge purlin", "C100-1.5");
    d.part(sheetName(j), sheetNameEn(j), "0,5 mm");
    d.part("Gerincelem", "Ridge flashing", "0,5 mm");
    d.part("Profilkitöltő", "Profile filler", "PE");
    d.part("Gerinc-csomólemez", "Apex plate", "S235, Zn");
    d.part("Önfúró csavar", "Self-drilling screw", "4,8 × 25");
    if (j.insulated)
        d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
    const double row = top - 40;
    mark(d, 1, {-560, -560 * kTan - drop / 2}, {-700, -560 * kTan - drop / 2 - 330});
    mark(d, 2, onTop(-1, dp + 20, hp - 30), {-560, row});
    mark(d, 3, onTop(-1, 520, hp + rib), {-700, row});
    mark(d, 4, onTop(1, cap - 40, k), {560, row});
    mark(d, 5, onTop(1, 100, hp + rib / 2), {420, row});
    mark(d, 6, {-lp * 0.55, -lp * 0.55 * kTan - drop * 0.75}, {-420, -420 * kTan - drop - 330});
    mark(d, 7, onTop(1, 100, k + 8), {700, row});
    if (j.insulated)
        mark(d, 8, {560, -560 * kTan - drop - 50 / cosA}, {700, -560 * kTan - drop - 300});
    end(d, j.insulated,
        {{"A gerinc keretcsomópontját lásd a saját lapján.", "Frame apex joint: see its own sheet."},
         {"Profilkitöltő a lemez minden bordájába.", "A filler in every rib of the sheet."}});
}

// ---- verge ----

// Section across the verge at a purlin: the gable rafter cut across, the end-wall stud
// below it on its angle, the purlin running in, the roof sheet across its ribs with the
// verge flashing over the first rib and down the wall sheet.
void drawVerge(Paper &paper, const std::string &name, const Family &f, const std::string &ins)
{
    const JointDesign &j = f.design;
    const std::string rafterName =
        f.rafterProfiles.empty() ? "C" + std::to_string(j.wide ? 300 : j.frameDepth) : *f.rafterProfiles.begin();
    const ProfileDims raf = parseProfile(rafterName);
    const std::string studName = j.wide ? "C150-1.5" : "C100-1.5";
    const ProfileDims stud = parseProfile(studName), purlin = parseProfile("C100-1.5");
    const double h = raf.depth, hs = stud.depth, hp = purlin.depth;
    const Sheeting roof = roofOf(j);
    const double rib = ribHeight(roof), pitch = ribPitch(roof);
    const double bottom = -h - 560, right = 940;
    Detail d = begin(paper, name, "Oromszegély csomópont", "Verge detail",
                     roofText(paper, j) + ", " + ins + ", " + rafterName + " / " + studName, -650, bottom - 60, 1750,
                     hp + rib + 230 - bottom);
    // The gable rafter cut across, web in the wall's plane, and the stud under it.
    drawCSection(paper, d.v, {0, -h / 2}, {1, 0}, raf);
    drawMember(paper, d.v, {hs / 2, bottom}, {hs / 2, -h - 3}, hs, stud.flange1);
    drawBreakLine(paper, d.v, {-60, bottom}, {hs + (j.insulated ? 160 : 60), bottom});
    // The stud's angle under the rafter's flange: its face on the web, its leg screwed up.
    drawPlate(paper, d.v, {{hs * 0.2, -h - 3}, {hs * 0.8, -h - 3}, {hs * 0.8, -h - 110}, {hs * 0.2, -h - 110}});
    paper.line(on(d, {hs * 0.2, -h - 4}), on(d, {hs * 0.8, -h - 4}), Weight::Thick);
    for (double y : {-h - 40, -h - 85})
        drawScrew(paper, d.v, {hs / 2, y});
    drawScrewSide(paper, d.v, {raf.flange1 / 2.0 + 20, -h - 16}, {raf.flange1 / 2.0 + 20, -h + 12});
    // The purlin running in from the gable, screwed down to the rafter.
    drawMember(paper, d.v, {12, hp / 2}, {right, hp / 2}, hp, purlin.flange1);
    drawScrewSide(paper, d.v, {raf.flange1 / 2.0, 10}, {raf.flange1 / 2.0, -18});
    drawBreakLine(paper, d.v, {right, -h - (j.insulated ? 130 : 20)}, {right, hp + rib + 40});
    // Roof sheet across its ribs, a pan over the purlin's end.
    const double edge = -30, firstPan = 190;
    drawSheetAcross(paper, d.v, {edge, hp + 1}, {right, hp + 1}, roof, firstPan - edge);
    const double crest = firstPan - pitch / 2; // the first rib's crest, left of that pan
    for (double x = firstPan; x < right - 40; x += pitch)
        drawScrewSide(paper, d.v, {x, hp + 12}, {x, hp - 16});
    // Wall sheet outside the stud and the rafter, screwed to both.
    drawSheetAlong(paper, d.v, {-1, bottom}, {-1, hp - 8}, Sheeting::Wall);
    for (double y : {-h / 2, -h - 250})
        drawScrewSide(paper, d.v, {-8, y}, {16, y});
    // The verge flashing: folded onto the crest, over the sheet's edge, down past the wall
    // sheet's top with a drip.
    const double top = hp + 1 + rib + 3, leg = -36, low = -h - 130;
    drawFlashing(paper, d.v, {{crest + 20, top - 14}, {crest + 20, top}, {leg, top}, {leg, low}, {leg - 16, low - 14}});
    drawScrewSide(paper, d.v, {crest, top + 12}, {crest, hp - 16});
    drawScrewSide(paper, d.v, {leg - 8, -h / 2 + 60}, {14, -h / 2 + 60});
    // Insulation under the roof and inside the studs, the lining round the corner.
    if (j.insulated) {
        drawInsulationBetween(paper, d.v, {hs + 1, -h - 1}, {right, -h - 1}, {right, -h - 101}, {hs + 101, -h - 101});
        drawInsulationBetween(paper, d.v, {hs + 1, bottom}, {hs + 1, -h - 1}, {hs + 101, -h - 101}, {hs + 101, bottom});
        paper.polyline({on(d, {hs + 104, bottom}), on(d, {hs + 104, -h - 104}), on(d, {right, -h - 104})},
                       Weight::Medium);
    }
    dim(d, {raf.flange1 + 0.0, 0}, {raf.flange1 + 0.0, -h}, 4, h);
    dim(d, {0, bottom + 90}, {hs, bottom + 90}, 0, hs);
    if (j.insulated)
        dim(d, {hs, bottom + 90}, {hs + 100, bottom + 90}, 0, 100);
    dim(d, {leg, top}, {0, top}, 4, -leg);
    d.part("Oromfali szarufa", "Gable rafter", rafterName);
    d.part("Oromfali falváz", "End-wall stud", studName);
    d.part("Kapcsolószög", "Connecting angle", "t = 1,5 mm");
    d.part("Szelemen", "Purlin", "C100-1.5");
    d.part(sheetName(j), sheetNameEn(j), "0,5 mm");
    d.part("Falburkolat", "Wall sheet", "0,5 mm");
    d.part("Oromszegély", "Verge flashing", "0,5 mm");
    d.part("Önfúró csavar", "Self-drilling screw", "4,8 × 25");
    if (j.insulated)
        d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
    // The balloons of the outer parts in a column left of the wall, top to bottom.
    const double side = -420;
    const std::vector<std::pair<int, M>> left{{7, {leg, top - 60}},
                                              {1, {8, -h * 0.3}},
                                              {3, {hs * 0.75, -h - 60}},
                                              {6, {-1, -h - 200}},
                                              {2, {hs * 0.3, bottom + 160}}};
    const double y0 = top, y1 = bottom + 160;
    for (size_t i = 0; i < left.size(); ++i)
        mark(d, left[i].first, left[i].second, {side, y0 + (y1 - y0) * i / (left.size() - 1.0)});
    mark(d, 4, {500, hp / 2}, {560, hp + rib + 180});
    mark(d, 5, {crest + pitch, hp + 1 + rib}, {340, hp + rib + 180});
    mark(d, 8, {firstPan + pitch, hp + 6}, {780, hp + rib + 180});
    if (j.insulated)
        mark(d, 9, {hs + 60, -h - 260}, {right - 120, -h - 320});
    end(d, j.insulated,
        {{"Oromszegély átfedése 100 mm, csavarosztás 333 mm.", "Verge flashing laps 100 mm, screws at 333 mm."}});
}

// ---- corner ----

// Plan of the corner: the gable frame's column with the side wall and the gable wall
// meeting at it, the first end-wall stud, the sheets and the corner flashing outside.
void drawCorner(Paper &paper, const std::string &name, const Family &f, const std::string &frameName,
                const std::string &ins)
{
    const JointDesign &j = f.design;
    const ProfileDims col =
        parseProfile(frameName.size() > 1 ? frameName : "C" + std::to_string(j.frameDepth) + "-2.0");
    const std::string studName = j.wide ? "C150-1.5" : "C100-1.5";
    const ProfileDims stud = parseProfile(studName);
    const double h = col.depth, b = col.flange1, hs = stud.depth, bs = stud.flange1, reach = 1000;
    const double pitch = ribPitch(Sheeting::Wall);
    Detail d = begin(paper, name, "Sarok csomópont (alaprajz)", "Corner detail (plan)",
                     frameName + " / " + studName + ", " + ins, -600, -300, 1750, 1280);
    drawCSection(paper, d.v, {0, h / 2}, {1, 0}, col);
    // The first end-wall stud, placed so that a pan of the gable sheet lies on its flange.
    double ys = h / 2 + 4 * pitch - bs / 2;
    while (ys < h + 230)
        ys += pitch;
    drawCSection(paper, d.v, {hs / 2, ys}, {0, 1}, stud);
    // Sheets: the side wall's along y = 0, the gable's along x = 0, ribs outward.
    drawSheetAcross(paper, d.v, {reach, -1}, {10, -1}, Sheeting::Wall, reach - b / 2);
    drawSheetAcross(paper, d.v, {-1, 10}, {-1, reach}, Sheeting::Wall, h / 2 - 10);
    drawBreakLine(paper, d.v, {reach, -60}, {reach, j.insulated ? h + 140 : h + 40});
    drawBreakLine(paper, d.v, {-60, reach}, {j.insulated ? hs + 140 : hs + 40, reach});
    drawScrewSide(paper, d.v, {b / 2, -6}, {b / 2, 16});
    drawScrewSide(paper, d.v, {-6, h / 2}, {16, h / 2});
    drawScrewSide(paper, d.v, {-6, ys + bs / 2}, {16, ys + bs / 2});
    // Corner flashing over both sheets' ribs, hemmed at its edges, riveted to a crest each way.
    const double out = -24, legLen = 260;
    drawFlashing(paper, d.v,
                 {{legLen - 12, out + 5}, {legLen, out}, {out, out}, {out, legLen}, {out + 5, legLen - 12}});
    const double crestX = b / 2 + pitch / 2;
    const double crestY = h / 2 - pitch / 2 > 40 ? h / 2 - pitch / 2 : h / 2 + pitch / 2;
    if (crestX < legLen - 15)
        drawScrewSide(paper, d.v, {crestX, out - 8}, {crestX, -10});
    if (crestY < legLen - 15)
        drawScrewSide(paper, d.v, {out - 8, crestY}, {-10, crestY});
    // Insulation inside the members, the lining at the inner corner.
    if (j.insulated) {
        drawInsulationBetween(paper, d.v, {hs + 1, reach}, {hs + 1, h + 1}, {hs + 101, h + 1}, {hs + 101, reach});
        drawInsulationBetween(paper, d.v, {hs + 101, h + 1}, {reach, h + 1}, {reach, h + 101}, {hs + 101, h + 101});
        paper.polyline({on(d, {hs + 104, reach}), on(d, {hs + 104, h + 104}), on(d, {reach, h + 104})}, Weight::Medium);
    }
    dim(d, {b, h}, {b, 0}, 6, h);
    dimLevel(d, {0, reach - 180}, {hs, reach - 180}, reach - 110, hs);
    if (j.insulated)
        dimLevel(d, {hs, reach - 180}, {hs + 100, reach - 180}, reach - 110, 100);
    d.part("Sarokoszlop", "Corner column", frameName);
    d.part("Oromfali falváz", "End-wall stud", studName);
    d.part("Falburkolat", "Wall sheet", "0,5 mm");
    d.part("Sarokszegély", "Corner flashing", "0,5 mm");
    d.part("Önfúró csavar", "Self-drilling screw", "4,8 × 20");
    if (j.insulated)
        d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
    mark(d, 1, {b * 0.6, h * 0.7}, {-380, h * 0.7});
    mark(d, 2, {hs * 0.6, ys}, {-380, ys});
    mark(d, 3, {420, -14}, {420, -220});
    mark(d, 4, {legLen * 0.6, out}, {180, -220});
    mark(d, 5, {b / 2, -6}, {-160, -220});
    if (j.insulated)
        mark(d, 6, {600, h + 50}, {700, h + 300});
    end(d, j.insulated, {{"Sarokszegély átfedése 100 mm.", "Corner flashing laps 100 mm."}});
}

// ---- base ----

// Section across the wall's foot at 1:5: the slab, the base track on its sealing strip
// with an anchor, the stud (or column) standing in it, the base flashing with its drip
// behind the wall sheet, insulation and lining inside.
void drawBase(Paper &paper, const std::string &name, const JointDesign &j, const ProfileDims &member,
              const std::string &memberName, bool endWall, const std::string &ins)
{
    const double h = member.depth, t = 1.5, seal = 6, flange = 50;
    const std::string trackName = "U" + std::to_string(static_cast<int>(h)) + "-1.5";
    const std::string anchor = j.wide ? "M12 × 120" : "M10 × 100";
    const double top = 350, right = 430, slab = -230;
    Detail d = begin(paper, name, "Lábazat csomópont", "Base detail", memberName + ", " + ins, -405, slab - 30, 875,
                     top + 30 - slab + 30);
    drawConcrete(paper, d.v, {{-10, 0}, {right, 0}, {right, slab}, {-10, slab}});
    drawBreakLine(paper, d.v, {right, 30}, {right, slab - 20});
    drawBreakLine(paper, d.v, {-40, slab}, {right + 20, slab});
    // Sealing strip, track, the member standing in it and the anchor through the web.
    drawFiller(paper, d.v, {{-t, 0}, {h + t, 0}, {h + t, seal}, {-t, seal}});
    drawUSection(paper, d.v, {h / 2, seal}, {0, 1}, h + 2 * t, flange, t);
    paper.fill({on(d, {0, seal + t}), on(d, {h, seal + t}), on(d, {h, top}), on(d, {0, top})}, kWhite);
    paper.line(on(d, {0, seal + t}), on(d, {0, top}), Weight::Thick);
    paper.line(on(d, {h, seal + t}), on(d, {h, top}), Weight::Thick);
    paper.line(on(d, {0, seal + t}), on(d, {h, seal + t}), Weight::Thick);
    const double lip = std::min(member.flange1 / 3.0, h / 6);
    paper.dashed(on(d, {lip, seal + t}), on(d, {lip, top}));
    paper.dashed(on(d, {h - lip, seal + t}), on(d, {h - lip, top}));
    paper.axis(on(d, {h / 2, seal + t + 30}), on(d, {h / 2, top}));
    drawAnchorSide(paper, d.v, {h / 2, seal + t}, j.wide ? 120 : 100);
    for (double x : {-t - 10.0, h + t + 10})
        drawScrewSide(paper, d.v, {x, seal + 30}, {x < 0 ? 16 : h - 16, seal + 30});
    // The base flashing: up behind the wall sheet, out over the slab's edge, a drip.
    const double behind = -t - 2, sheetX = -t - 5, sheetFoot = 45;
    drawFlashing(paper, d.v, {{behind, 150}, {behind, 25}, {-45, 0}, {-45, -45}, {-55, -55}});
    drawScrewSide(paper, d.v, {behind - 8, 120}, {16, 120});
    drawSheetAlong(paper, d.v, {sheetX, sheetFoot}, {sheetX, top}, Sheeting::Wall);
    drawScrewSide(paper, d.v, {sheetX - 8, 250}, {16, 250});
    drawBreakLine(paper, d.v, {-60, top}, {h + (j.insulated ? 150 : 40), top});
    if (j.insulated) {
        drawInsulationBetween(paper, d.v, {h + 1, 0}, {h + 1, top}, {h + 101, top}, {h + 101, 0});
        paper.rect(on(d, {h + 103, 10}), on(d, {h + 115.5, top}), Weight::Thin, Colour{246, 246, 246});
    }
    dim(d, {0, top - 75}, {h, top - 75}, 3, h);
    if (j.insulated)
        dim(d, {h, top - 75}, {h + 100, top - 75}, 3, 100);
    dim(d, {sheetX - 20, 0}, {sheetX - 20, sheetFoot}, 6, sheetFoot);
    d.part(endWall ? "Oromfali falváz" : "Oszlop", endWall ? "End-wall stud" : "Column", memberName);
    d.part("Alsó sín", "Base track", trackName);
    d.part("Horgonycsavar", "Anchor bolt", anchor);
    d.part("Alátét tömítőszalag", "Sill sealing strip", "PE 6 mm");
    d.part("Falburkolat", "Wall sheet", "0,5 mm");
    d.part("Lábazati szegély", "Base flashing", "0,5 mm");
    d.part("Önfúró csavar", "Self-drilling screw", "4,8 × 20");
    d.part("Alaplemez", "Slab", paper.tr("vasbeton", "reinforced concrete"));
    if (j.insulated)
        d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
    const double side = -300;
    mark(d, 1, {h * 0.3, 320}, {side, 320});
    mark(d, 2, {h * 0.8, seal + t + 2}, {h * 0.8 + 60, -110});
    mark(d, 3, {h / 2 + 3, -40}, {h / 2 + 150, -190});
    mark(d, 4, {h * 0.15, seal / 2}, {side + 120, -150});
    mark(d, 5, {sheetX - 20, 190}, {side, 190});
    mark(d, 6, {-45, -20}, {side, -20});
    mark(d, 7, {sheetX - 8, 250}, {side, 245});
    mark(d, 8, {h + 60, -150}, {side, -180});
    if (j.insulated)
        mark(d, 9, {h + 60, 200}, {right - 40, 200});
    end(d, j.insulated,
        {{"Horgonyok 600 mm-enként, a sín végeitől 150 mm-re.", "Anchors at 600 mm, 150 mm from the track's ends."}});
}

// ---- openings in plan ----

struct OpeningKind {
    bool gate = false, big = false, twin = false;
    int trimmer = 200;
};

// Where a frame drawing lands: `along` runs from the reveal into the opening, `across`
// from the wall's outer face inward. A plan maps them to x and y; a vertical section
// turns them to run down from the head or up from the sill.
using FrameMap = std::function<M(double along, double across)>;
M planMap(double along, double across) { return {along, across}; }

// A window or gate frame in section: its side at `along` = x, the leaf or the glazing
// running off in the direction `dir` (+1 or -1) to `to`, broken off there.
void drawOpeningFill(Detail &d, const OpeningKind &o, const FrameMap &map, double x, double dir, double to)
{
    Paper &paper = d.paper;
    const auto pt = [&](double a, double c) { return on(d, map(a, c)); };
    const auto box = [&](double a0, double a1, double c0, double c1, std::optional<Colour> fill, Weight w) {
        paper.polygon({pt(a0, c0), pt(a1, c0), pt(a1, c1), pt(a0, c1)}, w, fill);
    };
    if (o.gate) {
        // Steel tube frame, a rubber seal, the sandwich leaf.
        box(x, x + dir * 40, 10, 70, Colour{230, 230, 230}, Weight::Medium);
        box(x + dir * 3, x + dir * 37, 13, 67, kWhite, Weight::Fine);
        drawFiller(paper, d.v,
                   {map(x + dir * 40, 28), map(x + dir * 48, 28), map(x + dir * 48, 52), map(x + dir * 40, 52)});
        const double x0 = x + dir * 48;
        drawInsulationBetween(paper, d.v, map(x0, 21), map(to, 21), map(to, 59), map(x0, 59));
        paper.polyline({pt(to, 20), pt(x0, 20), pt(x0, 60), pt(to, 60)}, Weight::Medium);
        drawBreakLine(paper, d.v, map(to, 0), map(to, 80));
        return;
    }
    // Window: a multi-chamber frame 70 deep, the sash, the insulating glass unit.
    box(x, x + dir * 62, 10, 80, Colour{242, 242, 242}, Weight::Medium);
    box(x + dir * 5, x + dir * 28, 16, 74, kWhite, Weight::Fine);
    box(x + dir * 32, x + dir * 57, 16, 74, kWhite, Weight::Fine);
    box(x + dir * 62, x + dir * 80, 22, 68, Colour{242, 242, 242}, Weight::Thin); // glazing bead and sash
    for (double c : {33.0, 37.0, 53.0, 57.0})
        paper.line(pt(x + dir * 70, c), pt(to, c), Weight::Thin);
    paper.line(pt(x + dir * 72, 37), pt(x + dir * 72, 53), Weight::Fine); // the spacer
    drawBreakLine(paper, d.v, map(to, 20), map(to, 70));
}

// Plan section of a jamb (or, for twin windows, of the mullion) at 1:5: the doubled
// post, the wall sheet and the jamb flashing outside, the frame with its fixing and
// foam, insulation and lining returning into the reveal inside.
void drawOpeningPlan(Paper &paper, const std::string &name, const JointDesign &j, const OpeningKind &o,
                     const ProfileDims &member, const std::string &memberName, const std::string &whatHu,
                     const std::string &whatEn, const std::string &ins)
{
    const std::string trimName = "C" + std::to_string(o.trimmer) + "-2.0";
    const ProfileDims trim = parseProfile(trimName);
    const double h = member.depth;
    // The post: the sections from the reveal outwards, webs toward the opening.
    std::vector<std::pair<ProfileDims, std::string>> post;
    if (o.gate) {
        post.push_back({trim, trimName});
        post.push_back(o.big ? std::make_pair(trim, trimName) : std::make_pair(member, memberName));
    } else {
        post.push_back({member, memberName});
        post.push_back({member, memberName});
    }
    double deepest = h;
    for (const auto &p : post)
        deepest = std::max(deepest, static_cast<double>(p.first.depth));
    const double inner = j.insulated ? std::max(h + 104, deepest + 4) : deepest; // the lining's face
    const double H = j.insulated ? inner + 12.5 : deepest;
    const double W = o.twin ? 430 : 420;
    Detail d =
        begin(paper, name, whatHu + " – vízszintes metszet", whatEn + " – horizontal section",
              ins + ", " + paper.tr("kiváltó", "trimmer") + " " + trimName, o.twin ? -437.5 : -540, -115, 875, H + 220);
    const double rib = ribHeight(Sheeting::Wall), out = -rib - 4;
    // The reveals: x = r0 faces the opening to the right (and, for twins, -r0 the left one).
    std::vector<double> postEdges; // where each section's web lies
    double r0 = 0;
    if (o.twin) {
        // Mullion: two sections toe to toe, each web facing a window.
        const double bw = member.flange1;
        r0 = bw + 2;
        drawCSection(paper, d.v, {-r0, h / 2}, {1, 0}, member);
        drawCSection(paper, d.v, {r0, h / 2}, {-1, 0}, member);
        drawScrewSide(paper, d.v, {-r0 + bw / 2, -12}, {-r0 + bw / 2, 14});
        drawScrewSide(paper, d.v, {r0 - bw / 2, -12}, {r0 - bw / 2, 14});
    } else {
        double x = 0;
        for (const auto &[dims, label] : post) {
            drawCSection(paper, d.v, {x, dims.depth / 2.0}, {-1, 0}, dims);
            postEdges.push_back(x);
            x -= dims.flange1 + 1;
        }
        // The two sections screwed together through the outer web into the lips (only
        // the outer lip where a shallower stud backs a deeper post).
        const double join = postEdges[1], lip = post[0].first.lip;
        drawScrewSide(paper, d.v, {join - 14, lip / 2 + 2}, {join + 10, lip / 2 + 2});
        if (post[1].first.depth >= post[0].first.depth)
            drawScrewSide(paper, d.v, {join - 14, post[0].first.depth - lip / 2 - 2},
                          {join + 10, post[0].first.depth - lip / 2 - 2});
    }
    const double postLeft = o.twin ? -r0 : postEdges.back() - post.back().first.flange1;
    // Outside: wall sheet (single jambs) ending under the jamb flashing.
    if (!o.twin) {
        const double screwX = postLeft + post.back().first.flange1 / 2.0;
        drawSheetAcross(paper, d.v, {-15, -1}, {-W, -1}, Sheeting::Wall, -15 - screwX);
        drawScrewSide(paper, d.v, {screwX, -6}, {screwX, 14});
        drawBreakLine(paper, d.v, {-W, out - 15}, {-W, H + 15});
    }
    // Frame, fixing screw and foam at each reveal.
    const double to = o.twin ? W - 30 : 300;
    const std::vector<double> sides = o.twin ? std::vector<double>{-1, 1} : std::vector<double>{1};
    for (double s : sides) {
        const double rx = o.twin ? s * r0 : 0, fx = rx + s * 12;
        drawFiller(paper, d.v,
                   {{rx + s * 1, 12}, {fx, 12}, {fx, o.gate ? 68.0 : 78.0}, {rx + s * 1, o.gate ? 68.0 : 78.0}});
        drawOpeningFill(d, o, planMap, fx, s, s * to);
        drawScrewSide(paper, d.v, {fx + s * (o.gate ? 30 : 40), 45}, {rx - s * 22, 45});
        // The jamb flashing, outside, from over the wall sheet (or the mullion) into the
        // reveal up to the frame.
        if (!o.twin)
            drawFlashing(paper, d.v, {{-140, out - 6}, {-152, out}, {rx + 3, out}, {rx + 3, 5}, {fx + 30, 5}});
        // Inside: the reveal lining from the wall's lining to the frame.
        if (j.insulated && !o.gate)
            drawFlashing(paper, d.v, {{rx + s * 4, inner}, {rx + s * 4, 85}, {fx + s * 30, 85}});
    }
    if (o.twin) {
        // Mullion cover outside and its trim inside, both tucked to the frames.
        drawFlashing(paper, d.v, {{-r0 - 42, 5}, {-r0 - 3, 5}, {-r0 - 3, -6}, {r0 + 3, -6}, {r0 + 3, 5}, {r0 + 42, 5}});
    }
    // Insulation inside the wall members up to the post; the lining, returning at the reveal.
    if (j.insulated) {
        const double from = o.twin ? -r0 - 3 : -W, upTo = o.twin ? r0 + 3 : 4;
        if (o.twin) {
            drawInsulationBetween(paper, d.v, {from, h + 1}, {upTo, h + 1}, {upTo, inner - 3}, {from, inner - 3});
        } else {
            // Deeper gate posts stand into the insulation; it stops at their side.
            double stop = 4;
            for (size_t i = 0; i < post.size(); ++i)
                if (post[i].first.depth > h + 1)
                    stop = postEdges[i] - post[i].first.flange1 - 1;
            drawInsulationBetween(paper, d.v, {from, h + 1}, {stop, h + 1}, {stop, inner - 3}, {from, inner - 3});
        }
        paper.rect(on(d, {from, inner + 12.5}), on(d, {upTo, inner}), Weight::Thin, Colour{246, 246, 246});
    }
    // Dimensions: the wall's build-up left of the break (beside the mullion for twins),
    // the post's width above.
    if (o.twin) {
        // Across the mullion's left section, between its flanges.
        dim(d, {-r0 / 2, 0}, {-r0 / 2, h}, 0, h);
    } else {
        const double wallEdge = -W - 4, dx = wallEdge - 25;
        dimPlumb(d, {wallEdge, 0}, {wallEdge, h}, dx, h);
        if (j.insulated)
            dimPlumb(d, {wallEdge, h}, {wallEdge, h + 100}, dx, 100);
        dimPlumb(d, {wallEdge, out}, {wallEdge, H}, dx - 40, H - out);
    }
    const double postW = o.twin ? 2 * r0 : -postLeft;
    dimLevel(d, {o.twin ? -r0 : postLeft, H}, {o.twin ? r0 : 0, H}, H + 30, postW);
    // Parts list and the balloons that number them.
    int k = 1;
    std::vector<std::pair<int, M>> marks; // number, part
    const auto part = [&](const std::string &hu, const std::string &en, const std::string &size, M at) {
        d.part(hu, en, size);
        marks.push_back({k++, at});
    };
    if (o.twin) {
        part("Osztóoszlop, kettőzött", "Mullion, doubled", memberName, {-r0 + 10, h * 0.6});
    } else if (o.gate) {
        part(o.big ? "Kapuoszlop, kettőzött" : "Kapuoszlop", o.big ? "Gate post, doubled" : "Gate post", trimName,
             {-10, trim.depth * 0.6});
        if (!o.big)
            part("Falváz", "Wall stud", memberName, {postEdges[1] - 10, h * 0.4});
    } else {
        part("Kettőzött oszlop", "Doubled column", memberName, {postEdges[1], h * 0.45});
    }
    const double fx = o.twin ? r0 + 12 : 12;
    part(o.gate ? "Kapu tok" : "Ablak tok", o.gate ? "Gate frame" : "Window frame",
         o.gate ? paper.tr("zártszelvény 60×40", "tube 60×40") : paper.tr("gyártó szerint", "per maker"),
         {fx + 20, 12});
    part(o.gate ? "Kapuszárny" : "Hőszigetelő üvegezés", o.gate ? "Gate leaf" : "Insulating glazing",
         o.gate ? paper.tr("szendvicspanel 40 mm", "sandwich panel 40 mm") : "4-16-4",
         {fx + 150, o.gate ? 58.0 : 55.0});
    if (o.twin)
        part("Osztótakaró szegély", "Mullion cover flashing", "0,5 mm", {-r0 - 3, -2});
    else {
        part("Kávaszegély", "Jamb flashing", "0,5 mm", {-90, out});
        part("Falburkolat", "Wall sheet", "0,5 mm", {-W + 150, out + 8});
    }
    part("Tokrögzítő csavar", "Frame fixing screw", "7,5 × 92", {fx + 20, 45});
    part("PUR hab, tömítőszalag", "PU foam, sealing tape", "PUR / EPDM", {(o.twin ? r0 : 0) + 6, 60});
    part("Önfúró csavar", "Self-drilling screw", "4,8 × 20",
         {o.twin ? member.flange1 / 2.0 + 2 - r0 : postLeft + post.back().first.flange1 / 2.0, -10});
    if (j.insulated) {
        part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm", {o.twin ? 0.0 : -250.0, h + 50});
        if (!o.gate)
            part("Belső kávaburkolat", "Inner reveal lining", "0,5 mm", {(o.twin ? r0 : 0) + 4, (inner + 85) / 2});
    }
    // Balloons in a row outside (below) for the outer parts and inside (above) for the rest.
    std::vector<std::pair<int, M>> below, above;
    for (const auto &m : marks)
        (m.second.y < 20 ? below : above).push_back(m);
    const auto row = [&](std::vector<std::pair<int, M>> &ms, double y) {
        std::sort(ms.begin(), ms.end(), [](const auto &a, const auto &b) { return a.second.x < b.second.x; });
        const double x0 = o.twin ? -400 : -480, x1 = o.twin ? 400 : 300;
        const double step = ms.size() > 1 ? std::min(110.0, (x1 - x0) / (ms.size() - 1)) : 0;
        double x = (x0 + x1) / 2 - step * (ms.size() - 1) / 2.0;
        for (const auto &[n, at] : ms) {
            mark(d, n, at, {x, y});
            x += step;
        }
    };
    row(below, -90);
    row(above, H + 85);
    end(d, j.insulated,
        {{"Tok és káva között PUR hab, kívül tömítőszalag.",
          "PU foam between frame and reveal, sealing tape outside."}});
}

// Balloons in a column at x, each as near the height of its part as the spacing allows.
void balloonColumn(Detail &d, std::vector<std::pair<int, M>> marks, double x, double spacing)
{
    std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return a.second.y > b.second.y; });
    double last = 1e9;
    for (const auto &[n, at] : marks) {
        const double y = std::min(at.y, last - spacing);
        mark(d, n, at, {x, y});
        last = y;
    }
}

// Vertical section through the opening at 1:10, its height broken out: the head with
// the trimmer (doubled for the 5 m gates) on the head track, the head flashing and the
// frame below it; the sill member with the outer sill flashing and the inner sill board
// (windows) or the floor slab with the leaf's bottom seal (gates). Outside to the left.
void drawOpeningSection(Paper &paper, const std::string &name, const JointDesign &j, const OpeningKind &o,
                        const ProfileDims &member, const std::string &whatHu, const std::string &whatEn,
                        const std::string &ins)
{
    const std::string trimName = "C" + std::to_string(o.trimmer) + "-2.0";
    const ProfileDims trim = parseProfile(trimName);
    const double wd = member.depth, td = trim.depth, t = 1.5;
    const std::string trackName = "U" + std::to_string(static_cast<int>(wd)) + "-1.5";
    const std::string sillName = "C" + std::to_string(static_cast<int>(wd)) + "-1.5";
    const double inner = wd + 104, lining = 12.5;
    const double yS = -420, top = t + td + 170, bottom = o.gate ? yS - 200 : yS - 250;
    const double right = (j.insulated ? inner + lining : wd) + 260, left = -300;
    Detail d = begin(paper, name, whatHu + " – függőleges metszet", whatEn + " – vertical section",
                     ins + ", " + paper.tr("kiváltó", "trimmer") + " " + trimName, left - 80, bottom - 40,
                     right + 80 - (left - 80), top + 40 - (bottom - 40));
    const double fx = 12; // the frame's distance from the reveal
    // Head: the track across the wall, the trimmer(s) standing in it.
    drawUSection(paper, d.v, {wd / 2, 0}, {0, 1}, wd, 40, t);
    drawCSection(paper, d.v, {0, t + td / 2}, {1, 0}, trim);
    if (o.big)
        drawCSection(paper, d.v, {wd, t + td / 2}, {-1, 0}, trim);
    drawScrewSide(paper, d.v, {-18, 20}, {16, 20});
    // The wall above the head: sheet outside, insulation and lining inside.
    const double sheetX = -4;
    drawSheetAlong(paper, d.v, {sheetX, 30}, {sheetX, top}, Sheeting::Wall);
    drawScrewSide(paper, d.v, {sheetX - 8, t + td / 2}, {16, t + td / 2});
    drawBreakLine(paper, d.v, {-40, top}, {(j.insulated ? inner + lining : wd) + 20, top});
    if (j.insulated) {
        drawInsulationBetween(paper, d.v, {wd + 1, top}, {wd + 1, 0}, {wd + 101, 0}, {wd + 101, top});
        paper.rect(on(d, {inner, top}), on(d, {inner + lining, o.gate ? 0.0 : -4.0}), Weight::Thin,
                   Colour{246, 246, 246});
    }
    // Head flashing: up behind the sheet, a drip nose outside, into the reveal to the frame.
    drawFlashing(paper, d.v, {{-1.5, 130}, {-1.5, 2}, {-32, 2}, {-32, -14}, {-26, -14}, {-26, -3}, {5, -3}, {5, -40}});
    // The frame under the head, fixed up into the track, foam in the joint.
    const FrameMap headMap = [](double along, double across) { return M{across, -along}; };
    const double to = 190;
    drawFiller(paper, d.v,
               {headMap(1, 12), headMap(fx, 12), headMap(fx, o.gate ? 68 : 78), headMap(1, o.gate ? 68 : 78)});
    drawOpeningFill(d, o, headMap, fx, 1, to);
    drawScrewSide(paper, d.v, headMap(fx + (o.gate ? 30 : 40), 45), headMap(-22, 45));
    if (j.insulated && !o.gate)
        drawFlashing(paper, d.v, {{inner, -4}, {85, -4}, {85, -(fx + 30)}});
    // Bottom: the sill (windows) or the floor (gates).
    const FrameMap sillMap = [yS](double along, double across) { return M{across, yS + along}; };
    std::vector<std::pair<int, M>> outside, inside;
    int k = 1;
    const auto part = [&](const std::string &hu, const std::string &en, const std::string &size, M at, bool out) {
        d.part(hu, en, size);
        (out ? outside : inside).push_back({k++, at});
    };
    part(o.big ? "Kiváltó gerenda, kettőzött" : "Kiváltó gerenda", o.big ? "Trimmer beam, doubled" : "Trimmer beam",
         trimName, {trim.flange1 * 0.6, t + td * 0.7}, false);
    part("Nyíláskeret sín", "Head track", trackName, {wd * 0.6, t}, false);
    part(o.gate ? "Kapu tok" : "Ablak tok", o.gate ? "Gate frame" : "Window frame",
         o.gate ? paper.tr("zártszelvény 60×40", "tube 60×40") : paper.tr("gyártó szerint", "per maker"),
         headMap(fx + 20, o.gate ? 70 : 80), true);
    part(o.gate ? "Kapuszárny" : "Hőszigetelő üvegezés", o.gate ? "Gate leaf" : "Insulating glazing",
         o.gate ? paper.tr("szendvicspanel 40 mm", "sandwich panel 40 mm") : "4-16-4", headMap(150, o.gate ? 60 : 57),
         true);
    part("Szemöldök szegély", "Head flashing", "0,5 mm", {-32, -6}, true);
    part("Falburkolat", "Wall sheet", "0,5 mm", {sheetX - 20, top - 80}, true);
    if (o.gate) {
        drawConcrete(paper, d.v, {{left, yS}, {right - 60, yS}, {right - 60, bottom + 20}, {left, bottom + 20}});
        drawBreakLine(paper, d.v, {left, yS + 20}, {left, bottom});
        drawBreakLine(paper, d.v, {right - 60, yS + 20}, {right - 60, bottom});
        // The leaf from the break down to its bottom seal on the slab.
        const double low = 14;
        drawInsulationBetween(paper, d.v, sillMap(low, 21), sillMap(to, 21), sillMap(to, 59), sillMap(low, 59));
        paper.polyline(
            {on(d, sillMap(to, 20)), on(d, sillMap(low, 20)), on(d, sillMap(low, 60)), on(d, sillMap(to, 60))},
            Weight::Medium);
        drawBreakLine(paper, d.v, sillMap(to, 0), sillMap(to, 80));
        drawFiller(paper, d.v, {sillMap(1, 24), sillMap(low, 24), sillMap(low, 56), sillMap(1, 56)});
        part("Küszöbtömítés", "Bottom seal", "EPDM", sillMap(6, 56), false);
        part("Alaplemez", "Slab", paper.tr("vasbeton", "reinforced concrete"), {right - 160, yS - 120}, false);
    } else {
        // Sill member under the frame, the frame fixed down into it.
        const ProfileDims sill = parseProfile(sillName);
        drawCSection(paper, d.v, {wd / 2, yS}, {0, -1}, sill);
        drawFiller(paper, d.v, {sillMap(1, 12), sillMap(fx, 12), sillMap(fx, 78), sillMap(1, 78)});
        drawOpeningFill(d, o, sillMap, fx, 1, to);
        drawScrewSide(paper, d.v, sillMap(fx + 40, 45), sillMap(-22, 45));
        // Outer sill flashing under the frame, sloping out over the wall sheet to a drip.
        drawFlashing(paper, d.v, {{30, yS + 9}, {6, yS + 5}, {-60, yS - 12}, {-60, yS - 40}, {-68, yS - 48}});
        // Inner sill board, the wall below with its sheet, insulation and lining.
        const double boardEnd = (j.insulated ? inner + lining : wd) + 35;
        paper.rect(on(d, {82, yS + 34}), on(d, {boardEnd, yS + fx}), Weight::Medium, Colour{236, 236, 236});
        drawSheetAlong(paper, d.v, {sheetX, bottom}, {sheetX, yS - 22}, Sheeting::Wall);
        drawScrewSide(paper, d.v, {sheetX - 8, yS - 120}, {16, yS - 120});
        drawBreakLine(paper, d.v, {-40, bottom}, {(j.insulated ? inner + lining : wd) + 20, bottom});
        if (j.insulated) {
            drawInsulationBetween(paper, d.v, {wd + 1, yS}, {wd + 1, bottom}, {wd + 101, bottom}, {wd + 101, yS});
            paper.rect(on(d, {inner, yS + fx}), on(d, {inner + lining, bottom}), Weight::Thin, Colour{246, 246, 246});
        }
        part("Parapet elem", "Sill member", sillName, {wd * 0.7, yS - 2}, false);
        part("Külső könyöklő", "Outer sill flashing", "0,5 mm", {-60, yS - 25}, true);
        part("Belső párkány", "Inner sill board", paper.tr("gyártó szerint", "per maker"), {boardEnd - 20, yS + 34},
             false);
    }
    part("Tokrögzítő csavar", "Frame fixing screw", "7,5 × 92", headMap(fx + 40, 45), true);
    part("PUR hab, tömítőszalag", "PU foam, sealing tape", "PUR / EPDM", headMap(6, 20), true);
    part("Önfúró csavar", "Self-drilling screw", "4,8 × 20", {sheetX - 8, t + td / 2}, true);
    if (j.insulated) {
        part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm", {wd + 50, t + td * 0.4}, false);
        if (!o.gate)
            part("Belső kávaburkolat", "Inner reveal lining", "0,5 mm", {(inner + 85) / 2, -4}, false);
    }
    // Dimensions: the trimmer's depth, the wall's build-up at the top.
    dimPlumb(d, {wd, t}, {wd, t + td}, (j.insulated ? inner + lining : wd) + 45, td);
    dim(d, {0, top - 100}, {wd, top - 100}, 0, wd);
    if (j.insulated)
        dim(d, {wd, top - 100}, {wd + 100, top - 100}, 0, 100);
    balloonColumn(d, outside, left, 85);
    balloonColumn(d, inside, right, 85);
    end(d, j.insulated,
        {{"Tok és káva között PUR hab, kívül tömítőszalag.",
          "PU foam between frame and reveal, sealing tape outside."}});
}

} // namespace

void drawEnvelopeDetail(Paper &paper, int button, const std::string &name, const Family &f)
{
    const JointDesign &j = f.design;
    const int depth = j.wide ? 300 : j.frameDepth;
    const ProfileDims frame = parseProfile("C" + std::to_string(depth) + "-2.0");
    const ProfileDims stud = parseProfile(j.wide ? "C150-1.5" : "C100-1.5");
    const std::string frameName = f.columnProfiles.empty() ? "C" + std::to_string(depth) : *f.columnProfiles.begin();
    const std::string ins =
        j.insulated ? paper.tr("hőszigetelt", "insulated") : paper.tr("szigeteletlen", "uninsulated");
    const bool endWall = name.find("10") != std::string::npos || name.find("-OR-") != std::string::npos;
    const ProfileDims &member = endWall ? stud : frame;
    const std::string memberName = endWall ? (j.wide ? "C150-1.5" : "C100-1.5") : frameName;
    const double h = member.depth;

    switch (button) {
    case kJointEaves: {
        // Section in the frame's plane: the column's outer face at x = 0, the rafter's top
        // face passing through (0, 0); purlins stand on the rafter, the roof sheet on the
        // purlins, the wall sheet outside the column, insulation and lining inside.
        const double o = j.withEaves || j.wide ? (j.wide ? std::stod(j.overhangText) : 250.0) : 0.0;
        const double hp = 100; // purlin depth
        const M u = along(kPitch, 1), n = leftOf(u);
        const double cosA = std::cos(kPitch * std::numbers::pi / 180);
        const double drop = h / cosA; // the rafter's depth measured plumb
        const M tipTop = u * (-o / cosA), farTop = u * (1250 / cosA);
        Detail d = begin(paper, name, "Eresz csomópont", "Eaves detail",
                         roofText(paper, j) + ", " + ins +
                             (o > 0 ? ", " + paper.tr("eresz", "overhang") + " " + std::to_string(int(o)) + " mm" : ""),
                         -o - 350, -1000, o + 1700, 1000 + 1250 * kTan + 350);
        // Column up to the rafter's underside, then the rafter over it.
        paper.polygon({d.v.at(0, -1000), d.v.at(h, -1000), d.v.at(h, h * kTan - drop), d.v.at(0, -drop)}, Weight::Thick,
                      kWhite);
        paper.axis(d.v.at(h / 2, -1030), d.v.at(h / 2, h / 2 * kTan - drop / 2));
        drawMember(paper, d.v, tipTop - n * (h / 2), farTop - n * (h / 2), h, member.flange1);
        // The knee's gusset plate with its screws.
        const std::vector<M> plate{
            {-0.0, -drop - 320}, {h, -drop - 320}, {h + 320, (h + 320) * kTan - drop}, u * ((h + 360) / cosA), {0, 0}};
        drawPlate(paper, d.v, plate);
        for (M m : fastenerGrid({h / 2, -drop - 280}, {h / 2, -drop - 40}, h * 0.5, 4, 2))
            drawScrew(paper, d.v, m);
        for (M m :
             fastenerGrid(u * ((h + 60) / cosA) - n * (h / 2), u * ((h + 300) / cosA) - n * (h / 2), h * 0.5, 4, 2))
            drawScrew(paper, d.v, m);
        // Purlins, the first close to the wall line.
        const ProfileDims purlin = parseProfile("C100-1.5");
        for (double s : {120.0, 1050.0})
            drawCSection(paper, d.v, u * s + n * (hp / 2), u, purlin);
        // Roof sheet on the purlins, running past the rafter's end over the gutter.
        const M sheetFrom = u * (-(o + 90) / cosA) + n * (hp + 1), sheetTo = farTop + n * (hp + 1);
        drawSheetAlong(paper, d.v, sheetFrom, sheetTo, roofOf(j));
        // Wall sheet outside the column, up to the soffit or to the roof.
        const double wallTop = o > 0 ? -drop - 10 : hp - 20;
        drawSheetAlong(paper, d.v, {-2, -1000}, {-2, wallTop}, Sheeting::Wall);
        if (o > 0) {
            // Soffit sheet under the overhang and the gutter on its bracket.
            const double soffit = -o * kTan - drop - 10;
            drawFlashing(paper, d.v, {{-o + 10, soffit}, {-22, soffit}, {-22, wallTop - 30}});
            const M lip = sheetFrom;
            const M g{lip.x - 20, lip.y - 50};
            std::vector<P> gutter;
            for (int i = 0; i <= 12; ++i) {
                const double t = std::numbers::pi * i / 12;
                gutter.push_back(d.v.at(g.x + 70 * std::cos(t), g.y - 70 * std::sin(t)));
            }
            paper.polyline(gutter, Weight::Thick);
            drawFlashing(paper, d.v, {{g.x + 70, g.y}, {g.x + 90, g.y + 30}, {lip.x + 120, lip.y + 15}});
        } else {
            drawFlashing(paper, d.v,
                         {sheetFrom + n * 20, sheetFrom - n * 30, {-40, sheetFrom.y - 40}, {-40, hp - 120}});
        }
        if (j.insulated) {
            // Insulation under the rafter and inside the column, the lining below it.
            const double s0 = h * (1 - std::sin(kPitch * std::numbers::pi / 180)) / cosA;
            const M roofIn = u * s0 - n * h, roofOut = farTop - n * h;
            drawInsulation(paper, d.v, roofIn, roofOut, -kInsulation);
            paper.line(d.v.at((roofIn - n * (kInsulation + 4)).x, (roofIn - n * (kInsulation + 4)).y),
                       d.v.at((roofOut - n * (kInsulation + 4)).x, (roofOut - n * (kInsulation + 4)).y),
                       Weight::Medium);
            const double top = h * kTan - drop - kInsulation;
            drawInsulation(paper, d.v, {h + 2, -1000}, {h + 2, top}, -kInsulation);
            paper.line(d.v.at(h + kInsulation + 6, -1000), d.v.at(h + kInsulation + 6, top), Weight::Medium);
        }
        if (o > 0)
            dimension(paper, d.v.at(-o, 0), d.v.at(0, 0), d.v.mm(hp + 160) + 3, std::to_string(int(o)));
        dimension(paper, d.v.at(0, -1000), d.v.at(h, -1000), -5, std::to_string(int(h)));
        paper.text(d.v.at(860, 860 * kTan + hp + 130), number(paper, kPitch, 2) + "°", 2.5);
        d.part("Oszlop", "Column", memberName);
        d.part("Szarufa", "Rafter", memberName);
        d.part("Csomólemez", "Gusset plate", j.wide ? "t = 3 mm" : "t = 2 mm");
        d.part("Szelemen", "Purlin", "C100-1.5");
        d.part(j.trapezoidRoof ? "Trapézlemez" : "Cserepeslemez",
               j.trapezoidRoof ? "Trapezoidal sheet" : "Tile-effect sheet", "0,5 mm");
        d.part("Falburkolat", "Wall sheet", "0,5 mm");
        d.part(o > 0 ? "Ereszcsatorna, homlokdeszka" : "Ereszszegély", o > 0 ? "Gutter, soffit" : "Eaves flashing",
               paper.tr("rendszer szerint", "per system"));
        if (j.insulated)
            d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
        // Position numbers beside the parts they name.
        const P side = d.v.at(-o - 300, 0);
        const auto mark = [&](int k, M at, P centre) { balloon(paper, centre, k, d.v.at(at.x, at.y)); };
        mark(1, {0, -700}, {side.x, d.v.at(0, -700).y});
        mark(2, u * 700 - n * (h / 2), d.v.at(700, 700 * kTan + hp + 420));
        mark(3, {h * 0.8, -drop - 200}, {d.v.at(h + 650, 0).x, d.v.at(0, -drop - 120).y});
        mark(4, u * 1050 + n * (hp / 2) + u * 20, d.v.at(1150, 1050 * kTan + hp + 420));
        mark(5, u * 400 + n * (hp + 15), d.v.at(380, 400 * kTan + hp + 420));
        mark(6, {-12, -500}, {side.x, d.v.at(0, -500).y});
        mark(7, sheetFrom - n * 60, d.v.at(-o - 180, -o * kTan + 220));
        if (j.insulated)
            mark(8, {h + 50, -800}, {d.v.at(h + 400, 0).x, d.v.at(0, -800).y});
        end(d, j.insulated);
        return;
    }
    case kJointApex:
        drawRidge(paper, name, f, ins);
        return;
    case kJointGable:
        drawVerge(paper, name, f, ins);
        return;
    case kJointCorner:
        drawCorner(paper, name, f, frameName, ins);
        return;
    case kJointBase:
    case kJointBaseSecond:
        drawBase(paper, name, j, member, memberName, endWall, ins);
        return;
    default:
        break;
    }

    // Openings: windows (single and twin), other openings and gates, in vertical or
    // horizontal section.
    const bool gate = button == kJointGateVertical || button == kJointGateHorizontal ||
                      button == kJointWideGateVertical || button == kJointWideGateHorizontal;
    const bool big = button == kJointWideGateVertical || button == kJointWideGateHorizontal;
    const bool vertical = name.find("-V") != std::string::npos || name.find("AF") != std::string::npos;
    const bool twin = button == kJointTwinWindow || button == kJointTwinWindowSecond;
    const int trimmer = (name.find("2.wmf") != std::string::npos && gate) || j.wide ? 250 : 200;
    const std::string whatHu = gate                     ? (big ? "Kapu 5 m" : "Kapu 5 m alatt")
                               : twin                   ? "Ikerablak"
                               : name.find("NYIL") == 0 ? "Nyílás"
                                                        : "Ablak";
    const std::string whatEn = gate                     ? (big ? "Gate 5 m" : "Gate below 5 m")
                               : twin                   ? "Twin window"
                               : name.find("NYIL") == 0 ? "Opening"
                                                        : "Window";
    if (!vertical) {
        drawOpeningPlan(paper, name, j, {gate, big, twin, trimmer}, member, memberName, whatHu, whatEn, ins);
        return;
    }
    drawOpeningSection(paper, name, j, {gate, big, twin, trimmer}, member, whatHu, whatEn, ins);
}

} // namespace zwp::sheets
