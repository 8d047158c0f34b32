/*
 * Builds the installer window and runs the installation from it. A change of the target measures
 * the free space again, and the resulting offer enables or disables the two install buttons. A
 * click on one of them asks for consent, gathers the fields into a request and runs the copy on
 * the GUI thread, while an observer moves the progress bar and puts errors to the user. Since no
 * event loop runs meanwhile, the observer repaints by hand, and a busy flag keeps the window open
 * until the work returns.
 */
#include "setup/setup_window.h"

#include "install/free_space.h"
#include "install/install_texts.h"
#include "setup/setup_layout.h"
#include "ui/widgets/numedit_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zwp
{

namespace
{

using setup_layout::Box;

void place(QWidget *w, const Box &b) { w->setGeometry(b.x, b.y, b.w, b.h); }

// The names after # are the object names that label() and button() set; a renamed control loses
// its rule. Both installation buttons are called "install" and so look alike.
const char *kStyle = R"(
QPushButton {
    color: #14314f; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe8f1);
    border: 1px solid #8fa6bd; border-radius: 4px; padding: 2px 10px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe0f0); }
QPushButton:pressed { background: #c3d5e8; }
QPushButton:focus { border: 1px solid #2a6cb0; }
QPushButton:disabled { color: #9aa6b2; background: #eef1f4; border-color: #c9d1d9; }
QPushButton#install { font-weight: bold; color: #ffffff; border: 1px solid #1d4f80;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3f86c9, stop:1 #21609d); }
QPushButton#install:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4c93d6, stop:1 #2a6cab); }
QPushButton#install:pressed { background: #1d558c; }
QPushButton#install:disabled { color: #a7b4c1; background: #e6ebf0; border-color: #c9d1d9; }
QLabel#heading { font-weight: bold; color: #14314f; }
QLabel#msg { color: #3c5166; }
QLabel#version { color: #c7d8ea; }
QPlainTextEdit { background: transparent; border: none; color: #33475b; }
QLineEdit { border: 1px solid #9fb1c3; border-radius: 3px; padding: 1px 4px; background: #ffffff;
    selection-background-color: #2a6cb0; }
QLineEdit:focus { border: 1px solid #2a6cb0; }
QProgressBar { border: 1px solid #8fa6bd; border-radius: 3px; background: #ffffff; text-align: center; color: #14314f; }
QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4c93d6, stop:1 #21609d); }
)";

// Makes a fixed text of four lines that behaves like a label: no wrapping, scrolling, focus or
// selection. Its background is transparent by the style sheet, so the card in the picture shows
// through.
QPlainTextEdit *memo(QWidget *parent, const char *const (&lines)[4], const Box &b)
{
    auto *m = new QPlainTextEdit(parent);
    QString text;
    // The last line is known by its pointer and gets no line break, which would add an empty fifth
    // line.
    for (const char *line : lines)
        text += QString::fromUtf8(line) + (line == lines[3] ? "" : "\n");
    m->setPlainText(text);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setFocusPolicy(Qt::NoFocus);
    m->setTextInteractionFlags(Qt::NoTextInteraction);
    m->document()->setDocumentMargin(2);
    place(m, b);
    return m;
}

QLabel *label(QWidget *parent, const char *text, const char *name, const Box &b)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    place(l, b);
    return l;
}

QPushButton *button(QWidget *parent, const char *text, const char *name, const Box &b)
{
    auto *p = new QPushButton(QString::fromUtf8(text), parent);
    p->setObjectName(name);
    p->setAutoDefault(false);
    place(p, b);
    return p;
}

// The progress of the copy, shown while a folder is copied; the rest of the window waits.
class ProgressObserver : public InstallObserver
{
  public:
    // Keeps a reference to the prompts, not a copy, so they must outlive the observer; in
    // install() they are the window's own member.
    ProgressObserver(QProgressBar *bar, const SetupPrompts &prompts) : bar_(bar), prompts_(prompts) {}

    void folderStarted(const std::string &, int count) override
    {
        // The range is set anew for each folder, so the bar starts again from 0. With a count of 0
        // Qt shows a busy bar instead of a percentage.
        bar_->setRange(0, count);
        bar_->setValue(0);
        bar_->show();
        flush();
    }
    void fileStarted(int position, const std::string &) override
    {
        bar_->setValue(position);
        flush();
    }
    void folderFinished() override { bar_->hide(); }
    bool retryMissingSource(const std::string &source) override
    {
        // Blocks the copy until the user decides; true means that the source is to be tried again.
        return prompts_.retry(
            QString::fromUtf8(texts::kSourceMissing).arg(QString::fromStdString(source)).toStdString());
    }
    void copyFailed(const std::string &message) override { prompts_.error(message); }

  private:
    // The copy holds the GUI thread, so without this the bar would stand still until the end. User
    // input is held back, not dropped: a click on an install button cannot start a second run
    // inside the first, but is delivered later.
    void flush()
    {
        bar_->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    QProgressBar *bar_;
    const SetupPrompts &prompts_;
};

} // namespace

// A given set of prompts is taken when its ask is filled; the others are not looked at, so such a
// set must be complete, since calling an empty std::function throws. Without ask the real dialogs
// are used, with this window as their parent.
SetupWindow::SetupWindow(const InstallEnv &env, const InstallSources &sources, SetupPrompts prompts, QWidget *parent)
    : QWidget(parent), env_(env), sources_(sources), prompts_(prompts.ask ? std::move(prompts) : dialogPrompts(this))
{
    // The fields must exist before the defaults go into them. The target comes last, and setting
    // it also fills the free space line and sets the buttons.
    build();
    setGroup(texts::kDefaultGroup);
    setTarget(defaultTarget(env_));
}

void SetupWindow::build()
{
    setWindowTitle(QString::fromUtf8(texts::kSetupCaption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(setup_layout::kWidth, setup_layout::kHeight);
    // A picture that does not load leaves the pixmap null, and paintEvent then fills a plain
    // colour.
    background_.load(":/setup/setup_background.png");
    setStyleSheet(kStyle);

    label(this, texts::kTargetHeading, "heading", setup_layout::kTargetHeading);
    target_ = new ui::TNumEdit(this);
    place(target_, setup_layout::kTarget);
    browse_ = button(this, texts::kBrowseButton, "browse", setup_layout::kBrowse);
    msg_ = label(this, "", "msg", setup_layout::kFreeSpace);

    label(this, texts::kGroupHeading, "heading", setup_layout::kGroupHeading);
    group_ = new ui::TNumEdit(this);
    place(group_, setup_layout::kGroup);

    full_ = button(this, texts::kFullButton, "install", setup_layout::kFullButton);
    memo(this, texts::kFullMemo, setup_layout::kFullMemo);
    partial_ = button(this, texts::kPartialButton, "install", setup_layout::kPartialButton);
    memo(this, texts::kPartialMemo, setup_layout::kPartialMemo);

    bar_ = new QProgressBar(this);
    place(bar_, setup_layout::kProgress);
    bar_->hide();
    exit_ = button(this, texts::kExitButton, "exit", setup_layout::kExitButton);
    label(this, texts::kVersionLabel, "version", setup_layout::kVersion);

    // Connected after the label and both install buttons exist, because refreshFreeSpace writes to
    // all three.
    connect(target_, &QLineEdit::textChanged, this, [this] { refreshFreeSpace(); });
    connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
    connect(full_, &QPushButton::clicked, this, [this] { install(InstallMode::Full); });
    connect(partial_, &QPushButton::clicked, this, [this] { install(InstallMode::Partial); });
    connect(exit_, &QPushButton::clicked, this, [this] { close(); });
    QWidget *order[] = {target_, browse_, group_, full_, partial_, exit_};
    // Links each control to the one before it: target to browse, browse to group, and so on to
    // exit. The memos take no focus and are left out.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SetupWindow::setTarget(const std::string &target)
{
    target_->setFieldText(target);
    // textChanged stays silent when the same text is set again, but the space on the disk may have
    // changed, so the refresh is called here as well.
    refreshFreeSpace();
}

void SetupWindow::setGroup(const std::string &group) { group_->setFieldText(group); }

void SetupWindow::refreshFreeSpace()
{
    // Runs on every change of the text, so also for half-typed paths. The offer depends on the
    // free space and on whether the sources are present; without an offer the button is disabled.
    const DiskSpace space = diskSpace(target_->fieldText());
    const InstallOffer offer = installOffer(space, sources_.present());
    full_->setEnabled(offer.full);
    partial_->setEnabled(offer.partial);
    msg_->setText(QString::fromStdString(freeSpaceLine(space)));
}

void SetupWindow::browse()
{
    // The dialog opens where the target's folder is, or would be.
    const std::string target = target_->fieldText();
    // Cuts off the last part: "/opt/Vartek/ZWPSoft2" gives "/opt/Vartek/". Without a slash
    // find_last_of returns npos, npos + 1 wraps to 0 and the text is empty. If no start folder
    // results, the home folder is used.
    const std::string start = nearestExistingFolder(target.substr(0, target.find_last_of('/') + 1));
    // A cancelled dialog gives no value and leaves the target as it was. A chosen folder goes
    // through targetInFolder first and is not taken as the target itself.
    if (std::optional<std::string> folder = prompts_.chooseFolder(start.empty() ? env_.home : start))
        setTarget(targetInFolder(*folder));
}

void SetupWindow::install(InstallMode mode)
{
    if (!prompts_.ask(mode == InstallMode::Full ? texts::kAskFull : texts::kAskPartial))
        return;
    // Draws the window at once where the question box covered it, since the copy that follows does
    // not return to the event loop.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The field texts are read once, here, before the work starts.
    InstallRequest request{mode, target_->fieldText(), group_->fieldText(), sources_, env_};
    ProgressObserver observer(bar_, prompts_);
    // Must be set during the whole run, because flush() handles window events in which a close
    // request can arrive. It must be false again before the close() below, which closeEvent would
    // otherwise ignore.
    busy_ = true;
    const InstallOutcome outcome = runInstallation(request, observer);
    busy_ = false;
    bar_->hide();
    // The hourglass goes before any closing message is shown.
    QApplication::restoreOverrideCursor();
    // Tested before complete(), because this failure ends the program: the flag is set for
    // ended(), the window closes and the event loop is asked to return 1. Failed files only lead
    // to a warning, and the window stays open for another try.
    if (outcome.registryFailed) {
        prompts_.error(texts::kRegistryError);
        ended_ = true;
        close();
        QCoreApplication::exit(1);
        return;
    }
    if (outcome.complete())
        prompts_.information(texts::kInstallDone);
    else
        showFailures(outcome.failures);
}

void SetupWindow::showFailures(const std::vector<std::string> &failures)
{
    // Keeps the box to a size that fits the screen: with 11 failures the first 8 are listed, then
    // "… (3)" for the rest. With 8 or fewer there is no such line.
    constexpr size_t kShown = 8;
    std::string text = texts::kInstallIncomplete;
    text += "\n";
    for (size_t i = 0; i < failures.size() && i < kShown; ++i)
        text += "\n" + failures[i];
    if (failures.size() > kShown)
        text += "\n… (" + std::to_string(failures.size() - kShown) + ")";
    prompts_.warning(text);
}

void SetupWindow::closeEvent(QCloseEvent *event)
{
    // The exit button calls close() and so comes through here too, like the title bar's button.
    if (busy_)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void SetupWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);
    else
        p.fillRect(rect(), QColor(0xee, 0xf3, 0xf8));
}

} // namespace zwp
