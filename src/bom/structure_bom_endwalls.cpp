// Groups 2 and 10: guiding rails, eaves stiffeners, purlins, and the members of the two
// end walls with their joint parts from the joint data.
#include "bom/structure_bom.h"

#include "base/numeric.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace zwp
{

namespace
{

// ", " and the translated name of wall side 1..4.
std::string wallSuffix(int wall)
{
    // The index is not checked, so the caller must pass 1 to 4, as the loop in addGuidingRailRows
    // does.
    static const char *const names[] = {"OR #1", "OL #1", "OR #2", "OL #2"};
    return ", " + Translate(names[wall - 1]);
}

// End wall w (1 front, 2 back): its members are named after the recessed or open bay
// when the end wall does not stand at the building's end.
bool endWallSetBack(const BuildingModel &m, int w) { return (w == 1 ? m.frontEndDepth : m.backEndDepth) != 0; }

std::string endWallSuffix(const BuildingModel &m, int w)
{
    if (w == 1)
        return ", " + (endWallSetBack(m, 1) ? Translate("H-OR #1") : Translate("OR #1"));
    return ", " + (endWallSetBack(m, 2) ? Translate("H-OR #2") : Translate("OR #2"));
}

// Makes the same choice as endWallSuffix but looks up whole "kiv." phrases, so each is a
// dictionary entry of its own. Only the trimmer pass of studRow uses it.
std::string trimmerSuffix(const BuildingModel &m, int w)
{
    if (w == 1)
        return ", " + (endWallSetBack(m, 1) ? Translate("kiv. H-OR #1") : Translate("kiv. OR #1"));
    return ", " + (endWallSetBack(m, 2) ? Translate("kiv. H-OR #2") : Translate("kiv. OR #2"));
}

// Returns sorted positions in mm that are read in pairs: a rail runs from each even entry to the
// next odd one, and the gaps are the openings. A front wall 6000 wide with a door from 2000 to
// 3000 gives 0, 2000, 3000, 6000, so rails of 2000 and 3000.
std::vector<int> railBreakpoints(const StructureRun &run, int wall)
{
    const BuildingModel &m = run.model();
    const int W = run.width, L = run.lengthMetres, B = m.frameClassB;
    std::vector<int> points;
    if (wall == kFrontWall || wall == kBackWall) {
        const int depth = wall == kFrontWall ? m.frontEndDepth : m.backEndDepth;
        // A set-back end wall stands between the side frames, so its rails start and stop one
        // frame depth in from each side.
        const int inset = depth == 0 ? 0 : m.frameDepth;
        points = {inset, W - inset};
    } else {
        // The two side walls are measured from opposite ends, so near and far swap. With a near
        // depth of 3 and B = 50 the rail starts at 3000 - 25 = 2975 instead of 0.
        const int near = wall == kSideWall ? m.frontEndDepth : m.backEndDepth;
        const int far = wall == kSideWall ? m.backEndDepth : m.frontEndDepth;
        points = {near != 0 ? near * 1000 - B / 2 : 0, far != 0 ? L * 1000 - far * 1000 + B / 2 : L * 1000};
    }
    // Windows are left out, so a rail runs on past them. Each other opening adds exactly two
    // points, which keeps the count even for the pairing.
    for (const tmodul &o : m.openings)
        if (o.wall == wall && !o.window) {
            points.push_back(o.xLeft);
            points.push_back(o.xRight);
        }
    // The wall's two ends were put in first, so without sorting the pairs would join the wrong
    // points.
    std::sort(points.begin(), points.end());
    return points;
}

void addRailRow(StructureRun &run, const char *section, const std::string &name, int length, int pieces, int ld3t)
{
    BomCells c = makeRow("V", name, section, num(length), num(pieces), "");
    c[CellLD3T] = num(ld3t);
    addPricedRow(run, 100, c, PriceBasis::ByLength);
}

// A run longer than a rail is cut into pieces of equal whole decimetres, choosing a
// length that leaves either nothing or a rest of at least 900 mm.
void addRailRun(StructureRun &run, const char *section, const std::string &name, int d)
{
    // One rail is enough here. Screws are the whole metres plus 2, so a rail of 2400 gets 4.
    if (d <= 3050) {
        addRailRow(run, section, name, d, 1, d / 1000 + 2);
        return;
    }
    const int n = static_cast<int>(ceilToInt(d / 3050.0));
    int p = static_cast<int>(roundHalfEven(static_cast<double>(roundHalfEven(static_cast<double>(d) / n)) / 100) * 100);
    // For d = 7000, n is 3 and p starts at 2300, which leaves 100. Going down, 2200 leaves 400,
    // 2100 leaves 700 and 2000 leaves 1000, so the result is three rails of 2000 with 12 screws
    // and one of 1000 with 3.
    while (p > 0 && d % p >= 1 && d % p <= 899)
        p -= 100;
    // Reached when no length passes the test. For d = 3075 every step from 1500 down to 100 leaves
    // a short rest, so p becomes half the run rounded to hundreds, 1500, and the rest of 75 is
    // accepted.
    if (p <= 0)
        p = static_cast<int>(roundHalfEven((d / 2) / 100.0) * 100);
    addRailRow(run, section, name, p, d / p, (d / p) * (p / 1000 + 2));
    if (d % p != 0)
        addRailRow(run, section, name, d % p, 1, (d % p) / 1000 + 2);
}

// Piece sets of one, two and three metres that make up L metres of length.
struct MetreSets {
    int one, two, three;
};

// At most one short set is needed beside the threes: L = 7 gives two threes and a one, L = 8 two
// threes and a two, and L = 9 just three threes. Eaves stiffeners and purlins share this split.
MetreSets metreSets(int L) { return {L % 3 == 1 ? 1 : 0, L % 3 == 2 ? 1 : 0, L / 3}; }

// Adds one row for each piece length in use, each piece 50 longer than its nominal metres. The
// price is looked up once and the row totals are worked out here, so the rows go through
// addGivenPriceRow.
void addEavesStiffener(StructureRun &run, const std::string &code, const char *section, const std::string &name)
{
    const MetreSets sets = metreSets(run.lengthMetres);
    const double unit = priceOf(run, section);
    const struct {
        int count;
        int length;
        int screws;
    } pieces[] = {{sets.one, 1050, 6}, {sets.two, 2050, 12}, {sets.three, 3050, 18}};
    for (int k = 0; k < 3; ++k) {
        if (pieces[k].count <= 0)
            continue;
        // Pieces are doubled, but the screw figures in the table already cover the pair. For L = 8
        // this gives 2 pieces of 2050 with 12 screws and 4 pieces of 3050 with 36.
        const int n = 2 * pieces[k].count;
        BomCells c = makeRow(code + "-" + num(k + 1), name, section, num(pieces[k].length), num(n), "");
        c[CellLD3T] = num(pieces[k].screws * pieces[k].count);
        // unit is a double and stands first, so the division by 1000 keeps its fraction. Computing
        // length / 1000 first would turn 3050 into 3.
        addGivenPriceRow(run, 102, c, unit, unit * pieces[k].length / 1000 * n);
    }
}

// Builds the end wall rows from the run and its model, both held by reference, so an object must
// not outlive the run. Studs and wide openings are separate passes that share the section lookup
// and the joint helpers.
class EndWallRows
{
  public:
    explicit EndWallRows(StructureRun &run) : run_(run), m_(run.model()) {}

    // The kinds accepted by the passes do not overlap, so a stud gives at most one row, and the
    // list comes out grouped by member type instead of by position.
    void studs()
    {
        // Four passes, each over the front then the back end wall.
        for (int pass = 0; pass < 4; ++pass)
            for (int w = 1; w <= 2; ++w)
                for (const Tfalvaz &stud : m_.studs[w - 1])
                    studRow(pass, w, stud);
    }

    // Only end wall openings with more than one field get a header beam here. The index goes along
    // because moduleSection finds the opening by its position in the list.
    void wideOpenings()
    {
        for (size_t i = 0; i < m_.openings.size(); ++i) {
            const tmodul &o = m_.openings[i];
            if ((o.wall == kFrontWall || o.wall == kBackWall) && o.fields > 1)
                wideOpening(static_cast<int>(i), o);
        }
    }

  private:
    // An index that fails the check gives an empty section name, which then matches none of the
    // names compared in wideOpening.
    std::string moduleSection(int index) const
    {
        if (!checkModuleIndex(index, static_cast<int>(m_.openings.size()), run_.ctx.show))
            return {};
        const tmodul &o = m_.openings[index];
        return moduleSectionName(m_.wideSpan, o.wall, m_.frontEndDepth, m_.backEndDepth, o.fields);
    }

    // Ordinary studs belong to no opening, so their section depends only on the span class and on
    // whether the wall is set back, as in ZWP2-HH-2M.
    std::string plainWallSection(int w) const
    {
        return std::string(m_.wideSpan ? "ZWP2-" : "ZWP1-") + (endWallSetBack(m_, w) ? "HH-2M" : "VF-2M");
    }

    // The node numbers are the ones printed in brackets in the row's name, such as {9, 10} for
    // "(9)(10)". Change both together.
    std::string endCodes(const std::string &section, const std::vector<int> &nodes) const
    {
        return jointEndCodes(run_.ctx.joints, section, nodes, run_.ctx.show);
    }

    void parts(int key, const std::string &suffix, const std::string &section, const std::vector<int> &nodes)
    {
        addJointParts(run_.ctx, key, suffix, section, nodes);
    }

    // Handles one stud in one pass and returns without a row when the kind belongs to another
    // pass. Otherwise it settles section, nodes, code and name, adds the joint parts, and then
    // adds the member row.
    void studRow(int pass, int w, const Tfalvaz &stud)
    {
        const int k = w == 1 ? 21 : 25;
        const int kind = stud.kind;
        const std::string suffix = endWallSuffix(m_, w);
        const int length = stud.top - stud.bottom;
        std::string code, name, section;
        std::vector<int> nodes;
        bool withParts = true;
        switch (pass) {
        case 0:
            if (kind == 0 || kind == 3) {
                section = plainWallSection(w);
                nodes = {1, 2};
                code = "FalvO";
                name = "[1] " + Translate("ált.falvázo.") + " (1)(2)" + suffix;
            } else if (kind == 8) {
                section = moduleSection(stud.opening);
                nodes = {9, 10};
                code = "FalvO";
                name = "[7] " + Translate("alsó csonka f.o.") + " (9)(10)" + suffix;
            } else {
                return;
            }
            break;
        case 1:
            if (kind != 4 && kind != 5 && kind != 17 && kind != 9)
                return;
            section = moduleSection(stud.opening);
            nodes = {5};
            // Kind 9 is listed as a trimmer but brings no joint parts, and further down it gets no
            // screw count either.
            withParts = kind != 9;
            code = "FalvKO";
            name = "[2] " + Translate("kiváltó o.") + " (5)" + trimmerSuffix(m_, w);
            break;
        case 2:
            if (kind != 2 && kind != 6 && kind != 7 && kind != 11)
                return;
            section = moduleSection(stud.opening);
            nodes = {1, 4};
            code = "FalvK";
            name = "[4] " + Translate("felső csonka f.o.") + " (1)(4)" + suffix;
            break;
        default:
            if (kind == 13 || kind == 16) {
                nodes = {11, 12};
                code = kind == 13 ? "ATOK" : "ATOK-U";
                name = "[8] " + Translate("ablaktok") + " (11)(12)" + suffix;
            } else if (kind == 15 || kind == 12 || kind == 14) {
                nodes = {6, 7};
                code = kind == 15 ? "KTOK-U" : "KTOK";
                name = "[5] " + Translate("kaputok") + " (6)(7)" + suffix;
            } else {
                return;
            }
            section = moduleSection(stud.opening);
            break;
        }
        // The joint parts go in before the member row, because the screw totals for that row are
        // read from the same context's bom below. Swapping the steps would read totals from before
        // this stud.
        if (withParts)
            parts(k, suffix, section, nodes);
        BomCells c = makeRow(code, name, stud.profile, num(length), num(stud.count), endCodes(section, nodes));
        const StructureBom &bom = run_.ctx.bom;
        if ((pass == 0 && kind != 8) || pass == 2) {
            c[CellLD6T] = bom.ld6Total;
            c[CellLD6TStar] = bom.ld6StarTotal;
        } else if (pass == 1 && kind != 9) {
            // The conditional covers the whole sum: a count of 2 gives fasteners(length, 2) + 4,
            // and any other count gives just 2 per stud.
            c[CellLD6T] = num(stud.count == 2 ? fasteners(length, 2) + 2 * stud.count : 2 * stud.count);
        } else if (pass == 3 && kind == 12) {
            c[CellLD6TStar] = num(fasteners(length, 2));
        }
        addPricedRow(run_, k, c, PriceBasis::ByLength);
    }

    // Adds the joint parts, clips, header beam, optional stiffener and, for a window, the lower
    // beam. The section name steers nearly all of it, while the lengths start from headerLength.
    void wideOpening(int index, const tmodul &o)
    {
        const int a = o.wall == kFrontWall ? 21 : 24;
        const std::string suffix = endWallSuffix(m_, o.wall == kFrontWall ? 1 : 2);
        const std::string sn = moduleSection(index);
        const std::string ends = endCodes(sn, {3});
        parts(a, suffix, sn, {3});
        const int t = o.headerLength;

        std::string c8, c9;
        const char *clip = nullptr;
        int clipPieces = 0;
        // Compares the full section name. If no list below matches, there is no clip or stiffener
        // and the beam's screw cells stay empty, but the beam row is still added.
        auto is = [&sn](std::initializer_list<const char *> names) {
            return std::any_of(names.begin(), names.end(), [&sn](const char *n) { return sn == n; });
        };
        // c8 and c9 end up in the beam's LD6T and LD6T* cells. Sections that set only c9 leave the
        // LD6T cell blank, not zero.
        if (is({"ZWP1-VF-4M", "ZWP1-HH-3M"})) {
            clip = "CLIP03";
            clipPieces = fasteners(t, 2);
            c9 = num(fasteners(t, 8));
        } else if (is({"ZWP1-VF-5M", "ZWP1-HH-5M"})) {
            clip = "CLIP03";
            clipPieces = fasteners(t, 1);
            c8 = num(fasteners(t, 2));
            c9 = num(fasteners(t, 2));
        } else if (is({"ZWP2-VF-4M"})) {
            c8 = num(fasteners(t, 2));
            c9 = num(fasteners(t, 2));
        } else if (is({"ZWP2-VF-5M", "ZWP2-HH-4M", "ZWP2-HH-5M"})) {
            clip = "CLIP07";
            clipPieces = fasteners(t, 1);
            c8 = num(fasteners(t, 2));
            c9 = num(fasteners(t, 2));
        } else if (is({"ZWP1-HH-4M"})) {
            clip = "CLIP03";
            clipPieces = fasteners(t, 2);
            c9 = num(fasteners(t, 4));
        } else if (is({"ZWP2-HH-2M", "ZWP2-HH-3M"})) {
            clip = "CLIP03";
            clipPieces = fasteners(t, 1);
            c9 = num(fasteners(t, 4));
        }
        if (clip)
            addPricedRow(run_, a + 3, makeRow("", "[3] " + Translate("clip"), clip, "", num(clipPieces), ""),
                         PriceBasis::PerPiece);

        BomCells beam = makeRow("FGer", "[3] " + Translate("kiv. gerenda") + " (3)(3)" + suffix, o.headerProfile,
                                num(t), num(o.profileCount), ends);
        beam[CellLD6T] = c8;
        beam[CellLD6TStar] = c9;
        addPricedRow(run_, a, beam, PriceBasis::ByLength);

        // These two sections are stiffened with a second piece of the header profile, 300 shorter
        // than the header: a header of 5000 gets 4700. The lower beam of a window is shortened the
        // same way.
        const bool wideFive = is({"ZWP2-VF-5M", "ZWP2-HH-5M"});
        std::string stiffener;
        int stiffenerLength = t;
        if (is({"ZWP1-VF-5M", "ZWP1-HH-5M"}))
            stiffener = "C100-2.0";
        else if (is({"ZWP2-VF-4M", "ZWP2-HH-4M"}))
            stiffener = "U150-1.5";
        else if (wideFive) {
            stiffener = o.headerProfile;
            stiffenerLength = t - 300;
        }
        if (!stiffener.empty())
            addPricedRow(run_, a,
                         makeRow("FGerM", "[3] " + Translate("kiv.ger.mer.") + " (3)(3)" + suffix, stiffener,
                                 num(stiffenerLength), "1", ends),
                         PriceBasis::ByLength);
        // Node 8 exists only under a window, so its parts and the lower beam are skipped for other
        // openings.
        if (o.window) {
            parts(a, suffix, sn, {8});
            addPricedRow(run_, a,
                         makeRow("AGer", "[6] " + Translate("alsó par.ger.") + " (8)(8)" + suffix, o.secondProfile,
                                 num(wideFive ? t - 300 : t), "1", endCodes(sn, {8})),
                         PriceBasis::ByLength);
        }
    }

    StructureRun &run_;
    const BuildingModel &m_;
};

} // namespace

void addGuidingRailRows(StructureRun &run)
{
    const char *section = run.width > 6000 ? "75/50/2" : "50/50-1.5";
    for (int wall = 1; wall <= 4; ++wall) {
        const std::string name = Text(TextRow::GuidingRail) + wallSuffix(wall);
        const std::vector<int> points = railBreakpoints(run, wall);
        // Moving by two skips the gaps between rails. The test on i + 1 also copes with an empty
        // list, where size() - 1 would wrap around.
        for (size_t i = 0; i + 1 < points.size(); i += 2)
            addRailRun(run, section, name, points[i + 1] - points[i]);
    }
}

void addEavesStiffenerRows(StructureRun &run)
{
    // Frame depth only matters on buildings that are not wide, as the wide choice is tested first
    // for both code and section.
    const bool deep = run.model().frameDepth >= 250;
    const std::string top = run.wide() ? "EM-F" : deep ? "EM3" : "EM1";
    const char *topSection = run.wide() ? "210-1.5" : deep ? "150/100-2" : "100/100-2";
    addEavesStiffener(run, top, topSection, Text(TextRow::EavesStiffenerTop));
    // On wide buildings the upper and lower stiffeners share the code EM-F and differ only in
    // section and name.
    if (run.withEaves)
        addEavesStiffener(run, run.wide() ? "EM-F" : "EM2", run.wide() ? "110-1.5" : "50/50-2",
                          Text(TextRow::EavesStiffenerBottom));
}

void addPurlinRows(StructureRun &run)
{
    const char *section = run.trapezoidRoof ? "BL-0.7" : "BL-0.6";
    const std::string stem = run.trapezoidRoof ? "SAC" : "SBC";
    const int L = run.lengthMetres;
    const int purlins = static_cast<int>(run.model().purlins.size());
    const MetreSets sets = metreSets(L);
    const double unit = priceOf(run, section);
    const struct {
        int count;
        int length;
    } pieces[] = {{sets.one, 1100}, {sets.two, 2100}, {sets.three, 3100}};
    // The screw count covers the whole roof, so it goes on the first row that is really added and
    // not on a fixed one, since the one or two metre row may be missing.
    bool screwsGiven = false;
    for (int k = 0; k < 3; ++k) {
        if (pieces[k].count <= 0)
            continue;
        // With L = 8 and 5 purlins this gives 10 pieces of 2100 and 20 of 3100. The 180 screws, 4
        // * 5 * 9, stand on the 2100 row.
        const int n = 2 * purlins * pieces[k].count;
        BomCells c = makeRow(stem + num(k + 1), Text(TextRow::Purlin), section, num(pieces[k].length), num(n), "");
        if (!screwsGiven)
            c[CellLD3T] = num(4 * purlins * (L + 1));
        screwsGiven = true;
        addGivenPriceRow(run, 20, c, unit, unit * pieces[k].length / 1000 * n);
    }
}

void addEndWallRows(StructureRun &run)
{
    EndWallRows rows(run);
    rows.studs();
    rows.wideOpenings();
}

} // namespace zwp
