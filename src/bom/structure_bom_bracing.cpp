// Group 3: the bracing members with their plates and straps, and the longitudinal
// stiffeners at the eaves and the ridge.
#include "bom/structure_bom.h"

#include "base/numeric.h"
#include "lang/dictionary.h"

#include <algorithm>

namespace zwp
{

namespace
{

// The translated name of a bracing member; empty for kinds that give no row.
std::string bracingName(const tRacs2 &member)
{
    // The angle only matters for kinds 0 and 1; the other kinds ignore it. addBracingMember
    // repeats this test to choose its code, key and plate, so both places must change together or
    // the name no longer fits the code.
    const bool parallel = sameValue(member.angle, 90);
    switch (member.kind) {
    case 0:
        return parallel ? Translate("hosszmerevítő, NYSZ elöl") : Translate("merevítő, NYSZ elöl");
    case 1:
        return parallel ? Translate("hosszmerevítő, NYSZ hátul") : Translate("merevítő, NYSZ hátul");
    case 2:
    case 4:
        return Translate("szélrács, NYSZ elöl");
    case 3:
    case 5:
        return Translate("szélrács, NYSZ hátul");
    case 6:
    case 8:
        return Translate("szélrács, elöl");
    case 7:
    case 9:
        return Translate("szélrács, hátul");
    case 10:
    case 12:
        return Translate("hosszkötés, elöl");
    case 11:
    case 13:
        return Translate("hosszkötés, hátul");
    case 14:
    case 15:
        return Translate("szélrács, középen");
    case 16:
    case 17:
        return Translate("hosszkötés, középen");
    case 18:
        return Translate("kiv. merevítés, oldalfal #1");
    case 19:
        return Translate("kiv. merevítés, oldalfal #2");
    default:
        return {};
    }
}

// These are exactly the kinds that bracingName calls "hosszkötés". A kind added there must be
// added here too, because this decides the code HK or SZR, the key 33 or 30, and the name of the
// strap.
bool isLongitudinalTie(int kind) { return (kind >= 10 && kind <= 13) || kind == 16 || kind == 17; }

// Kinds 0 and 1 give one row. Kinds 2 to 19 give a member row and a strap row that share the same
// plate, and higher kinds give nothing.
void addBracingMember(StructureRun &run, const tRacs2 &member)
{
    if (member.kind > 19)
        return;
    const std::string name = bracingName(member);
    const std::string length = num(ceilToInt(member.length / 5) * 5);
    if (member.kind <= 1) {
        const bool parallel = sameValue(member.angle, 90);
        BomCells c = makeRow(parallel ? "MHSZ" : "MSZ", name, member.profile, length, "1",
                             parallel ? "MHSZ 100/2" : "MSZ 100/2");
        c[CellLD6T] = "4";
        addPricedRow(run, parallel ? 31 : 32, c, PriceBasis::ByLength);
        return;
    }
    // The heavy plate only counts above 6000 width. At 6000 or less both choices end at MG 70/6
    // and HEV20, whatever plateLength is.
    const bool heavy = member.plateLength == 350;
    const char *plate = run.width > 6000 ? (heavy ? "MO 100/6" : "MG 100/6") : "MG 70/6";
    const char *strap = run.width > 6000 ? (heavy ? "HEV14" : "HEV15") : "HEV20";
    const bool tie = isLongitudinalTie(member.kind);
    addPricedRow(run, tie ? 33 : 30, makeRow(tie ? "HK" : "SZR", name, member.profile, length, "1", plate),
                 PriceBasis::ByLength);
    BomCells s =
        makeRow("", tie ? Translate("heveder, hosszkötés") : Translate("heveder, szélrács"), strap, "", "2", plate);
    s[CellLD6TStar] = "12";
    addPricedRow(run, 36, s, PriceBasis::PerPiece);
}

void addStiffenerRows(StructureRun &run)
{
    const BuildingModel &m = run.model();
    const int o = 30;
    const int L = run.lengthMetres;
    const bool narrow = run.width <= 6000;
    const char *section = narrow ? "C70-1.5" : "C100-1.0";
    const std::string eavesName = Translate("hosszmerevítés, váll/taréj");
    const std::string beamName = Translate("hosszmerevítés, gerendán");

    // Below 7 m each line is a single piece over the whole length. The screws come to 2 * (L + 1)
    // per piece, so L = 6 gives 42 for the three eaves and ridge pieces and 28 for the two beam
    // pieces.
    if (L < 7) {
        BomCells c = makeRow("eH", eavesName, section, num(L * 1000), "3", "MH 100/2");
        c[CellLD6T] = num(6 * L + 6);
        addPricedRow(run, o + KindRod, c, PriceBasis::ByLength);
        if (run.wide()) {
            BomCells b = makeRow("eH", beamName, section, num(L * 1000), "2", "");
            b[CellLD6T] = num(4 * L + 4);
            addPricedRow(run, o + KindFoot, b, PriceBasis::ByLength);
        }
        return;
    }

    // Segments of about equal length; a last piece of one metre is avoided.
    const int n = static_cast<int>(ceilToInt(L / 6.0));
    int s = static_cast<int>(ceilToInt(static_cast<double>(L) / n));
    // For L = 31 the start is n = 6 and s = 6, which leaves 1; 5 also leaves 1, and 4 leaves 3, so
    // there are eight pieces although n was 6. The loop must end, since L % 1 is 0.
    while (L % s == 1)
        --s;
    int joiners = 0;
    const int B = m.frameClassB;
    // Frames are indexed by metre, so a segment boundary serves directly as a frame index. An
    // index outside the list counts as not facing front.
    auto faceFront = [&](int frame) {
        return frame >= 0 && frame < static_cast<int>(m.frames.size()) && m.frames[frame].lastSide;
    };
    for (int a = 0; a < L; a += s) {
        const int b = std::min(a + s, L);
        const int length = (b - a) * 1000 - 50;
        // Screws for one piece, before the row multiplies them by its 3 or 2 lines. A 4 m segment
        // is 3950 long, which rounds to 4 and gives 6; the first and last segments get 2 more, so
        // 8 there.
        int v = 2 * static_cast<int>(roundHalfEven(length / 1000.0) - 1);
        if (a == 0)
            v += 2;
        if (b >= L)
            v += 2;
        BomCells c = makeRow("eH", eavesName, section, num(length), "3", "MH 100/2");
        c[CellLD6T] = num(3 * v);
        addPricedRow(run, o + KindRod, c, PriceBasis::ByLength);
        if (b < L)
            joiners += 3;
        if (run.wide()) {
            int beam = length;
            // Both ends shift by B according to the side the frame faces. Between two inner frames
            // facing away from the front the shifts cancel; a first piece ending at such a frame
            // grows by 2 * B.
            beam += (a < 1 || faceFront(a)) ? B : -B;
            beam += (b >= L || faceFront(b)) ? -B : B;
            BomCells r = makeRow("eH", beamName, section, num(beam), "2", "");
            r[CellLD6T] = num(2 * v);
            addPricedRow(run, o + KindFoot, r, PriceBasis::ByLength);
            if (b < L)
                joiners += 2;
        }
    }
    // With L at least 7 and s at most 6 there is at least one joint, so this row is never zero.
    // For L = 7 a narrow building has 3 joiners and 18 screws, a wide one 5 and 30.
    BomCells j = makeRow("eHT", Translate("toldóelem, hosszmerevítés"),
                         Translate("te. ksz") + (narrow ? "=110" : "=167"), "300", num(joiners), "");
    j[CellLD6T] = num(6 * joiners);
    addPricedRow(run, o + KindTemplate, j, PriceBasis::ByLength);
}

} // namespace

void addBracingRows(StructureRun &run)
{
    for (const tRacs2 &member : run.model().bracing)
        addBracingMember(run, member);
    // The stiffeners depend on the building's size and frames, not on the bracing list, so they
    // are added even when that list is empty.
    addStiffenerRows(run);
}

} // namespace zwp
