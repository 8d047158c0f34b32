// Tajanlat: the price quotation's column (issuer and customer fields, price-list box).
#pragma once

#include "ui/app/work_area.h"

class QComboBox;
class QLabel;

namespace zwp::ui
{

class Tajanlat : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tajanlat(QWidget *parent = nullptr);
    void applyLanguage() override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

    QLabel *Panel4; // title

  public:
    QComboBox *arcombo; // the price-list titles
};

} // namespace zwp::ui
