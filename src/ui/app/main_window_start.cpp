// The main window's first show: the start screen, the issuer data, the price list, the
// first design and the opening animation.
#include "ui/app/about_box.h"
#include "ui/app/issuer_dialog.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/app/startup_trace.h"
#include "ui/app/windows.h"
#include "ui/widgets/message_boxes.h"

#include "base/settings.h"
#include "lang/texts.h"

#include <QTimer>

namespace zwp::ui
{

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // Let the window appear first; the start screen then comes up over it.
    QTimer::singleShot(0, this, &MainWindow::startUp);
}

void MainWindow::startUp()
{
    SettingsStore store;
    const bool keyOk = store.openKey(Hive::CurrentUser, kProgramKey, true);
    const char *names[] = {"Name", "Addr", "Tel", "Fax"};
    screen::IssuerFields issuer;
    for (int i = 0; i < 4; ++i)
        issuer[i] = store.readString(Hive::CurrentUser, kProgramKey, names[i]).value_or("");

    if (windows_) {
        windows_->startpic->setIssuerLine(QString::fromStdString(issuer[0] + "   " + issuer[1]));
        windows_->startpic->exec();
        bool written = keyOk;
        if (auto typed = windows_->issuer->run(issuer)) {
            issuer = *typed;
            for (int i = 0; i < 4 && written; ++i)
                written = store.writeString(Hive::CurrentUser, kProgramKey, names[i], issuer[i]);
        }
        if (!written)
            errorBox(this, QString::fromStdString(Text(TextRow::RegistryRights)));
    }
    animation_.start(screen::kOpeningStart);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!tracedPaint_ && animation_.running()) {
        tracedPaint_ = true;
        traceStartup("main-window-painted");
    }
}

void MainWindow::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }

void MainWindow::fileNew() {}
void MainWindow::fileOpen() {}
void MainWindow::fileSave() {}
void MainWindow::fileSaveAs() {}
void MainWindow::fileAbout()
{
    if (windows_)
        windows_->about->exec();
}
void MainWindow::fileExit() { close(); }

} // namespace zwp::ui
