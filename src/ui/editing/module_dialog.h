// TFormModul: the wall-module dialog of an opening. It shows the state of the engine's
// ModuleDialog and forwards every input to it: each value the user enters is clamped
// there at once and the fields show the result.
#pragma once

#include <QDialog>

#include <array>

class QPushButton;
class QToolButton;

namespace zwp
{
class ModuleDialog;
}

namespace zwp::ui
{

class TExtNumedit;

class TFormModul : public QDialog
{
    Q_OBJECT
  public:
    explicit TFormModul(QWidget *parent = nullptr);

    // The language pass: the caption, the buttons and the field labels pass through Translate.
    void applyLanguage();

    // Shows the dialog modally for `dialog`, which the openings picture has just opened
    // for a new or an existing opening; returns when it is closed.
    void run(ModuleDialog &dialog);
    // Shows the engine's state in the controls (also while the dialog is not shown).
    void showState();
    ModuleDialog *engine() const { return dialog_; }

    // Type buttons "Ajtó", "Ablak", "Kapu".
    QToolButton *ajto = nullptr, *ablak = nullptr, *kapu = nullptr;
    TExtNumedit *maxSzel = nullptr; // "Max. szél", read-only
    TExtNumedit *szelesseg = nullptr, *magassag = nullptr, *parapet = nullptr, *szemoldok = nullptr;
    TExtNumedit *balrol = nullptr, *jobbrol = nullptr, *kapuSzerk = nullptr;
    TExtNumedit *maxSzem = nullptr; // "Max. szem.", read-only
    QPushButton *kozepre = nullptr; // ">>> <<<"
    QPushButton *okButton = nullptr, *megseButton = nullptr, *torolButton = nullptr;

  protected:
    void reject() override; // "Mégse", Escape and the window's close button

  private:
    TExtNumedit *field(const char *caption, int x, int y, bool readOnly = false);
    void enter(TExtNumedit *edit, void (ModuleDialog::*typer)(double));

    ModuleDialog *dialog_ = nullptr;
};

} // namespace zwp::ui
