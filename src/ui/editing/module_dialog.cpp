#include "ui/editing/module_dialog.h"

#include "lang/dictionary.h"

namespace zwp::ui
{

TFormModul::TFormModul(QWidget *parent) : QDialog(parent) { setObjectName(QStringLiteral("FormModul")); }

void TFormModul::applyLanguage() { setWindowTitle(QString::fromStdString(Translate(windowTitle().toStdString()))); }

} // namespace zwp::ui
