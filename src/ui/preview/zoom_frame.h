// Tzoomfr: the document tool bar above the side column: zoom out, zoom in, fill, fit,
// actual size, print, and the PDF export beside print.
#pragma once

#include "ui/app/work_area.h"

#include <array>

class QToolButton;

namespace zwp::ui
{

class Tprev;

class Tzoomfr : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tzoomfr(QWidget *parent = nullptr);

    // The preview the buttons work on; the buttons follow its zoom.
    void setPreview(Tprev *preview);
    void applyLanguage() override;

    void printClick();
    void exportPdfClick();

    enum Button { ZoomOut, ZoomIn, Fill, Fit, ActualSize, Print, ExportPdf, ButtonCount };
    std::array<QToolButton *, ButtonCount> buttons{};

  private:
    void updateButtons();

    Tprev *preview_ = nullptr;
};

} // namespace zwp::ui
