#include "ui/documents/order_frame.h"

namespace zwp::ui
{

Tmegrend::Tmegrend(QWidget *parent) : ColumnFrame(TextRow::OrderTitle, parent)
{
    setObjectName(QStringLiteral("Tmegrend"));
}

} // namespace zwp::ui
