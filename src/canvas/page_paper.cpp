/*
 * Computes page geometry from sizes alone, with no drawing. An empty picture or an unknown
 * resolution has a defined result in each function, so callers need not check first.
 */
#include "canvas/page_paper.h"

#include <algorithm>

namespace zwp
{

PageOrientation orientationOf(PixelSize picture)
{
    // A square picture counts as portrait.
    return picture.width > picture.height ? PageOrientation::Landscape : PageOrientation::Portrait;
}

PageRect fittedInto(PageRect area, PixelSize picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {area.left, area.top, 0, 0};
    // The tighter direction decides: a 100 x 100 picture in a 300 x 200 area gets scale 2 and
    // starts 50 from the left.
    const double scale = std::min(area.width / picture.width, area.height / picture.height);
    const double w = picture.width * scale;
    const double h = picture.height * scale;
    return {area.left + (area.width - w) / 2, area.top + (area.height - h) / 2, w, h};
}

Paper paperOf(PixelSize picture, double dotsPerInch)
{
    constexpr double kMmPerInch = 25.4;
    if (dotsPerInch > 0 && picture.width > 0 && picture.height > 0)
        return {picture.width * kMmPerInch / dotsPerInch, picture.height * kMmPerInch / dotsPerInch};
    if (orientationOf(picture) == PageOrientation::Landscape)
        return {kA4LongMm, kA4ShortMm};
    return {kA4ShortMm, kA4LongMm};
}

} // namespace zwp
