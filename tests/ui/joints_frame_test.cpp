// The joints frame on a session of the shipped data: captions, enabling and substitution
// by width, loading only a picture that is not shown, the error box that lets a second
// click retry, and the reload after another work area took the preview.
#include "sheet_session.h"
#include "ui/joints/joints_frame.h"
#include "ui_fixture.h"

#include "base/files.h"
#include "drawings/joint_names.h"

#include <QToolButton>

#include <filesystem>

using namespace zwp;
using namespace zwp::ui;

class JointsFrameTest : public QObject
{
    Q_OBJECT

    // The frame bound to a session and a preview that records what it is given.
    struct Fixture : ui::test::SheetSession {
        explicit Fixture(const std::string &dataDir) : SheetSession(dataDir)
        {
            frame.resize(265, 400);
            frame.bind(*session, preview());
            frame.applyLanguage();
            frame.show();
        }
        std::string pictureOf(int button) const
        {
            return joinPath(session->dataDir(), jointPictureName(button, jointDesignOf(session->design())));
        }
        void click(int button) { frame.speedButton(button)->click(); }

        Tcsp frame;
    };

    const std::string kData = ui::test::kStageData;

  private slots:
    void captionsAndPlaces()
    {
        Fixture f(kData);
        QCOMPARE(f.frame.speedButton(14)->text(), QStringLiteral("Kapu függ. <5M"));
        QCOMPARE(f.frame.speedButton(21)->text(), QStringLiteral("Kapu vízsz. 5M"));
        QCOMPARE(f.frame.speedButton(18)->text(), QStringLiteral("Vonórúd kapcsolat, általános"));
        QCOMPARE(f.frame.speedButton(11)->geometry(), QRect(130, 240, 121, 22));
        // "Ikerablak vízsz." is wider than half a row: its pair takes a full row each.
        QCOMPARE(f.frame.speedButton(17)->geometry(), QRect(5, 290, 246, 22));
        QCOMPARE(f.frame.speedButton(16)->geometry(), QRect(5, 315, 246, 22));
        QVERIFY(!f.frame.speedButton(10)->icon().isNull());
        QVERIFY(f.frame.speedButton(1)->icon().isNull());
        QCOMPARE(f.frame.speedButton(1)->objectName(), QStringLiteral("SpeedButton1"));
    }

    void showLoadsThePressedPictureOnce()
    {
        Fixture f(kData);
        f.frame.showArea();
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].path.toStdString(), f.pictureOf(1));
        QVERIFY(f.shown[0].path.endsWith(QStringLiteral(".bmp")));
        QCOMPARE(f.shown[0].picture.format(), QImage::Format_Grayscale8);
        f.current = f.shown[0].path;
        f.click(1);
        QCOMPARE(f.shown.size(), size_t(1)); // the same picture is not loaded again
        f.click(4);
        QCOMPARE(f.shown.size(), size_t(2));
        QCOMPARE(f.shown[1].path.toStdString(), f.pictureOf(4));
        QCOMPARE(f.frame.down(), 4);
        // Narrow: no tie rods, the second base and twin window are there.
        QVERIFY(!f.frame.speedButton(18)->isEnabled());
        QVERIFY(!f.frame.speedButton(21)->isEnabled());
        QVERIFY(f.frame.speedButton(8)->isEnabled());
    }

    void wideningMovesTheSecondBaseToTheFirst()
    {
        Fixture f(kData);
        f.frame.showArea();
        f.click(8);
        QCOMPARE(f.frame.down(), 8);
        const size_t before = f.shown.size();
        f.width(12);
        f.frame.refresh();
        QCOMPARE(f.frame.down(), 7);
        QVERIFY(f.frame.speedButton(7)->isChecked());
        QVERIFY(!f.frame.speedButton(8)->isEnabled());
        QVERIFY(f.frame.speedButton(18)->isEnabled());
        QCOMPARE(f.shown.size(), before + 1);
        QVERIFY(f.shown.back().path.endsWith(QStringLiteral(".wmf")));
        // A metafile is drawn at four times its size.
        QVERIFY(f.shown.back().picture.width() > 4000);
    }

    void hiddenFrameDoesNotRefresh()
    {
        Fixture f(kData);
        f.frame.hide();
        f.frame.refresh();
        QVERIFY(f.shown.empty());
    }

    void missingPictureReportsAndRetries()
    {
        zwp::test::TempDir empty;
        std::filesystem::copy_file(kData + "/OR-CSP.txt", empty / "OR-CSP.txt");
        ui::test::Boxes boxes;
        Fixture f(empty.str());
        f.frame.showArea();
        QVERIFY(f.shown.empty());
        QCOMPARE(boxes.shown.size(), size_t(1));
        QCOMPARE(boxes.shown[0].text.toStdString(), "Hiányzó fájl:" + f.pictureOf(1));
        f.click(1);
        QCOMPARE(boxes.shown.size(), size_t(2)); // a second click tries again
    }

    void comingBackAfterAnotherAreaReloads()
    {
        Fixture f(kData);
        f.width(12);
        f.frame.showArea();
        f.click(18);
        f.current = f.shown.back().path;
        const size_t before = f.shown.size();
        f.frame.showArea();
        QCOMPARE(f.shown.size(), before); // still shown: nothing to load
        f.current.clear();                // the quotation drew its page
        f.frame.showArea();
        QCOMPARE(f.shown.size(), before + 1);
        QCOMPARE(f.shown.back().path.toStdString(), f.pictureOf(18));
    }
};

ZWP_UI_TEST_MAIN(JointsFrameTest, false)
#include "joints_frame_test.moc"
