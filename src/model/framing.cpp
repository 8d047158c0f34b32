#include "model/framing.h"

namespace zwp {

int gableHeight(const BuildingModel &, int) { return 0; }
int studTop(const BuildingModel &, int) { return 0; }
void frameEndWalls(BuildingModel &) {}
void buildGableInfill(BuildingModel &) {}
void buildSideWallJambs(BuildingModel &) {}

} // namespace zwp
