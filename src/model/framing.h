// End-wall studs, gable infill and the jambs of trimmed side-wall openings.
#pragma once

#include "model/building_model.h"

namespace zwp {

// Height of the end wall's top (the roof line) at x mm from its left corner.
int gableHeight(const BuildingModel &model, int x);
int studTop(const BuildingModel &model, int x);

// Stud lists 1 and 2 and the header words of end-wall openings (full recalculation).
void frameEndWalls(BuildingModel &model);
// Stud lists 3 and 4 over clad open or recessed end bays.
void buildGableInfill(BuildingModel &model);
// Jamb members of the trimmed side-wall openings.
void buildSideWallJambs(BuildingModel &model);

} // namespace zwp
