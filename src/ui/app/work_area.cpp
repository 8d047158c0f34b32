/*
 * Gives the work areas a filled background and a common title strip.
 */
#include "ui/app/work_area.h"

#include <QLabel>

namespace zwp::ui
{

WorkArea::WorkArea(QWidget *parent) : QFrame(parent) { setAutoFillBackground(true); }

QLabel *WorkArea::makeTitlePanel(int height)
{
    auto *title = new QLabel(this);
    // The style sheet selects the label by this name; changing only one of the two loses the
    // styling.
    title->setObjectName(QStringLiteral("titlePanel"));
    title->setFixedHeight(height);
    title->setIndent(8);
    title->setStyleSheet(
        QStringLiteral("QLabel#titlePanel { color: white; font: bold 13px 'Arial';"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4f9c, stop:1 #1c2a5c);"
                       " border-bottom: 2px solid #4e80ff; }"));
    return title;
}

} // namespace zwp::ui
