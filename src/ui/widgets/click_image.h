// A picture or caption that acts on a click, as the program's navigation pictures, File
// panels and title-bar buttons do.
#pragma once

#include <QLabel>

namespace zwp::ui
{

class ClickImage : public QLabel
{
    Q_OBJECT
  public:
    explicit ClickImage(QWidget *parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace zwp::ui
