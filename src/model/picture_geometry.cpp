/*
 * Derives one scale from the gable height and builds the lines, wall origins and width from it.
 */
#include "model/picture_geometry.h"

#include "base/numeric.h"

#include <cmath>

namespace zwp
{

void layoutPicture(Picture &pic, const BuildingModel &model, bool widen)
{
    const double m = pic.margin;
    const double W = model.buildingWidth, L = model.buildingLength, E = model.eavesHeight;
    const double gable = static_cast<double>(roofRise(W / 2) + E);
    const double s = (pic.height - 2 * m) / gable;
    pic.pictureScale = s;
    pic.baseLine = pic.height - m;
    pic.eavesLine = pic.baseLine - E * s;
    // Walls 1 to 4 are W, L, W and L long, each after a margin; the width adds a fifth.
    pic.wallX = {m, 2 * m + W * s, 3 * m + (W + L) * s, 4 * m + (2 * W + L) * s};
    if (widen)
        pic.width = static_cast<int>(roundHalfEven(2 * (W + L) * s) + 5 * m);
}

} // namespace zwp
