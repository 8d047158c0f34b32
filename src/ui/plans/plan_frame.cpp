#include "ui/plans/plan_frame.h"

#include "lang/texts.h"

#include <QLabel>

namespace zwp::ui
{

Tstat::Tstat(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tstat"));
    Panel4 = makeTitlePanel();
}

void Tstat::applyLanguage() { Panel4->setText(QString::fromStdString(Text(TextRow::PlanDocumentationTitle))); }

void Tstat::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    Panel4->setGeometry(0, 0, width(), Panel4->height());
}

} // namespace zwp::ui
