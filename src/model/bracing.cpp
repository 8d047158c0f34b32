#include "model/bracing.h"

namespace zwp {

void buildBracing(BuildingModel &model)
{
    (void)model;
}

} // namespace zwp
