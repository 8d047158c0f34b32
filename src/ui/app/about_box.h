// Tabout: the About box with the program's name, version and build date.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zwp::ui
{

class Tabout : public QDialog
{
    Q_OBJECT
  public:
    explicit Tabout(QWidget *parent = nullptr);

    QPlainTextEdit *memo = nullptr;
    QPushButton *ok = nullptr;

  protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace zwp::ui
