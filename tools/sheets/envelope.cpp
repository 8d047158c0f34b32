// Edge details of the building envelope: eaves, ridge, verge, corner and base (the
// openings are in openings.cpp). Each is a section through the members, the cladding
// sheets and, on insulated buildings, the insulation and the inner lining.
#include "detail_sheet.h"
#include "parts.h"
#include "pictures.h"

#include "model/profiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zwp::sheets
{

namespace
{

constexpr double kPitch = 18.38;
const double kTan = std::tan(kPitch * std::numbers::pi / 180);
constexpr double kInsulation = 100; // mm of mineral wool

Sheeting roofOf(const JointDesign &j) { return j.trapezoidRoof ? Sheeting::Trapezoid : Sheeting::Tile; }
std::string roofText(const Paper &p, const JointDesign &j)
{
    return j.trapezoidRoof ? p.tr("Trapézlemez fedés", "Trapezoidal roof sheet")
                           : p.tr("Cserepeslemez fedés", "Tile-effect roof sheet");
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
    Detail d = beginDetail(paper, name, "Gerinc csomópont", "Ridge detail",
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
    endDetail(d, j.insulated,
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
    Detail d = beginDetail(paper, name, "Oromszegély csomópont", "Verge detail",
                           roofText(paper, j) + ", " + ins + ", " + rafterName + " / " + studName, -650, bottom - 60,
                           1750, hp + rib + 230 - bottom);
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
    endDetail(d, j.insulated,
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
    Detail d = beginDetail(paper, name, "Sarok csomópont (alaprajz)", "Corner detail (plan)",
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
    endDetail(d, j.insulated, {{"Sarokszegély átfedése 100 mm.", "Corner flashing laps 100 mm."}});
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
    Detail d = beginDetail(paper, name, "Lábazat csomópont", "Base detail", memberName + ", " + ins, -405, slab - 30,
                           875, top + 30 - slab + 30);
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
    endDetail(
        d, j.insulated,
        {{"Horgonyok 600 mm-enként, a sín végeitől 150 mm-re.", "Anchors at 600 mm, 150 mm from the track's ends."}});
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
        Detail d =
            beginDetail(paper, name, "Eresz csomópont", "Eaves detail",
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
        endDetail(d, j.insulated);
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

    drawOpeningDetail(paper, button, name, j, member, memberName, ins);
}

} // namespace zwp::sheets
