// Insulation rolls, vapour foil, roof underlay rolls and the seals, measured from the
// building's surfaces, the end-wall studs and the lengths gathered by the flashings.
#include "base/numeric.h"
#include "bom/cladding_bom_steps.h"
#include "lang/texts.h"

#include <algorithm>
#include <cmath>

namespace zwp
{

namespace
{

// Window and door fields get no insulation over their height.
constexpr double kWindowFieldDeduction = 900;
constexpr double kDoorFieldDeduction = 1900;

// Studs whose faces carry foil and a polifoam strip.
bool isFacedStud(const Tfalvaz &s)
{
    // Both addInsulation and addSeals ask this test, so a kind added here changes the foil area
    // and the polifoam length together.
    switch (s.kind) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 17:
        return true;
    default:
        return false;
    }
}

// Adds up the heights to leave out, in mm: the marks 0120 give 900 + 1900 = 2800. Characters other
// than 1 and 2 deduct nothing.
long double markDeductions(std::string_view marks)
{
    long double total = 0;
    for (char c : marks) {
        if (c == '1')
            total += kWindowFieldDeduction;
        else if (c == '2')
            total += kDoorFieldDeduction;
    }
    return total;
}

// The marks of an end wall that lie between its studs: one field fewer than studs.
std::string_view endWallMarks(const std::string &marks, size_t studs)
{
    // Five studs use the first four marks, or fewer if the string is shorter. The test for zero
    // studs is needed because size_t would wrap around at 0 - 1. The result is a view into marks
    // and is valid only as long as that string.
    const size_t n = studs > 0 ? std::min(studs - 1, marks.size()) : 0;
    return std::string_view(marks).substr(0, n);
}

void addRollRow(CladdingRun &run, const char *code, TextRow name, TextRow width, int64_t metres, const char *pieces,
                double unit, double price)
{
    CladdingCells c;
    c[CladCode] = code;
    c[CladName] = Text(name);
    c[CladWidth] = Text(width);
    c[CladLength] = runningMetres(metres);
    c[CladPieces] = pieces;
    run.item(c, unit, price);
}

// Builds two sums side by side: roll in mm of a strip one metre wide, foil in mm². The foil starts
// from the roll after its deductions, so a change to the roll above that point changes both.
void addInsulation(CladdingRun &run)
{
    const BuildingModel &m = run.model;
    // Rafter slope plus wall height, both sides, per metre of length: mm of 1 m wide roll.
    long double roll = (m.buildingWidth * 500 / std::cos(kRoofPitchRadL) + run.eaves) * 2 * m.buildingLength;
    roll -= markDeductions(m.fieldMarksOf(kSideWall));
    roll -= markDeductions(m.fieldMarksOf(kOtherSideWall));
    roll -= markDeductions(endWallMarks(m.fieldMarksOf(kFrontWall), m.studs[0].size()));
    roll -= markDeductions(endWallMarks(m.fieldMarksOf(kBackWall), m.studs[1].size()));

    // A strip one metre wide has 1000 mm² per mm of length.
    long double foil = roll * 1000; // mm²
    for (int list = 0; list < 2; ++list) {
        const std::vector<Tfalvaz> &studs = m.studs[list];
        for (size_t k = 0; k + 1 < studs.size(); ++k) {
            const Tfalvaz &a = studs[k];
            const Tfalvaz &b = studs[k + 1];
            // Studs at the same position enclose no field; without this skip they would still add
            // their height to the roll.
            if (std::abs(b.x - a.x) < 1)
                continue;
            // The field between two neighbouring studs of the gable.
            const int h = std::max(a.top, b.top) - std::max(a.bottom, b.bottom);
            // A field takes one strip of its height whatever its width, but foil by its true area:
            // 3000 high and 900 wide adds 3000 to roll and 2,700,000 to foil.
            roll += h;
            foil += h * (b.x - a.x);
        }
    }
    // Five per cent is added, then the length is rounded up to whole metres: 203,000 mm gives
    // 213.15 and so 214.
    const int64_t rollMetres = ceilToInt(static_cast<double>(roll * 1.05L / 1000));
    const double isol = run.priceOf("ISOL");
    addRollRow(run, "ISOL", TextRow::Insulation, TextRow::Width1m, rollMetres, "1", isol,
               static_cast<double>(rollMetres) * isol);

    // Each faced stud takes a foil strip 400 mm wide over its height; a stud of 3000 mm adds
    // 1,200,000 mm².
    for (int list = 0; list < 2; ++list)
        for (const Tfalvaz &s : m.studs[list])
            if (isFacedStud(s))
                foil += static_cast<long double>(s.top - s.bottom) * 400;
    // The columns and rafters of every frame, and the purlins of both roof halves.
    foil += (m.buildingLength + 1) * 2 * (run.eaves - 10 + run.rafterLength + m.frameDepth) * 2 *
            (m.frameDepth + 10 * m.frameClassA + 120);
    foil += static_cast<long double>(m.purlins.size()) * 2 * m.buildingLength * 1000 * 300;
    // From mm² to m². As the foil is one metre wide, the square metres are also its running
    // metres.
    const int64_t foilMetres = ceilToInt(static_cast<double>(foil / 1000000));
    const double pe = run.priceOf("PE");
    addRollRow(run, "PE", TextRow::PeFoil, TextRow::Width1m, foilMetres, "1", pe, static_cast<double>(foilMetres) * pe);
}

// Needs run.sheetLength from addRoofCladding. It covers both roof halves, with or without
// insulation.
void addUnderlay(CladdingRun &run)
{
    const long double sheets = 2.0L * run.sheetLength * run.lengthMetres;
    // Ten per cent is added and the area divided by the roll width of 1.3 m: sheets of 4366 mm on
    // a 10 m building give 73.9, so 74 m are needed.
    const int64_t need = ceilToInt(static_cast<double>(sheets * 1.1L / 1000 / 1.3L));
    const UnderlayRolls rolls = chooseUnderlayRolls(need);
    const struct {
        const char *code;
        int metres;
        int count;
    } rows[] = {{"LAF25", 25, rolls.r25}, {"LAF35", 35, rolls.r35}, {"LAF50", 50, rolls.r50}};
    for (const auto &r : rows) {
        if (r.count <= 0)
            continue;
        const double unit = run.priceOf(r.code);
        // Kept in a local variable because addRollRow takes a bare character pointer, which must
        // stay valid during the call.
        const std::string pieces = wholeText(r.count);
        addRollRow(run, r.code, TextRow::RoofUnderlay, TextRow::Width1_3m, r.metres, pieces.c_str(), unit,
                   r.count * unit);
    }
}

// Prices the lengths that the opening, corner and ridge steps have gathered in run.seals, so it
// must follow them. It first adds the polifoam for frame, studs and perimeter to the same field,
// and should therefore run once per run.
void addSeals(CladdingRun &run)
{
    const BuildingModel &m = run.model;
    SealLengths &s = run.seals;
    s.polifoam += 2 * (static_cast<int64_t>(run.eaves) - 10 + run.rafterLength);
    for (int list = 0; list < 2; ++list)
        for (const Tfalvaz &stud : m.studs[list])
            if (isFacedStud(stud))
                s.polifoam += stud.top - stud.bottom;
    s.polifoam += 2 * roundHalfEven(m.buildingWidth * 1000 + m.buildingLength * 1000);

    const struct {
        const char *code;
        TextRow name;
        int64_t length;
        bool always;
    } seals[] = {
        {"LPO", TextRow::PolifoamBand, s.polifoam, true},
        {"TBA", TextRow::FullProfileSeal, s.opening, false},
        {"TPL2", TextRow::NarrowRibSeal, s.narrowRib, false},
        {"TPS2", TextRow::WideRibSeal, s.wideRib, false},
        {"LPTPU", TextRow::LowerEavesSeal, s.lowerEaves, false},
        {"LPTPÖ", TextRow::UpperRidgeSeal, s.upperRidge, false},
    };
    // Polifoam is always listed; the other seals are left out when their length is below 1 mm.
    for (const auto &seal : seals) {
        if (!seal.always && seal.length < 1)
            continue;
        // Seals are sold here by the whole metre: 4316 mm is charged as 5 m.
        const int64_t metres = ceilToInt(static_cast<double>(seal.length) / 1000);
        const double unit = run.priceOf(seal.code);
        CladdingCells c;
        c[CladCode] = seal.code;
        c[CladName] = Text(seal.name);
        c[CladLength] = runningMetres(metres);
        run.item(c, unit, static_cast<double>(metres) * unit);
    }
}

} // namespace

// Tries up to ten rolls of each size and keeps the smallest surplus; on a tie the first found
// stays. A need of 74 gives one roll of 25 and one of 50. The surplus must be above zero, so a
// need of exactly 75 moves on to 35 + 50 = 85.
UnderlayRolls chooseUnderlayRolls(int64_t need)
{
    UnderlayRolls best;
    int64_t bestExcess = -1;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            for (int k = 0; k <= 10; ++k) {
                const int64_t excess = 25 * i + 35 * j + 50 * k - need;
                if (excess > 0 && (bestExcess < 0 || excess < bestExcess)) {
                    bestExcess = excess;
                    best = {i, j, k};
                }
            }
    return best;
}

// Writes the section and divides its sum between roof and walls, since the rows themselves carry
// no share pointer. It runs after the cladding and flashing steps, whose sheet and seal lengths it
// uses.
void addInsulationAndSeals(CladdingRun &run)
{
    run.header(Text(TextRow::InsulationFoilSeals));
    // These rows are not flashings, so the screw rate left by the flashing steps is cleared.
    run.screwsPerPiece = 0;
    if (run.insulated)
        addInsulation(run);
    addUnderlay(run);
    addSeals(run);
    // Read once all rows are in and before the subtotal closes the section. Both shares are taken
    // from this one sum, and each is rounded to a whole amount.
    const double sum = run.sectionSum;
    run.result.roofCladdingPrice += static_cast<double>(roundHalfEven(run.roofShare * sum));
    run.result.wallCladdingPrice += static_cast<double>(roundHalfEven(run.wallShare * sum));
    run.subtotal();
}

} // namespace zwp
