// The main frames, one per metre of length, with the stub columns, trimmer runs and
// open or recessed end bays marked on them.
#pragma once

#include "model/building_model.h"

namespace zwp
{

// The connecting piece over a trimmer or eaves beam at a stub column, mm.
int beamSizeClass(const BuildingModel &model);

// Rebuilds model.frames from the dimensions, the openings and the end-wall variants.
void buildFrameList(BuildingModel &model);

} // namespace zwp
