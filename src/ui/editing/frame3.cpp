#include "ui/editing/frame3.h"

#include <QLabel>

namespace zwp::ui
{

TFrame3::TFrame3(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("TFrame3"));
    for (int i = 0; i < 3; ++i) {
        tabs[i] = new QLabel(this);
        tabs[i]->setGeometry(8 + i * 112, 4, 110, 18);
    }
}

} // namespace zwp::ui
