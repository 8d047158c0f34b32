#include "ui/preview/preview_frame.h"

namespace zwp::ui
{

Tprev::Tprev(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tprev"));
    setStyleSheet(QStringLiteral("zwp--ui--Tprev { background: #8a93b0; }"));
}

} // namespace zwp::ui
