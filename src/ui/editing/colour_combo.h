// The owner-drawn colour lists of the parameter panel: every row, and the closed list's
// shown item, is painted by the program's colour-row routine onto a raster canvas.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QStyledItemDelegate>

namespace zwp::ui
{

class ColourRowDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class ColourCombo : public QComboBox
{
    Q_OBJECT
  public:
    explicit ColourCombo(QWidget *parent = nullptr);

    static constexpr int kRowHeight = 18;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

// The colour name shown beside a code in the current language; empty for a code that is
// not a number.
QString colourNameOf(const QString &code);

} // namespace zwp::ui
