// Tcamform: the 3D settings dialog, opened modally by the menu strip's "3D beállítások".
#pragma once

#include <QDialog>

namespace zwp::ui
{

class Tcamform : public QDialog
{
    Q_OBJECT
  public:
    explicit Tcamform(QWidget *parent = nullptr);

    // The language pass: fixed captions, then the dialog's creation step runs again.
    void applyLanguage();
    void create();
};

} // namespace zwp::ui
