/*
 * A left release inside the label emits clicked(); dragging off before letting go cancels, and
 * QLabel still gets the event.
 */
#include "ui/widgets/click_image.h"

#include <QMouseEvent>

namespace zwp::ui
{

ClickImage::ClickImage(QWidget *parent) : QLabel(parent) {}

void ClickImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace zwp::ui
