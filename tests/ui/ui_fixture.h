// What every test of the desktop program needs: a program folder and a settings store of
// its own (copies of the runnable tree's dictionaries, price lists and data), and message
// boxes answered by the test instead of a user.
#pragma once

#include "ui/app/apply_language.h"
#include "ui/app/issuer_dialog.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/app/windows.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_boxes.h"

#include "base/settings.h"
#include "screen/issuer_rules.h"
#include "screen/start_screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <deque>

namespace zwp::ui::test
{

class ProgramFolder
{
  public:
    // `withPrices`, `withJointData`: copy the price lists and OR-CSP.txt too.
    explicit ProgramFolder(bool withPrices = true, bool withJointData = true)
    {
        const QDir stage(QStringLiteral(ZWP_STAGE_DIR));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(registry.path());
        for (const QString &name : stage.entryList({QStringLiteral("lang*.lng")}, QDir::Files))
            QFile::copy(stage.filePath(name), dir.filePath(name));
        if (withPrices)
            for (const QString &name : stage.entryList({QStringLiteral("prices.*")}, QDir::Files))
                QFile::copy(stage.filePath(name), dir.filePath(name));
        if (withJointData)
            QFile::copy(stage.filePath(QStringLiteral("data/OR-CSP.txt")),
                        dir.filePath(QStringLiteral("data/OR-CSP.txt")));
        qputenv("ZWP_PROGRAM_DIR", dir.path().toUtf8());
        qputenv("ZWP_REGISTRY_DIR", registry.path().toUtf8());
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QTemporaryDir registry;
};

// Answers message boxes from a queue (Ok for errors when the queue is empty) and keeps
// every text shown.
class Boxes
{
  public:
    Boxes()
    {
        setBoxResponder([this](const BoxRequest &r) {
            shown.push_back(r);
            if (answers.empty())
                return r.kind == BoxKind::Error ? QMessageBox::Ok : QMessageBox::No;
            const auto a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~Boxes() { setBoxResponder({}); }

    std::deque<QMessageBox::StandardButton> answers;
    std::vector<BoxRequest> shown;
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
};

// Stores the four issuer values, so the issuer dialog stays away.
inline void storeIssuer(const screen::IssuerFields &values)
{
    SettingsStore store;
    const char *names[] = {"Name", "Addr", "Tel", "Fax"};
    for (int i = 0; i < 4; ++i)
        store.writeString(Hive::CurrentUser, kProgramKey, names[i], values[i]);
}

// Clicks `language` on the start screen as soon as it comes up.
inline void chooseLanguageWhenAsked(Tstartpic &start, int language)
{
    auto *poll = new QTimer(&start);
    QObject::connect(poll, &QTimer::timeout, &start, [&start, poll, language] {
        if (!start.isVisible())
            return;
        poll->deleteLater();
        const auto &l = screen::startLanguage(language);
        start.surfaceMouseMove({l.x0 + 5, l.y0 + 5});
        start.surfaceClick();
    });
    poll->start(5);
}

// Answers the open and save dialogs from a queue of file names (empty: cancel).
class FileDialogs
{
  public:
    FileDialogs()
    {
        setFileResponder([this](const FileRequest &r) {
            asked.push_back(r);
            if (answers.empty())
                return QString();
            const QString a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~FileDialogs() { setFileResponder({}); }

    std::deque<QString> answers;
    std::vector<FileRequest> asked;
};

// The program started as a user starts it: the windows, the start screen answered with
// `language`, the issuer dialog (if it comes) filled by `fillIssuer` and closed, the main
// window shown up to its opening animation (which the test then steps itself).
struct RunningProgram {
    explicit RunningProgram(int language = 1, std::function<void(TIssuerDialog &)> fillIssuer = {})
    {
        windows = createWindows();
        form1 = windows->form1.get();
        windows->startpic->setApplyLanguage([this] { ApplyLanguage(*windows); });
        chooseLanguageWhenAsked(*windows->startpic, language);
        if (fillIssuer) {
            TIssuerDialog *issuer = windows->issuer.get();
            auto *poll = new QTimer(issuer);
            QObject::connect(poll, &QTimer::timeout, issuer, [issuer, poll, fillIssuer] {
                if (!issuer->isVisible())
                    return;
                poll->deleteLater();
                fillIssuer(*issuer);
                issuer->tryClose();
            });
            poll->start(5);
        }
        form1->resize(1280, 1000);
        form1->show();
        started = QTest::qWaitFor([this] { return form1->animation().running(); }, 10000);
        form1->animation().stop();
    }
    std::unique_ptr<Windows> windows;
    MainWindow *form1 = nullptr;
    bool started = false;
};

} // namespace zwp::ui::test

// The main of a test program. Tests that show the OpenGL panel need a real display (Xvfb
// with Mesa, which scripts/run-tests.sh provides): they run on X11 when one is there.
#define ZWP_UI_TEST_MAIN(TestObject, needsGl)                                                                          \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if ((needsGl) && qEnvironmentVariableIsSet("DISPLAY"))                                                         \
            qputenv("QT_QPA_PLATFORM", "xcb");                                                                         \
        QApplication app(argc, argv);                                                                                  \
        std::setlocale(LC_NUMERIC, "C");                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
