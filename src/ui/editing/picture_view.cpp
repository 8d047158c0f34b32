/*
 * Shows the openings picture as a cached image and turns mouse events into controller calls.
 * invalidate() only marks the image stale and resizes the widget; the next image() call, normally
 * from paintEvent, does the painting, so several invalidations in a row cost one repaint. Menu
 * choices and left-button releases go through edit(), which lets the installed wrapper surround
 * them. bind() must come first for any of this to have an effect.
 */
#include "ui/editing/picture_view.h"

#include "drawings/openings_picture.h"
#include "lang/texts.h"
#include "model/picture_controller.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace zwp::ui
{

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("image"));
    // Without tracking, moves arrive only while a button is held and hovering would not work.
    setMouseTracking(true);
    // Qt then leaves the background uncleared, so paintEvent has to cover the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fieldMenu = new QMenu(this);
    // The order of the entries is relied on by position in applyLanguage() and contextMenuEvent();
    // change all three together.
    for (auto entry : {FieldMenuEntry::NoOpening, FieldMenuEntry::Window, FieldMenuEntry::Door}) {
        QAction *action = fieldMenu->addAction(QString());
        connect(action, &QAction::triggered, this, [this, entry] {
            if (controller_)
                edit([this, entry] { controller_->fieldMenu(entry); });
        });
    }
}

PictureView::~PictureView() = default;

void PictureView::bind(Design &design, PictureController &controller)
{
    design_ = &design;
    controller_ = &controller;
}

void PictureView::applyLanguage()
{
    const TextRow rows[] = {TextRow::NoOpening, TextRow::Window, TextRow::Door};
    const auto actions = fieldMenu->actions();
    for (int i = 0; i < 3; ++i)
        actions[i]->setText(QString::fromStdString(Text(rows[i])));
}

void PictureView::edit(const std::function<void()> &action)
{
    if (wrap_)
        wrap_(action);
    else
        action();
}

void PictureView::invalidate()
{
    if (!design_)
        return;
    ++invalidations_;
    dirty_ = true;
    const Picture &p = design_->picture;
    // A zero size is raised to 1, so an empty picture still leaves a valid widget.
    const QSize size(p.width > 0 ? p.width : 1, std::max(p.height, 1));
    if (size != this->size()) {
        setFixedSize(size);
        emit pictureResized(size);
    }
    update();
}

const QImage &PictureView::image()
{
    if (dirty_ && design_) {
        PaintOpeningsPicture(canvas_, *design_);
        ++paints_;
        dirty_ = false;
    }
    return canvas_.image();
}

void PictureView::showHint(const QString &hint)
{
    hint_ = hint;
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), hint, this);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    const QImage &picture = image();
    QPainter painter(this);
    painter.drawImage(event->rect(), picture, event->rect());
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (!controller_)
        return;
    // A hint belongs to the selection under the mouse; the controller shows the new one.
    const QString before = hint_;
    // Cleared first so that a hint set during mouseMove can be told from the old one; if none was
    // set, the old tooltip is taken down.
    hint_.clear();
    const QPointF p = event->position();
    controller_->mouseMove(p.x(), p.y());
    if (hint_.isEmpty() && !before.isEmpty())
        QToolTip::hideText();
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    if (controller_ && event->button() == Qt::LeftButton)
        controller_->mouseDown();
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    // Press and move reach the controller directly; only the release is wrapped as an edit.
    if (controller_ && event->button() == Qt::LeftButton)
        edit([this] { controller_->mouseUp(); });
}

void PictureView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Nothing stays highlighted once the mouse has left the picture (unless a button is
    // held: the drag goes on when it comes back).
    if (controller_ && !(QApplication::mouseButtons() & Qt::LeftButton)) {
        controller_->hover(0, 0);
        showHint({});
    }
}

void PictureView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!controller_)
        return;
    // Brings the hovered wall and field up to the click position, since the checks below read them
    // from the design.
    controller_->mouseMove(event->pos().x(), event->pos().y());
    const FieldMenuState state = controller_->fieldMenuState();
    if (!design_->picture.hoverWall || design_->picture.hoverField < 1)
        return;
    const auto actions = fieldMenu->actions();
    actions[0]->setEnabled(state.noOpening);
    actions[1]->setEnabled(state.window);
    actions[2]->setEnabled(state.door);
    // popup() returns at once; the choice arrives later through the actions' triggered signals.
    fieldMenu->popup(event->globalPos());
}

} // namespace zwp::ui
