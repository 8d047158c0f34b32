#include "ui/preview/zoom_frame.h"

namespace zwp::ui
{

Tzoomfr::Tzoomfr(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tzoomfr"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
}

} // namespace zwp::ui
