/*
 * Shows colour codes as painted rows, both in the drop-down list and in the closed box. The items
 * hold only the code; colourNameOf looks up its name in the current language at each painting.
 * Both places go through paintRow, which draws the row on an off-screen canvas and copies the
 * image to the widget.
 */
#include "ui/editing/colour_combo.h"

#include "ui/editing/panel_look.h"

#include "canvas/qt/qt_canvas.h"
#include "drawings/colour_list_row.h"
#include "lang/colours.h"
#include "lang/language.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zwp::ui
{

namespace
{

void paintRow(QPainter &painter, const QRect &rect, const QString &code, const ColourRowLook &look)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QtCanvas canvas(rect.width(), rect.height(), look.fill);
    PaintColourRow(canvas, {0, 0}, rect.width(), rect.height(), code.toStdString(), colourNameOf(code).toStdString(),
                   look);
    painter.drawImage(rect.topLeft(), canvas.image());
}

} // namespace

QString colourNameOf(const QString &code)
{
    // A row of 0 or less counts as not found and gives an empty name.
    const int row = colourRow(code.toStdString());
    return row > 0 ? QString::fromStdString(colourName(row, languageIndex())) : QString();
}

void ColourRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row under the mouse gets the same look as the selected one.
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    paintRow(*painter, option.rect, index.data().toString(), colourRowLook(selected, toColour(kSelectedRowFill)));
}

QSize ColourRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base hint measures only the code, so 120 pixels are added for the rest of the row.
    return {QStyledItemDelegate::sizeHint(option, index).width() + 120, ColourCombo::kRowHeight};
}

ColourCombo::ColourCombo(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new ColourRowDelegate(this));
    view()->setMinimumWidth(190);
}

void ColourCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are cleared so that the style draws just the box and its arrow; paintRow fills
    // the field afterwards.
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    field.adjust(1, 1, -1, -1);
    const QColor base = palette().color(QPalette::Base);
    paintRow(painter, field, currentText(), {toColour(base), kBlack});
}

} // namespace zwp::ui
