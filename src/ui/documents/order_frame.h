// Tmegrend: the order form's column: the customer's and the delivery fields, the date,
// the validity, the issuer, and the fill button.
#pragma once

#include "ui/documents/document_frame.h"

namespace zwp::ui
{

class Tmegrend : public DocumentFrame
{
    Q_OBJECT
  public:
    explicit Tmegrend(QWidget *parent = nullptr);

    void applyLanguage() override;

  protected:
    int layoutSheet(int top) override;
};

} // namespace zwp::ui
