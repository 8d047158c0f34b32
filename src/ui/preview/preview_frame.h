// Tprev: the shared document preview left of the side column; shows documentPicture.
#pragma once

#include "ui/app/work_area.h"

namespace zwp::ui
{

class Tprev : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tprev(QWidget *parent = nullptr);
};

} // namespace zwp::ui
