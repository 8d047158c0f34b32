/*
 * Shortens a caption until the button's size hint fits its present width, so the width must be set
 * before the call.
 */
#include "ui/widgets/fitted_caption.h"

#include <QAbstractButton>

namespace zwp::ui
{

void setFittedCaption(QAbstractButton *button, const QString &text, Qt::TextElideMode mode)
{
    button->setProperty("fullText", text);
    button->setText(text);
    const QFontMetrics metrics = button->fontMetrics();
    // What the button takes besides its text: frame, margins, icon.
    const int extra = button->sizeHint().width() - metrics.horizontalAdvance(text);
    // A width of 100 with 30 extra starts at 70 pixels for the text and gives up one per step.
    for (int room = button->width() - extra; room > 0 && button->sizeHint().width() > button->width(); --room)
        button->setText(metrics.elidedText(text, mode, room));
    button->setToolTip(button->text() == text ? QString() : text);
}

} // namespace zwp::ui
