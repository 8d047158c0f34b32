#include "ui/documents/quotation_frame.h"

#include <QComboBox>

namespace zwp::ui
{

Tajanlat::Tajanlat(QWidget *parent) : ColumnFrame(TextRow::QuotationTitle, parent)
{
    setObjectName(QStringLiteral("Tajanlat"));
    arcombo = new QComboBox(this);
    arcombo->setObjectName(QStringLiteral("arcombo"));
}

void Tajanlat::resizeEvent(QResizeEvent *event)
{
    ColumnFrame::resizeEvent(event);
    arcombo->setGeometry(8, kTitleHeight + 8, width() - 16, arcombo->sizeHint().height());
}

} // namespace zwp::ui
