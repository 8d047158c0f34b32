/*
 * Drives SetupWindow through its widgets, and through direct calls to install() and browse(), with
 * Answers in the place of the user. A test first prepares or damages its InstallWorld, then calls
 * window() to build and show the window, and sets the answers before the action that needs them.
 * The results are read from the widgets, the recorded boxes, the copied files and the settings
 * store. Where a text depends on the machine's disk, the expected value is computed with the same
 * free-space functions.
 */
#include "install_world.h"
#include "widgets_app.h"

#include "base/settings.h"
#include "install/free_space.h"
#include "install/install_texts.h"
#include "setup/setup_window.h"
#include "ui/widgets/numedit_widget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Answers in place of the user and remembers every box.
struct Answers {
    bool yes = true;
    // By default a missing source file is given up after the first question.
    bool retry = false;
    // Empty stands for a folder dialog that was cancelled.
    std::optional<std::string> folder;
    std::vector<std::string> boxes; // "kind: text"

    // The callbacks keep a pointer to this object, so it must stay in place while the window
    // lives. They read the fields when a box comes up, which lets a test change an answer after
    // the window is built.
    SetupPrompts prompts()
    {
        SetupPrompts p;
        p.ask = [this](const std::string &q) {
            boxes.push_back("ask: " + q);
            return yes;
        };
        p.retry = [this](const std::string &m) {
            boxes.push_back("retry: " + m);
            return retry;
        };
        p.information = [this](const std::string &m) { boxes.push_back("information: " + m); };
        p.warning = [this](const std::string &m) { boxes.push_back("warning: " + m); };
        p.error = [this](const std::string &m) { boxes.push_back("error: " + m); };
        p.chooseFolder = [this](const std::string &start) {
            // Records the folder the dialog would open at, so that a test can check the starting
            // point as well as the result.
            boxes.push_back("folder: " + start);
            return folder;
        };
        return p;
    }
};

struct SetupWindowTest : ::testing::Test {
    // Widgets need the application object, so it is set up before a test can call window().
    SetupWindowTest() { widgetsApp(); }
    InstallWorld w;
    Answers answers;

    std::unique_ptr<SetupWindow> window()
    {
        // The sources are looked up at this moment, so a test that removes something from the
        // distribution to change the offer must do it before calling window().
        auto win = std::make_unique<SetupWindow>(w.env, installSources(w.dist.string()), answers.prompts());
        win->show();
        return win;
    }
};

std::string text(const QLabel *l) { return l->text().toStdString(); }

} // namespace

TEST_F(SetupWindowTest, OpensWithItsTextsDefaultsAndFreeSpace)
{
    auto win = window();
    EXPECT_EQ(win->windowTitle().toStdString(), "Instello");
    EXPECT_EQ(win->size(), QSize(640, 480));
    EXPECT_EQ(win->targetField()->text().toStdString(), w.env.home + "/.local/opt/Vartek/ZWPSoft2");
    EXPECT_EQ(win->groupField()->text().toStdString(), "ZWPSoft2");
    const DiskSpace space = diskSpace(w.target());
    EXPECT_EQ(text(win->freeSpaceLabel()), freeSpaceLine(space));
    // The expected buttons are derived from the measured space, as a fixed answer would depend on
    // how full the test machine's disk is. The true stands for sources that are present.
    const InstallOffer offer = installOffer(space, true);
    EXPECT_EQ(win->fullButton()->isEnabled(), offer.full);
    EXPECT_EQ(win->partialButton()->isEnabled(), offer.partial);
    // The window itself is shown, so this finds the bar hidden on its own account and not because
    // of its parent.
    EXPECT_FALSE(win->progressBar()->isVisible());

    std::vector<std::string> captions;
    for (const QPushButton *b : win->findChildren<QPushButton *>())
        captions.push_back(b->text().toStdString());
    // The order in which findChildren returns the buttons is not their order on the screen, so
    // just the set is compared.
    EXPECT_THAT(captions, ::testing::UnorderedElementsAre("Teljes telepítés", "Részleges telepítés",
                                                          "Kilépés a Telepítõbõl", "Tallózás..."));
    std::vector<std::string> labels;
    for (const QLabel *l : win->findChildren<QLabel *>())
        labels.push_back(l->text().toStdString());
    // A superset is enough because the free-space label, whose text varies, is among the labels
    // too.
    EXPECT_THAT(labels, ::testing::IsSupersetOf({"A fájlokat a Telepítõ az alábbi alkönyvtárba fogja másolni:",
                                                 "A létrehozandó csoport neve:", "Setup Version 2.2"}));
    std::vector<std::string> memos;
    for (const QPlainTextEdit *m : win->findChildren<QPlainTextEdit *>()) {
        EXPECT_TRUE(m->isReadOnly());
        memos.push_back(m->toPlainText().toStdString());
    }
    // The line breaks belong to the texts, and so do the spaces in front of them; reflowing a memo
    // would fail here.
    EXPECT_THAT(memos, ::testing::UnorderedElementsAre(
                           "A teljes telepítés igénye a merevlemezen 360 MB. A \nprogram futtatásához szükséges "
                           "összes fájl felkerül \na számítógépre, így a CD-ROM-ra már nincsen \nszükség a "
                           "késõbbiekben.",
                           "A részleges telepítés igénye a merevlemezen 5 MB. A \nviszonylag terjedelmes rajzok a "
                           "CD-ROM-on \nmaradnak, ezért a program használatakor a \nCD-ROM-ot be kell helyezni a "
                           "meghajtóba."));
}

TEST_F(SetupWindowTest, TypingTheTargetRefreshesTheFreeSpace)
{
    auto win = window();
    // An empty target counts as a disk of 0 MB, which is too little for either kind of
    // installation.
    win->targetField()->clear();
    EXPECT_EQ(text(win->freeSpaceLabel()), "Szabad hely: 0 MB a 0 MB teljes kapacitásból.");
    EXPECT_FALSE(win->fullButton()->isEnabled());
    EXPECT_FALSE(win->partialButton()->isEnabled());
    // The path is typed key by key, so the field passes through many unfinished paths. The label
    // must match the complete one at the end.
    QTest::keyClicks(win->targetField(), QString::fromStdString(w.root.string()));
    EXPECT_EQ(text(win->freeSpaceLabel()), freeSpaceLine(diskSpace(w.root.string())));
}

TEST_F(SetupWindowTest, WithoutAppsFolderNeitherInstallationIsOffered)
{
    fs::remove_all(w.dist / "apps");
    auto win = window();
    EXPECT_FALSE(win->fullButton()->isEnabled());
    EXPECT_FALSE(win->partialButton()->isEnabled());
    // The free space is still shown as usual, so the buttons are off because of the missing folder
    // and not for lack of space.
    EXPECT_EQ(text(win->freeSpaceLabel()), freeSpaceLine(diskSpace(w.target())));
}

TEST_F(SetupWindowTest, BrowsePutsTheProgramFolderIntoThePickedFolder)
{
    auto win = window();
    answers.folder = w.root.string();
    QTest::mouseClick(win->browseButton(), Qt::LeftButton);
    // The target's folder does not exist yet: the dialog opens at the nearest one that does.
    EXPECT_EQ(answers.boxes, std::vector<std::string>{"folder: " + w.root.string()});
    // The picked folder is the parent: the program's own folder name is added to it.
    EXPECT_EQ(win->targetField()->text().toStdString(), w.root.string() + "/ZWPSoft2");
    answers.folder.reset();
    win->browse();
    // A cancelled dialog leaves the field alone and does not append the folder name a second time.
    EXPECT_EQ(win->targetField()->text().toStdString(), w.root.string() + "/ZWPSoft2") << "a cancelled dialog";
}

TEST_F(SetupWindowTest, AnsweringNoChangesNothing)
{
    auto win = window();
    // Takes effect although the window already exists, since the prompts look at the flag when
    // asked.
    answers.yes = false;
    win->install(InstallMode::Full);
    win->install(InstallMode::Partial);
    EXPECT_EQ(answers.boxes,
              (std::vector<std::string>{"ask: Indulhat a teljes telepítés?", "ask: Indulhat a részleges telepítés?"}));
    // Not even the home folder has been made, so neither opening the window nor the refused
    // questions write to disk.
    EXPECT_FALSE(fs::exists(w.env.home));
}

TEST_F(SetupWindowTest, FullInstallationAsksInstallsAndReportsSuccess)
{
    auto win = window();
    // The space in the name must reach the GroupName setting unchanged, although the menu files
    // use an escaped form of it.
    win->groupField()->setText("Vartek programok");
    win->install(InstallMode::Full);
    EXPECT_EQ(answers.boxes, (std::vector<std::string>{"ask: Indulhat a teljes telepítés?",
                                                       "information: A program telepítése befejeződött"}));
    EXPECT_TRUE(fs::exists(w.target() + "/data/sheet.wmf"));
    EXPECT_EQ(SettingsStore(w.env.registryDir).readString(Hive::CurrentUser, kProgramKey, "GroupName"),
              "Vartek programok");
    EXPECT_FALSE(win->progressBar()->isVisible());
    // Qt returns null when no override is left on its stack, so whatever cursor was set during the
    // copying has been restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(win->isVisible()) << "the installer stays open for the next step";
}

TEST_F(SetupWindowTest, CancelledCopyIsShownWithTheFileAndTheEndSaysIncomplete)
{
    fs::remove(w.dist / "remollo");
    auto win = window();
    win->install(InstallMode::Partial);
    const std::string remollo = w.env.binDir + "/remollo";
    // Asserted, because the lines below index the boxes: the question, the retry, the error for
    // the file and the closing warning.
    ASSERT_EQ(answers.boxes.size(), 4u);
    // The retry box names the source that is missing, while the error after it names the
    // destination that was not written.
    EXPECT_THAT(answers.boxes[1],
                ::testing::HasSubstr("retry: A forrásfájl nem található:\n" + w.dist.string() + "/remollo"));
    EXPECT_THAT(answers.boxes[2], ::testing::StartsWith("error: A fájl másolása nem sikerült: " + remollo));
    EXPECT_THAT(answers.boxes[3],
                ::testing::StartsWith("warning: A program telepítése nem fejeződött be hiánytalanul"));
    // The closing warning repeats the failed file, so the user still sees it after the earlier
    // boxes are gone.
    EXPECT_THAT(answers.boxes[3], ::testing::HasSubstr(remollo));
}

TEST_F(SetupWindowTest, UnwritableSettingsEndTheInstaller)
{
    // A file in place of the store's folder makes the first settings write fail, which ends the
    // installer, unlike a failed copy.
    writeBytes(w.env.registryDir, "blocks the store");
    auto win = window();
    win->install(InstallMode::Full);
    EXPECT_EQ(answers.boxes.back(), "error: A rendszerleíró adatbázis (registry) nem szerkeszthető!");
    EXPECT_TRUE(win->ended());
    EXPECT_FALSE(win->isVisible());
    EXPECT_FALSE(fs::exists(w.target()));
}

TEST_F(SetupWindowTest, EnterMovesFromFieldToField)
{
    auto win = window();
    win->groupField()->setFocus();
    QTest::keyClick(win->groupField(), Qt::Key_Return);
    // The group field comes after the browse button and before the full button, and Return moves
    // forward as Down does. focusWidget() reports the window's own focus child, so the check does
    // not need the window to be the active one.
    EXPECT_EQ(win->focusWidget(), win->fullButton());
    win->targetField()->setFocus();
    QTest::keyClick(win->targetField(), Qt::Key_Down);
    EXPECT_EQ(win->focusWidget(), win->browseButton());
    QTest::keyClick(win->browseButton(), Qt::Key_Tab);
    win->groupField()->setFocus();
    QTest::keyClick(win->groupField(), Qt::Key_Up);
    // Up goes back one step, from the group field to the browse button.
    EXPECT_EQ(win->focusWidget(), win->browseButton());
}
