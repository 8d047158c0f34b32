#include "ui/documents/order_frame.h"

#include "lang/texts.h"

#include <QLabel>

namespace zwp::ui
{

Tmegrend::Tmegrend(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tmegrend"));
    Panel4 = makeTitlePanel();
}

void Tmegrend::applyLanguage() { Panel4->setText(QString::fromStdString(Text(TextRow::OrderTitle))); }

void Tmegrend::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    Panel4->setGeometry(0, 0, width(), Panel4->height());
}

} // namespace zwp::ui
