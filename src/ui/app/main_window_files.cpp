// The File commands and the close query of the main window.
#include "ui/app/about_box.h"
#include "ui/app/main_window.h"
#include "ui/app/windows.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_boxes.h"

#include "lang/dictionary.h"
#include "lang/texts.h"
#include "project/session.h"

#include <QCloseEvent>

namespace zwp::ui
{

namespace
{
// Turns a dictionary row into a QString for the Qt dialogs used below.
QString text(TextRow row) { return QString::fromStdString(Text(row)); }
const QString kProjectFilter = QStringLiteral("Vartek-ZWPSoft (*.ZWP)");
} // namespace

void MainWindow::fileNew()
{
    if (questionBox(this, text(TextRow::StartNewProject)) != QMessageBox::Yes)
        return;
    session_->newDesign();
    designChanged();
}

void MainWindow::fileOpen()
{
    // The mouse watch rests while the dialog is open. It starts again before the empty-path check,
    // so a cancelled dialog leaves it running too.
    cursorWatch_.stop();
    const QString path = askOpenFile(this, text(TextRow::OpenFileTitle), QStringLiteral("*.ZWP"), kProjectFilter);
    cursorWatch_.start();
    if (path.isEmpty())
        return;
    session_->openProject(path.toStdString());
    designChanged();
}

bool MainWindow::saveDesign()
{
    // An untitled design has no file to write to, so Save becomes Save As and hands back that
    // result, including false for a cancelled dialog.
    if (session_->untitled())
        return saveDesignAs();
    cursorWatch_.stop();
    const bool saved = session_->save();
    cursorWatch_.start();
    updateTitle();
    return saved;
}

bool MainWindow::saveDesignAs()
{
    cursorWatch_.stop();
    const QString path =
        askSaveFile(this, text(TextRow::SaveFileTitle), QString::fromStdString(session_->fileName()), kProjectFilter);
    cursorWatch_.start();
    // An empty path means no file was chosen: the session and the title stay as they were.
    if (path.isEmpty())
        return false;
    const bool saved = session_->saveAs(path.toStdString());
    updateTitle();
    return saved;
}

// Only closeEvent acts on the result of a save; the menu commands drop it.
void MainWindow::fileSave() { saveDesign(); }
void MainWindow::fileSaveAs() { saveDesignAs(); }

void MainWindow::fileAbout()
{
    if (windows_)
        windows_->about->exec();
}

// Goes through closeEvent, so Exit asks the same question as closing the window.
void MainWindow::fileExit() { close(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (session_->modified()) {
        const auto answer =
            questionBox(this, QString::fromStdString(Translate("Kilépés folyamatban. Kívánja menteni a változásokat?")),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // A save that did not happen (its dialog cancelled, or it failed) keeps the window
        // open: closing then would lose the design.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !saveDesign())) {
            event->ignore();
            return;
        }
    }
    // Reached only when the window really closes, also after No, which drops the design but still
    // stores the price choice.
    session_->storePriceChoice();
    event->accept();
}

} // namespace zwp::ui
