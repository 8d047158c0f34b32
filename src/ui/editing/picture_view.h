// The openings picture on screen: the engine paints it through the raster canvas into an
// off-screen image as wide as the picture; the widget shows the image and forwards the
// mouse to the picture's controller (hover, drag, release, the wall-field popup menu).
#pragma once

#include "canvas/qt/qt_canvas.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace zwp
{
struct Design;
class PictureController;
} // namespace zwp

namespace zwp::ui
{

class PictureView : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureView(QWidget *parent = nullptr);
    ~PictureView() override;

    // The design it shows and the controller its mouse drives; both outlive the view.
    void bind(Design &design, PictureController &controller);
    // Every user action that may change the design runs through this (the undo history).
    void setEditWrapper(std::function<void(const std::function<void()> &)> wrap) { wrap_ = std::move(wrap); }

    // The design changed: the widget takes the picture's size and paints it again when
    // it is next shown (never from inside a recalculation).
    void invalidate();
    // The picture as it stands now, painted first when it is out of date.
    const QImage &image();
    int invalidations() const { return invalidations_; }
    int paintCount() const { return paints_; }

    // The wall-field popup menu ("Nincs nyílás", "Ablak", "Ajtó").
    QMenu *fieldMenu = nullptr;
    void applyLanguage();
    // The hint at the mouse (also for tests: the last one shown, empty once hidden).
    QString shownHint() const { return hint_; }
    void showHint(const QString &hint);

  signals:
    void pictureResized(QSize size);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void edit(const std::function<void()> &action);

    Design *design_ = nullptr;
    PictureController *controller_ = nullptr;
    std::function<void(const std::function<void()> &)> wrap_;
    QtCanvas canvas_;
    QString hint_;
    bool dirty_ = true;
    int invalidations_ = 0;
    int paints_ = 0;
};

} // namespace zwp::ui
