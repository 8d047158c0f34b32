#include "ui/bom/grid_frame.h"

#include <QLabel>
#include <QPushButton>

namespace zwp::ui
{

Tgridfr::Tgridfr(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tgridfr"));
    for (auto &h : headings) {
        h = new QLabel(this);
        h->setScaledContents(false);
    }
    exportButton = new QPushButton(this);
    exportButton->hide();
}

void Tgridfr::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    const int third = height() / 3;
    for (int i = 0; i < 3; ++i)
        headings[i]->setGeometry(8, 6 + i * third, 300, 24);
}

} // namespace zwp::ui
