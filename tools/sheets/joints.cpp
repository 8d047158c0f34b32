// The joint pictures: each drawn from the codes of its name (the sections that meet,
// the plates, the fasteners and their count, insulation, roof sheet, eaves) with the
// parts list and a scale.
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

// Draws structural joints of a frame in section, in model millimetres. The button number given to
// drawJoint picks the picture: five frame buttons go to frameJoint, the rest to the envelope
// details. Each frame branch opens a sheet with start, which fixes the model box, then draws
// members, plates and fasteners through the sheet's view, adds the parts and calls finish last,
// because the list is printed from the parts gathered by then. Nearly all coordinates are
// multiples of the column depth, so a picture keeps its proportions when the profile changes.
constexpr double kPitch = 18.38;
// About 0.332, the rise for each unit of horizontal run. kPitch itself stays in degrees, hence the
// conversion to radians wherever the standard functions are called.
const double kTan = std::tan(kPitch * std::numbers::pi / 180);

// Cuts at the last dot only, so "a.b.wmf" gives "a.b". A name without a dot comes back whole,
// since npos as a length means the rest of the string.
std::string stem(const std::string &name) { return name.substr(0, name.rfind('.')); }

// Starts a joint sheet whose drawing covers a model box of w x h mm around its lower-left
// corner (x0, y0).
Detail start(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
             const std::string &subHu, const std::string &subEn, double x0, double y0, double w, double h)
{
    // The four headings must stay in step with the four column widths in finish and with the order
    // of the arguments to part.
    return beginSheet(paper, name, hu, en, subHu, subEn, x0, y0, w, h,
                      {paper.tr("Tétel", "Item"), paper.tr("Megnevezés", "Name"),
                       paper.tr("Szelvény / méret", "Section / size"), paper.tr("db", "pcs")});
}

void finish(Detail &s, const std::vector<std::pair<std::string, std::string>> &notes)
{
    const double x = s.area.bottomRight.x - 86;
    // The notes start 6 below the position partsList returns, and each label's result moves the
    // next one on, so a note that takes more room does not run into its successor.
    double bottom = partsList(s, 86, {10, 36, 28, 10}) + 6;
    for (const auto &[hu, en] : notes)
        bottom += s.paper.label({x, bottom}, hu, en, 2.2);
}

ProfileDims dims(const std::string &profile) { return parseProfile(profile); }

// Knee, apex, foot and tie-rod joints: members in the frame's plane with the gusset
// plate and the fastener pattern.
void frameJoint(Paper &paper, int button, const std::string &name, const Family &f)
{
    const JointDesign &jd = f.design;
    const FrameSizes &fs = f.sizes;
    const bool wide = jd.wide;
    // The same flag picks the fastener's text, its symbol (bolt or screw) and its name in the
    // parts list; change them together.
    const std::string fastener = wide ? "M12 8.8" : "LD6T";
    // The fallback keeps an empty name away from parseProfile and affects only the drawn
    // dimensions; captions and parts lists use the family's own strings.
    const ProfileDims col = dims(fs.columnProfile.empty() ? "C300-2.5" : fs.columnProfile);
    const ProfileDims raf = dims(fs.rafterProfile.empty() ? "C300-2.5" : fs.rafterProfile);
    // The unit of the layout. With a depth of 300, the knee's box below starts at (-450, -960) and
    // measures 1950 by 1560.
    const double h = col.depth;
    if (button == kJointColumnBeam) {
        const int count = fs.m;
        Detail s = start(paper, name, "Oszlop–szarufa kapcsolat (keretsarok)", "Column–rafter joint (knee)",
                         name.substr(0, name.size() - 4) + ": " + fs.columnProfile + " / " + fs.rafterProfile + ", " +
                             std::to_string(count) + " × " + fastener,
                         name.substr(0, name.size() - 4) + ": " + fs.columnProfile + " / " + fs.rafterProfile + ", " +
                             std::to_string(count) + " × " + fastener,
                         -h * 1.5, -h * 3.2, h * 6.5, h * 5.2);
        const double top = 0;
        drawMember(paper, s.v, {0, -h * 3}, {0, top + h * 0.2}, h, col.flange1);
        // The point a lies on the column's outer face. The rafter's line starts half a column
        // depth further in, on the column's centre line x = 0: for a depth of 300, a is (-150,
        // -30) and the start is about (0, 128).
        const M a{-h / 2, top - h * 0.1}, b = a + along(kPitch, h * 5.5);
        drawMember(paper, s.v, a + M{h / 2, h / 2 / std::cos(kPitch * std::numbers::pi / 180)}, b, raf.depth,
                   raf.flange1);
        // Corners run in order round the outline. The right edge is raised by the roof's rise at
        // 2.6 depths, so for a depth of 300 it spans about 424 to 664.
        const std::vector<M> plate{{-h / 2, -h * 1.9},
                                   {h / 2, -h * 1.9},
                                   {h * 2.6, h * 0.55 + h * 2.6 * kTan},
                                   {h * 2.6, h * 1.35 + h * 2.6 * kTan},
                                   {-h / 2, h * 0.9}};
        drawPlate(paper, s.v, plate);
        const M rafterFrom = a + M{h / 2, h / 2 / std::cos(kPitch * std::numbers::pi / 180)};
        // This second pass after the plate must repeat the endpoints and depths of the first, or
        // these outlines part from the members they belong to.
        drawMemberBehind(paper, s.v, {0, -h * 3}, {0, top + h * 0.2}, h);
        drawMemberBehind(paper, s.v, rafterFrom, b, raf.depth);
        // Integer division gives an odd fastener to the rafter: 15 splits into 7 + 8. Taking the
        // rest by subtraction keeps the sum equal to the count in the parts list.
        const int inColumn = count / 2, inRafter = count - inColumn;
        for (M m : fastenerGrid({0, -h * 1.7}, {0, -h * 0.1}, h * 0.55, inColumn, 2))
            wide ? drawBolt(paper, s.v, m) : drawScrew(paper, s.v, m);
        // Both ends use the same offset plus the rise at their own x, so the rows follow the roof
        // slope: for a depth of 300, from about (210, 235) to (720, 404).
        const M r0 = M{h * 0.7, h * 0.55 + h * 0.7 * kTan}, r1 = M{h * 2.4, h * 0.55 + h * 2.4 * kTan};
        for (M m : fastenerGrid(r0, r1, raf.depth * 0.55, inRafter, 2))
            wide ? drawBolt(paper, s.v, m) : drawScrew(paper, s.v, m);
        dimension(paper, s.v.at(-h / 2, -h * 2.6), s.v.at(h / 2, -h * 2.6), -5, std::to_string(col.depth));
        paper.text(s.v.at(h * 2.2, -h * 0.6),
                   std::to_string(inColumn) + " + " + std::to_string(inRafter) + " × " + fastener, 2.6,
                   {HAlign::Left, VAlign::Baseline});
        // Takes the target first and the balloon's centre second, both in model coordinates, while
        // balloon wants the centre first.
        const auto mark = [&](int k, M at, M centre) {
            balloon(paper, s.v.at(centre.x, centre.y), k, s.v.at(at.x, at.y));
        };
        mark(1, {-h * 0.3, -h * 2.6}, {-h * 1.3, -h * 2.3});
        mark(2, b - along(kPitch, h * 0.6), b + M{-h * 0.6, h * 0.9});
        mark(3, {-h * 0.3, h * 0.5}, {-h * 1.3, h * 1.0});
        // Repeats the column grid's arguments to find its first fastener, so a change to that grid
        // belongs here too. The test avoids calling front on an empty grid, which would be
        // undefined.
        if (const auto first = fastenerGrid({0, -h * 1.7}, {0, -h * 0.1}, h * 0.55, inColumn, 2); !first.empty())
            mark(4, first.front(), {-h * 1.3, -h * 1.2});
        // No item number is passed to part, so the order of these four calls has to agree with the
        // literal numbers 1 to 4 given to mark.
        s.part("Oszlop", "Column", fs.columnProfile, "1");
        s.part("Szarufa", "Rafter", fs.rafterProfile, "1");
        s.part("Csomólemez", "Gusset plate", "S235, Zn", "2");
        s.part(wide ? "Csavar anyával" : "Önfúró csavar", wide ? "Bolt with nut" : "Self-drilling screw", fastener,
               std::to_string(count));
        finish(s, {{"Csomólemez a gerinc mindkét oldalán.", "Gusset plates on both faces of the web."},
                   {"Tetőhajlás 18,38°.", "Roof pitch 18.38°."}});
        return;
    }
    if (button == kJointRidge) {
        const int count = fs.g;
        Detail s = start(paper, name, "Szarufa–szarufa kapcsolat (gerinc)", "Rafter–rafter joint (apex)",
                         stem(name) + ": " + fs.rafterProfile + ", " + std::to_string(count) + " × " + fastener,
                         stem(name) + ": " + fs.rafterProfile + ", " + std::to_string(count) + " × " + fastener, -h * 4,
                         -h * 2, h * 8, h * 4);
        // The origin is the apex, and the rafter line ends half a rafter depth below it, at (0,
        // -150) for a depth of 300.
        const double r = raf.depth;
        const M apex{0, 0};
        drawMember(paper, s.v, apex - along(kPitch, h * 3.8), apex + M{0, -r / 2}, r, raf.flange1);
        drawMember(paper, s.v, apex + along(180 - kPitch, -h * 3.8) * -1 + M{0, 0}, apex + M{0, -r / 2}, r,
                   raf.flange1);
        drawPlate(
            paper, s.v,
            {{-h * 1.8, -h * 1.35}, {h * 1.8, -h * 1.35}, {h * 1.8, -h * 0.2}, {0, h * 0.45}, {-h * 1.8, -h * 0.2}});
        const int left = count / 2, right = count - left;
        // The row climbs 0.45 over a run of 1.35 depths, a slope of 0.333 that nearly equals the
        // roof's 0.332. The right-hand grid mirrors these points.
        for (M m : fastenerGrid({-h * 1.6, -h * 0.95}, {-h * 0.25, -h * 0.5}, r * 0.45, left, 2))
            wide ? drawBolt(paper, s.v, m) : drawScrew(paper, s.v, m);
        for (M m : fastenerGrid({h * 0.25, -h * 0.5}, {h * 1.6, -h * 0.95}, r * 0.45, right, 2))
            wide ? drawBolt(paper, s.v, m) : drawScrew(paper, s.v, m);
        paper.axis(s.v.at(0, -h * 1.8), s.v.at(0, h * 0.8));
        paper.text(s.v.at(0, -h * 1.75), std::to_string(left) + " + " + std::to_string(right) + " × " + fastener, 2.6,
                   {HAlign::Centre, VAlign::Top});
        s.part("Szarufa", "Rafter", fs.rafterProfile, "2");
        s.part("Gerinc-csomólemez", "Apex plate", "S235, Zn", "2");
        s.part(wide ? "Csavar anyával" : "Önfúró csavar", wide ? "Bolt with nut" : "Self-drilling screw", fastener,
               std::to_string(count));
        finish(s, {{"Csomólemez a gerinc mindkét oldalán.", "Apex plates on both faces of the web."}});
        return;
    }
    if (button == kJointColumnBase) {
        // Wide frames show two bases side by side and ignore the family's own count. The order
        // matters: the closing note calls the left one insulated (6) and the right one uninsulated
        // (8).
        const std::vector<int> counts = wide ? std::vector<int>{6, 8} : std::vector<int>{fs.l};
        // The spacing exceeds the 2.6 depths of concrete under each column, leaving a gap of 0.6
        // depths, or 180 for a depth of 300.
        const double span = h * 3.2;
        Detail s = start(paper, name, "Oszloptalp kapcsolat", "Column base joint", stem(name) + ": " + fs.columnProfile,
                         stem(name) + ": " + fs.columnProfile, -h * 1.5, -h * 1.2, span * counts.size() + h, h * 4.2);
        for (size_t i = 0; i < counts.size(); ++i) {
            const double x = i * span;
            drawConcrete(paper, s.v, {{x - h * 1.3, 0}, {x + h * 1.3, 0}, {x + h * 1.3, -h}, {x - h * 1.3, -h}});
            // The slab's top is y = 0. The plate's 12 is a true thickness that does not scale, so
            // the bracket and the column start at 12 and the anchor bolts sit at 6, mid-plate.
            drawPlate(paper, s.v, {{x - h * 0.8, 0}, {x + h * 0.8, 0}, {x + h * 0.8, 12}, {x - h * 0.8, 12}});
            drawPlate(paper, s.v,
                      {{x - h / 2 - 4, 12}, {x + h / 2 + 4, 12}, {x + h / 2 + 4, h * 1.1}, {x - h / 2 - 4, h * 1.1}});
            drawMember(paper, s.v, {x, 12}, {x, h * 2.8}, h, col.flange1);
            // Bases take screws even in wide frames, unlike the knee and the apex, so the flag is
            // not consulted here.
            for (M m : fastenerGrid({x, h * 0.15}, {x, h * 1.0}, h * 0.55, counts[i], 2))
                drawScrew(paper, s.v, m);
            // The anchors stand clear of the bracket yet within the plate: for a depth of 300 they
            // are at 195, between the bracket's edge at 154 and the plate's at 240.
            for (double ax : {-h * 0.65, h * 0.65}) {
                drawBolt(paper, s.v, {x + ax, 6});
                paper.dashed(s.v.at(x + ax, 0), s.v.at(x + ax, -h * 0.7), Weight::Thin);
            }
            paper.text(s.v.at(x, -h * 1.1), std::to_string(counts[i]) + " × LD6T", 2.8, {HAlign::Centre, VAlign::Top},
                       true);
        }
        s.part("Oszlop", "Column", fs.columnProfile, std::to_string(counts.size()));
        s.part("Talpkengyel", "Base bracket", "S235, Zn", std::to_string(counts.size()));
        // The "6 / 8" is written out by hand and must follow the two counts chosen above.
        s.part("Önfúró csavar", "Self-drilling screw", "LD6T",
               counts.size() == 1 ? std::to_string(counts[0]) : "6 / 8");
        s.part("Lehorgonyzás", "Anchor", "M12", "2");
        finish(s, {{wide ? "Bal: hőszigetelt (6), jobb: szigeteletlen (8) csarnok." : "Alaplemez: vasbeton.",
                    wide ? "Left: insulated (6), right: uninsulated (8) building." : "Slab: reinforced concrete."},
                   {"A lehorgonyzást a statikus tervező határozza meg.", "Anchorage to be set by the engineer."}});
        return;
    }
    // Tie rods of wide frames.
    const bool gable = button == kJointTieRodGable;
    // Reached by any button the branches above did not return for; whatever is not the gable one
    // is drawn as the inner frame's joint.
    const int count = gable ? 8 : 4;
    Detail s = start(paper, name, gable ? "Vonórúd kapcsolat, oromfali" : "Vonórúd kapcsolat, általános",
                     gable ? "Tie rod joint, gable frame" : "Tie rod joint, inner frame",
                     stem(name) + ": C300 / C100-1.5, " + std::to_string(count) + " × LD6T",
                     stem(name) + ": C300 / C100-1.5, " + std::to_string(count) + " × LD6T", -h * 2.5, -h * 1.5, h * 6,
                     h * 3.5);
    drawMember(paper, s.v, {-h * 2.2, -h * 0.9}, M{-h * 2.2, -h * 0.9} + along(kPitch, h * 5.6), raf.depth,
               raf.flange1);
    // Depth 100 and flange 41 are fixed sizes for the C100-1.5 named in the parts list, not read
    // from the family, so a new rod profile must be changed in both places.
    drawMember(paper, s.v, {-h * 0.2, -h * 0.1}, {h * 3.4, -h * 0.1}, 100, 41);
    // The connecting piece runs 0.1 depth past the rod's left end, so the two overlap by 30 for a
    // depth of 300.
    if (gable)
        drawMember(paper, s.v, {-h * 1.1, -h * 0.1}, {-h * 0.1, -h * 0.1}, 100, 41);
    drawPlate(paper, s.v, {{-h * 1.2, -h * 0.45}, {h * 0.9, -h * 0.45}, {h * 0.9, h * 0.25}, {-h * 1.2, h * 0.1}});
    for (M m : fastenerGrid({h * 0.05, -h * 0.1}, {h * 0.8, -h * 0.1}, 55, count / 2, 2))
        drawScrew(paper, s.v, m);
    for (M m : fastenerGrid({-h * 1.05, -h * 0.2}, {-h * 0.35, -h * 0.05}, 90, count - count / 2, 2))
        drawScrew(paper, s.v, m);
    s.part("Szarufa", "Rafter", "C300", "1");
    s.part("Vonórúd", "Tie rod", "C100-1.5", "1");
    if (gable)
        s.part("Kapcsolóelem", "Connecting piece", "C100-1.5", "2");
    s.part("Csomólemez", "Gusset plate", "S235, Zn", "1");
    s.part("Önfúró csavar", "Self-drilling screw", "LD6T", std::to_string(count));
    finish(s, {{"Vonórúd a fesztáv negyedében.", "Tie rod at quarter-span level."}});
}

} // namespace

// Declared outside the unnamed namespace to keep external linkage; inside it, this would name a
// different, local function.
void drawEnvelopeDetail(Paper &paper, int button, const std::string &name, const Family &f);

void drawJoint(Paper &paper, int button, const std::string &name, const Family &f)
{
    // A new frame button needs a case here and its own branch in frameJoint. Without the case it
    // is sent to the envelope details; without the branch it comes out as a tie-rod joint.
    switch (button) {
    case kJointColumnBeam:
    case kJointRidge:
    case kJointColumnBase:
    case kJointTieRodGeneral:
    case kJointTieRodGable:
        frameJoint(paper, button, name, f);
        return;
    default:
        drawEnvelopeDetail(paper, button, name, f);
    }
}

} // namespace zwp::sheets
