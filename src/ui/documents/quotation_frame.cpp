#include "ui/documents/quotation_frame.h"

#include "lang/texts.h"

#include <QComboBox>
#include <QLabel>

namespace zwp::ui
{

Tajanlat::Tajanlat(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tajanlat"));
    Panel4 = makeTitlePanel();
    arcombo = new QComboBox(this);
    arcombo->setObjectName(QStringLiteral("arcombo"));
}

void Tajanlat::applyLanguage() { Panel4->setText(QString::fromStdString(Text(TextRow::QuotationTitle))); }

void Tajanlat::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    Panel4->setGeometry(0, 0, width(), Panel4->height());
    arcombo->setGeometry(8, Panel4->height() + 8, width() - 16, arcombo->sizeHint().height());
}

} // namespace zwp::ui
