// Tajanlat: the price quotation's column (issuer and customer fields, price-list box).
#pragma once

#include "ui/app/column_frame.h"

class QComboBox;

namespace zwp::ui
{

class Tajanlat : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tajanlat(QWidget *parent = nullptr);

    QComboBox *arcombo; // the price-list titles

  protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace zwp::ui
