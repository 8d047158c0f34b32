#include "ui/editing/frame2.h"

#include "ui/editing/frame3.h"

#include "lang/dictionary.h"
#include "project/session.h"
#include "screen/editing_frame.h"

#include <QAction>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zwp::ui
{

namespace sc = zwp::screen;

TFrame2::TFrame2(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("szerkesztes"));
    setFixedHeight(kHeight);
    setFrameStyle(QFrame::NoFrame);
    title = new QLabel(this);
    closeImage = new QLabel(QStringLiteral("✕"), this);
    closeImage->setObjectName(QStringLiteral("closeImage"));
    closeImage->setAlignment(Qt::AlignCenter);
    closeImage->setCursor(Qt::PointingHandCursor);
    closeImage->setStyleSheet(QStringLiteral("QLabel { color: white; font: bold 12px 'Arial'; border-radius: 3px; }"
                                             "QLabel:hover { background: #4e80ff; }"));
    closeImage->installEventFilter(this);
    frame3 = new TFrame3(this);
    // The tab buttons belong to the panel but stand in this frame's title bar.
    for (QLabel *tab : frame3->tabs) {
        tab->setParent(this);
        tab->installEventFilter(this);
    }
    undoAction = new QAction(QStringLiteral("Visszavonás"), this);
    undoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redoAction = new QAction(QStringLiteral("Mégis"), this);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *a : {undoAction, redoAction}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
    }
    connect(undoAction, &QAction::triggered, this, &TFrame2::undo);
    connect(redoAction, &QAction::triggered, this, &TFrame2::redo);
    connect(frame3, &TFrame3::edited, this, &TFrame2::updateUndoActions);
}

// Closing the window takes the focus from the field that has it, before the children go.
TFrame2::~TFrame2() { unbind(); }

void TFrame2::unbind()
{
    frame3->unbind();
    session_ = nullptr;
}

void TFrame2::bind(Session &session)
{
    session_ = &session;
    frame3->bind(session);
    updateUndoActions();
}

void TFrame2::applyLanguage()
{
    undoAction->setText(QString::fromStdString(Translate("Visszavonás")));
    redoAction->setText(QString::fromStdString(Translate("Mégis")));
}

void TFrame2::refresh()
{
    frame3->refresh();
    updateUndoActions();
}

void TFrame2::undo()
{
    if (session_ && session_->undo())
        refresh();
}

void TFrame2::redo()
{
    if (session_ && session_->redo())
        refresh();
}

void TFrame2::updateUndoActions()
{
    undoAction->setEnabled(session_ && session_->history().canUndo());
    redoAction->setEnabled(session_ && session_->history().canRedo());
}

void TFrame2::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    const sc::TitleBarLayout bar = sc::editingTitleBar(width());
    title->move(8, (sc::kEditingTitleHeight - title->height()) / 2);
    closeImage->setGeometry(bar.close.left, bar.close.top, bar.close.width, bar.close.height);
    for (int i = 0; i < 3; ++i)
        frame3->tabs[i]->setGeometry(bar.tabs[i].left, bar.tabs[i].top, bar.tabs[i].width, bar.tabs[i].height);
    frame3->setGeometry(0, sc::kEditingTitleHeight, width(), height() - sc::kEditingTitleHeight);
}

void TFrame2::paintEvent(QPaintEvent *event)
{
    WorkArea::paintEvent(event);
    QPainter p(this);
    // The title bar continues the navy of the caption bar.
    QLinearGradient g(0, 0, 0, sc::kEditingTitleHeight);
    g.setColorAt(0, QColor(49, 73, 160));
    g.setColorAt(1, QColor(28, 42, 92));
    p.fillRect(0, 0, width(), sc::kEditingTitleHeight, g);
    p.setPen(QColor(78, 128, 255));
    p.drawLine(0, sc::kEditingTitleHeight - 1, width(), sc::kEditingTitleHeight - 1);
}

bool TFrame2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == closeImage) {
            emit closeClicked();
            return true;
        }
        for (int i = 0; i < 3; ++i)
            if (watched == frame3->tabs[i]) {
                frame3->scrollToBlock(i);
                return true;
            }
    }
    return WorkArea::eventFilter(watched, event);
}

} // namespace zwp::ui
