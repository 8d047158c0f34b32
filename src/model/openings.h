// Wall fields and openings: the placement rules and the list edits.
#pragma once

#include "model/building_model.h"
#include "model/design.h"

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// The side wall facing `wall` (2 <-> 4); 0 for end walls.
int oppositeSideWall(int wall);
bool isSideWall(int wall);

// How many whole fields `wall` has: one per metre of length on the side walls, those
// between the end-field offsets at both corners on the end walls.
int wallFieldCount(const BuildingModel &model, int wall);

// Whether the opening's run [first, end) includes `field`.
bool coversField(const tmodul &opening, int field);

// The side-wall field (of wall 2) that takes the middle wall bracing: 0 when none is
// needed, -1 when no field is free. The selection [first, end) on `wall` counts as
// taken when first > 0 and end > 0.
int MiddleBracingField(const BuildingModel &model, int first, int end, int wall);

// Sets the picture's selection from the hovered and pressed fields and applies the
// placement rules; a rejection leaves its translated reason in `hintText`.
bool CheckSelection(const BuildingModel &model, Picture &picture);

// Removes the openings whose indexes are listed in `indexes` ("1,3"); the others keep
// their order. Entries that are not indexes of the list are ignored.
void DeleteOpenings(BuildingModel &model, std::string_view indexes);

// Whether `o` lies on `wall` and shares at least one field with [first, end).
inline bool sharesFields(const tmodul &o, int wall, int first, int end)
{
    return o.wall == wall && o.first < end && first < o.end;
}

// Indexes of the openings that share fields with [first, end) on `wall`.
std::vector<int> overlappingOpenings(const BuildingModel &model, int wall, int first, int end);

} // namespace zwp
