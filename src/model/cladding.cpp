#include "model/cladding.h"

namespace zwp {

void buildCladding(BuildingModel &model)
{
    (void)model;
}

} // namespace zwp
