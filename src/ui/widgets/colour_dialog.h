// The program's colour dialog. Tests put a responder in front of it that picks a colour
// (or cancels) instead of a user.
#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

namespace zwp::ui
{

using ColourResponder = std::function<std::optional<QColor>(const QColor &initial)>;
void setColourResponder(ColourResponder responder);

// The chosen colour; nothing when cancelled.
std::optional<QColor> askColour(QWidget *parent, const QColor &initial);

} // namespace zwp::ui
