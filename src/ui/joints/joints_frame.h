// Tcsp: the joint detail drawings column.
#pragma once

#include "ui/app/column_frame.h"

namespace zwp::ui
{

class Tcsp : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tcsp(QWidget *parent = nullptr);
};

} // namespace zwp::ui
