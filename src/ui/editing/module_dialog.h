// TFormModul: the wall-module dialog of an opening.
#pragma once

#include <QDialog>

namespace zwp::ui
{

class TFormModul : public QDialog
{
    Q_OBJECT
  public:
    explicit TFormModul(QWidget *parent = nullptr);

    // The language pass: the caption, the buttons and the field labels pass through Translate.
    void applyLanguage();
};

} // namespace zwp::ui
