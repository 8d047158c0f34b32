#include "ui/plans/plan_frame.h"

namespace zwp::ui
{

Tstat::Tstat(QWidget *parent) : ColumnFrame(TextRow::PlanDocumentationTitle, parent)
{
    setObjectName(QStringLiteral("Tstat"));
}

} // namespace zwp::ui
