// TFrame3: the parameter frame inside the editing frame: three tab pictures over the pages
// of main features, claddings, and walls with openings.
#pragma once

#include "ui/app/work_area.h"

#include <array>

class QLabel;

namespace zwp::ui
{

class TFrame3 : public WorkArea
{
    Q_OBJECT
  public:
    explicit TFrame3(QWidget *parent = nullptr);

    // "Fő jellemzők", "Burkolatok", "Falak, nyílások"; the language pass paints them.
    std::array<QLabel *, 3> tabs{};
};

} // namespace zwp::ui
