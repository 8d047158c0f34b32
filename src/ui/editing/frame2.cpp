/*
 * Builds the bottom frame around three children placed by hand: the title, the close picture and
 * the parameter frame. A resize places them again, and a left-button release on the close picture
 * comes in through the event filter and goes out as closeClicked, so the frame does not hide
 * itself.
 */
#include "ui/editing/frame2.h"

#include "ui/editing/frame3.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zwp::ui
{

TFrame2::TFrame2(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("szerkesztes"));
    setFixedHeight(kHeight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A style sheet selector writes the namespace's :: as --; without that the rule would not
    // match this class.
    setStyleSheet(QStringLiteral("zwp--ui--TFrame2 { background: #e8ecf5; border-top: 2px solid #4e80ff; }"));
    title = new QLabel(this);
    closeImage = new QLabel(QStringLiteral("✕"), this);
    closeImage->setAlignment(Qt::AlignCenter);
    closeImage->setCursor(Qt::PointingHandCursor);
    closeImage->setStyleSheet(QStringLiteral("QLabel { color: #1c2a5c; font: bold 12px 'Arial'; }"
                                             "QLabel:hover { color: white; background: #4e80ff; }"));
    closeImage->installEventFilter(this);
    frame3 = new TFrame3(this);
}

void TFrame2::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    title->setGeometry(14, 6, 113, 16);
    closeImage->setGeometry(width() - 26, 5, 18, 18);
    // At kHeight 260 the parameter frame gets 260 - 32 = 228: 28 above for the title row, 4 below.
    frame3->setGeometry(4, 28, width() - 8, height() - 32);
}

bool TFrame2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == closeImage && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit closeClicked();
        return true;
    }
    return WorkArea::eventFilter(watched, event);
}

} // namespace zwp::ui
