#include "ui/joints/joints_frame.h"

namespace zwp::ui
{

Tcsp::Tcsp(QWidget *parent) : ColumnFrame(TextRow::JointsTitle, parent) { setObjectName(QStringLiteral("Tcsp")); }

} // namespace zwp::ui
