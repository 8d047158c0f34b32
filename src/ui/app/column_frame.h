// A work area of the side column (quotation, order, joints, plans): a navy title strip
// over the frame's own controls.
#pragma once

#include "ui/app/work_area.h"

#include "lang/texts.h"

class QLabel;

namespace zwp::ui
{

class ColumnFrame : public WorkArea
{
    Q_OBJECT
  public:
    ColumnFrame(TextRow title, QWidget *parent);

    // Sets the title; frames that override it call this first.
    void applyLanguage() override;

    QLabel *Panel4; // the title strip
    static constexpr int kTitleHeight = 26;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    TextRow title_;
};

} // namespace zwp::ui
