// Edge details of the building envelope: eaves, ridge, verge, corner, base, the window
// and gate trimmings. Each is a section through the members, the cladding sheets and,
// on insulated buildings, the insulation and the inner lining.
#include "parts.h"
#include "pictures.h"

#include "model/profiles.h"

#include <cmath>
#include <numbers>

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

void end(Detail &d, bool insulated)
{
    const double x = d.area.bottomRight.x - 80, y = d.area.topLeft.y + 2;
    double bottom = table(d.paper, {x, y}, {10, 40, 30}, d.parts, 5.2, 2.1) + 6;
    bottom += d.paper.label({x, bottom}, insulated ? "Hőszigetelt kivitel" : "Hőszigetelés nélküli kivitel",
                            insulated ? "Insulated building" : "Uninsulated building", 2.4, {}, true);
    d.paper.label({x, bottom}, "Tömítések, szegélyek a gyártó előírása szerint.",
                  "Seals and flashings to the maker's instructions.", 2.1);
}

Sheeting roofOf(const JointDesign &j) { return j.trapezoidRoof ? Sheeting::Trapezoid : Sheeting::Tile; }
std::string roofText(const Paper &p, const JointDesign &j)
{
    return j.trapezoidRoof ? p.tr("Trapézlemez fedés", "Trapezoidal roof sheet")
                           : p.tr("Cserepeslemez fedés", "Tile-effect roof sheet");
}

// A wall seen in section: sheet on the outside of the member face x = face (outside to
// the left when `outwardLeft`), insulation and lining inside on insulated buildings.
void wall(Detail &d, double face, double y0, double y1, double depth, bool outwardLeft, bool insulated)
{
    const double s = outwardLeft ? -1 : 1;
    drawSheetAlong(d.paper, d.v, {face + s * 2, outwardLeft ? y1 : y0}, {face + s * 2, outwardLeft ? y0 : y1},
                   Sheeting::Wall);
    if (insulated) {
        const double in = face - s * depth;
        drawInsulation(d.paper, d.v, {in, outwardLeft ? y0 : y1}, {in, outwardLeft ? y1 : y0}, kInsulation);
        d.paper.line(d.v.at(in - s * (kInsulation + 2), y0), d.v.at(in - s * (kInsulation + 2), y1), Weight::Medium);
    }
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
    case kJointApex: {
        Detail d = begin(paper, name, "Gerinc csomópont", "Ridge detail", roofText(paper, j) + ", " + ins, -1100, -500,
                         2200, 900);
        for (double side : {-1.0, 1.0}) {
            const M a{side * 1050, -1050 * kTan}, b{0, 0};
            drawMember(paper, d.v, a + M{0, -h / 2}, b + M{0, -h / 2}, h, member.flange1);
            drawSheetAlong(paper, d.v, side < 0 ? a + M{0, 110} : b + M{0, 110},
                           side < 0 ? b + M{0, 110} : a + M{0, 110}, roofOf(j));
            drawCSection(paper, d.v, M{side * 200, -200 * kTan + 2}, {0, 1}, parseProfile("C100-1.5"));
            if (j.insulated)
                drawInsulation(paper, d.v, side < 0 ? a + M{0, -h - 2} : M{0, -h - 2},
                               side < 0 ? M{0, -h - 2} : a + M{0, -h - 2}, -kInsulation);
        }
        drawFlashing(paper, d.v,
                     {{-450, 150 - 450 * kTan},
                      {-380, 150 - 380 * kTan + 40},
                      {0, 240},
                      {380, 150 - 380 * kTan + 40},
                      {450, 150 - 450 * kTan}});
        d.part("Szarufa", "Rafter", memberName);
        d.part("Gerincszelemen", "Ridge purlin", "C100-1.5");
        d.part("Gerincelem", "Ridge flashing", "0,5 mm");
        d.part("Profilkitöltő tömítés", "Profile filler", "PE");
        end(d, j.insulated);
        return;
    }
    case kJointGable: {
        Detail d = begin(paper, name, "Oromszegély csomópont", "Verge detail", roofText(paper, j) + ", " + ins, -500,
                         -900, 1400, 1300);
        drawMember(paper, d.v, {stud.depth / 2.0, -900}, {stud.depth / 2.0, -10}, stud.depth, stud.flange1);
        drawCSection(paper, d.v, {0, 0}, {1, 0}, frame);
        for (double x : {300.0, 750.0})
            drawCSection(paper, d.v, {x, frame.depth / 2.0 + 2}, {0, 1}, parseProfile("C100-1.5"));
        drawSheetAcross(paper, d.v, {-60, frame.depth / 2.0 + 110}, {900, frame.depth / 2.0 + 110}, roofOf(j));
        wall(d, -2, -900, frame.depth / 2.0, stud.depth, true, j.insulated);
        drawFlashing(paper, d.v,
                     {{-20, frame.depth / 2.0 + 190},
                      {-90, frame.depth / 2.0 + 190},
                      {-90, frame.depth / 2.0 - 60},
                      {-60, frame.depth / 2.0 - 90}});
        d.part("Oromfali keret", "Gable frame", frameName);
        d.part("Falváz", "End-wall stud", j.wide ? "C150-1.5" : "C100-1.5");
        d.part("Szelemen", "Purlin", "C100-1.5");
        d.part("Oromszegély", "Verge flashing", "0,5 mm");
        end(d, j.insulated);
        return;
    }
    case kJointCorner: {
        Detail d = begin(paper, name, "Sarok csomópont (alaprajz)", "Corner detail (plan)", frameName + ", " + ins,
                         -300, -300, 1300, 1300);
        drawCSection(paper, d.v, {frame.depth / 2.0, 0}, {0, 1}, frame);
        drawCSection(paper, d.v, {0, 500}, {1, 0}, stud);
        drawSheetAcross(paper, d.v, {-4, 950}, {-4, -4}, Sheeting::Wall);
        drawSheetAcross(paper, d.v, {-4, -4}, {950, -4}, Sheeting::Wall);
        if (j.insulated) {
            drawInsulation(paper, d.v, {frame.depth + 2.0, 900}, {frame.depth + 2.0, frame.flange1 + 2.0}, kInsulation);
            drawInsulation(paper, d.v, {frame.depth + 2.0, frame.flange1 + 2.0}, {900, frame.flange1 + 2.0},
                           -kInsulation);
        }
        drawFlashing(paper, d.v, {{-40, 200}, {-40, -40}, {200, -40}});
        d.part("Sarokoszlop", "Corner column", frameName);
        d.part("Oromfali falváz", "End-wall stud", j.wide ? "C150-1.5" : "C100-1.5");
        d.part("Falburkolat", "Wall sheet", paper.tr("trapézlemez", "trapezoidal"));
        d.part("Sarokszegély", "Corner flashing", "0,5 mm");
        end(d, j.insulated);
        return;
    }
    case kJointBase:
    case kJointBaseSecond: {
        Detail d =
            begin(paper, name, "Lábazat csomópont", "Base detail", memberName + ", " + ins, -500, -500, 1300, 1300);
        drawConcrete(paper, d.v, {{-150, 0}, {700, 0}, {700, -450}, {-150, -450}});
        drawMember(paper, d.v, {h / 2, 10}, {h / 2, 750}, h, member.flange1);
        wall(d, -2, 60, 750, h, true, j.insulated);
        drawFlashing(paper, d.v, {{-2, 90}, {-40, 90}, {-70, 40}, {-150, 40}});
        dimension(paper, d.v.at(-150, 0), d.v.at(-150, 60), 8, "60");
        d.part(endWall ? "Oromfali falváz" : "Oszlop", endWall ? "End-wall stud" : "Column", memberName);
        d.part("Lábazati szegély", "Base flashing", "0,5 mm");
        d.part("Alaplemez", "Slab", paper.tr("vasbeton", "reinforced concrete"));
        end(d, j.insulated);
        return;
    }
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
    const ProfileDims trim = parseProfile("C" + std::to_string(trimmer) + "-2.0");
    const std::string whatHu = gate                     ? (big ? "Kapu 5 m" : "Kapu 5 m alatt")
                               : twin                   ? "Ikerablak"
                               : name.find("NYIL") == 0 ? "Nyílás"
                                                        : "Ablak";
    const std::string whatEn = gate                     ? (big ? "Gate 5 m" : "Gate below 5 m")
                               : twin                   ? "Twin window"
                               : name.find("NYIL") == 0 ? "Opening"
                                                        : "Window";
    const std::string cutHu = vertical ? "függőleges metszet" : "vízszintes metszet";
    const std::string cutEn = vertical ? "vertical section" : "horizontal section";
    // The wall's depth: the studs (or frame columns) the opening sits in.
    const double wd = h;
    const double trimDepth = trim.depth;
    Detail d = vertical ? begin(paper, name, whatHu + " – " + cutHu, whatEn + " – " + cutEn,
                                ins + ", " + paper.tr("kiváltó", "trimmer") + " C" + std::to_string(trimmer), -350,
                                -700, wd + 800, trimDepth + 1300)
                        : begin(paper, name, whatHu + " – " + cutHu, whatEn + " – " + cutEn,
                                ins + ", " + paper.tr("kiváltó", "trimmer") + " C" + std::to_string(trimmer), -600,
                                -700, 1500, 1500);
    if (vertical) {
        // A section through the wall across the opening, its height broken out: the head
        // with the trimmer (doubled for the large gates) above, the sill (windows) or the
        // floor (gates) below. Outside is to the left.
        const double head = 250, sill = -250;
        const std::string trackName = "C" + std::to_string(static_cast<int>(wd)) + "-1.5";
        const ProfileDims track = parseProfile(trackName);
        const int beams = big ? 2 : 1;
        for (int i = 0; i < beams; ++i)
            drawCSection(paper, d.v, {i == 0 ? 0.0 : wd, head + trimDepth / 2}, i == 0 ? M{1, 0} : M{-1, 0}, trim);
        // The wall above the head and below the sill: sheet outside, insulation and
        // lining inside.
        const double top = head + trimDepth + 300;
        drawSheetAlong(paper, d.v, {-2, head + 40}, {-2, top}, Sheeting::Wall);
        if (j.insulated) {
            drawInsulation(paper, d.v, {wd + 2, head}, {wd + 2, top}, -kInsulation);
            paper.polyline(
                {d.v.at(wd + kInsulation + 6, top), d.v.at(wd + kInsulation + 6, head - 6), d.v.at(90, head - 6)},
                Weight::Medium);
        }
        // Head flashing over the frame, tucked under the wall sheet.
        drawFlashing(paper, d.v, {{-2, head + 60}, {-45, head - 2}, {-45, head - 22}});
        // Window or gate frame below the trimmer, glazing or leaf down to the break.
        const double frameDepth = gate ? 60 : 70, frameLeft = 10;
        const auto frame = [&](double y0, double y1) {
            paper.rect(d.v.at(frameLeft, y0), d.v.at(frameLeft + frameDepth, y1), Weight::Medium,
                       Colour{245, 245, 245});
        };
        frame(head - 60, head - 2);
        const double glassA = frameLeft + frameDepth * 0.35, glassB = frameLeft + frameDepth * 0.65;
        for (double gx :
             gate ? std::vector<double>{frameLeft + 15, frameLeft + 45} : std::vector<double>{glassA, glassB})
            paper.line(d.v.at(gx, head - 60), d.v.at(gx, 120), Weight::Thin);
        if (!gate) {
            frame(sill + 2, sill + 60);
            for (double gx : {glassA, glassB})
                paper.line(d.v.at(gx, sill + 60), d.v.at(gx, -120), Weight::Thin);
            // Sill member, outside sill flashing with its drip, inside sill board.
            drawCSection(paper, d.v, {wd / 2, sill}, {0, -1}, track);
            drawFlashing(paper, d.v, {{frameLeft, sill + 8}, {-70, sill - 25}, {-70, sill - 45}});
            paper.rect(d.v.at(wd, sill), d.v.at(wd + kInsulation + 60, sill - 20), Weight::Medium,
                       Colour{235, 235, 235});
            const double bottom = -650;
            drawSheetAlong(paper, d.v, {-2, bottom}, {-2, sill - 30}, Sheeting::Wall);
            if (j.insulated) {
                drawInsulation(paper, d.v, {wd + 2, bottom}, {wd + 2, sill - 22}, -kInsulation);
                paper.line(d.v.at(wd + kInsulation + 6, bottom), d.v.at(wd + kInsulation + 6, sill - 22),
                           Weight::Medium);
            }
        } else {
            // The gate runs down to the floor slab with its seal.
            drawConcrete(paper, d.v,
                         {{-300, sill - 200}, {wd + 350, sill - 200}, {wd + 350, sill - 400}, {-300, sill - 400}});
            paper.rect(d.v.at(frameLeft, sill - 200), d.v.at(frameLeft + frameDepth, sill - 160), Weight::Medium,
                       Colour{245, 245, 245});
            for (double gx : {frameLeft + 15, frameLeft + 45})
                paper.line(d.v.at(gx, sill - 160), d.v.at(gx, -120), Weight::Thin);
        }
        // The break across the opening's height.
        for (double y : {120.0, -120.0}) {
            std::vector<P> zig;
            for (int i = 0; i <= 8; ++i)
                zig.push_back(d.v.at(-80 + (wd + 240) * i / 8.0, y + (i % 2 ? 12.0 : -12.0)));
            paper.polyline(zig, Weight::Fine);
        }
        dimension(paper, d.v.at(wd + 220, head), d.v.at(wd + 220, head + trimDepth), -4, std::to_string(trimmer));
        const auto mark = [&](int k, M at, M centre) {
            balloon(paper, d.v.at(centre.x, centre.y), k, d.v.at(at.x, at.y));
        };
        const double side = -260;
        mark(1, {wd * 0.5, head + trimDepth * 0.5}, {wd + 330, head + trimDepth + 250});
        mark(2, {frameLeft + frameDepth / 2, head - 30}, {wd + 330, head - 120});
        mark(3, {-30, head + 20}, {side, head + 80});
        mark(4, {-12, top - 150}, {side, top - 150});
        if (!gate) {
            mark(5, {wd / 2, sill - 15}, {wd + 330, sill - 150});
            mark(6, {-40, sill - 14}, {side, sill - 60});
        }
        if (j.insulated)
            mark(gate ? 5 : 7, {wd + 50, top - 200}, {wd + 330, top - 100});
        d.part(big ? "Kiváltó gerenda, kettőzött" : "Kiváltó gerenda", big ? "Trimmer beam, doubled" : "Trimmer beam",
               "C" + std::to_string(trimmer) + "-2.0");
        d.part(gate ? "Kapu tok" : "Ablak tok", gate ? "Gate frame" : "Window frame",
               paper.tr("gyártó szerint", "per maker"));
        d.part("Szemöldök szegély", "Head flashing", "0,5 mm");
        d.part("Falburkolat", "Wall sheet", "0,5 mm");
        if (!gate) {
            d.part("Parapet elem", "Sill member", trackName);
            d.part("Külső könyöklő", "Outer sill flashing", "0,5 mm");
        }
        if (j.insulated)
            d.part("Hőszigetelés, belső burkolat", "Insulation, lining", "100 mm");
        end(d, j.insulated);
        return;
    } else {
        // Jamb in plan: the doubled column (or, between twin windows, the mullion pair).
        const double x = 0;
        drawCSection(paper, d.v, {x, 0}, {0, 1}, member);
        drawCSection(paper, d.v, {x + member.depth + 4.0, 0}, {0, 1}, member);
        if (gate)
            drawCSection(paper, d.v, {x + 2 * member.depth + 8.0, 0}, {0, 1}, parseProfile("C150-1.5"));
        drawSheetAcross(paper, d.v, {-600, -4}, {x, -4}, Sheeting::Wall);
        if (twin)
            drawSheetAcross(paper, d.v, {x + 2 * member.depth + 4.0, -4}, {x + 2 * member.depth + 200.0, -4},
                            Sheeting::Wall);
        if (j.insulated)
            drawInsulation(paper, d.v, {-600, member.flange1 + 2.0}, {x - 2, member.flange1 + 2.0}, -kInsulation);
        const double open = x + (gate ? 3 : 2) * member.depth + 10;
        paper.rect(d.v.at(open, 10), d.v.at(open + 70, 80), Weight::Medium, Colour{245, 245, 245});
        if (twin)
            paper.rect(d.v.at(x - 80, 10), d.v.at(x - 10, 80), Weight::Medium, Colour{245, 245, 245});
        drawFlashing(paper, d.v, {{open + 90, -40}, {open, -40}, {open, 0}});
    }
    d.part(vertical ? "Kiváltó gerenda" : "Kettőzött oszlop", vertical ? "Trimmer beam" : "Doubled column",
           vertical ? "C" + std::to_string(trimmer) + "-2.0" : memberName);
    if (gate && !vertical)
        d.part("Kiváltó oszlop", "Trimmer column", "C150-1.5");
    d.part(gate ? "Kapu tok" : "Ablak tok", gate ? "Gate frame" : "Window frame",
           paper.tr("gyártó szerint", "per maker"));
    d.part("Nyíláskeret szegély", "Opening trim flashing", "0,5 mm");
    end(d, j.insulated);
}

} // namespace zwp::sheets
