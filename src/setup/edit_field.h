// The installer's single-line fields: a text field of the shared edit component, so that
// Enter and the arrow keys move between the fields as in every form of the program.
#pragma once

#include "controls/numedit.h"

#include <QLineEdit>

namespace zwp
{

class EditField : public QLineEdit
{
  public:
    explicit EditField(QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    NumEdit field_;
};

} // namespace zwp
