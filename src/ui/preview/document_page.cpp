/*
 * Converts an image's horizontal resolution to dots per inch, 0 if unset: 3780 dots per metre
 * gives about 96.
 */
#include "ui/preview/document_page.h"

namespace zwp::ui
{

double pictureDotsPerInch(const QImage &picture)
{
    constexpr double kMetresPerInch = 0.0254;
    return picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * kMetresPerInch : 0;
}

} // namespace zwp::ui
