/*
 * Checks where wall openings may go and edits the list that holds them. CheckSelection turns the
 * hovered and pressed fields into a half-open run and hands it to the side-wall or end-wall rules,
 * which report through the picture's hint text. Side-wall runs must also leave room for the middle
 * bracing, sought by MiddleBracingField in the same openings list. Fields count from 1, and the
 * two side walls count from opposite ends, so field f of one faces L - f + 1 of the other.
 */
#include "model/openings.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "lang/dictionary.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace zwp
{

namespace
{

int roundedLength(const BuildingModel &model) { return static_cast<int>(roundHalfEven(model.buildingLength)); }

bool coveredOnWall(const BuildingModel &model, int wall, int field)
{
    return std::any_of(model.openings.begin(), model.openings.end(),
                       [&](const tmodul &o) { return o.wall == wall && coversField(o, field); });
}

// Later rules still run after a rejection, so when several fail the hint comes from the last one
// that sets it.
bool sideWallSelectionOk(const BuildingModel &model, int wall, int selFirst, int selLast, std::string &hint)
{
    const int n = selLast - selFirst;
    bool ok = n < 5;

    // Open and recessed bays, and the field next to each end, never take openings.
    const int nearDepth = wall == kSideWall ? model.frontEndDepth : model.backEndDepth;
    const int farDepth = wall == kSideWall ? model.backEndDepth : model.frontEndDepth;
    // In a 10 m building with both depths 0, a run may use fields 2 to 9; a near depth of 2 moves
    // the first possible field to 4.
    if (!(selFirst > nearDepth + 1 && selLast <= model.buildingLength - farDepth))
        ok = false;

    // A gap is needed as soon as either neighbour is wider than one field: beside [3,5) the run
    // [5,6) is rejected, while two single fields may adjoin.
    for (const tmodul &o : model.openings)
        if (o.wall == wall && (o.end == selFirst || o.first == selLast) && (o.fields > 1 || n > 1)) {
            ok = false;
            hint = Translate("Legalább 1 teli mező legyen kiváltás mellett!");
            break;
        }

    if (n > 1) {
        const int L = roundedLength(model);
        // The opposite opening is mirrored into this wall's numbering before the overlap test.
        // With L = 10, [3,5) covers fields 3 and 4, which face 8 and 7 here, so it becomes [7,9).
        for (const tmodul &o : model.openings)
            if (o.wall == oppositeSideWall(wall) && o.fields > 1 && selFirst < L - o.first + 2 &&
                L - o.end + 2 < selLast) {
                ok = false;
                hint = Translate("Túloldalt nem lehet kiváltás!");
                break;
            }
    }

    if (MiddleBracingField(model, selFirst, selLast, wall) == -1) {
        ok = false;
        hint = Translate("Középső merevítést nem lehetne elhelyezni!");
    }
    return ok;
}

bool endWallSelectionOk(const BuildingModel &model, int wall, int selFirst, int selLast, std::string &hint)
{
    const int n = selLast - selFirst;
    bool ok = n <= 5;

    // With an odd whole-metre width the outer fields reach the corners.
    const int w10 = static_cast<int>(roundHalfEven(model.buildingWidth * 10));
    if (w10 % 20 == 10 && (selFirst == 1 || selLast == roundHalfEven(model.buildingWidth + 1))) {
        ok = false;
        hint = Translate("Első és utolsó 1m-es mezőbe nem rakható nyílászáró!");
    }

    // Looser than on the side walls: a single field may stand directly beside a wide opening here.
    if (n > 1)
        for (const tmodul &o : model.openings)
            if (o.wall == wall && o.fields > 1 && (o.end == selFirst || o.first == selLast)) {
                ok = false;
                hint = Translate("Legalább 1 mező legyen két kiváltás között!");
                break;
            }

    // A 3 m wall takes an opening in its middle field or across its whole width.
    if (w10 == 30) {
        // The full run [1,4) always breaks the corner rule above at this width, so both its
        // verdict and its hint have to be undone.
        if (selFirst == 1 && selLast == 4) {
            ok = true;
            hint.clear();
        } else if (!ok) {
            hint = Translate("Az első és utolsó mezőbe nem rakható nyílászáró, csak a teljes 3M szélességbe!");
        }
    }
    return ok;
}

} // namespace

int oppositeSideWall(int wall)
{
    if (wall == kSideWall)
        return kOtherSideWall;
    if (wall == kOtherSideWall)
        return kSideWall;
    return 0;
}

bool isSideWall(int wall) { return wall == kSideWall || wall == kOtherSideWall; }

int wallFieldCount(const BuildingModel &model, int wall)
{
    if (isSideWall(wall))
        return roundedLength(model);
    // Counts whole millimetres and drops the part metre: 5.5 m with offsets of 300 leaves 4900, so
    // 4 fields.
    const int64_t width = roundHalfEven(model.buildingWidth * 1000);
    return static_cast<int>(std::max<int64_t>(width - 2 * model.endFieldOffset, 0) / 1000);
}

bool coversField(const tmodul &opening, int field) { return opening.first <= field && field <= opening.end - 1; }

int MiddleBracingField(const BuildingModel &model, int first, int end, int wall)
{
    const int L = roundedLength(model);
    if (L <= 12)
        return 0;
    const int d = L - model.frontEndDepth - model.backEndDepth;
    const int h = d / 2;
    // Tried from the middle outwards, counted within the closed part. For L = 15 without end bays
    // h is 7 and the order is 8, 7, 9, 6, 10.
    std::vector<int> candidates = {h + 1, h, h + 2, h - 1, h + 3};
    if (d % 2 == 0)
        candidates.push_back(h - 2);
    const bool withSelection = first > 0 && end > 0;
    for (int c : candidates) {
        // The bracing needs the facing fields free on both side walls: with L = 15, f2 = 7 faces
        // f4 = 9.
        const int f2 = c + model.frontEndDepth;
        const int f4 = L - f2 + 1;
        if (coveredOnWall(model, kSideWall, f2) || coveredOnWall(model, kOtherSideWall, f4))
            continue;
        if (withSelection && wall == kSideWall && first <= f2 && f2 <= end - 1)
            continue;
        if (withSelection && wall == kOtherSideWall && first <= f4 && f4 <= end - 1)
            continue;
        return f2;
    }
    return -1;
}

bool CheckSelection(const BuildingModel &model, Picture &picture)
{
    picture.hintText.clear();
    if (picture.hoverWall < 1 || picture.hoverField < 1)
        return false;
    if (picture.pressedField < 1) {
        picture.selFirst = picture.hoverField;
        picture.selLast = picture.hoverField + 1;
    } else {
        // Dragging works in both directions: pressed 6 and hovered 4 give [4,7).
        picture.selFirst = std::min(picture.hoverField, picture.pressedField);
        picture.selLast = std::max(picture.hoverField, picture.pressedField) + 1;
    }
    const int wall = picture.hoverWall;
    if (isSideWall(wall))
        return sideWallSelectionOk(model, wall, picture.selFirst, picture.selLast, picture.hintText);
    return endWallSelectionOk(model, wall, picture.selFirst, picture.selLast, picture.hintText);
}

void DeleteOpenings(BuildingModel &model, std::string_view indexes)
{
    std::set<int> doomed;
    for (const std::string &part : split(indexes, ',')) {
        const std::string t = trim(part);
        int value = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (ec == std::errc() && ptr == t.data() + t.size() && !t.empty())
            doomed.insert(value);
    }
    // Building a new list keeps the listed indexes tied to the old positions, where erasing one by
    // one would shift them. "1,3" on five openings keeps 0, 2 and 4, which are then renumbered 0
    // to 2.
    std::vector<tmodul> kept;
    kept.reserve(model.openings.size());
    for (int i = 0; i < static_cast<int>(model.openings.size()); ++i)
        if (!doomed.count(i))
            kept.push_back(model.openings[i]);
    model.openings = std::move(kept);
}

std::vector<int> overlappingOpenings(const BuildingModel &model, int wall, int first, int end)
{
    std::vector<int> result;
    for (int i = 0; i < static_cast<int>(model.openings.size()); ++i) {
        if (sharesFields(model.openings[i], wall, first, end))
            result.push_back(i);
    }
    return result;
}

} // namespace zwp
