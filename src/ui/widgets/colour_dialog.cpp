/*
 * Asks the installed responder for a colour if there is one, otherwise runs Qt's modal dialog,
 * whose cancel arrives as an invalid colour and becomes nullopt.
 */
#include "ui/widgets/colour_dialog.h"

#include <QColorDialog>

namespace zwp::ui
{

namespace
{
ColourResponder &responder()
{
    static ColourResponder r;
    return r;
}
} // namespace

void setColourResponder(ColourResponder r) { responder() = std::move(r); }

std::optional<QColor> askColour(QWidget *parent, const QColor &initial)
{
    if (responder())
        return responder()(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace zwp::ui
