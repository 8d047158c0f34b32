// Tmegrend: the order form's column of fields.
#pragma once

#include "ui/app/work_area.h"

class QLabel;

namespace zwp::ui
{

class Tmegrend : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tmegrend(QWidget *parent = nullptr);
    void applyLanguage() override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

    QLabel *Panel4; // title
};

} // namespace zwp::ui
