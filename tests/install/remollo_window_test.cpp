/*
 * Lets RemolloWindow uninstall a full installation that the fixture has just made with
 * runInstallation. The prompts are replaced by callbacks that record each box as "kind: text" and
 * answer the question from a flag, so nothing waits for a user. The work is started either by
 * showing the window and processing events, or directly through run(). The tests then compare the
 * order of the boxes and the files that remain.
 */
#include "install_world.h"
#include "widgets_app.h"

#include "base/settings.h"
#include "remollo/remollo_window.h"

#include <QLabel>

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

struct RemolloWindowTest : ::testing::Test {
    RemolloWindowTest()
    {
        // The application object has to exist before a test builds its first widget.
        widgetsApp();
        RecordingObserver seen;
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(runInstallation(w.request(InstallMode::Full, w.target()), seen).complete());
    }

    InstallWorld w;
    bool yes = true;
    std::vector<std::string> boxes;

    // The callbacks hold a pointer to the fixture, so a window must not outlive it; the tests keep
    // theirs as locals. The flag is read when the question comes up, not when the prompts are
    // made.
    RemolloPrompts prompts()
    {
        return {[this](const std::string &q) {
                    boxes.push_back("ask: " + q);
                    return yes;
                },
                [this](const std::string &m) { boxes.push_back("information: " + m); },
                [this](const std::string &m) { boxes.push_back("error: " + m); }};
    }
    std::string list() const { return w.target() + "/uninstall.dat"; }
    bool installed() const { return fs::exists(list()); }
};

} // namespace

TEST_F(RemolloWindowTest, NavyWindowWithItsNameInWhiteBoldItalic)
{
    yes = false;
    RemolloWindow win(w.env, list(), prompts());
    EXPECT_EQ(win.windowTitle().toStdString(), "Remollo");
    EXPECT_EQ(win.palette().color(QPalette::Window), QColor(0, 0, 128));
    const auto labels = win.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    const QLabel *label = labels[0];
    EXPECT_EQ(label->text().toStdString(), "Remollo v1.0");
    EXPECT_EQ(label->pos(), QPoint(5, 5));
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(label->font().pixelSize(), 32);
    EXPECT_EQ(label->font().family().toStdString(), "Times New Roman");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(RemolloWindowTest, WorkStartsOnceTheWindowIsShown)
{
    yes = false;
    RemolloWindow win(w.env, list(), prompts());
    win.show();
    // Showing the window merely schedules the work: no box may appear until the event loop runs.
    EXPECT_TRUE(boxes.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes, std::vector<std::string>{"ask: Biztosan el akarja távolítani a programot?"});
    EXPECT_FALSE(win.isVisible());
    win.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1u) << "only the first showing starts it";
}

TEST_F(RemolloWindowTest, AnsweringNoRemovesNothing)
{
    yes = false;
    RemolloWindow win(w.env, list(), prompts());
    // Taken after the window is built, so a difference can come only from run(). It covers the
    // world's whole root, not just the target.
    const std::set<std::string> before = treeOf(w.root);
    win.run();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(treeOf(w.root), before);
}

TEST_F(RemolloWindowTest, YesRemovesTheInstallationAndSaysSo)
{
    RemolloWindow win(w.env, list(), prompts());
    win.run();
    EXPECT_EQ(boxes, (std::vector<std::string>{"ask: Biztosan el akarja távolítani a programot?",
                                               "information: A program eltávolítása befejeződött"}));
    EXPECT_FALSE(fs::exists(w.target()));
}

TEST_F(RemolloWindowTest, MissingListIsRefused)
{
    // An empty path and a path with no file behind it end the same way. In both cases the question
    // comes before the refusal.
    for (const std::string &path : {std::string(), (w.root / "gone.dat").string()}) {
        boxes.clear();
        RemolloWindow win(w.env, path, prompts());
        win.run();
        EXPECT_EQ(boxes, (std::vector<std::string>{"ask: Biztosan el akarja távolítani a programot?",
                                                   "error: A programot nem tudom automatikusan eltávolítani!"}));
    }
    EXPECT_TRUE(installed());
}

TEST_F(RemolloWindowTest, EachKeyThatCannotBeDeletedIsShownAndTheFilesStillGo)
{
    const SettingsStore store(w.env.registryDir);
    for (Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        // The hive file must go first, as create_directory cannot replace it. A folder under the
        // hive's name then makes the store's access to that hive fail.
        fs::remove(store.hiveFile(hive));
        fs::create_directory(store.hiveFile(hive));
    }
    RemolloWindow win(w.env, list(), prompts());
    win.run();
    const std::string registry = "error: A rendszerleíró adatbázis (registry) nem szerkeszthető!";
    // The error appears twice because the list names two keys, one in each blocked hive. The files
    // are still removed and the closing message is still the usual one.
    EXPECT_EQ(boxes, (std::vector<std::string>{"ask: Biztosan el akarja távolítani a programot?", registry, registry,
                                               "information: A program eltávolítása befejeződött"}));
    EXPECT_FALSE(installed());
}
