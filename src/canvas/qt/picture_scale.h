// Pictures made smaller for a zoomed preview.
#pragma once

#include <QImage>
#include <QSize>

namespace zwp
{

// `picture` scaled to `size` with every source pixel counted by the area it covers. A
// grey page made smaller stays grey and is averaged here; Qt's smooth scaling would first
// widen the whole page to four bytes a pixel. Any other case is Qt's smooth scaling.
QImage scaledPicture(const QImage &picture, QSize size);

} // namespace zwp
