// One grid of the bill of materials: the lines of a run, each cell owner-drawn as the
// engine's cell look says (line colours, alignment, digit groups, the screws per piece).
// The first line is the fixed caption row; its column borders can be dragged.
#pragma once

#include "bom/grid_lines.h"

#include <QWidget>

#include <span>
#include <string>
#include <vector>

namespace zwp::ui
{

class BomGridView : public QWidget
{
    Q_OBJECT
  public:
    BomGridView(BomGrid kind, std::span<const int> columnWidths, QWidget *parent = nullptr);

    // The tag of the grid: 1 while it is being filled, when no cell is drawn.
    void setFilling(bool filling);
    bool filling() const { return filling_; }

    // The lines to show, caption row first, each with the grid's number of cells. When the
    // program's own texts among them change (the first lines, another language, another
    // group), the columns are set again: the designed widths, wider where such a text
    // needs it.
    template <typename Cells> void setLines(const std::vector<Cells> &lines)
    {
        lines_.clear();
        lines_.reserve(lines.size());
        for (const Cells &cells : lines)
            lines_.emplace_back(cells.begin(), cells.end());
        fitColumnsToTexts();
        update();
    }
    BomGrid kind() const { return kind_; }
    int rowCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string> &line(int row) const { return lines_[static_cast<size_t>(row)]; }

    void setThousandsSeparator(char separator);
    const std::vector<int> &columnWidths() const { return widths_; }
    // Columns and rows with their grid lines.
    int contentWidth() const;
    int contentHeight() const;

  signals:
    // A column border was dragged.
    void columnsResized();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void fitColumnsToTexts();
    void paintCell(QPainter &p, const QRect &cell, int row, int column) const;
    int borderAt(QPoint pos) const; // the column whose right border is under the pointer, or -1

    BomGrid kind_;
    std::vector<int> designed_;
    std::vector<std::string> fittedTexts_; // what the columns were last fitted to
    std::vector<int> widths_;
    std::vector<std::vector<std::string>> lines_;
    char thousands_ = ',';
    bool filling_ = false;
    int dragColumn_ = -1;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
};

} // namespace zwp::ui
