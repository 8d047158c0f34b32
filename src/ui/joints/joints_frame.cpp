#include "ui/joints/joints_frame.h"

#include "lang/texts.h"

#include <QLabel>

namespace zwp::ui
{

Tcsp::Tcsp(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tcsp"));
    Panel4 = makeTitlePanel();
}

void Tcsp::applyLanguage() { Panel4->setText(QString::fromStdString(Text(TextRow::JointsTitle))); }

void Tcsp::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    Panel4->setGeometry(0, 0, width(), Panel4->height());
}

} // namespace zwp::ui
