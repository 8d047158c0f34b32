/*
 * Checks the main window's layout, animations, navigation and captions on windows built directly
 * with createWindows. init passes the start screen and stops the opening animation; a test that
 * needs the settled window then calls start(0) and finish(), which run it through without waiting
 * for the timer. Sequences are recognised by their starting tick: 0 opening, 85 editing frame in,
 * 200 file menu down, 300 file menu up, 400 editing frame out. Expected positions are worked out
 * from the window size that init or the test sets.
 */
#include "ui_fixture.h"

#include "ui/app/apply_language.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/app/windows.h"
#include "ui/bom/grid_frame.h"
#include "ui/documents/quotation_frame.h"
#include "ui/editing/frame2.h"
#include "ui/joints/joints_frame.h"
#include "ui/plans/plan_frame.h"
#include "ui/preview/preview_frame.h"
#include "ui/preview/zoom_frame.h"
#include "ui/view3d/gl_panel.h"
#include "ui/widgets/click_image.h"

#include "lang/language.h"
#include "screen/navigation.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace zwp;
using namespace zwp::ui;

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::ProgramFolder> folder;
    std::unique_ptr<Windows> windows;
    // Borrowed from windows; it has to be fetched again whenever they are rebuilt.
    MainWindow *w = nullptr;
    // Used by init() to answer the start screen, so another language needs a new value here and
    // another init().
    int language = 1;

  private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the main window's OpenGL panel needs a display (run under scripts/run-tests.sh)");
    }

    void init()
    {
        folder = std::make_unique<test::ProgramFolder>();
        test::storeIssuer({"Acélváz Kft.", "Pécs", "+36 72 1", "+36 72 2"});
        windows = createWindows();
        w = windows->form1.get();
        // Installed before the language is chosen, so that the captions can be set at that moment.
        windows->startpic->setApplyLanguage([this] { ApplyLanguage(*windows); });
        test::chooseLanguageWhenAsked(*windows->startpic, language);
        // The fixed size is the base of the numbers in the tests: 1280 less the 140 left of the 3D
        // panel gives its width of 1140.
        w->resize(1280, 1000);
        w->show();
        // Waits in the event loop until the language is chosen and the opening begins, then stops
        // it so that the timer cannot move widgets between two checks.
        QTRY_VERIFY(w->animation().running());
        w->animation().stop();
    }
    void cleanup()
    {
        windows.reset();
        folder.reset();
    }

    void startsWithEverythingOffScreenOrHidden()
    {
        // The windows from init have already been shown, so new ones are built and left unshown.
        // The reset comes first because the assignment alone would create them while the old ones
        // still exist.
        windows.reset();
        windows = createWindows();
        w = windows->form1.get();
        QVERIFY(w->Panel3->isHidden());
        QVERIFY(w->glpanel->isHidden());
        for (auto *link : w->links)
            QCOMPARE(link->x(), -200);
        for (auto *area : w->workAreas())
            QVERIFY(area->isHidden());
        // One pixel below the bottom edge, the same place where the frame ends after sliding out.
        QCOMPARE(w->szerkesztes->y(), w->height() + 1);
        QVERIFY(!w->editingFrameOpen());
    }

    void openingAnimationEndsWithTheEditingFrameOpen()
    {
        w->animation().start(0);
        // start() only sets the tick; the widgets move with step().
        QCOMPARE(w->animation().tick(), 0);
        w->animation().step();
        QCOMPARE(w->logo2->x(), w->Panel1->width()); // tick 0: the start value
        w->animation().finish();
        QCOMPARE(w->animation().tick(), 95);
        QCOMPARE(w->logo2->x(), 3);
        QCOMPARE(w->logo3->x(), 35);
        for (int i = 0; i < screen::kNavCount; ++i)
            QCOMPARE(w->links[i]->x(), screen::navLinks()[i].left);
        QVERIFY(!w->glpanel->isHidden());
        QCOMPARE(w->glpanel->colour(), QColor(78, 128, 255));
        QVERIFY(w->glpanel->drawing());
        QVERIFY(w->editingFrameOpen());
        QCOMPARE(w->szerkesztes->y(), 1000 - TFrame2::kHeight);
        // The top 50 pixels are taken by Panel1 (35) and Panel2 (15), and the panel reaches down
        // to the editing frame.
        QCOMPARE(w->glpanel->geometry(), QRect(140, 50, 1140, 1000 - TFrame2::kHeight - 50));
        QVERIFY(!w->Panel3->isHidden());
        // QRect::right() is left + width - 1, so 1 is added to get the real edge, 7 pixels inside
        // the window.
        QCOMPARE(w->Panel3->geometry().right() + 1, 1280 - 7);
    }

    void fileMenuDropsAndRisesBelowY178()
    {
        w->animation().start(0);
        w->animation().finish();
        w->fileButtonClicked();
        QCOMPARE(w->animation().tick(), 200);
        w->animation().finish();
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!w->filePanels[i]->isHidden());
            // The entries are 20 apart: the first is at 58 and the sixth at 158, which puts the
            // limit of 178 one step below the last.
            QCOMPARE(w->filePanels[i]->y(), 58 + 20 * i);
            QCOMPARE(w->filePanels[i]->x(), w->Panel3->x());
        }
        // Ten pixels inside the panels, so that only y decides: 178 keeps the menu open and 179
        // closes it.
        const int x = w->Panel3->x() + 10;
        w->checkFileMenu({x, 178});
        QVERIFY(!w->animation().running());
        w->checkFileMenu({x, 179});
        QVERIFY(w->animation().running());
        QCOMPARE(w->animation().tick(), 300);
        w->animation().finish();
        for (auto *p : w->filePanels) {
            QVERIFY(p->isHidden());
            QCOMPARE(p->y(), 38);
        }
        // Left of the panels closes it too.
        w->fileButtonClicked();
        w->animation().finish();
        // Here y is within the menu and x is one pixel outside it, so only the left limit can
        // close it.
        w->checkFileMenu({w->Panel3->x() - 1, 100});
        QCOMPARE(w->animation().tick(), 300);
    }

    void navigationShowsOneWorkAreaAndHidesTheOthers()
    {
        test::Boxes boxes; // no printed forms in the program folder: their missing-file box
        w->animation().start(0);
        w->animation().finish();
        w->linkClicked(6); // price quotation
        QVERIFY(!w->ajanlat1->isHidden());
        QVERIFY(!w->prev->isHidden());
        QVERIFY(!w->zoomfr->isHidden());
        QVERIFY(w->gridfr->isHidden() && w->csp->isHidden());
        QVERIFY(!w->glpanel->drawing());
        // The frame takes the right 265 pixels (x = 1140 - 265 = 875) and starts at 50, below the
        // zoom frame; the preview gets the 875 to its left.
        QCOMPARE(w->ajanlat1->geometry(), QRect(1140 - 265, 50, 265, w->glpanel->height() - 50));
        QCOMPARE(w->prev->geometry(), QRect(0, 0, 1140 - 265, w->glpanel->height()));

        w->linkClicked(5); // bill of materials over the whole work area
        QVERIFY(!w->gridfr->isHidden());
        QVERIFY(w->ajanlat1->isHidden() && w->prev->isHidden() && w->zoomfr->isHidden());
        QCOMPARE(w->gridfr->geometry(), QRect(0, 0, 1140, w->glpanel->height()));

        // The grid stays from the click before, so an entry that wrongly switched areas would hide
        // it.
        w->linkClicked(1); // a heading: nothing changes
        QVERIFY(!w->gridfr->isHidden());
        w->linkClicked(9); // not clickable
        QVERIFY(!w->gridfr->isHidden());
        QCOMPARE(w->links[9]->cursor().shape(), Qt::ForbiddenCursor);

        w->linkClicked(2); // 3D view
        // The 3D view is not a work area itself: it is what remains when they are all hidden, and
        // only then is drawing switched on again.
        for (auto *area : w->workAreas())
            QVERIFY(area->isHidden());
        QVERIFY(w->glpanel->drawing());
    }

    void editLinkSlidesTheFrameOutAndIn()
    {
        w->animation().start(0);
        w->animation().finish();
        w->linkClicked(0);
        QCOMPARE(w->animation().tick(), 400);
        w->animation().finish();
        QVERIFY(!w->editingFrameOpen());
        QCOMPARE(w->szerkesztes->y(), 1001);
        // The panel follows the frame to its parked top at 1001, which makes it 951 high.
        QCOMPARE(w->glpanel->height(), 1001 - 50);
        w->linkClicked(0);
        // Sliding in reuses the end of the opening, which runs to tick 95, instead of having a
        // sequence of its own.
        QCOMPARE(w->animation().tick(), 85);
        w->animation().finish();
        QVERIFY(w->editingFrameOpen());
        QCOMPARE(w->szerkesztes->y(), 1000 - TFrame2::kHeight);
        // With the grid shown the frame opens without switching 3D drawing on.
        w->linkClicked(5);
        // The frame is still open from above, so this click slides it out and the next brings it
        // back.
        w->linkClicked(0);
        w->animation().finish();
        w->linkClicked(0);
        w->animation().finish();
        QVERIFY(!w->glpanel->drawing());
    }

    void layoutFollowsEveryResize()
    {
        w->animation().start(0);
        w->animation().finish();
        w->resize(1000, 700);
        QCOMPARE(w->logo1->geometry().right() + 1, 1000);
        QCOMPARE(w->Panel1->geometry(), QRect(0, 0, w->logo1->x(), 35));
        QCOMPARE(w->Panel2->geometry(), QRect(0, 35, 1000, 15));
        QCOMPARE(w->Panel3->geometry().right() + 1, 993);
        QVERIFY(w->menu2->geometry().right() < w->Panel3->x());
        QCOMPARE(w->szerkesztes->geometry(), QRect(0, 700 - TFrame2::kHeight, 1000, TFrame2::kHeight));
        // The same rules as at 1280 by 1000: the width is 1000 - 140 = 860, and the height is what
        // the top 50 pixels and the editing frame leave of 700.
        QCOMPARE(w->glpanel->geometry(), QRect(140, 50, 860, 700 - TFrame2::kHeight - 50));
        QCOMPARE(w->zoomfr->geometry(), QRect(860 - 265, 0, 265, 50));
    }

    void captionsInTheChosenLanguage()
    {
        QCOMPARE(w->Panel3->text(), QStringLiteral("Fájl"));
        QCOMPARE(w->menu1->text(), QStringLiteral("3D beállítások"));
        QStringList entries;
        for (auto *a : w->filemenu->actions())
            if (!a->isSeparator())
                entries << a->text();
        QCOMPARE(entries, (QStringList{"Új", "Megnyitás", "Mentés", "Mentés másként...", "Visszavonás", "Mégis",
                                       "Névjegy", "Kilépés"}));
        QCOMPARE(w->filePanels[3]->text(), QStringLiteral("Mentés másként..."));
        // Qt's own button texts speak the language too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
        QVERIFY(!w->links[0]->pixmap().isNull());
        QCOMPARE(w->links[0]->pixmap().size(), QSize(113, 16));
    }

    void englishCaptionsInAnEnglishRun()
    {
        // The language is chosen on the start screen, so the whole set-up is run again by hand.
        cleanup();
        language = 2;
        init();
        // Put back before the first check: the tests share this object, and a failed check returns
        // at once, which would leave the later tests in English.
        language = 1;
        QCOMPARE(languageIndex(), 2);
        QCOMPARE(w->Panel3->text(), QStringLiteral("File"));
        QCOMPARE(w->menu1->text(), QStringLiteral("3D settings"));
        QCOMPARE(w->filePanels[5]->text(), QStringLiteral("Exit"));
    }

    void jointPicturesReachThePreviewAndAMissingOneIsRetried()
    {
        test::Boxes boxes;
        w->animation().start(0);
        w->animation().finish();
        w->linkClicked(3); // joint details: the pressed button's picture is not in this folder
        QVERIFY(!w->csp->isHidden() && !w->prev->isHidden());
        QVERIFY(boxes.last().startsWith(QStringLiteral("Hiányzó fájl:")));
        // The box text is the prefix followed by the full path, so cutting the prefix gives the
        // place where the picture is expected.
        const QString path = boxes.last().mid(QStringLiteral("Hiányzó fájl:").size());
        const QString name = QFileInfo(path).fileName();
        // QFile::copy does not overwrite, so its success also confirms that the picture was
        // missing.
        QVERIFY(QFile::copy(QStringLiteral(ZWP_STAGE_DIR "/data/") + name, path));
        // Counted before the second click; an unchanged count means that loading raised no further
        // box.
        const size_t shown = boxes.shown.size();
        w->csp->speedButton(w->csp->down())->click(); // the same button again: loaded now
        QCOMPARE(boxes.shown.size(), shown);
        QCOMPARE(w->prev->document().sourceFile, path);
        QVERIFY(!w->prev->document().empty());
        QCOMPARE(w->prev->document().title, QFileInfo(path).completeBaseName());
    }

    void planAreaSaves3DViewAndComesBack()
    {
        test::Boxes boxes;
        test::FileDialogs dialogs;
        w->animation().start(0);
        w->animation().finish();
        w->linkClicked(8);
        QVERIFY(!w->stat->isHidden());
        const QString out = folder->path(QStringLiteral("view.BMP"));
        dialogs.answers.push_back(out);
        // Saving needs the 3D picture while the plan covers it, so afterwards the plan and the
        // preview must be shown and drawing must be off again.
        w->stat->bmpButton()->click();
        QVERIFY2(boxes.shown.empty(), qPrintable(boxes.last()));
        QVERIFY(!w->stat->isHidden() && !w->prev->isHidden());
        QVERIFY(!w->glpanel->drawing());
        QImage saved(out);
        QCOMPARE(saved.size(), w->glpanel->size());
        // A drawn scene, not a cleared panel: sky, ground and the shaded frame members.
        QSet<QRgb> colours;
        // Every eighth pixel in both directions is enough: a panel that was only cleared would
        // give a single colour.
        for (int y = 0; y < saved.height(); y += 8)
            for (int x = 0; x < saved.width(); x += 8)
                colours.insert(saved.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
    }

    void shortcutsBelongToTheWindow()
    {
        QStringList keys;
        // Reads the window's own actions, not the menu's, so the shortcuts do not depend on the
        // menu being open. The key text is the failure message and names the missing one.
        for (auto *a : w->actions())
            keys << a->shortcut().toString();
        for (const char *k : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+Q"})
            QVERIFY2(keys.contains(QString::fromLatin1(k)), k);
    }
};

ZWP_UI_TEST_MAIN(MainWindowTest, true)
#include "main_window_test.moc"
