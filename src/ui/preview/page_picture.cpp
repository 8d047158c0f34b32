/*
 * Paints a stored picture at its own pixel size, limited to the rectangle being repainted, and
 * lets the widget style fill the rest.
 */
#include "ui/preview/page_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace zwp::ui
{

PagePicture::PagePicture(QWidget *parent) : QWidget(parent)
{
    // Qt then does not erase the widget first, so paintEvent has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void PagePicture::setPicture(const QImage &picture)
{
    picture_ = picture;
    resize(picture_.size());
    update();
}

void PagePicture::clear()
{
    picture_ = QImage();
    update();
}

void PagePicture::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect shown = event->rect() & picture_.rect();
    if (!shown.isEmpty())
        p.drawImage(shown, picture_, shown);
    // What the picture does not cover (an empty preview) shows the styled background.
    const QRegion rest = QRegion(event->rect()) - shown;
    if (rest.isEmpty())
        return;
    // Keeps the background off the picture just drawn.
    p.setClipRegion(rest);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
}

} // namespace zwp::ui
