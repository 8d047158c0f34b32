// Tmegrend: the order form's column of fields.
#pragma once

#include "ui/app/column_frame.h"

namespace zwp::ui
{

class Tmegrend : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tmegrend(QWidget *parent = nullptr);
};

} // namespace zwp::ui
