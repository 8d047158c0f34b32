// Purlin positions along the rafter for the chosen roof covering.
#pragma once

#include <vector>

namespace zwp
{

enum class RoofType { None, Trapezoid, Tile };

// Positions in cm from the rafter's lower end for a rafter of `rafterLengthCm`.
std::vector<double> purlinPositions(double rafterLengthCm, RoofType roof);

} // namespace zwp
