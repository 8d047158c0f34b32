// The plan documentation frame on a session of the shipped data: statics sheets by
// language and width and loaded once, the plan views on their blank sheets, the DXF
// export at the checked scale with the proposed name, the BMP export's request and the
// missing blank sheet.
#include "sheet_session.h"
#include "ui/plans/plan_frame.h"
#include "ui_fixture.h"

#include "ui/widgets/file_dialogs.h"

#include "base/files.h"
#include "drawings/plan.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <filesystem>

using namespace zwp;
using namespace zwp::ui;

// A click on a sheet button reaches the preview callback of SheetSession, which appends picture
// and path to `shown`. The tests read that list to learn what was displayed; its length tells
// whether a click led to a new display at all.
class PlanFrameTest : public QObject
{
    Q_OBJECT

    struct Fixture : ui::test::SheetSession {
        explicit Fixture(const std::string &dataDir = ui::test::kStageData) : SheetSession(dataDir)
        {
            frame.resize(265, 400);
            frame.bind(*session, preview());
            frame.applyLanguage();
            frame.show();
        }
        void click(int index) { frame.sheetButton(index)->click(); }
        std::string data(const std::string &name) const { return joinPath(session->dataDir(), name); }

        // Being a member of the derived struct, the frame is destroyed before the session, `shown`
        // and `current` in the base, which its preview callbacks use.
        Tstat frame;
    };

  private slots:
    void captions()
    {
        Fixture f;
        QCOMPARE(f.frame.sheetButton(0)->text(), QStringLiteral("Statika #1"));
        QCOMPARE(f.frame.sheetButton(3)->text(), QStringLiteral("Statika #4"));
        QCOMPARE(f.frame.sheetButton(6)->text(), QStringLiteral("Alaprajz"));
        QCOMPARE(f.frame.dxfButton()->text(), QStringLiteral("Engedélyezési terv DXF formában..."));
        QVERIFY(f.frame.scaleButton(0)->isChecked());
        // Scale button 0 stands for 100, and button 1, pressed in the DXF test, for 50.
        QCOMPARE(f.frame.scale(), 100);
    }

    void staticsSheetsLoadOnce()
    {
        Fixture f;
        f.click(0);
        QCOMPARE(f.shown.size(), size_t(1));
        QCOMPARE(f.shown[0].path.toStdString(), f.data("stat-1.wmf"));
        QCOMPARE(f.shown[0].picture.format(), QImage::Format_Grayscale8);
        // The preview answers with `current` when asked which file is on show. Setting it to the
        // loaded path is what lets the second click be recognised as a repeat; the recorder does
        // not update it by itself.
        f.current = f.shown[0].path;
        f.click(0);
        QCOMPARE(f.shown.size(), size_t(1)); // pressed twice, loaded once
        f.click(2);                          // narrow: the frame type's first bitmap
        QCOMPARE(f.shown.back().path.toStdString(),
                 f.data(f.session->design().model.frameSizes.frameTypeCode + "_1.bmp"));
        f.width(12);
        // Language 2 puts "-ENG" before the extension: button 0 gave stat-1.wmf under language 1
        // and gives stat-1-ENG.wmf below.
        f.session->setLanguage(2);
        f.click(3);
        QCOMPARE(f.shown.back().path.toStdString(),
                 f.data(f.session->design().model.frameSizes.frameTypeCode + "-4-ENG.wmf"));
        f.click(0);
        QCOMPARE(f.shown.back().path.toStdString(), f.data("stat-1-ENG.wmf"));
    }

    void planViewsOnTheirBlankSheets()
    {
        Fixture f;
        f.click(4);
        QCOMPARE(f.shown.size(), size_t(1));
        QVERIFY(f.shown[0].path.isEmpty()); // drawn, not loaded
        // Button 4 draws on a landscape sheet, button 6 on a portrait one with the same two side
        // lengths swapped.
        QCOMPARE(f.shown[0].picture.size(), QSize(1754, 1240));
        f.click(6);
        QCOMPARE(f.shown[1].picture.size(), QSize(1240, 1754));
        // The ground plan is not a blank sheet.
        const QImage &g = f.shown[1].picture;
        // Samples every fourth pixel both ways, 310 x 439 = 136,090 points on this sheet, and
        // counts those darker than mid-grey. More than 100 means that something was really drawn.
        int dark = 0;
        for (int y = 0; y < g.height(); y += 4)
            for (int x = 0; x < g.width(); x += 4)
                dark += qGray(g.pixel(x, y)) < 128;
        QVERIFY(dark > 100);
        // A recalculation while visible draws the pressed view again.
        f.frame.refresh();
        QCOMPARE(f.shown.size(), size_t(3));
    }

    void dxfAtTheCheckedScaleWithTheProposedName()
    {
        Fixture f;
        zwp::test::TempDir dir;
        // The proposed export name follows the saved project: hall.ZWP leads to hall.DXF in the
        // same folder, so the design has to be saved before the button is pressed.
        QVERIFY(f.session->saveAs(dir / "hall.ZWP"));
        FileRequest asked;
        const QString out = QString::fromStdString(dir / "hall.DXF");
        // The responder holds references to `asked` and `out`, so it is removed right after the
        // click, before these locals go out of scope.
        setFileResponder([&](const FileRequest &r) {
            asked = r;
            return out;
        });
        f.frame.scaleButton(1)->click();
        QCOMPARE(f.frame.scale(), 50);
        f.frame.dxfButton()->click();
        setFileResponder({});
        QCOMPARE(asked.title, QStringLiteral("DXF export"));
        QCOMPARE(asked.initialName, out);
        QCOMPARE(asked.filter, QStringLiteral("DXF (*.DXF)"));
        // Writes the same design directly at scale 50 as the reference. The two files must match
        // byte for byte, which also shows that the export used the checked button and not the
        // initial 100.
        writePlanFile(f.session->design(), dir / "same.dxf", 50);
        const auto written = readFile(out.toStdString()), expected = readFile(dir / "same.dxf");
        QVERIFY(written && expected);
        QVERIFY(*written == *expected);
    }

    void bmpExportAsksAndHandsThePathOver()
    {
        Fixture f;
        QSignalSpy spy(&f.frame, &Tstat::save3DPicture);
        // An empty file name stands for a cancelled dialog, and then no signal may be sent.
        setFileResponder([](const FileRequest &) { return QString(); });
        f.frame.bmpButton()->click();
        QCOMPARE(spy.count(), 0); // cancelled
        setFileResponder([](const FileRequest &) { return QStringLiteral("/tmp/view.BMP"); });
        f.frame.bmpButton()->click();
        setFileResponder({});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].toString(), QStringLiteral("/tmp/view.BMP"));
    }

    void missingSheetsReportAndShowNothing()
    {
        zwp::test::TempDir empty;
        // The session loads its joint data at start-up, so this one file is supplied; the sheets
        // themselves stay absent.
        std::filesystem::copy_file(ui::test::kStageData + "/OR-CSP.txt", empty / "OR-CSP.txt");
        // Declared before the Fixture, so that messages are caught from its construction until
        // after its destruction.
        ui::test::Boxes boxes;
        Fixture f(empty.str());
        f.click(5);
        f.click(1);
        QVERIFY(f.shown.empty());
        QCOMPARE(boxes.shown.size(), size_t(2));
        QCOMPARE(boxes.shown[0].text.toStdString(), "Hiányzó fájl:" + f.data("plain_la.bmp"));
        QCOMPARE(boxes.shown[1].text.toStdString(), "Hiányzó fájl:" + f.data("stat-2.wmf"));
    }
};

ZWP_UI_TEST_MAIN(PlanFrameTest, false)
#include "plan_frame_test.moc"
