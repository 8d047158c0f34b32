// Groups 4-7: the trimmers over wide side-wall openings and over open end bays, and
// the frames of the one-metre doors and windows.
#include "bom/structure_bom.h"

#include "base/numeric.h"
#include "lang/dictionary.h"
#include "lang/texts.h"
#include "model/profiles.h"

namespace zwp
{

namespace
{

// A wide run takes SAB28 whatever its trimmer depth. Otherwise the depth picks the template, and a
// depth other than 150 or 250 falls to SAB21.
std::string trimmerTemplate(const StructureRun &run)
{
    if (run.wide())
        return "SAB28";
    switch (run.model().trimmerDepth) {
    case 150:
        return "SAB20";
    case 250:
        return "SAB22";
    default:
        return "SAB21";
    }
}

// The stiffener of a trimmer beam: as deep as the frame.
std::string trimmerStiffenerSection(const StructureRun &run)
{
    // Only the thickness depends on the width of the run: a frame depth of 200 gives C200-1.5, or
    // C200-2.5 when the run is wide.
    return "C" + num(run.model().frameDepth) + (run.wide() ? "-2.5" : "-1.5");
}

// The 1.5 thickness holds in wide runs too, unlike the stiffener's. Gate jambs, window jambs and
// the parapet beam all take their section from here.
std::string jambSection(const StructureRun &run) { return "C" + num(run.model().frameDepth) + "-1.5"; }

void addTrimmerClip(StructureRun &run, int o, int span)
{
    // The number of clips follows from the beam's span, and the LD6T cell holds two for each clip,
    // so 5 clips give 10.
    const int q = fasteners(span, 1);
    BomCells clip = makeRow("", "[2] " + Translate("Clip, kiv.ger."), "CLIP07", "", num(q), "");
    clip[CellLD6T] = num(2 * q);
    addPricedRow(run, o + KindClip, clip, PriceBasis::PerPiece);
}

// Adds the rows of one post: the jamb priced by its length, then its foot and its straps priced by
// the piece. The caller runs it once for each of the two posts, so the quantities are those of one
// side of the opening.
void addGateJamb(StructureRun &run, const OpeningMember &post, int o)
{
    const FrameSizes &z = run.sizes();
    const int length = post.upper - post.lower;
    // A post of type 12 is listed as two pieces in one row, and only then is the LD6TStar cell
    // filled, from the jamb's length. The foot and strap counts do not change with it.
    const bool doubled = post.type == 12;
    BomCells c = makeRow("KTOK", "[4] " + Translate("kaputok") + " (4)(5)", jambSection(run), num(length),
                         doubled ? "2" : "1", z.footCode);
    if (doubled)
        c[CellLD6TStar] = num(fasteners(length, 2));
    addPricedRow(run, o + KindTrimmer, c, PriceBasis::ByLength);

    BomCells foot = makeRow("", Translate("Oszloptalp, kaputok") + " (5)", run.gateFootSection, "", "1", z.footCode);
    foot[CellLD6T] = num(z.l);
    addPricedRow(run, o + KindFoot, foot, PriceBasis::PerPiece);

    BomCells strap = makeRow("", Translate("heveder, kaputok") + " (4)", "HEV08", "", "2", "");
    strap[CellLD6TStar] = "8";
    addPricedRow(run, o + KindStrap, strap, PriceBasis::PerPiece);
}

// Adds one jamb and its upper and lower clips. The two clip rows differ only in their name, which
// carries the mark of the joint.
void addWindowJamb(StructureRun &run, const OpeningMember &post, int o)
{
    const int d = run.model().frameDepth;
    addPricedRow(run, o + KindTrimmer,
                 makeRow("ATOK", "[6] " + Translate("ablaktok") + " (9)(10)", jambSection(run),
                         num(post.upper - post.lower), "1", ""),
                 PriceBasis::ByLength);
    const std::string c = d > 200 ? "6" : "4";
    // The depth is shortened by integer division and the count after the slash is also the LD6T
    // cell: 200 gives CLIP20/4, 250 gives CLIP25/6. A depth of exactly 200 still takes 4.
    const std::string clip = "CLIP" + num(d / 10) + "/" + c;
    const std::string rowNames[] = {Translate("clip, ablaktok felül") + " (9)",
                                    Translate("clip, ablaktok alul") + " (10)"};
    for (const std::string &name : rowNames) {
        BomCells row = makeRow("", name, clip, "", "1", "");
        row[CellLD6T] = c;
        addPricedRow(run, o + KindClip, row, PriceBasis::PerPiece);
    }
}

// Rows of one side-wall opening wider than one field; the caller filters on both conditions. The
// beam, its template, stiffener and clips are always added, the rest depends on whether the
// opening is a window, door or gate.
void addSideWallTrimmer(StructureRun &run, const tmodul &opening)
{
    // Base key of the wall's group. Each row's key is this base plus its Kind offset, so any wall
    // other than kSideWall lands in group 50.
    const int o = opening.wall == kSideWall ? 40 : 50;
    const int trimmer = run.model().trimmerDepth;
    // The thicker beam starts at four fields; an opening of three still gets 2.0.
    const std::string beam = "C" + num(trimmer) + (opening.fields > 3 ? "-2.5" : "-2.0");
    const std::string plate = "OL-OG " + num(trimmer) + "/8";
    const int flange = parseProfile(run.sizes().columnProfile).flange2;
    // The clear length is the opening less one column flange, rounded down to a multiple of 5.
    // With 3 fields and a flange of 68, 2932 / 5.0 is 586.4, floored to 586, which gives 2930.
    // Dividing by 5.0 keeps the fraction for the floor to drop.
    const int span = static_cast<int>(floorToInt((opening.fields * 1000 - flange) / 5.0) * 5);

    BomCells top =
        makeRow("KivGF", "[2] " + Translate("Kiváltó gerenda, felül") + " (1)(1)", beam, num(span), "2", plate);
    top[CellLD6T] = "16";
    addPricedRow(run, o + KindTrimmer, top, PriceBasis::ByLength);

    addPricedRow(run, o + KindTemplate,
                 makeRow("", Translate("sablon, kiv.o.-kiv.ger.") + "(1)", trimmerTemplate(run), "", "1", plate),
                 PriceBasis::PerPiece);

    // The stiffener is a single piece, 300 shorter than the beams, and its LD6TStar count must be
    // taken from that shorter length.
    BomCells stiffener = makeRow("KivMF", "[2] " + Translate("Kiváltás merevítés, felül") + " (1)(1)",
                                 trimmerStiffenerSection(run), num(span - 300), "1", plate);
    stiffener[CellLD6T] = "8";
    stiffener[CellLD6TStar] = num(fasteners(span - 300, 2));
    addPricedRow(run, o + KindTrimmer, stiffener, PriceBasis::ByLength);

    addTrimmerClip(run, o, span);

    // A window also gets a lower beam, as long as the stiffener, with four connecting pieces of
    // 300 that are priced by length like the beam.
    if (opening.window) {
        addPricedRow(run, o + KindTrimmer,
                     makeRow("KivGA", "[5] " + Translate("alsó parapetgerenda") + " (6)(6)", jambSection(run),
                             num(span - 300), "1", "OL-AG 100/6"),
                     PriceBasis::ByLength);
        // This name stays Hungarian in every language.
        BomCells piece = makeRow("KAPC04", "Kapcsolóelem, parapetger.(6)", "C100-2.0", "300", "4", "OL-AG 100/6");
        piece[CellLD6T] = "8";
        piece[CellLD6TStar] = "8";
        addPricedRow(run, o + KindConnector, piece, PriceBasis::ByLength);
    }
    // Both posts get the same treatment. A door or gate wins over a window when more than one flag
    // is set, and an opening with no flag gets no jamb rows.
    for (const OpeningMember *post : {&opening.member1, &opening.member2}) {
        if (opening.door || opening.gate)
            addGateJamb(run, *post, o);
        else if (opening.window)
            addWindowJamb(run, *post, o);
    }
}

// Rows for one open end bay; `o` is the base key of the group and `end` is the suffix that
// completes the codes, as in KivG(e) and KivM(e). Beams, stiffeners and their LD6T counts are
// twice those of a side-wall opening.
void addOpenBayTrimmer(StructureRun &run, int o, int depth, const char *end)
{
    const BuildingModel &m = run.model();
    const std::string beam = "C" + num(m.trimmerDepth) + (depth > 3 ? "-2.5" : "-2.0");
    // The subtraction is done in hundredths of a metre and the result turned into millimetres. A
    // depth of 4 with a purlinClass of 20 and a frameClassA of 30 gives (400 - 20 - 15) * 10 =
    // 3650.
    const int span = (depth * 100 - m.purlinClass - m.frameClassA / 2) * 10;
    const std::string plate = "OL-OG " + num(m.trimmerDepth) + "/8";

    BomCells top = makeRow(std::string("KivG") + end, "[2] " + Translate("Kiváltó gerenda") + " (1)(1)", beam,
                           num(span), "4", plate);
    top[CellLD6T] = "32";
    addPricedRow(run, o + KindTrimmer, top, PriceBasis::ByLength);

    addPricedRow(run, o + KindTemplate,
                 makeRow("", Translate("sablon, kiv.o.-kiv.ger.") + "(1)", trimmerTemplate(run), "", "1", plate),
                 PriceBasis::PerPiece);

    BomCells stiffener = makeRow(std::string("KivM") + end, "[2] " + Translate("Kiváltás merevítés") + " (1)(1)",
                                 trimmerStiffenerSection(run), num(span - 300), "2", plate);
    stiffener[CellLD6T] = "16";
    stiffener[CellLD6TStar] = num(fasteners(span - 300, 2));
    addPricedRow(run, o + KindTrimmer, stiffener, PriceBasis::ByLength);

    addTrimmerClip(run, o, span);
}

// The members of the frame of a one-metre door or window.
struct FrameProfiles {
    const char *code;
    // Printed in the row and also used by priceMarks as the key for the unit price, so both must
    // spell it alike.
    const char *section;
    const char *connectorCode;
    const char *connectorSection;
    int connectorLength;
    // Length of one horizontal, the same for doors and windows.
    int horizontalLength;
    // addOneMetreFrame does not read this or the next field: it works out the verticals from the
    // opening's lintel and parapet, which a mark does not have.
    int doorVertical;   // length priced for a door marked in a wall field
    int windowVertical; // the same for a window
};

// The frame depth selects the profile, the connector and the horizontal length; the vertical
// lengths for marked fields are equal in all four. A depth other than 150, 200 or 250 gets the 303
// set.
FrameProfiles sideWallFrames(int frameDepth)
{
    switch (frameDepth) {
    case 150:
        return {"NK3", "153/50-1.5", "NR1", "65/105-1.5", 110, 950, 2050, 900};
    case 200:
        return {"NK4", "203/50-1.5", "NR1", "65/105-1.5", 135, 925, 2050, 900};
    case 250:
        return {"NK5", "253/50-1.5", "NR2", "70/120-1.5", 150, 925, 2050, 900};
    default:
        return {"NK6", "303/50-1.5", "NR2", "70/120-1.5", 150, 900, 2050, 900};
    }
}

// End walls use one set whatever the frame depth, with marked doors priced at 2100 instead of the
// side walls' 2050.
constexpr FrameProfiles kEndWallFrames{"NK2", "103/50-1.5", "FR", "65/100-1.5", 50, 950, 2100, 900};

// Rows of the frame of one one-metre opening; the door's foot row is the caller's.
void addOneMetreFrame(StructureRun &run, const tmodul &opening, const FrameProfiles &p, int k, int connectorKey)
{
    // Adds one row priced by length under `key`; an `ld6t` of 0 leaves that cell as makeRow made
    // it.
    auto add = [&](const char *code, const std::string &name, const char *section, int length, int pieces, int key,
                   int ld6t) {
        BomCells c = makeRow(code, name, section, num(length), num(pieces), "");
        if (ld6t > 0)
            c[CellLD6T] = num(ld6t);
        addPricedRow(run, key, c, PriceBasis::ByLength);
    };
    const std::string connector = Text(TextRow::ConnectionPiece);
    const std::string horizontal = Text(TextRow::HorizDoorWindowFrame);
    // A window frame is closed: two verticals, two horizontals, four connectors. A lintel of 2100
    // and a parapet of 900 give verticals of 1220. A door has no lower horizontal, so one
    // horizontal and two connectors do, and the same lintel gives 2110. The window wins if both
    // flags are set.
    if (opening.window) {
        add(p.code, Text(TextRow::VertWindowFrame), p.section, opening.lintel - opening.parapet + 20, 2, k, 0);
        add(p.code, horizontal, p.section, p.horizontalLength, 2, k, 0);
        add(p.connectorCode, connector, p.connectorSection, p.connectorLength, 4, connectorKey, 16);
    } else if (opening.door) {
        add(p.code, Text(TextRow::VertDoorFrame), p.section, opening.lintel + 10, 2, k, 0);
        add(p.code, horizontal, p.section, p.horizontalLength, 1, k, 0);
        add(p.connectorCode, connector, p.connectorSection, p.connectorLength, 2, connectorKey, 8);
    }
}

// Doors and windows marked in the wall fields are priced into the frame prices only.
struct MarkedFields {
    int doorVerticals = 0;
    int windowVerticals = 0;
    int connectors = 0;
    // Doors and windows together, one for a door and two for a window; priceMarks splits them
    // again.
    int horizontals = 0;
};

// Reads one character per field, '1' for a window and '2' for a door, and skips others. It stops
// at the shorter of `fields` and the text. It adds to `f` and to the run's counts, so several
// walls can be gathered; the marks 0120 add 6 connectors and 3 horizontals.
void countMarks(StructureRun &run, const std::string &marks, int fields, MarkedFields &f)
{
    for (int i = 0; i < fields && i < static_cast<int>(marks.size()); ++i) {
        if (marks[i] == '1') {
            f.windowVerticals += 2;
            f.connectors += 4;
            f.horizontals += 2;
            ++run.counts.windowCount;
        } else if (marks[i] == '2') {
            f.doorVerticals += 2;
            f.connectors += 2;
            f.horizontals += 1;
            ++run.counts.doorCount;
        }
    }
}

// Adds no rows, only sums to the run's frame prices. Lengths are divided by 1000 because the
// section prices are per metre, and each vertical and horizontal also carries four SD3.
void priceMarks(StructureRun &run, const MarkedFields &f, const FrameProfiles &p)
{
    OpeningFramePrices &prices = run.framePrices;
    const double s = priceOf(run, "SD3");
    const double frame = priceOf(run, p.section);
    const double dv = f.doorVerticals, wv = f.windowVerticals;
    prices.doorFramesPrice += dv * frame * p.doorVertical / 1000 + 4 * dv * s;
    prices.windowFramesPrice += wv * frame * p.windowVertical / 1000 + 4 * wv * s;
    // A window has as many horizontals as verticals, so the window share is known and the
    // remainder belongs to doors: one window and one door give 3 - 2 = 1.
    const double hw = wv;
    const double hd = f.horizontals - hw;
    prices.doorFramesPrice += hd * frame * p.horizontalLength / 1000 + 4 * hd * s;
    prices.windowFramesPrice += hw * frame * p.horizontalLength / 1000 + 4 * hw * s;
    // Doors have one connector per vertical and windows two, which is where the factor 2 comes
    // from. The connector's price is looked up only when something is marked.
    if (f.connectors > 0) {
        const double connector = priceOf(run, p.connectorSection);
        prices.doorFramesPrice += dv * connector * p.connectorLength / 1000;
        prices.windowFramesPrice += 2 * wv * connector * p.connectorLength / 1000;
    }
}

} // namespace

// Takes side-wall openings of more than one field; those of exactly one field belong to
// addOpeningFrameRows. The open ends follow with base keys 60 and 70.
void addTrimmerRows(StructureRun &run)
{
    const BuildingModel &m = run.model();
    for (const tmodul &opening : m.openings)
        if ((opening.wall == kSideWall || opening.wall == kOtherSideWall) && opening.fields > 1)
            addSideWallTrimmer(run, opening);
    if (m.frontOpen)
        addOpenBayTrimmer(run, 60, m.frontEndDepth, "(e)");
    if (m.backOpen)
        addOpenBayTrimmer(run, 70, m.backEndDepth, "(h)");
}

// Counts all openings first, whatever their wall or width, then handles the side walls and the end
// walls in turn: rows for the one-field openings, prices alone for the marked fields.
void addOpeningFrameRows(StructureRun &run)
{
    const BuildingModel &m = run.model();
    for (const tmodul &opening : m.openings) {
        run.counts.gateCount += opening.gate ? 1 : 0;
        run.counts.doorCount += opening.door ? 1 : 0;
        run.counts.windowCount += opening.window ? 1 : 0;
    }

    const FrameProfiles side = sideWallFrames(m.frameDepth);
    for (const tmodul &opening : m.openings) {
        if ((opening.wall != kSideWall && opening.wall != kOtherSideWall) || opening.fields != 1)
            continue;
        // The same base keys as addSideWallTrimmer uses, so both kinds of side-wall rows share the
        // groups.
        const int k = opening.wall == kSideWall ? 40 : 50;
        addOneMetreFrame(run, opening, side, k, k + KindConnector);
        if (opening.door) {
            BomCells foot = makeRow("", Translate("Oszloptalp, ajtókeret"), run.gateFootSection, "", "2", "");
            foot[CellLD6T] = num(2 * run.sizes().l);
            addPricedRow(run, k + KindFoot, foot, PriceBasis::PerPiece);
        }
    }
    // Both side walls are summed before pricing, since they share one set of profiles.
    MarkedFields sideMarks;
    for (int wall : {kSideWall, kOtherSideWall})
        countMarks(run, m.fieldMarksOf(wall), run.lengthMetres, sideMarks);
    priceMarks(run, sideMarks, side);

    for (const tmodul &opening : m.openings) {
        if ((opening.wall != kFrontWall && opening.wall != kBackWall) || opening.fields != 1)
            continue;
        const int k = opening.wall == kFrontWall ? 21 : 25;
        addOneMetreFrame(run, opening, kEndWallFrames, k, k + 4);
        if (opening.door) {
            BomCells foot =
                makeRow("", Translate("Oszloptalp, ajtókeret"), run.wide() ? "OT 15/4" : "OT 10/2", "", "2", "");
            foot[CellLD6T] = run.wide() ? "8" : "4";
            addPricedRow(run, k + 1, foot, PriceBasis::PerPiece);
        }
    }
    MarkedFields endMarks;
    // There is one field fewer than studs. The cast comes before the subtraction, so a wall
    // without studs gives -1 and countMarks reads nothing instead of wrapping to a huge number.
    countMarks(run, m.fieldMarksOf(kFrontWall), static_cast<int>(m.studs[0].size()) - 1, endMarks);
    countMarks(run, m.fieldMarksOf(kBackWall), static_cast<int>(m.studs[1].size()) - 1, endMarks);
    priceMarks(run, endMarks, kEndWallFrames);
}

} // namespace zwp
