// Tgridfr: the bill-of-materials work area: the grids of the structure, the claddings
// and the gutter system under their heading pictures, and the grand total.
#pragma once

#include "ui/app/work_area.h"

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zwp
{
class Session;
}

namespace zwp::ui
{

class BomGridView;

class Tgridfr : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tgridfr(QWidget *parent = nullptr);

    // The running program's state whose bill of materials the grids show.
    void bind(const Session &session);
    // After each bill-of-materials run: the grids take its lines and are laid out again.
    void refresh() override;
    void applyLanguage() override;

    // Writes the workbook of the bill of materials; asks for the file with the save dialog.
    void exportToSpreadsheet();

    // The three heading pictures (Image1..3); the language pass paints their captions.
    std::array<QLabel *, 3> headings{};
    BomGridView *grid1 = nullptr;
    BomGridView *grid2 = nullptr;
    BomGridView *grid3 = nullptr;
    QLabel *Panel1 = nullptr;       // the grand total
    QLabel *totalCaption = nullptr; // its caption beside it
    // The spreadsheet export button: hidden at start and never shown again; the grids'
    // context menu offers the export instead.
    QPushButton *exportButton = nullptr;
    QScrollArea *scroller() const { return scroll_; }

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void layoutGrids();

    const Session *session_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *content_ = nullptr;
    bool gutterShown_ = false;
};

} // namespace zwp::ui
