// Tcsp: the joint detail drawings column.
#pragma once

#include "ui/app/work_area.h"

class QLabel;

namespace zwp::ui
{

class Tcsp : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tcsp(QWidget *parent = nullptr);
    void applyLanguage() override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

    QLabel *Panel4; // title
};

} // namespace zwp::ui
