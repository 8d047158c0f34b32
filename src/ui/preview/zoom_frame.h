// Tzoomfr: the document tool bar above the side column (zoom and print).
#pragma once

#include "ui/app/work_area.h"

namespace zwp::ui
{

class Tzoomfr : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tzoomfr(QWidget *parent = nullptr);
};

} // namespace zwp::ui
