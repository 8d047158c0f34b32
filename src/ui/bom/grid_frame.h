// Tgridfr: the bill-of-materials work area: three heading pictures over the grids of the
// structure, the claddings and the gutter system.
#pragma once

#include "ui/app/work_area.h"

#include <array>

class QLabel;
class QPushButton;

namespace zwp::ui
{

class Tgridfr : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tgridfr(QWidget *parent = nullptr);

    // The three heading pictures; the language pass paints their captions.
    std::array<QLabel *, 3> headings{};
    // The spreadsheet export button: hidden at start and never shown again.
    QPushButton *exportButton = nullptr;

  protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace zwp::ui
