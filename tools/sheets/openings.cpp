// The window, opening and gate details: the jamb (or twin windows' mullion) in plan and
// the head and sill in vertical section, drawn with one frame drawing turned into place.
#include "detail_sheet.h"
#include "parts.h"

#include "model/profiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zwp::sheets
{

namespace
{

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
    Detail d = beginDetail(paper, name, whatHu + " – vízszintes metszet", whatEn + " – horizontal section",
                           ins + ", " + paper.tr("kiváltó", "trimmer") + " " + trimName, o.twin ? -437.5 : -540, -115,
                           875, H + 220);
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
    endDetail(d, j.insulated,
              {{"Tok és káva között PUR hab, kívül tömítőszalag.",
                "PU foam between frame and reveal, sealing tape outside."}});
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
    Detail d = beginDetail(paper, name, whatHu + " – függőleges metszet", whatEn + " – vertical section",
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
    endDetail(d, j.insulated,
              {{"Tok és káva között PUR hab, kívül tömítőszalag.",
                "PU foam between frame and reveal, sealing tape outside."}});
}

} // namespace

void drawOpeningDetail(Paper &paper, int button, const std::string &name, const JointDesign &j,
                       const ProfileDims &member, const std::string &memberName, const std::string &ins)
{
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
