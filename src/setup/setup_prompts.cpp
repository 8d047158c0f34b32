/*
 * Fills SetupPrompts with functions that open real dialogs: message boxes under the installer's
 * caption, and Qt's folder dialog. They capture the parent pointer, so the parent must outlive
 * them, and each call blocks until the user has answered.
 */
#include "setup/setup_prompts.h"

#include "install/install_texts.h"
#include "setup/message_box.h"

#include <QApplication>
#include <QFileDialog>

namespace zwp
{

namespace
{

QMessageBox::StandardButton box(QWidget *parent, QMessageBox::Icon icon, const std::string &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred)
{
    return messageBox(parent, texts::kSetupCaption, icon, text, buttons, preferred);
}

} // namespace

SetupPrompts dialogPrompts(QWidget *parent)
{
    SetupPrompts p;
    // Only Yes counts as consent; leaving the box in another way does not. Yes is the default
    // button, so Enter agrees.
    p.ask = [parent](const std::string &q) {
        return box(parent, QMessageBox::Question, q, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
               QMessageBox::Yes;
    };
    p.retry = [parent](const std::string &m) {
        return box(parent, QMessageBox::Warning, m, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) ==
               QMessageBox::Retry;
    };
    p.information = [parent](const std::string &m) {
        box(parent, QMessageBox::Information, m, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.warning = [parent](const std::string &m) {
        box(parent, QMessageBox::Warning, m, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.error = [parent](const std::string &m) {
        box(parent, QMessageBox::Critical, m, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.chooseFolder = [parent](const std::string &start) -> std::optional<std::string> {
        // The folder dialog does not go through messageBox, so the arrow is set here, and taken
        // off before the result is looked at so that a cancel restores the cursor too.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const QString dir =
            QFileDialog::getExistingDirectory(parent, QStringLiteral("Tallózás"), QString::fromStdString(start));
        QApplication::restoreOverrideCursor();
        // Cancel gives an empty string; as an empty optional it lets the caller keep its present
        // folder.
        if (dir.isEmpty())
            return std::nullopt;
        return dir.toStdString();
    };
    return p;
}

} // namespace zwp
