/*
 * Places the vertical members of the end walls, of the gable above clad end bays, and beside
 * trimmed side-wall openings, in mm. In an end wall the openings go first, adding king studs,
 * jambs and short studs from a row of kHeaderRows and writing header data back to the opening;
 * corners follow, and last the one-metre grid fills the positions still free. Studs of an opening
 * hold its index in model.openings, so the lists go stale when openings are removed or reordered
 * and must then be rebuilt.
 */
#include "model/framing.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zwp
{

namespace
{

int widthMm(const BuildingModel &model) { return static_cast<int>(roundHalfEven(model.buildingWidth * 1000)); }

int halfOf(const BuildingModel &model, int x) { return x < model.buildingWidth * 500 ? -1 : 1; }

void addStud(std::vector<Tfalvaz> &list, const Tfalvaz &stud)
{
    // Stops at the fixed capacity kMaxStuds; the exception leaves the list half built, so it must
    // not be used afterwards.
    if (static_cast<int>(list.size()) >= kMaxStuds)
        throw std::logic_error("stud list full");
    list.push_back(stud);
}

void sortByX(std::vector<Tfalvaz> &list)
{
    // Studs at the same x keep the order they were added in.
    std::stable_sort(list.begin(), list.end(), [](const Tfalvaz &a, const Tfalvaz &b) { return a.x < b.x; });
}

bool hasStudAt(const std::vector<Tfalvaz> &list, int x)
{
    return std::any_of(list.begin(), list.end(), [x](const Tfalvaz &s) { return s.x == x; });
}

// The trimmer over an end-wall opening and the king studs beside it, by building class,
// number of fields and whether the end bay is open or recessed.
enum class Variant { Any, Normal, NonNormal };

// The allowance is what the header falls short of its run, so three fields with 50 give a header
// of 2950; the whole-width opening works out its length differently.
struct HeaderRow {
    bool wide;
    int fields;
    Variant variant;
    const char *header;
    const char *second;
    int value;  // word 17
    int number; // word 16
    const char *king;
    int kingCount;
    uint8_t kingKind;
    int allowance; // d
};

constexpr HeaderRow kHeaderRows[] = {
    {true, 2, Variant::NonNormal, "C150-2.0", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
    {true, 3, Variant::NonNormal, "C150-2.0", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
    {true, 2, Variant::Normal, "C150-2.0", "C150-1.5", 50, 1, "C150-1.5", 2, 4, 100},
    {true, 3, Variant::Normal, "C150-2.0", "C150-1.5", 50, 1, "C150-1.5", 2, 4, 100},
    {true, 4, Variant::NonNormal, "C150-2.5", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 100},
    {true, 4, Variant::Normal, "C150-2.5", "C150-1.5", 100, 2, "C150-1.5", 2, 4, 100},
    {true, 5, Variant::Any, "C150-2.0", "C150-1.5", 150, 2, "C150-1.5", 2, 4, 50},
    {false, 2, Variant::Any, "C100-1.5", "C100-1.5", 50, 1, "C100-1.5", 1, 17, 50},
    {false, 3, Variant::NonNormal, "C100-2.0", "C100-1.5", 100, 2, "C100-1.5", 2, 4, 100},
    {false, 3, Variant::Normal, "C100-2.0", "C100-1.5", 50, 1, "C100-2.0", 1, 17, 50},
    {false, 4, Variant::NonNormal, "C150-2.5", "C100-1.5", 150, 2, "C100-1.5", 2, 4, 100},
    {false, 4, Variant::Normal, "C100-2.0", "C100-1.5", 100, 2, "C100-1.5", 2, 4, 100},
    {false, 5, Variant::NonNormal, "C150-2.0", "C100-1.5", 200, 2, "C100-2.0", 2, 4, 100},
    {false, 5, Variant::Normal, "C150-2.0", "C100-1.5", 200, 2, "C100-1.5", 2, 4, 100},
};

// Returns null when no row fits, which is the case below two and above five fields; the caller
// then adds nothing for the opening.
const HeaderRow *headerRow(bool wide, int fields, bool nonNormal)
{
    const Variant variant = nonNormal ? Variant::NonNormal : Variant::Normal;
    for (const HeaderRow &row : kHeaderRows)
        if (row.wide == wide && row.fields == fields && (row.variant == Variant::Any || row.variant == variant))
            return &row;
    return nullptr;
}

uint8_t crippleKind(int secondValue)
{
    switch (secondValue) {
    case 50:
        return 2;
    case 100:
        return 6;
    case 150:
        return 7;
    case 200:
        return 10;
    }
    return 2;
}

// Height above the floor of the opening's head including its frame allowance.
int headTop(const tmodul &o) { return o.lintel + (o.gate ? o.gateAllowance : 10); }

// edgeDistance runs from the edge of the run to the jamb. The order of the tests matters: a gate
// over five fields in a wide building is decided at 200 mm and does not reach the 50 mm test.
uint8_t jambKind(const tmodul &o, bool wide, int fields, int edgeDistance)
{
    if (o.gate) {
        if (wide && fields == 5)
            return edgeDistance < 200 ? 14 : 12;
        if (edgeDistance < 50)
            return 15;
        if (wide)
            return 12;
        return fields < 3 ? 14 : 12;
    }
    if (o.window)
        return edgeDistance < 50 ? 16 : 13;
    return edgeDistance < 50 ? 15 : 14;
}

void frameOpening(BuildingModel &model, std::vector<Tfalvaz> &list, int index, bool nonNormal)
{
    tmodul &o = model.openings[index];
    const int fields = o.fields;
    if (fields < 2)
        return;
    const bool wide = model.wideSpan;
    const HeaderRow *row = headerRow(wide, fields, nonNormal);
    if (!row)
        return;
    // In a 3 m building an opening over three fields takes the whole wall, so its edges follow
    // from its own sides instead of the grid.
    const bool wholeWidth = roundHalfEven(model.buildingWidth * 10) == 30 && fields == 3;
    const int outward = o.gate ? 0 : 10; // door and window frames sit 10 mm further out

    // Edges of the run. With first = 2, an offset of 500 and three fields they are 1500 and 4500;
    // a left and right of 250 then put the clear opening at 1750 to 4250.
    int p2 = o.first * 1000 + model.endFieldOffset - 1000;
    int p4 = p2 + fields * 1000;

    o.headerProfile = row->header;
    o.secondProfile = row->second;
    o.secondValue = row->value;
    o.profileCount = row->number;
    o.headerAllowance = row->allowance;
    if (wholeWidth) {
        // Here p2 and p4 become the jamb positions themselves: a door with 250 on both sides gives
        // 215 and 2785, a clear opening from 240 to 2760 and a header of 2520.
        p2 = o.left - 25 - outward;
        p4 = 3025 - o.right + outward;
        o.xLeft = p2 + 25;
        o.xRight = p4 - 25;
        o.headerLength = (p4 - p2) - 50;
    } else {
        o.xLeft = o.left + p2;
        o.xRight = p4 - o.right;
        o.headerLength = fields * 1000 - row->allowance;
    }

    const int head = headTop(o);
    int jambX[2];
    for (int side = 0; side < 2; ++side) {
        const bool leftSide = side == 0;
        const int edge = leftSide ? p2 : p4;
        // In the whole-width case the king stud shares its x with the jamb; it is added first, and
        // the stable sort keeps it first.
        Tfalvaz king;
        king.x = edge;
        king.top = studTop(model, edge);
        king.kind = row->kingKind;
        king.count = row->kingCount;
        king.profile = row->king;
        king.allowance = row->allowance;
        king.half = leftSide ? -1 : 1;
        king.opening = index;
        addStud(list, king);

        // Outside the whole-width case the jamb stands 25 mm beyond the clear opening, or 35 for a
        // door or window: with a run from 1500 and a left of 250, a door's left jamb is at 1715,
        // 215 from the edge.
        Tfalvaz jamb;
        if (wholeWidth)
            jamb.x = edge;
        else
            jamb.x = leftSide ? o.left + p2 - 25 - outward : p4 - o.right + 25 + outward;
        const int edgeDistance = leftSide ? jamb.x - p2 : p4 - jamb.x;
        jamb.kind = wholeWidth ? 15 : jambKind(o, wide, fields, edgeDistance);
        jamb.bottom = o.window ? o.parapet - 10 : 0;
        jamb.top = head;
        // Kind 12 is doubled. Kinds 15 and 16, used close to the edge and for the whole-width
        // opening, take a U profile in place of a C.
        jamb.count = jamb.kind == 12 ? 2 : 1;
        const bool plain = jamb.kind == 15 || jamb.kind == 16;
        jamb.profile = wide ? (plain ? "U150-1.5" : "C150-1.5") : (plain ? "U100-1.5" : "C100-1.5");
        jamb.allowance = 50;
        jamb.half = leftSide ? -1 : 1;
        jamb.opening = index;
        addStud(list, jamb);
        jambX[side] = jamb.x;
    }

    const bool wideFive = wide && fields == 5;
    if (wideFive) {
        // For this class secondValue is 150, so the pairs end 150 mm above the head and the two
        // studs on the jamb lines exactly at it.
        const int m = headTop(o) + o.secondValue;
        struct Extra {
            int x;
            uint8_t kind;
            int top, count, allowance, half;
        };
        const Extra extras[] = {{p2 + 100, 9, m, 2, 150, -1},
                                {p4 - 100, 9, m, 2, 150, 1},
                                {jambX[0], 3, m - 150, 1, 50, -1},
                                {jambX[1], 3, m - 150, 1, 50, 1}};
        for (const Extra &e : extras) {
            Tfalvaz s;
            s.x = e.x;
            s.top = e.top;
            s.kind = e.kind;
            s.count = e.count;
            s.allowance = e.allowance;
            s.half = e.half;
            s.profile = "C150-1.5";
            s.opening = index;
            addStud(list, s);
        }
    }

    // Grid positions under the header (or the two thirds of the whole-width header).
    std::vector<int> positions;
    if (wholeWidth) {
        // The two studs stand near the thirds, on whole 100 mm, and are pushed out of the 400 mm
        // around the ridge. Edges 215 and 2785 give about 1072 and 1928, so 1100 and 1900; a 1400
        // would become 1300.
        const double third = (p4 - p2) / 3.0;
        int x1 = static_cast<int>(roundHalfEven((p2 + third) / 100) * 100);
        int x2 = static_cast<int>(roundHalfEven((p4 - third) / 100) * 100);
        if (x1 > 1300 && x1 < 1700)
            x1 = 1300;
        if (x2 > 1300 && x2 < 1700)
            x2 = 1700;
        positions = {x1, x2};
    } else {
        // The edges are left out, since the king studs already stand there: from 1500 to 4500 this
        // gives 2500 and 3500.
        for (int x = model.endFieldOffset; x < p4; x += 1000)
            if (x > p2)
                positions.push_back(x);
    }

    // These short studs also occupy the grid lines inside the run, which is why frameEndWall()
    // later puts no full stud through the opening.
    const int cripplesBottom = headTop(o) + o.secondValue;
    const uint8_t kind = wideFive ? 11 : crippleKind(o.secondValue);
    for (int x : positions) {
        Tfalvaz s;
        s.x = x;
        s.bottom = cripplesBottom;
        s.top = studTop(model, x);
        s.kind = kind;
        s.profile = row->king;
        s.half = halfOf(model, x);
        s.opening = index;
        addStud(list, s);
    }
    if (o.window)
        for (int x : positions) {
            Tfalvaz s;
            s.x = x;
            s.top = o.parapet - 60;
            s.kind = 8;
            s.profile = row->king;
            s.half = halfOf(model, x);
            s.opening = index;
            addStud(list, s);
        }
}

void frameEndWall(BuildingModel &model, int wall, std::vector<Tfalvaz> &list)
{
    list.clear();
    const bool nonNormal = wall == kFrontWall ? model.frontEndDepth > 0 : model.backEndDepth > 0;
    const bool threeMetres = roundHalfEven(model.buildingWidth * 10) == 30;
    bool wholeWidth = false;
    for (int i = 0; i < static_cast<int>(model.openings.size()); ++i) {
        if (model.openings[i].wall != wall)
            continue;
        wholeWidth = wholeWidth || (threeMetres && model.openings[i].fields == 3);
        frameOpening(model, list, i, nonNormal);
    }

    const int w = widthMm(model);
    const std::string profile = model.wideSpan ? "C150-1.5" : "C100-1.5";
    for (int x : {0, w}) {
        Tfalvaz corner;
        corner.x = x;
        corner.top = studTop(model, x);
        corner.kind = 1;
        corner.profile = profile;
        corner.half = halfOf(model, x);
        addStud(list, corner);
    }
    sortByX(list);

    // The opening and the two corners fill this wall, so no grid studs are added; the list is
    // already sorted.
    if (wholeWidth)
        return;
    for (int x = model.endFieldOffset; x < w; x += 1000) {
        if (hasStudAt(list, x))
            continue;
        Tfalvaz plain;
        plain.x = x;
        plain.top = studTop(model, x);
        plain.profile = profile;
        plain.half = halfOf(model, x);
        addStud(list, plain);
    }
    sortByX(list);
}

void buildInfill(BuildingModel &model, bool open, bool recessed, std::vector<Tfalvaz> &list)
{
    list.clear();
    if (!model.endBayClad)
        return;
    const bool wideBuilding = roundHalfEven(model.buildingWidth * 10) > 99;
    // An open bay gets infill at any width, a recessed one only from 10 m up.
    if (!open && !(recessed && wideBuilding))
        return;
    const int level = open ? model.postTopLevel : model.quarterSpanLevel;
    const int w = widthMm(model);
    const std::string profile = model.wideSpan ? "C150-1.5" : "C100-1.5";

    auto tryStud = [&](int x, uint8_t kind) {
        const int top = static_cast<int>(floorToInt((gableHeight(model, x) - 30) / 5.0) * 5);
        // With the bottom at level - 100, this drops studs shorter than 200 mm. For a level of
        // 2755 and a roof line of 3333 the stud runs from 2655 to 3300.
        if (top < level + 100)
            return;
        Tfalvaz s;
        s.x = x;
        s.bottom = level - 100;
        s.top = top;
        s.kind = kind;
        s.profile = profile;
        s.half = halfOf(model, x);
        addStud(list, s);
    };
    tryStud(0, 1);
    for (int x = model.endFieldOffset; x < w; x += 1000)
        if (!hasStudAt(list, x)) // with a zero offset the grid starts on the corner stud
            tryStud(x, 0);
    tryStud(w, 1);
}

void setJamb(OpeningMember &member, int x, const tmodul &o, uint8_t type)
{
    member.x = x;
    member.lower = o.window ? o.parapet - 10 : 0;
    member.upper = headTop(o);
    member.type = type;
}

} // namespace

int gableHeight(const BuildingModel &model, int x)
{
    const int eaves = static_cast<int>(roundHalfEven(model.eavesHeight * 1000));
    const int halfWidth = static_cast<int>(roundHalfEven(model.buildingWidth * 500));
    // Measured from the eaves on the same side of the ridge: in a 6 m building x = 1500 and x =
    // 4500 both give 1500, so the two slopes match.
    const double run = (x >= 0 && x < halfWidth) ? x : model.buildingWidth * 1000 - x;
    return eaves + static_cast<int>(roundHalfEven(static_cast<double>(roofRise(run))));
}

int studTop(const BuildingModel &model, int x)
{
    return static_cast<int>(floorToInt(gableHeight(model, x) / 5.0) * 5) - 30;
}

void frameEndWalls(BuildingModel &model)
{
    frameEndWall(model, kFrontWall, model.studs[0]);
    frameEndWall(model, kBackWall, model.studs[1]);
}

void buildGableInfill(BuildingModel &model)
{
    buildInfill(model, model.frontOpen, model.frontRecessed, model.studs[2]);
    buildInfill(model, model.backOpen, model.backRecessed, model.studs[3]);
}

// Works from the stored xLeft and xRight, so these must be current, and for gates also needs
// frameClassB.
void buildSideWallJambs(BuildingModel &model)
{
    for (tmodul &o : model.openings) {
        if ((o.wall != kSideWall && o.wall != kOtherSideWall) || o.fields < 2)
            continue;
        const int outward = o.gate ? 0 : 10;
        const int xl = o.xLeft - 25 - outward;
        const int xr = o.xRight + 25 + outward;
        uint8_t leftType = o.window ? 13 : 14;
        uint8_t rightType = leftType;
        if (o.gate) {
            const int c = (o.first - 1) * 1000;
            // A gate jamb gets type 12 when it stands at least h from the end of its run. With
            // frameClassB at 74, h is 224: in a run starting at 2000, a left jamb at 2225 gets 12
            // and one at 2215 gets 14.
            const int h = model.frameClassB + 150;
            leftType = xl - c >= h ? 12 : 14;
            rightType = o.fields * 1000 + c - xr < h ? 14 : 12;
        }
        setJamb(o.member1, xl, o, leftType);
        setJamb(o.member2, xr, o, rightType);
    }
}

} // namespace zwp
