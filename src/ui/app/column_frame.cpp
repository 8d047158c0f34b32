/*
 * Keeps a fixed-height title strip across the full width of a work area; resizeEvent stretches it,
 * applyLanguage fills in its text.
 */
#include "ui/app/column_frame.h"

#include <QLabel>

namespace zwp::ui
{

ColumnFrame::ColumnFrame(TextRow title, QWidget *parent) : WorkArea(parent), title_(title)
{
    Panel4 = makeTitlePanel(kTitleHeight);
}

void ColumnFrame::applyLanguage() { Panel4->setText(QString::fromStdString(Text(title_))); }

void ColumnFrame::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    Panel4->setGeometry(0, 0, width(), kTitleHeight);
}

} // namespace zwp::ui
