// Tstat: the plan documentation column (statics sheets, DXF and BMP export, plan views).
#pragma once

#include "ui/app/column_frame.h"

namespace zwp::ui
{

class Tstat : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tstat(QWidget *parent = nullptr);
};

} // namespace zwp::ui
