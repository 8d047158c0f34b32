// Group 1 and the end bays: the main frames with their feet, stub and trimmer columns,
// tie rods and hangers, and the rafters with their ridge pieces.
#include "bom/structure_bom.h"

#include "base/numeric.h"
#include "lang/dictionary.h"
#include "lang/texts.h"
#include "model/bracing_members.h"
#include "model/framing.h"

#include <cmath>

namespace zwp
{

namespace
{

constexpr const char *kRodSection = "C100-1.5";
// Separates the codes of a member's two ends within the one end code cell.
constexpr const char *kThreeBlanks = "   ";

// Wide buildings take the 30 foot whatever the frame depth. The number after the slash is
// sizes().l, the same value addColumnFoot enters as the LD6T count.
std::string footSection(const StructureRun &run)
{
    const int l = run.sizes().l;
    if (run.wide())
        return "OT 30/" + num(l);
    switch (run.model().frameDepth) {
    case 150:
        return "OT 15/" + num(l);
    case 200:
        return "OT 20/" + num(l);
    case 250:
        return "OT 25/" + num(l);
    default:
        return "OT 30/" + num(l);
    }
}

// The plate and connecting piece over a trimmer at a stub column. 300 mm frames of
// buildings below 10 m carry the same hardware as the 10 m class.
struct StubHardware {
    const char *plate;
    const char *connector;
};

StubHardware stubHardware(const StructureRun &run)
{
    // The wide case is decided before the depth is looked at, so a wide building never reaches the
    // smaller plates.
    if (run.wide())
        return {"OL-G 250/6", "KAPC03"};
    switch (run.model().frameDepth) {
    case 150:
        return {"OL-G 150/4", "KAPC06"};
    case 200:
        return {"OL-G 200/6", "KAPC07"};
    case 250:
        return {"OL-G 250/6", "KAPC07"};
    default:
        return {"OL-G 250/6", "KAPC03"};
    }
}

std::string trimmerPlate(const StructureRun &run)
{
    return run.wide() ? "OL-OG 250/8" : "OL-OG " + num(run.model().frameDepth) + "/8";
}

// Takes the screw count from a plate name: "OL-G 250/6" gives "6" and "OL-OG 200/8" gives "8".
// This only works while the plate names end in a single digit that is the count.
std::string lastCharacter(const std::string &s) { return s.empty() ? std::string() : s.substr(s.size() - 1); }

// The frame columns' joint screws: M12 bolts on wide buildings, LD6T screws otherwise.
void setColumnFasteners(const StructureRun &run, BomCells &c)
{
    // Only the cell depends on the width; the count is sizes().m either way.
    c[run.wide() ? CellM12 : CellLD6T] = num(run.sizes().m);
}

// The group of side s (0 left, 1 right) of frame i.
int frameGroup(const StructureRun &run, int i, int s)
{
    const BuildingModel &m = run.model();
    const MainFrame &f = m.frames[i];
    const int L = run.lengthMetres;
    // Later tests overwrite earlier ones, so recessed wins over open, and the back end wins where
    // both bays cover a frame. Frames stand at whole metres: with L = 20 and a back depth of 3,
    // frames 17 to 20 belong to the back bay.
    int o = 10;
    if (m.frontOpen && i <= m.frontEndDepth)
        o = 60;
    if (m.frontRecessed && i <= m.frontEndDepth)
        o = 80;
    if (m.backOpen && i >= L - m.backEndDepth)
        o = 70;
    if (m.backRecessed && i >= L - m.backEndDepth)
        o = 90;
    // Special columns form their own group only outside the end bays. Inside a bay the bay's group
    // stays, so there both sides of a frame get the same one.
    if (o == 10 && (f.columnInterrupted[s] || f.columnType[s] > 1 || f.headerLevel[s] > 1))
        o = s == 0 ? 40 : 50;
    return o;
}

void addColumnFoot(StructureRun &run, const MainFrame &f, int s, int o)
{
    // An interrupted column with no lower part does not reach the ground, so it has no foot.
    if (f.columnInterrupted[s] && f.lowerColumnLength[s] <= 0)
        return;
    const std::string section = footSection(run);
    // The section is also kept in the run. Each foot overwrites it, and a side without a foot
    // leaves the earlier value in place.
    run.gateFootSection = section;
    std::string name;
    // The stub test comes first, so an interrupted column in group 40 or 50 gets the stub foot
    // name and not the doubled one.
    if (f.lowerColumnLength[s] > 0)
        name = Translate("Oszloptalp, csonkao.") + "(8)";
    else if (o == 40 || o == 50)
        name = Translate("Oszloptalp, kettőzötto.") + "(3)";
    else
        name = Translate("Oszloptalp, ált.");
    BomCells c = makeRow("", name, section, "", "1", run.sizes().footCode);
    c[CellLD6T] = num(run.sizes().l);
    addPricedRow(run, o + KindFoot, c, PriceBasis::PerPiece);
}

// Doubled, stub and trimmer columns with their connectors, straps, clips and feet.
void addSpecialMembers(StructureRun &run, const MainFrame &f, int s, int o)
{
    // The tests below are independent, so one side can give several members, for example an upper
    // stub, a lower stub and a trimmer. The rows take their keys from the group o plus a fixed
    // offset for the kind of part.
    const FrameSizes &z = run.sizes();
    const int d = run.model().frameDepth;
    const StubHardware stub = stubHardware(run);
    const std::string columnEnds = z.footCode + kThreeBlanks + z.columnBeamCode;

    if (f.columnType[s] == 2) {
        BomCells c = makeRow("O", "[1] " + Translate("Kettőzött oszlop") + " (3)", z.columnProfile,
                             num(f.columnLength[s]), "2", columnEnds);
        setColumnFasteners(run, c);
        c[CellLD6TStar] = num(fasteners(f.columnLength[s], 2));
        addPricedRow(run, o, c, PriceBasis::ByLength);
    }
    // For an interrupted column, columnLength is the length of the upper part; the part below the
    // opening has its own length and is added further down.
    if (f.columnInterrupted[s]) {
        BomCells c =
            makeRow("CsOF", "[3] " + Translate("Csonkaoszlop, felül") + " (2)", z.columnProfile, num(f.columnLength[s]),
                    num(f.columnType[s]), std::string(stub.plate) + kThreeBlanks + z.columnBeamCode);
        setColumnFasteners(run, c);
        addPricedRow(run, o + KindStub, c, PriceBasis::ByLength);
    }
    if (f.beamSize[s] > 0) {
        BomCells c = makeRow(stub.connector, Translate("Kapcsolóelem, kiv.felül") + " (2)", "C150-1.5",
                             num(f.beamSize[s]), "1", stub.plate);
        c[CellLD6T] = lastCharacter(stub.plate);
        addPricedRow(run, o + KindConnector, c, PriceBasis::ByLength);
    }
    if (f.lowerColumnLength[s] > 0) {
        // The sill plate name is built once, so the lower stub and its two straps carry the same
        // code.
        const std::string sillPlate = "OL-AG " + num(d) + "/8";
        addPricedRow(run, o + KindStub,
                     makeRow("CsOA", "[3] " + Translate("Csonkaoszlop, alul") + " (7)(8)", z.columnProfile,
                             num(f.lowerColumnLength[s]), "1", z.footCode + kThreeBlanks + sillPlate),
                     PriceBasis::ByLength);
        BomCells strap =
            makeRow("", Translate("Heveder, csonkao.alul") + " (7)", d == 300 ? "HEV17" : "HEV01", "", "2", sillPlate);
        strap[CellLD6TStar] = "8";
        addPricedRow(run, o + KindStrap, strap, PriceBasis::PerPiece);
    }
    if (f.headerLevel[s] > 0) {
        const std::string plate = trimmerPlate(run);
        BomCells c = makeRow("KivO", "[1] " + Translate("Kiváltó oszlop") + " (3)", "C150-1.5", num(f.headerLevel[s]),
                             "2", plate);
        c[CellLD6T] = lastCharacter(plate);
        c[CellLD6TStar] = num(fasteners(f.headerLevel[s], 1));
        addPricedRow(run, o + KindStub, c, PriceBasis::ByLength);

        // The clips are spaced along the trimmer by fasteners(), and each takes 4 screws: 5 clips
        // give 20.
        const int q = fasteners(f.headerLevel[s], 2);
        BomCells clip = makeRow("", "[1] " + Translate("Clip, kiv.o"), "CLIP01", "", num(q), "");
        clip[CellLD6T] = num(4 * q);
        addPricedRow(run, o + KindClip, clip, PriceBasis::PerPiece);

        BomCells foot = makeRow("", Translate("Oszloptalp, kiv.o.") + "(3)", "OT 15/3", "", "2", "OL-OT 150/6");
        foot[CellM12] = "4";
        foot[CellLD6T] = "6";
        addPricedRow(run, o + KindFoot, foot, PriceBasis::PerPiece);
    }
}

void addTemplate(StructureRun &run, int key, const char *section, const std::string &endCodes)
{
    addPricedRow(run, key, makeRow("", Translate("sablon"), section, "", "1", endCodes), PriceBasis::PerPiece);
}

// Hangers of a frame inside an open bay: one at every inner post of the bay.
void addOpenBayHangers(StructureRun &run, int o)
{
    const BuildingModel &m = run.model();
    const std::vector<int> posts = OpenBayPosts(run.width, m.frameDepth);
    // The first and last posts are the outer ones and get no hanger. Writing k + 1 < size() also
    // keeps an empty list from wrapping the unsigned size.
    for (size_t k = 1; k + 1 < posts.size(); ++k) {
        // Hanger length is the gable height at the post less the post top level, plus 100, rounded
        // up to the next 10. A difference of 712 gives 812 and so 820. Dividing by 10.0 keeps the
        // fraction that the rounding needs.
        const int64_t length = ceilToInt((gableHeight(m, posts[k]) - m.postTopLevel + 100) / 10.0) * 10;
        BomCells c =
            makeRow("FÜNYSZ", Translate("Függesztőrúd, NYSZ"), kRodSection, num(length), "1", "GV 100/2   GFÜ 100/2");
        c[CellLD6T] = "4";
        addPricedRow(run, o + KindRod, c, PriceBasis::ByLength);
    }
}

// Each flag adds its own rows, and a frame may have several set. Rods of wide frames use the fixed
// keys 14, 18 and 19, while open bay rods follow the group o.
void addFrameRods(StructureRun &run, const MainFrame &f, int o)
{
    const BuildingModel &m = run.model();
    const int d = m.frameDepth;
    const std::string openBayCode = "OV " + num(d) + "/" + num(d / 50 - 1);
    // This is twice the number after the slash in the code: depth 300 gives "OV 300/5" and 10
    // screws, depth 150 "OV 150/2" and 4.
    const int openBayScrews = 2 * (d / 50) - 2;

    if (f.wideFrame && !f.endFrame) {
        BomCells c = makeRow("V", Translate("Vonórúd, as:") + " " + num(m.quarterSpanLevel) + " mm", kRodSection,
                             num(m.quarterSpanDistance), "1", "GV300/4-18");
        c[CellLD6T] = "8";
        addPricedRow(run, 14, c, PriceBasis::ByLength);
        addTemplate(run, 19, "SAB27", "GV300/4-18");
    }
    if (f.wideFrame && f.endFrame) {
        BomCells c =
            makeRow("VO", Translate("Vonórúd, oromfali"), kRodSection, num(m.apexStrutSpan), "1", "GV300/8-18");
        c[CellLD6T] = "8";
        addPricedRow(run, 14, c, PriceBasis::ByLength);
        addTemplate(run, 19, "SAB25", "GV300/8-18");
        BomCells piece = makeRow("KAPC01", Translate("Kapcsolóelem, vonórúd"), kRodSection, num(m.apexStrutOffset), "2",
                                 "GV300/8-18");
        piece[CellLD6T] = "8";
        addPricedRow(run, 18, piece, PriceBasis::ByLength);
    }
    if (f.inOpenBay) {
        BomCells c = makeRow("VNYSZ", Translate("Vonórúd, NYSZ"), kRodSection, num(m.spanLessEdges), "1", openBayCode);
        c[CellLD6T] = num(openBayScrews);
        addPricedRow(run, o + KindRod, c, PriceBasis::ByLength);
        // The code contains the depth, so only 300 mm frames get this template.
        if (openBayCode == "OV 300/5")
            addTemplate(run, o + KindTemplate, "SAB25", openBayCode);
    }
    if (f.openBayBoundary) {
        int screws = openBayScrews;
        // Half the width in mm less 500, with 2 more screws for each started metre. A width of 8
        // gives 3500, so 4 metres and 8 screws, which with the 6 of depth 200 makes 14.
        const int64_t rest = roundHalfEven(m.buildingWidth * 500) - 500;
        if (rest > 0)
            screws += static_cast<int>(2 * ceilToInt(rest / 1000.0));
        BomCells c = makeRow("VONYSZ", Translate("Vonórúd, NYSZ oromfali"), kRodSection, num(m.spanLessEdges), "1", "");
        c[CellLD6T] = num(screws);
        addPricedRow(run, o + KindRod, c, PriceBasis::ByLength);
        if (openBayCode == "OV 300/5")
            addTemplate(run, o + KindTemplate, "SAB25", openBayCode);
    }
    if (f.wideInnerFrame) {
        BomCells c =
            makeRow("FÜ", Translate("Függesztőrúd"), kRodSection, num(m.apexStrutHeight), "1", "GV 100/4   GFÜ 100/2");
        c[CellLD6T] = "2";
        addPricedRow(run, 14, c, PriceBasis::ByLength);
        BomCells piece =
            makeRow("KAPC02", Translate("Kapcsolóelem, függesztőrúd"), kRodSection, "240", "1", "GV 100/4");
        piece[CellLD6T] = "4";
        addPricedRow(run, 18, piece, PriceBasis::ByLength);
    }
    if (f.openBayInner)
        addOpenBayHangers(run, o);
}

} // namespace

void addTemplateRows(StructureRun &run)
{
    const FrameSizes &z = run.sizes();
    const BuildingModel &m = run.model();
    // Templates are needed only for the joint codes tested here; any other code leaves the pointer
    // null and adds no row.
    const char *cornerTemplate = z.columnBeamCode == "OG 300/12-18"  ? "SAB23"
                                 : z.columnBeamCode == "OG 300/8-18" ? "SAB24"
                                                                     : nullptr;
    if (cornerTemplate)
        addPricedRow(run, 19,
                     makeRow("", Translate("sablon, oszlop-gerenda"), cornerTemplate, "", "1", z.columnBeamCode),
                     PriceBasis::PerPiece);
    if (z.ridgeCode == "GG 300/10-18")
        addPricedRow(run, 19, makeRow("", Translate("sablon, ger.-ger."), "SAB26", "", "1", z.ridgeCode),
                     PriceBasis::PerPiece);

    // The width is compared in whole tenths of a metre, so 11.5 becomes 115 and floating point
    // noise cannot miss a match.
    const int64_t tenths = roundHalfEven(m.buildingWidth * 10);
    // Without insulation only widths of 11.0 and 11.5 get these pieces; with insulation every wide
    // span except 12.0 does.
    const bool clPieces =
        m.wideSpan && ((!m.insulated && (tenths == 110 || tenths == 115)) || (m.insulated && tenths != 120));
    if (clPieces) {
        // Four pieces per frame line, with one line more than there are metres: a length of 20
        // gives 4 * 21 = 84.
        const int64_t pieces = 4 * roundHalfEven(m.buildingLength + 1);
        addPricedRow(run, 10,
                     makeRow("", Translate("CL merevítőelem"), "CL300-1.5", "800", num(pieces), z.columnBeamCode),
                     PriceBasis::ByLength);
    }
}

void addFrameRows(StructureRun &run)
{
    const BuildingModel &m = run.model();
    const FrameSizes &z = run.sizes();
    // Frames stand at both ends as well as at each metre between, hence <=. The second test stops
    // the loop if the model holds fewer frames.
    for (int i = 0; i <= run.lengthMetres && i < static_cast<int>(m.frames.size()); ++i) {
        const MainFrame &f = m.frames[i];
        int o = 10;
        for (int s = 0; s < 2; ++s) {
            o = frameGroup(run, i, s);
            addColumnFoot(run, f, s, o);
            // Group 10 gets the ordinary column row, and groups 40 to 70 go to addSpecialMembers.
            // Groups 80 and 90 get only a foot here, plus whatever rods the frame's flags ask for.
            if (o == 10) {
                BomCells c = makeRow("O", Text(TextRow::Post), z.columnProfile, num(f.columnLength[s]),
                                     num(f.columnType[s]), z.footCode + kThreeBlanks + z.columnBeamCode);
                setColumnFasteners(run, c);
                addPricedRow(run, o, c, PriceBasis::ByLength);
            }
            if (o == 40 || o == 50 || o == 60 || o == 70)
                addSpecialMembers(run, f, s, o);
        }
        // After the loop o is the group of side 1. Rows that depend on it belong to the open bay,
        // where both sides share one group.
        addFrameRods(run, f, o);
    }
}

void addRafterRows(StructureRun &run)
{
    const FrameSizes &z = run.sizes();
    const int n = run.frameCount;
    // Rafters and ridge pieces are cut from the same profile, so one price lookup serves both
    // rows.
    const double unit = priceOf(run, z.rafterProfile);

    const int length = run.rafterLength;
    // Two rafters per frame: with 21 frames of 3200 each the price covers 3.2 * 42 = 134.4 m.
    // Dividing by 1000.0 keeps the millimetres.
    addGivenPriceRow(run, 11,
                     makeRow("G", Text(TextRow::Beam), z.rafterProfile, num(length), num(2 * n),
                             z.columnBeamCode + kThreeBlanks + z.ridgeCode),
                     unit, length / 1000.0 * 2 * n * unit);

    // One ridge piece per frame, twice the frame depth long, so a depth of 200 gives 400.
    const int junction = 2 * run.model().frameDepth;
    BomCells c = makeRow("T", Text(TextRow::BeamCrestJunction), z.rafterProfile, num(junction), num(n), z.ridgeCode);
    // The cast stands before the multiplication, so the product is formed in 64 bits.
    c[CellLD6T] = num(static_cast<int64_t>(z.g) * n);
    addGivenPriceRow(run, 11, c, unit, junction / 1000.0 * n * unit);
}

} // namespace zwp
