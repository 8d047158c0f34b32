// TFrame2: the editing frame along the bottom of the main window. Its title bar holds the
// title picture, the three tab buttons that scroll the parameter panel to its blocks,
// and the close picture; below it lies the parameter panel.
#pragma once

#include "ui/app/work_area.h"

class QAction;
class QLabel;

namespace zwp
{
class Session;
}

namespace zwp::ui
{

class TFrame3;

class TFrame2 : public WorkArea
{
    Q_OBJECT
  public:
    explicit TFrame2(QWidget *parent = nullptr);
    ~TFrame2() override;

    static constexpr int kHeight = 310;

    // The running program whose design the frame edits.
    void bind(Session &session);
    // The session is going (see TFrame3::unbind).
    void unbind();
    void applyLanguage() override;
    void refresh() override;

    // Undo and Redo of the design's changes (Ctrl+Z, Ctrl+Y); the main window shows them
    // in its File menu.
    QAction *undoAction = nullptr, *redoAction = nullptr;
    void undo();
    void redo();

    QLabel *title = nullptr; // "Szerkesztés", painted by the language pass
    QLabel *closeImage = nullptr;
    TFrame3 *frame3 = nullptr;

  signals:
    void closeClicked(); // the close picture: the main window slides the frame out

  private:
    void updateUndoActions();
    Session *session_ = nullptr;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zwp::ui
