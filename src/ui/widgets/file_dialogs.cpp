/*
 * Both public calls end in ask() and differ only in the save flag. An installed responder gets the
 * whole request and answers in place of the dialog; otherwise a modal file dialog runs, and
 * cancelling gives an empty string.
 */
#include "ui/widgets/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace zwp::ui
{

namespace
{

FileResponder &responder()
{
    static FileResponder r;
    return r;
}

QString ask(QWidget *parent, const FileRequest &request)
{
    if (responder())
        return responder()(request);
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet, opening may not.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension gets the filter's.
    const auto suffix = QRegularExpression(QStringLiteral(R"(\*\.(\w+))")).match(request.filter);
    // The first pattern counts: "Pictures (*.bmp *.png)" gives bmp, while "*.*" does not match and
    // sets no suffix.
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

void setFileResponder(FileResponder r) { responder() = std::move(r); }

QString askOpenFile(QWidget *parent, const QString &title, const QString &initialName, const QString &filter)
{
    return ask(parent, {false, title, initialName, filter});
}

QString askSaveFile(QWidget *parent, const QString &title, const QString &initialName, const QString &filter)
{
    return ask(parent, {true, title, initialName, filter});
}

} // namespace zwp::ui
