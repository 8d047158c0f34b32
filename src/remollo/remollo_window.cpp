/*
 * Shows the uninstaller's window and runs the removal once from it. The first show event queues
 * run() on the event loop; run() asks, calls runUninstallation() with the list path and reports
 * the outcome, then closes the window. Questions and messages go through RemolloPrompts, so a
 * caller can replace the dialogs.
 */
#include "remollo/remollo_window.h"

#include "install/install_texts.h"
#include "install/uninstallation.h"
#include "setup/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace zwp
{

namespace
{

// Turns a registry failure during the removal into an error box. It keeps only a reference, so the
// prompts must outlive it.
class BoxObserver : public UninstallObserver
{
  public:
    explicit BoxObserver(const RemolloPrompts &prompts) : prompts_(prompts) {}
    void registryFailed() override { prompts_.error(texts::kRegistryError); }

  private:
    const RemolloPrompts &prompts_;
};

} // namespace

RemolloPrompts remolloDialogs(QWidget *parent)
{
    RemolloPrompts p;
    // Any result other than Yes counts as a refusal.
    p.ask = [parent](const std::string &q) {
        return messageBox(parent, texts::kRemolloCaption, QMessageBox::Question, q, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::Yes) == QMessageBox::Yes;
    };
    p.information = [parent](const std::string &m) {
        messageBox(parent, texts::kRemolloCaption, QMessageBox::Information, m, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.error = [parent](const std::string &m) {
        messageBox(parent, texts::kRemolloCaption, QMessageBox::Critical, m, QMessageBox::Ok, QMessageBox::Ok);
    };
    return p;
}

// `ask` decides for the whole set: without it the other two prompts passed in are dropped as well,
// and the dialogs are used.
RemolloWindow::RemolloWindow(const InstallEnv &env, std::string listPath, RemolloPrompts prompts, QWidget *parent)
    : QWidget(parent), env_(env), listPath_(std::move(listPath)),
      prompts_(prompts.ask ? std::move(prompts) : remolloDialogs(this))
{
    setWindowTitle(QString::fromUtf8(texts::kRemolloCaption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    setMinimumSize(400, 300);

    auto *label = new QLabel(QString::fromUtf8(texts::kRemolloLabel), this);
    QFont font("Times New Roman");
    font.setPixelSize(32);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(lp);
    label->move(5, 5);
    label->adjustSize();
}

void RemolloWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again when the window is hidden and shown, and the removal must not start
    // twice.
    if (started_)
        return;
    started_ = true;
    // After the window has appeared, as the work starts when it is first activated.
    QTimer::singleShot(0, this, [this] { run(); });
}

void RemolloWindow::run()
{
    // Also set here, so that a direct call before the first show keeps showEvent() from queuing a
    // second run.
    started_ = true;
    if (prompts_.ask(texts::kAskRemove)) {
        BoxObserver observer(prompts_);
        const UninstallOutcome outcome = runUninstallation(listPath_, env_, observer);
        if (outcome.refused)
            prompts_.error(texts::kCannotRemove);
        else
            prompts_.information(texts::kRemoveDone);
    }
    // Reached after a No as well, so the window does not stay open with nothing to do.
    close();
}

} // namespace zwp
