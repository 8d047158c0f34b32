#include "setup/setup_prompts.h"

#include "install/install_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zwp
{

namespace
{

// A box always shows the normal arrow, also while the installer works under the hourglass.
template <class Show> auto withArrow(Show show)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    auto result = show();
    QApplication::restoreOverrideCursor();
    return result;
}

QMessageBox::StandardButton box(QWidget *parent, QMessageBox::Icon icon, const std::string &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred)
{
    return withArrow([&] {
        QMessageBox b(icon, texts::kSetupCaption, QString::fromStdString(text), buttons, parent);
        b.setDefaultButton(preferred);
        return QMessageBox::StandardButton(b.exec());
    });
}

} // namespace

SetupPrompts dialogPrompts(QWidget *parent)
{
    SetupPrompts p;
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
        QString dir = withArrow([&] {
            return QFileDialog::getExistingDirectory(parent, QStringLiteral("Tallózás"), QString::fromStdString(start));
        });
        if (dir.isEmpty())
            return std::nullopt;
        return dir.toStdString();
    };
    return p;
}

} // namespace zwp
