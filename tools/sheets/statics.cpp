// The statics sheets: the design basis (sheets 1 and 2) and, for each frame type, its
// geometry (sheet 3) and its members and connections (sheet 4). They hand the
// structural engineer the inputs; no sheet states a checked design result.
#include "parts.h"
#include "pictures.h"

#include "model/design.h"
#include "model/panel_handlers.h"
#include "model/profiles.h"

#include <algorithm>
#include <cmath>

namespace zwp::sheets
{

namespace
{

// Roof pitch in degrees, to be converted to radians before std::tan. The tangent is about 0.3323,
// so the roof rises 1329 mm over a 4000 mm half span. The sheets' texts spell out the same angle
// as literals, so a change here must be made there too.
constexpr double kPitch = 18.38;

// Writes the notes downwards from `at`, in the wording that paper.tr picks. Wrapped lines follow
// at 1.5 times the text height and the next note at 1.75 times, so 2.6 mm text steps by 3.9 mm and
// 4.55 mm. No end position is returned, so the caller must leave enough room for whatever it
// places below.
void notesBlock(Paper &paper, P at, double width, const std::vector<std::pair<std::string, std::string>> &lines,
                double height = 2.6)
{
    double y = at.y;
    for (const auto &[hu, en] : lines) {
        const std::string text = paper.tr(hu, en);
        // Long lines wrap at word boundaries.
        std::string line;
        size_t i = 0;
        // With `<=` an empty text still passes once, ending as one empty line that takes up its
        // space. Otherwise the last word ends at size(), which sets i to size() + 1 and stops the
        // loop.
        while (i <= text.size()) {
            size_t j = text.find(' ', i);
            if (j == std::string::npos)
                j = text.size();
            const std::string word = text.substr(i, j - i);
            const std::string trial = line.empty() ? word : line + " " + word;
            // The width is tested with the new word already added, so a line is written out just
            // before it would overflow. A word that opens a line is accepted without a test, so
            // one wider than the column is drawn uncut. Continuation lines begin with four spaces,
            // which count towards their width.
            if (!line.empty() && paper.textWidth(trial, height) > width) {
                paper.text({at.x, y}, line, height, {HAlign::Left, VAlign::Baseline});
                y += height * 1.5;
                line = "    " + word;
            } else {
                line = trial;
            }
            i = j + 1;
        }
        // The loop writes a line only when the next word would overflow it, so the last line of
        // the note is still pending here.
        paper.text({at.x, y}, line, height, {HAlign::Left, VAlign::Baseline});
        y += height * 1.75;
    }
}

// The set has already sorted the names and removed repeats, so the text does not depend on the
// order in which designs were noted. An empty set gives an empty string.
std::string profileText(const std::set<std::string> &profiles)
{
    std::string out;
    for (const std::string &p : profiles)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

// A design of the frame type as the panel builds it, for the drawn geometry.
Design representative(const Family &f)
{
    // The largest span and eaves the type is used for.
    auto [w, e] = *std::max_element(f.widthEaves.begin(), f.widthEaves.end());
    // Pairs compare by width first and by eaves only on a tie: of (8000, 3000) and (6000, 4000)
    // the first wins, although its eaves are lower. The family must hold at least one pair,
    // because max_element on an empty vector returns end(), which must not be dereferenced.
    // allPictures meets this by noting a design in each family it creates.
    Design d;
    Panel &p = d.panel;
    p.szel1 = w / 1000.0;
    p.mag = e / 1000.0;
    p.szel2 = 7;
    refillEavesList(p);
    // Only the insulation follows the family's first design. The eaves overhang and the trapezoid
    // roof are fixed, so the geometry is that of one variant even when the family covers others.
    p.radio[kEaves].checked = true;
    p.radio[kNoEaves].checked = false;
    p.radio[kInsulated].checked = f.design.insulated;
    p.radio[kUninsulated].checked = !f.design.insulated;
    p.radio[kTrapezoidRoof].checked = true;
    // The eaves height comes before the width here, the reverse of the panel assignments above.
    // SelectFrameSizes works on the model, so it has to follow Recalculate.
    d.model.previousDimensions = {p.mag, p.szel1, 7, 0, 0};
    Recalculate(d, true, false);
    SelectFrameSizes(d.model);
    return d;
}

} // namespace

// Sheet 1 covers standards, materials and product range and returns early; any other value draws
// sheet 2, whose headings continue the numbering with 4 and 5. No design is passed in, so the
// ranges and limits quoted in the texts are literals that do not follow the program's rules by
// themselves.
void drawDesignBasis(Paper &paper, int sheet)
{
    TitleInfo info;
    info.number = sheet == 1 ? "stat-1" : "stat-2";
    info.sheet = sheet == 1 ? "1/4" : "2/4";
    if (paper.lang() == Lang::English)
        info.number += "-ENG";
    if (sheet == 1) {
        info.titleHu = "Statikai tervezési alapadatok";
        info.titleEn = "Structural design basis";
        info.subtitleHu = "Anyagok, szabványok, termékcsalád";
        info.subtitleEn = "Materials, standards, product range";
    } else {
        info.titleHu = "Statikai tervezési alapadatok";
        info.titleEn = "Structural design basis";
        info.subtitleHu = "Szerkezeti rendszer, terhek, a tervező által megadandó adatok";
        info.subtitleEn = "Structural system, loads, data to be set by the engineer";
    }
    const Area area = drawSheetFrame(paper, info);
    // Paper y grows downwards, unlike the model's, so adding to y0 moves down the sheet. Most
    // blocks sit at fixed offsets from this corner: the standards start at y0 + 15 and the next
    // heading stands at y0 + 60, so added notes must fit in between or the later offsets must
    // move.
    const double x0 = area.topLeft.x + 2, y0 = area.topLeft.y + 6;
    paper.text({x0, y0}, paper.tr(info.titleHu, info.titleEn) + " — " + paper.tr(info.subtitleHu, info.subtitleEn), 4,
               {HAlign::Left, VAlign::Baseline}, true);
    if (sheet == 1) {
        paper.text({x0, y0 + 9}, paper.tr("1. Szabványok", "1. Standards"), 3.2, {HAlign::Left, VAlign::Baseline},
                   true);
        notesBlock(
            paper, {x0 + 2, y0 + 15}, 125,
            {{"MSZ EN 1990 – A tartószerkezetek tervezésének alapjai", "EN 1990 – Basis of structural design"},
             {"MSZ EN 1991-1-1, -1-3, -1-4 – Önsúly és hasznos teher, hóteher, szélteher",
              "EN 1991-1-1, -1-3, -1-4 – Self-weight and imposed loads, snow, wind"},
             {"MSZ EN 1993-1-1 – Acélszerkezetek, általános szabályok",
              "EN 1993-1-1 – Steel structures, general rules"},
             {"MSZ EN 1993-1-3 – Hidegen alakított elemek és trapézlemezek",
              "EN 1993-1-3 – Cold-formed members and sheeting"},
             {"MSZ EN 1993-1-8 – Kapcsolatok méretezése", "EN 1993-1-8 – Design of joints"},
             {"MSZ EN 1090-2 – Acélszerkezetek kivitelezése", "EN 1090-2 – Execution of steel structures"},
             {"MSZ EN 1992-1-1 – Vasbeton alaplemez és lehorgonyzás", "EN 1992-1-1 – Concrete slab and anchorage"},
             {"a nemzeti mellékletekkel együtt", "together with the national annexes"}});
        paper.text({x0, y0 + 60}, paper.tr("2. Anyagok", "2. Materials"), 3.2, {HAlign::Left, VAlign::Baseline}, true);
        notesBlock(paper, {x0 + 2, y0 + 66}, 125,
                   {{"Hidegen hajlított C-szelvények: S350GD+Z275, tűzihorganyzott (MSZ EN 10346)",
                     "Cold-formed C sections: S350GD+Z275, hot-dip galvanized (EN 10346)"},
                    {"Csomólemezek, talplemezek: S235JR / S355JR, tűzihorganyzott (MSZ EN ISO 1461)",
                     "Gusset and base plates: S235JR / S355JR, hot-dip galvanized (EN ISO 1461)"},
                    {"Csavarok: M12, 8.8, horganyzott; önfúró csavarok LD3T, LD6T a gyártó adatai szerint",
                     "Bolts: M12, grade 8.8, galvanized; self-drilling screws LD3T, LD6T to the maker's data"},
                    {"Fedés: trapézlemez vagy cserepeslemez; oldalfal: trapézlemez",
                     "Roof: trapezoidal or tile-effect sheet; walls: trapezoidal sheet"},
                    {"Alaplemez: vasbeton, a helyszíni talajviszonyok szerint méretezve",
                     "Foundation slab: reinforced concrete, designed for the site's soil"}});
        // Product range and the sections of the frame table.
        const double tx = x0 + 135;
        paper.text({tx, y0 + 9}, paper.tr("3. Termékcsalád", "3. Product range"), 3.2, {HAlign::Left, VAlign::Baseline},
                   true);
        notesBlock(paper, {tx + 2, y0 + 15}, 120,
                   {{"Szélesség 3,00–13,00 m, 0,50 m-enként; hossz 3–20 m, egész méterenként",
                     "Width 3.00–13.00 m in steps of 0.50 m; length 3–20 m in whole metres"},
                    {"Ereszmagasság 2,50–4,00 m (a szélességtől függően)", "Eaves height 2.50–4.00 m (by width)"},
                    {"Tetőhajlás 18,38°; keretosztás 1,00 m", "Roof pitch 18.38°; frame spacing 1.00 m"},
                    {"10 m-es szélességtől vonórúd a fesztáv negyedében, függesztőrúd a gerincnél",
                     "From 10 m width a tie rod at quarter-span level and a hanger at the ridge"}});
        std::vector<std::vector<std::string>> rows{
            {paper.tr("Szelvény", "Section"), "h", "b1", "b2", "c", "t", paper.tr("A ≈", "A ≈"), "G ≈"}};
        for (const char *name : {"C100-1.5", "C150-1.2", "C150-1.5", "C150-2.0", "C150-2.5", "C200-1.5", "C200-2.0",
                                 "C200-2.5", "C250-2.0", "C250-2.5", "C250-3.0", "C300-2.0", "C300-2.5", "C300-3.0"}) {
            const ProfileDims d = parseProfile(name);
            // A centre line is t shorter than the web or flange it follows, half a wall at both
            // ends, but only t / 2 shorter than a lip, which has one free end. For a 200 mm depth,
            // 60 mm flanges, 20 mm lips and t = 2 this gives 2 × (198 + 58 + 58 + 2 × 19) = 704
            // mm². Corner rounding is ignored.
            const double t = d.thicknessTenths / 10.0;
            // Gross area along the centre line of the wall, 7850 kg/m3.
            const double area = t * ((d.depth - t) + (d.flange1 - t) + (d.flange2 - t) + 2 * (d.lip - t / 2));
            // The factor is 7850 kg/m³ times 1e-6 m² per mm², so 704 mm² comes to about 5.53 kg/m.
            // A row needs eight cells, in the order of the header and of the widths given to
            // table.
            rows.push_back({name, std::to_string(d.depth), std::to_string(d.flange1), std::to_string(d.flange2),
                            std::to_string(d.lip), number(paper, t, 1), number(paper, area, 0),
                            number(paper, area * 7.85e-3, 2)});
        }
        // The y that table returns places the footnote, so it moves down by itself when sections
        // are added to the list.
        const double bottom = table(paper, {tx, y0 + 50}, {22, 12, 12, 12, 10, 10, 16, 14}, rows, 4.6, 2.2);
        paper.text({tx, bottom + 4},
                   paper.tr("mm; A mm², G kg/m – a középvonal szerint, tájékoztató értékek",
                            "mm; A mm², G kg/m – along the centre line, for information"),
                   2, {HAlign::Left, VAlign::Baseline}, false, 0, true);
        return;
    }
    paper.text({x0, y0 + 9}, paper.tr("4. Szerkezeti rendszer", "4. Structural system"), 3.2,
               {HAlign::Left, VAlign::Baseline}, true);
    notesBlock(
        paper, {x0 + 2, y0 + 15}, 130,
        {{"Kétcsuklós keretek hidegen hajlított C-szelvényekből, 1,00 m-es keretosztással",
          "Portal frames of cold-formed C sections at 1.00 m centres"},
         {"Sarok- és gerinccsomópont csomólemezzel, csavarozott; a csavarszám a keret típusa szerint",
          "Knee and apex joints with gusset plates, fastened; fastener count by frame type"},
         {"Szelemenek a szaru felső övén, a fedés típusa szerinti kiosztással (trapézlemez: ≤ 825 mm)",
          "Purlins on the rafters, spaced for the roof sheet (trapezoidal: ≤ 825 mm)"},
         {"Tető- és falmerevítés a merevítési terv szerint; véghomlokzat falvázzal",
          "Roof and wall bracing per the bracing layout; end walls with studs"},
         {"Nyílások kiváltó gerendákkal és kettőzött oszlopokkal", "Openings with trimmer beams and doubled columns"}});
    paper.text({x0, y0 + 62},
               paper.tr("5. Terhek – a statikus tervező adja meg", "5. Loads – to be set by the engineer"), 3.2,
               {HAlign::Left, VAlign::Baseline}, true);
    // The value cells hold dots for the engineer to fill in. A number here would turn the form
    // into a statement of loads, which the closing note on this sheet rules out.
    std::vector<std::vector<std::string>> loads{
        {paper.tr("Teher", "Load"), paper.tr("Jel", "Symbol"), paper.tr("Érték", "Value"),
         paper.tr("Forrás", "Source")},
        {paper.tr("Burkolatok önsúlya", "Cladding self-weight"), "g", "........ kN/m²",
         paper.tr("gyártói adat", "maker's data")},
        {paper.tr("Hőszigetelés, belső burkolat", "Insulation, lining"), "g2", "........ kN/m²",
         paper.tr("gyártói adat", "maker's data")},
        {paper.tr("Hóteher (karakterisztikus)", "Snow (characteristic)"), "s_k", "........ kN/m²", "MSZ EN 1991-1-3"},
        {paper.tr("Szél alapsebesség", "Basic wind velocity"), "v_b,0", "........ m/s", "MSZ EN 1991-1-4"},
        {paper.tr("Beépítési kategória", "Terrain category"), "-", "........", "MSZ EN 1991-1-4"},
        {paper.tr("Hasznos teher (tető)", "Imposed load (roof)"), "q_k", "........ kN/m²", "MSZ EN 1991-1-1"},
        {paper.tr("Tengerszint feletti magasság", "Altitude of the site"), "A", "........ m",
         paper.tr("helyszín", "site")}};
    table(paper, {x0, y0 + 67}, {52, 14, 30, 34}, loads, 5.6, 2.3);
    // The frame with the symbols of the loads.
    const double fx = x0 + 150, fy = y0 + 95;
    // The model origin, at the foot of the left column, lands on (fx, fy) at 1:100, so the 8000 mm
    // frame takes 80 mm of paper.
    const View v{{fx, fy}, 100};
    // These are fixed illustration sizes, not taken from a family. The ridge comes to 3000 +
    // 0.3323 × 4000, about 4329 mm.
    const double w = 8000, e = 3000, ridge = e + std::tan(kPitch * std::numbers::pi / 180) * w / 2;
    paper.polyline({v.at(0, 0), v.at(0, e), v.at(w / 2, ridge), v.at(w, e), v.at(w, 0)}, Weight::Thick);
    for (double x : {0.0, w}) {
        paper.polygon({v.at(x, 0), v.at(x - 250, -250), v.at(x + 250, -250)}, Weight::Thin);
        paper.line(v.at(x - 400, -250), v.at(x + 400, -250), Weight::Thin);
    }
    // Starting at half a step puts eight arrows at 500 to 7500 mm, symmetrical about the ridge at
    // 4000. The roof height is measured from the nearer eaves, so x = 500 and x = 7500 both give
    // about 3166 mm. The shaft ends 150 mm above the roof, inside the filled head that spans 80 to
    // 300 mm, so no gap shows between them.
    for (double x = 500; x < w; x += 1000) {
        const double top = x < w / 2 ? e + std::tan(kPitch * std::numbers::pi / 180) * x
                                     : e + std::tan(kPitch * std::numbers::pi / 180) * (w - x);
        paper.line(v.at(x, top + 900), v.at(x, top + 150), Weight::Fine);
        paper.polygon({v.at(x, top + 80), v.at(x - 70, top + 300), v.at(x + 70, top + 300)}, Weight::Fine, kBlack);
    }
    paper.text(v.at(w / 2, ridge + 1200), "g, s, q", 3, {HAlign::Centre, VAlign::Bottom}, false, 0, true);
    // Four arrows, at 500, 1300, 2100 and 2900 mm, point at the left column from outside. Their
    // tips stop 80 mm short of its line.
    for (double y = 500; y < e; y += 800) {
        paper.line(v.at(-1300, y), v.at(-200, y), Weight::Fine);
        paper.polygon({v.at(-80, y), v.at(-300, y + 70), v.at(-300, y - 70)}, Weight::Fine, kBlack);
    }
    paper.text(v.at(-1400, e / 2), "w", 3, {HAlign::Right, VAlign::Baseline}, false, 0, true);
    notesBlock(paper, {fx - 10, fy + 12}, 95,
               {{"A keretek, a kapcsolatok és az alaplemez méretezését a helyszíni terhekkel a felelős "
                 "statikus tervező végzi; ez a lap kiinduló adatokat ad, nem méretezési eredményt.",
                 "The frames, joints and slab are designed by the responsible structural engineer with "
                 "the site's loads; this sheet gives inputs, not design results."}},
               2.4);
}

// Two sources feed these sheets: lengths and heights come from the recomputed representative
// design, while the drawn profiles, joint codes and fastener counts come from the family's first
// design. Sheet 3 draws the geometry and returns; any other value draws sheet 4.
void drawFrameSheet(Paper &paper, int sheet, const std::string &code, const Family &family)
{
    const Design d = representative(family);
    const BuildingModel &m = d.model;
    const FrameSizes &fs = family.sizes;
    const bool wide = family.design.wide;
    TitleInfo info;
    // For wide frames the suffix follows the sheet (-3, -4), for the others it starts again (_1,
    // _2), while info.sheet reads 3/4 or 4/4 in both cases.
    info.number = code + (sheet == 3 ? (wide ? "-3" : "_1") : (wide ? "-4" : "_2"));
    if (paper.lang() == Lang::English)
        info.number += "-ENG";
    info.sheet = sheet == 3 ? "3/4" : "4/4";
    info.titleHu = sheet == 3 ? "Keret geometriája – " + code : "Keret elemei és kapcsolatai – " + code;
    info.titleEn = sheet == 3 ? "Frame geometry – " + code : "Frame members and connections – " + code;
    std::string uses;
    // The same pair recurs for designs that differ only in insulation, roof or overhang, so an
    // item already in the text is not added again.
    for (auto [w, e] : family.widthEaves) {
        const std::string item = number(paper, w / 1000.0, 2) + "×" + number(paper, e / 1000.0, 2);
        if (uses.find(item) == std::string::npos)
            uses += (uses.empty() ? "" : ", ") + item;
    }
    info.subtitleHu = "Alkalmazás (szélesség×eresz, m): " + uses;
    info.subtitleEn = "Used for (width×eaves, m): " + uses;
    const double W = m.buildingWidth * 1000, E = m.eavesHeight * 1000;
    const double T = std::tan(kPitch * std::numbers::pi / 180);
    const double ridge = E + T * W / 2;
    // The extra 1500 and 1200 mm allow for what is drawn around the frame. At 8000 mm width and a
    // 4329 mm ridge, 9500 / 170 is about 55.9 and 5529 / 125 about 44.2, so the width decides and
    // n must be at least 55.9.
    const double n = fittingScale(W + 1500, ridge + 1200, 170, 125);
    info.scale = sheet == 3 ? scaleText(n) : "";
    const Area area = drawSheetFrame(paper, info);
    const ProfileDims col = parseProfile(fs.columnProfile), raf = parseProfile(fs.rafterProfile);

    if (sheet == 3) {
        // ridge / n is the frame's height on paper, so the ridge lands 20 mm below the top of the
        // area at whatever scale was chosen.
        const View v{{area.topLeft.x + 30, area.topLeft.y + 20 + ridge / n}, n};
        const double h = col.depth;
        // drawMember takes centre lines, so moving in by half the depth puts the outer faces on x
        // = 0 and x = W, where the width dimension is measured.
        drawMember(paper, v, {h / 2, 0}, {h / 2, E - h * 0.3}, h);
        drawMember(paper, v, {W - h / 2, 0}, {W - h / 2, E - h * 0.3}, h);
        // Both rafters start on the column centre lines, 0.8 h below the eaves, and meet at
        // mid-span after rising over W / 2 - h / 2. With W = 8000, E = 3000 and h = 200 they run
        // from 2840 mm up to 2840 + 0.3323 × 3900, about 4136 mm.
        const M left{h / 2, E - h * 0.8}, right{W - h / 2, E - h * 0.8};
        const M apex{W / 2, E - h * 0.8 + T * (W / 2 - h / 2)};
        drawMember(paper, v, left, apex, raf.depth);
        drawMember(paper, v, right, apex, raf.depth);
        if (wide) {
            const double q = m.quarterSpanLevel;
            // Solves the left rafter's line for the x at which it reaches level q, so the tie rod
            // ends on the rafter centre lines; the right end is the mirror image. With the 2840 mm
            // start and h = 200, a level of 3800 gives 960 / 0.3323 + 100, about 2989 mm.
            const double xq = (q - (E - h * 0.8)) / T + h / 2;
            drawMember(paper, v, {xq, q}, {W - xq, q}, 100);
            // The hanger stops half a rafter depth below the apex point, so it does not run up to
            // the rafters' centre lines.
            drawMember(paper, v, {W / 2, q}, {W / 2, apex.y - raf.depth / 2}, 100);
            dimension(paper, v.at(W - xq, 0), v.at(W - xq, q), -14, std::to_string(m.quarterSpanLevel));
            leader(paper, v.at(W * 0.35, q), v.at(W * 0.3, q - 700), "V: C100-1.5 vonórúd", "V: C100-1.5 tie rod");
            leader(paper, v.at(W / 2, q + 300), v.at(W * 0.58, q + 900), "FÜ: C100-1.5 függesztőrúd",
                   "FÜ: C100-1.5 hanger");
        }
        // Ground line and slab.
        paper.line(v.at(-800, 0), v.at(W + 800, 0), Weight::Medium);
        paper.hatch({v.at(-800, 0), v.at(W + 800, 0), v.at(W + 800, -150), v.at(-800, -150)}, 2, 45);
        dimension(paper, v.at(0, 0), v.at(W, 0), -10, std::to_string(static_cast<int>(W)));
        dimension(paper, v.at(0, 0), v.at(0, E), 12, std::to_string(static_cast<int>(E)));
        dimension(paper, v.at(W, 0), v.at(W, ridge), -6 - (wide ? 16 : 0),
                  std::to_string(static_cast<int>(std::lround(ridge))));
        // The pitch.
        paper.text(v.at(W * 0.22, E + T * W * 0.22 + 350), "18,38°", 2.8, {HAlign::Centre, VAlign::Bottom}, false,
                   kPitch);
        leader(paper, v.at(h / 2, E * 0.45), v.at(W * 0.12, E * 0.3), "O: " + fs.columnProfile + " oszlop",
               "O: " + fs.columnProfile + " column");
        leader(paper, v.at(W * 0.3, E + T * W * 0.3 - 150), v.at(W * 0.15, ridge + 700),
               "G: " + fs.rafterProfile + " szarufa", "G: " + fs.rafterProfile + " rafter");
        // The geometry the program derives for this span.
        const double tx = area.bottomRight.x - 76, ty = area.topLeft.y + 2;
        // The column is listed 10 mm shorter than the eaves height, so 3000 gives 2990, and the
        // rafter length is converted from centimetres. Sheet 4 repeats both formulas in its
        // members table, so they must be changed together.
        std::vector<std::vector<std::string>> rows{
            {paper.tr("Adat", "Value"), "mm"},
            {paper.tr("Szélesség", "Width"), std::to_string(static_cast<int>(W))},
            {paper.tr("Ereszmagasság", "Eaves height"), std::to_string(static_cast<int>(E))},
            {paper.tr("Gerincmagasság", "Ridge height"), std::to_string(static_cast<int>(std::lround(ridge)))},
            {paper.tr("Keretmélység", "Frame depth"), std::to_string(m.frameDepth)},
            {paper.tr("Oszlophossz", "Column length"), std::to_string(static_cast<int>(E) - 10)},
            {paper.tr("Szarufa hossza", "Rafter length"),
             std::to_string(static_cast<int>(std::lround(m.rafterLengthCm * 10)))},
            {paper.tr("Gerinc-csomólemez", "Apex joint length"), std::to_string(static_cast<int>(m.ridgeJointLength))}};
        if (wide)
            rows.push_back({paper.tr("Vonórúd hossza", "Tie rod length"), std::to_string(m.quarterSpanDistance)});
        table(paper, {tx, ty}, {58, 18}, rows, 4.6, 2.2);
        return;
    }

    // Sheet 4: members, connections, the sections.
    const double x0 = area.topLeft.x + 2, y0 = area.topLeft.y + 6;
    paper.text({x0, y0}, paper.tr("Szerkezeti elemek", "Members"), 3.2, {HAlign::Left, VAlign::Baseline}, true);
    const std::string fastener = wide ? "M12" : "LD6T";
    // The section column lists all profiles noted for the family, but the lengths are those of the
    // representative design alone.
    std::vector<std::vector<std::string>> members{
        {paper.tr("Jel", "Mark"), paper.tr("Megnevezés", "Name"), paper.tr("Szelvény", "Section"),
         paper.tr("Hossz, mm", "Length, mm"), paper.tr("db/keret", "pcs/frame")},
        {"O", paper.tr("Oszlop", "Column"), profileText(family.columnProfiles),
         std::to_string(static_cast<int>(E) - 10), "2"},
        {"G", paper.tr("Szarufa", "Rafter"), profileText(family.rafterProfiles),
         std::to_string(static_cast<int>(std::lround(m.rafterLengthCm * 10))), "2"}};
    if (wide) {
        members.push_back(
            {"V", paper.tr("Vonórúd", "Tie rod"), "C100-1.5", std::to_string(m.quarterSpanDistance), "1"});
        members.push_back(
            {"FÜ", paper.tr("Függesztőrúd", "Hanger"), "C100-1.5", std::to_string(m.apexStrutHeight), "1"});
    }
    // Everything further down is placed from the y that table returns, because a wide frame adds
    // two rows here and one to the connections.
    double y = table(paper, {x0, y0 + 4}, {10, 34, 44, 24, 18}, members, 5.4, 2.3);
    paper.text({x0, y + 9}, paper.tr("Kapcsolatok", "Connections"), 3.2, {HAlign::Left, VAlign::Baseline}, true);
    // The knee and apex use the fastener chosen above, M12 for wide frames and LD6T otherwise,
    // while the column base takes LD6T in both cases.
    std::vector<std::vector<std::string>> joints{
        {paper.tr("Kód", "Code"), paper.tr("Csomópont", "Joint"), paper.tr("Kötőelem", "Fasteners")},
        {fs.columnBeamCode, paper.tr("Oszlop–szarufa (sarok)", "Column–rafter (knee)"),
         std::to_string(fs.m) + " × " + fastener},
        {fs.ridgeCode, paper.tr("Szarufa–szarufa (gerinc)", "Rafter–rafter (apex)"),
         std::to_string(fs.g) + " × " + fastener},
        {fs.footCode, paper.tr("Oszloptalp", "Column base"), std::to_string(fs.l) + " × LD6T"}};
    if (wide)
        joints.push_back({"GV300/4-18", paper.tr("Szarufa–vonórúd", "Rafter–tie rod"), "8 × LD6T"});
    y = table(paper, {x0, y + 13}, {34, 58, 38}, joints, 5.4, 2.3);
    notesBlock(paper, {x0, y + 8}, 128,
               {{"A kötőelemek száma a program keret-táblázatából; teherbírásukat a statikus tervező igazolja.",
                 "Fastener counts from the program's frame table; their resistance is verified by the engineer."},
                {"Csomóponti részletek: a csomóponti rajzok szerint (Csomópontok munkaterület).",
                 "Joint details: see the joint drawings (Joints work area)."}},
               2.3);
    // The sections, drawn at 1:2 with their dimensions.
    double sx = x0 + 150;
    // Going through a set draws the section once when column and rafter share a profile. Two
    // different profiles appear in name order, not column first.
    for (const std::string &name : std::set<std::string>{fs.columnProfile, fs.rafterProfile}) {
        const ProfileDims dims = parseProfile(name);
        // At 1:2 half the depth takes depth / 4 on paper, so the upper edges of all sections line
        // up at y0 + 20. A 200 mm section has its centre at y0 + 70.
        const View v{{sx, y0 + 20 + dims.depth / 4.0}, 2};
        // With the web's outer face on x = 0 and the flanges facing +x, the upper flange runs from
        // 0 to flange1. The dimensions and centred labels below rely on that position.
        drawCSection(paper, v, {0, 0}, {1, 0}, dims);
        dimension(paper, v.at(0, -dims.depth / 2.0), v.at(0, dims.depth / 2.0), 6, std::to_string(dims.depth));
        dimension(paper, v.at(0, dims.depth / 2.0), v.at(dims.flange1, dims.depth / 2.0), 5,
                  std::to_string(dims.flange1));
        paper.text(v.at(dims.flange1 / 2.0, -dims.depth / 2.0 - 20), name, 3, {HAlign::Centre, VAlign::Top}, true);
        paper.text(v.at(dims.flange1 / 2.0, -dims.depth / 2.0 - 36), "M 1:2", 2.2, {HAlign::Centre, VAlign::Top});
        // The step is in paper millimetres, so a 60 mm flange, 30 mm wide at 1:2, leaves 22 mm for
        // the next section's depth dimension.
        sx += 52;
    }
}

} // namespace zwp::sheets
