/*
 * Paints a table of text cells and lets the user drag its column borders. The look of each cell,
 * from text to colours and alignment, comes from cellLook; this code places and clips it. The
 * current column widths are shared by painting, the size calculation and the border search, so a
 * drag shows in all three. The designed widths stay untouched and are the base for each new fit to
 * the texts.
 */
#include "ui/bom/bom_grid.h"

#include "screen/bom_layout.h"
#include "screen/windows_colour.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace zwp::ui
{

namespace
{

constexpr int kRowHeight = screen::kBomRowHeight;
constexpr int kLine = 1;       // the grid line right of and under each cell
constexpr int kSizingZone = 3; // pixels either side of a border that start a drag
// With the grid line, dragged borders stay at least 9 pixels apart, more than two sizing zones of
// 3, so each can still be grabbed.
constexpr int kNarrowestColumn = 8;
const QColor kGridLine(160, 160, 160);
const QColor kPerPiece(0x80, 0x80, 0x80);

QColor lineColour(uint32_t windowsValue)
{
    const screen::Rgb c = screen::windowsColour(windowsValue);
    return QColor(c.r, c.g, c.b);
}

// The grid's own font and the small one of the screws per piece.
const QFont &cellFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

const QFont &perPieceFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(9);
        return f;
    }();
    return font;
}

} // namespace

// widths_ starts as a copy of designed_, which relies on designed_ being declared first in the
// class.
BomGridView::BomGridView(BomGrid kind, std::span<const int> columnWidths, QWidget *parent)
    : QWidget(parent), kind_(kind), designed_(columnWidths.begin(), columnWidths.end()), widths_(designed_)
{
    // paintEvent fills the whole exposed area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(cellFont());
}

// While filling, only the frame colour is painted; the end of filling asks for a repaint with the
// cells.
void BomGridView::setFilling(bool filling)
{
    filling_ = filling;
    if (!filling)
        update();
}

void BomGridView::setThousandsSeparator(char separator)
{
    thousands_ = separator;
    update();
}

// Collects the texts shown whole and the widest one per column: texts of 40 and 55 pixels give a
// need of 55. New widths start from the designed ones, so a changed text also replaces a dragged
// width.
void BomGridView::fitColumnsToTexts()
{
    std::vector<std::string> texts;
    std::vector<int> needs(widths_.size(), 0);
    const QFontMetrics metrics(cellFont());
    for (size_t row = 0; row < lines_.size(); ++row)
        for (int column = 0; column < static_cast<int>(lines_[row].size()); ++column)
            if (shownWhole(kind_, lines_[row], row, column) && !lines_[row][size_t(column)].empty()) {
                const std::string &text = lines_[row][size_t(column)];
                texts.push_back(text);
                if (size_t(column) < needs.size())
                    needs[size_t(column)] =
                        std::max(needs[size_t(column)], metrics.horizontalAdvance(QString::fromStdString(text)));
            }
    // A column the user has dragged keeps its width until the texts change.
    if (texts == fittedTexts_)
        return;
    fittedTexts_ = std::move(texts);
    widths_ = screen::bomColumnWidths(designed_, needs);
}

int BomGridView::contentWidth() const { return screen::bomGridWidth(widths_); }

int BomGridView::contentHeight() const { return screen::bomGridHeight(rowCount()); }

void BomGridView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), lineColour(screen::kBomFrameColour));
    if (filling_)
        return;
    const int step = kRowHeight + kLine;
    // Only rows touching the exposed area are painted: with a step of 18, an area from y 40 to 75
    // needs rows 2 to 4. Without rows, last is -1 and the loop does not run.
    const int first = std::max(0, event->rect().top() / step);
    const int last = std::min(rowCount() - 1, event->rect().bottom() / step);
    for (int row = first; row <= last; ++row) {
        int x = 0;
        for (int column = 0; column < static_cast<int>(widths_.size()); ++column) {
            const QRect cell(x, row * step, widths_[column], kRowHeight);
            if (cell.intersects(event->rect())) {
                paintCell(p, cell, row, column);
                // QRect::right() is the last pixel inside the cell, so the line begins one
                // further. It is a full step high to fill the corner below as well.
                p.fillRect(QRect(cell.right() + 1, cell.top(), kLine, step), kGridLine);
                p.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + kLine, kLine), kGridLine);
            }
            x += widths_[column] + kLine;
        }
    }
}

void BomGridView::paintCell(QPainter &p, const QRect &cell, int row, int column) const
{
    const std::vector<std::string> &cells = line(row);
    const CellLook look = cellLook(kind_, cells, static_cast<size_t>(row), column, thousands_);
    p.fillRect(cell, lineColour(look.background));
    const QString text = QString::fromStdString(look.text);
    p.setPen(Qt::black);
    p.setFont(cellFont());
    const QFontMetrics fm(cellFont());
    const int baseline = cell.top() + look.top + fm.ascent();
    int x = cell.left();
    switch (look.align) {
    case CellAlign::Left:
        x += look.inset;
        break;
    case CellAlign::Right:
        // For a cell at 100, 50 wide, with inset 3 and a text of 20 pixels, x is 150 - 3 - 20 =
        // 127.
        x = cell.right() + 1 - look.inset - fm.horizontalAdvance(text);
        break;
    case CellAlign::Centre:
        x += (cell.width() - fm.horizontalAdvance(text)) / 2;
        break;
    }
    // Clipping keeps a long text out of the neighbouring cells; restore() lifts it before the grid
    // lines are drawn.
    p.save();
    p.setClipRect(cell);
    p.drawText(QPoint(x, baseline), text);
    if (!look.perPiece.empty()) {
        p.setFont(perPieceFont());
        p.setPen(kPerPiece);
        p.drawText(QPoint(cell.left() + 1, cell.top() + QFontMetrics(perPieceFont()).ascent()),
                   QString::fromStdString(look.perPiece));
    }
    p.restore();
}

// Finds the column whose right border is near the pointer, within the height of the first row
// only; -1 means none. Widths of 50 and 30 put the borders at 51 and 82, so x from 48 to 54 gives
// column 0.
int BomGridView::borderAt(QPoint pos) const
{
    if (pos.y() < 0 || pos.y() > kRowHeight)
        return -1;
    int right = 0;
    for (int column = 0; column < static_cast<int>(widths_.size()); ++column) {
        right += widths_[column] + kLine;
        if (std::abs(pos.x() - right) <= kSizingZone)
            return column;
    }
    return -1;
}

void BomGridView::mousePressEvent(QMouseEvent *event)
{
    dragColumn_ = event->button() == Qt::LeftButton ? borderAt(event->position().toPoint()) : -1;
    if (dragColumn_ < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Start position and width stay fixed for the whole drag.
    dragStartX_ = event->position().toPoint().x();
    dragStartWidth_ = widths_[dragColumn_];
}

void BomGridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (dragColumn_ < 0) {
        setCursor(borderAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    // Measured from the drag's start, so nothing accumulates: a width of 60 grabbed at x 100
    // becomes 35 at x 75, and stops at 8 when the pointer reaches 30.
    widths_[dragColumn_] = std::max(kNarrowestColumn, dragStartWidth_ + pos.x() - dragStartX_);
    emit columnsResized();
    update();
}

void BomGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragColumn_ < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Ends the drag; the last width stays.
    dragColumn_ = -1;
}

} // namespace zwp::ui
