// The colours of the parameter panel: its face (which disabled lists take, and the
// openings picture's background) and the fill of a selected row in the colour lists.
#pragma once

#include "canvas/canvas.h"
#include "drawings/openings_picture.h"

#include <QColor>

namespace zwp::ui
{

inline QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }
inline Colour toColour(const QColor &c)
{
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

inline const QColor kPanelFace = toQColor(kPanelColour);
inline const QColor kSelectedRowFill(58, 100, 216);

} // namespace zwp::ui
