// Frame dimensioning: every dimension of the main frames that follows from the span,
// the eaves height and the panel's eaves, insulation and end-bay choices.
#pragma once

#include "model/building_model.h"
#include "model/panel.h"

namespace zwp
{

// Depth in metres of an end-wall variant item: 0 normal, 2-4 open bay, 1-4 recessed.
int endWallDepth(int item);
bool isOpenVariant(int item);
bool isRecessedVariant(int item);

// The end-field offset of the end walls, mm: puts the ridge in the middle of a field.
int endFieldOffsetFor(double widthM);

// Fills the frame dimensioning fields of `model` from its dimensions and the panel.
void dimensionFrames(BuildingModel &model, const Panel &panel);

} // namespace zwp
