// TFrame2: the editing frame along the bottom of the main window: its title picture, the
// close picture and the parameter frame.
#pragma once

#include "ui/app/work_area.h"

class QLabel;

namespace zwp::ui
{

class TFrame3;

class TFrame2 : public WorkArea
{
    Q_OBJECT
  public:
    explicit TFrame2(QWidget *parent = nullptr);

    static constexpr int kHeight = 260;

    QLabel *title = nullptr; // "Szerkesztés", painted by the language pass
    QLabel *closeImage = nullptr;
    TFrame3 *frame3 = nullptr;

  signals:
    void closeClicked(); // the close picture: the main window slides the frame out

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zwp::ui
