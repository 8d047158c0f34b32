// The bracing members of the roof planes, side walls and open end bays.
#pragma once

#include "model/building_model.h"

namespace zwp
{

void buildBracing(BuildingModel &model);

} // namespace zwp
