// Tstat: the plan documentation column (statics sheets, DXF and BMP export, plan views).
#pragma once

#include "ui/app/work_area.h"

class QLabel;

namespace zwp::ui
{

class Tstat : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tstat(QWidget *parent = nullptr);
    void applyLanguage() override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

    QLabel *Panel4; // title
};

} // namespace zwp::ui
