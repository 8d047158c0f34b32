// Layout of the openings picture: the four walls unfolded side by side, scaled so the
// gable fits the picture's height.
#pragma once

#include "model/building_model.h"
#include "model/design.h"

namespace zwp
{

// Scale, base and eaves lines and wall origins of `picture` for the building; with
// `widen` the picture's width follows the building too.
void layoutPicture(Picture &picture, const BuildingModel &model, bool widen);

} // namespace zwp
