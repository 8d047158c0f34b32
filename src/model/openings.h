// Wall fields and openings: the placement rules and the list edits.
#pragma once

#include "model/building_model.h"

#include <string>

namespace zwp {

// The side-wall field (of wall 2) that takes the middle wall bracing: 0 when none is
// needed, -1 when no field is free. The selection [first, end) on `wall` counts as
// taken when first > 0 and end > 0.
int MiddleBracingField(const BuildingModel &model, int first, int end, int wall);

} // namespace zwp
