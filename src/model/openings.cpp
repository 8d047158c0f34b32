#include "model/openings.h"

namespace zwp {

int MiddleBracingField(const BuildingModel &, int, int, int) { return 0; }

} // namespace zwp
