/*
 * Exercises the language start screen through its surface handlers and through real mouse events,
 * and checks hovering, painting, closing and the dictionary written at the end. Tests that build
 * the screen first create a ProgramFolder, which points the program at temporary copies through
 * environment variables. Hovering sets the global language index, and a click then acts on that
 * index, so a mouse move has to come before every click. The last test stands apart and inspects
 * the pixels of a link caption.
 */
#include "ui_fixture.h"

#include "ui/app/link_caption.h"
#include "ui/app/start_screen.h"

#include "lang/dictionary.h"
#include "lang/language.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace zwp;
using namespace zwp::ui;

class StartScreenTest : public QObject
{
    Q_OBJECT

    // The paint surface sits at (2, 2) of the window.
    static QPoint onSurface(int x, int y) { return {x + 2, y + 2}; }

  private slots:
    void borderlessAndCentred()
    {
        test::ProgramFolder folder;
        Tstartpic start;
        QCOMPARE(start.size(), QSize(645, 485));
        QVERIFY(start.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QApplication::primaryScreen()->geometry();
        QCOMPARE(start.x(), (screen.width() - 645) / 2);
        QCOMPARE(start.y(), (screen.height() - 485) / 2);
    }

    void repaintsOnlyWhenTheHoveredLanguageChanges()
    {
        test::ProgramFolder folder;
        Tstartpic start;
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        // Showing the window may already have painted it, so the counts below are taken relative
        // to this number.
        const int before = start.repaintCount();
        for (int y = 120; y <= 140; ++y)
            start.surfaceMouseMove({50, y});
        // Hungarian at 120, none on the boundary y = 130, English from 131.
        QCOMPARE(start.repaintCount() - before, 3);
        QCOMPARE(languageIndex(), 2);
        QCOMPARE(start.lastDrawn(), 2);
        start.surfaceMouseMove({600, 20});
        // Leaving English for a spot without a language resets the index to 0 and costs the fourth
        // repaint.
        QCOMPARE(languageIndex(), 0);
        QCOMPARE(start.repaintCount() - before, 4);
    }

    void handCursorOverALanguageOnly()
    {
        test::ProgramFolder folder;
        Tstartpic start;
        start.show();
        // childAt() takes window coordinates, hence the shift by 2, while the mouse events below
        // use the surface's own coordinates.
        QWidget *surface = start.childAt(onSurface(50, 100));
        QVERIFY(surface);
        QTest::mouseMove(surface, QPoint(50, 100));
        QCOMPARE(surface->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(surface, QPoint(50, 130));
        QCOMPARE(surface->cursor().shape(), Qt::ArrowCursor);
    }

    void cannotBeClosedWithoutALanguageAndAClickOutsidePlaysTheHint()
    {
        test::ProgramFolder folder;
        Tstartpic start;
        bool applied = false;
        start.setApplyLanguage([&] { applied = true; });
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        // close() returns false when the window refuses. Escape, which would normally reject a
        // dialog, must be refused too.
        QVERIFY(!start.close());
        QTest::keyClick(&start, Qt::Key_Escape);
        QVERIFY(start.isVisible());

        start.surfaceMouseMove({400, 400});
        start.surfaceClick();
        QVERIFY(start.isVisible());
        QVERIFY(!applied);
        const auto &frames = start.hintFrames();
        QCOMPARE(frames.size(), size_t(25));
        // The 25 frames are three rounds of eight plus a final empty one. A round opens with an
        // empty frame and then adds one number at a time: frame 11 is round 1, i = 3, and holds
        // {1, 2, 3}.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(frames[round * 8].empty());
            for (int i = 1; i <= 7; ++i) {
                std::set<int> drawn;
                for (int j = 1; j <= i; ++j)
                    drawn.insert(j);
                QCOMPARE(frames[round * 8 + i], drawn);
            }
        }
        QVERIFY(frames.back().empty());
    }

    void clickingALanguageAppliesItOnceAndCloses()
    {
        test::ProgramFolder folder;
        Tstartpic start;
        int applied = 0;
        start.setApplyLanguage([&] { ++applied; });
        start.setIssuerLine(QStringLiteral("Acélváz Kft.   Budapest"));
        start.show();
        // The move selects language 5 first; the click that follows applies what is hovered.
        QTest::mouseMove(start.childAt(onSurface(20, 330)), QPoint(20, 330));
        QCOMPARE(languageIndex(), 5);
        QTest::mouseClick(start.childAt(onSurface(20, 330)), Qt::LeftButton, {}, QPoint(20, 330));
        QCOMPARE(applied, 1);
        QVERIFY(!start.isVisible());
        QCOMPARE(start.result(), int(QDialog::Accepted));
        QCOMPARE(start.issuerLine(), QStringLiteral("Acélváz Kft.   Budapest"));
    }

    void destroyingItWritesTheDictionary()
    {
        test::ProgramFolder folder;
        // Removes the copied dictionary, so a file found later must have been written during this
        // test.
        QFile::remove(folder.path(QStringLiteral("lang2.lng")));
        {
            // The inner scope destroys the screen before the file is opened.
            Tstartpic start;
            setLanguageIndex(2);
            LoadDictionary(folder.dir.path().toStdString());
            // An unknown text comes back unchanged; this lookup is also what puts the word into
            // the dictionary that is searched for below.
            QCOMPARE(QString::fromStdString(Translate("Ereszcsatorna-próba")), QStringLiteral("Ereszcsatorna-próba"));
        }
        QFile file(folder.path(QStringLiteral("lang2.lng")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the plain ASCII stretch of the word is searched, so the check does not depend on
        // how the file encodes "ó" or "á".
        QVERIFY(file.readAll().contains("csatorna-pr"));
    }

    void linkCaptionDrawsTheFirstLetterBoldAndTheRestAfterIt()
    {
        QImage blank(113, 16, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QImage picture = captionPicture(QPixmap::fromImage(blank), QStringLiteral("Ár"), 10).toImage();
        // Counts the columns in [from, to) that hold at least one dark pixel; the break keeps a
        // column from counting twice.
        auto inkColumns = [&](int from, int to) {
            int n = 0;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < 16; ++y)
                    if (qGray(picture.pixel(x, y)) < 128) {
                        ++n;
                        break;
                    }
            return n;
        };
        QCOMPARE(inkColumns(0, 2), 0); // nothing left of x = 2
        QVERIFY(inkColumns(2, 10) >= 5);
        QVERIFY(inkColumns(9, 16) >= 2); // the "r"
        QCOMPARE(inkColumns(20, 113), 0);
    }
};

ZWP_UI_TEST_MAIN(StartScreenTest, false)
#include "start_screen_test.moc"
