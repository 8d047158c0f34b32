// The clad surfaces of the building as flat pieces with the openings cut out.
#pragma once

#include "model/building_model.h"

namespace zwp
{

void buildCladding(BuildingModel &model);

} // namespace zwp
