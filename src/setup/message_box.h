// The message boxes of the installer and the uninstaller: Hungarian button captions, and
// the normal arrow also while the work shows the hourglass.
#pragma once

#include <QMessageBox>

#include <string>

namespace zwp
{

QMessageBox::StandardButton messageBox(QWidget *parent, const char *caption, QMessageBox::Icon icon,
                                       const std::string &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton preferred);

// Qt's own dialog texts (the folder dialog, standard buttons) in Hungarian, where the
// translations are installed.
void useHungarianDialogTexts();

} // namespace zwp
