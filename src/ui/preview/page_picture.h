// The document picture inside the preview's scroll area. It keeps the page as it is and
// paints only the part that is in view: a page four times a sheet's size is never turned
// into a screen picture as a whole.
#pragma once

#include <QImage>
#include <QWidget>

namespace zwp::ui
{

class PagePicture : public QWidget
{
    Q_OBJECT
  public:
    explicit PagePicture(QWidget *parent = nullptr);

    // Shows `picture` one pixel on one screen pixel; the widget takes its size.
    void setPicture(const QImage &picture);
    void clear();
    const QImage &picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage picture_;
};

} // namespace zwp::ui
