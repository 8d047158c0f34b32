// The 3D panel and the 3D settings dialog driven as a user drives them: the plain panel,
// the drawn view, the mouse orbit and zoom, the smoothed frame after the idle delay, the
// dialog's controls and their effect, and the view saved as a picture.
#include "ui_fixture.h"

#include "ui/view3d/cam_form.h"
#include "ui/view3d/gl_panel.h"
#include "ui/view3d/texture_holder.h"
#include "ui/view3d/view_export.h"

#include "lang/language.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"
#include "view3d/gl/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

using namespace zwp;
using namespace zwp::ui;

namespace
{

// Drives a shown GlPanel and its settings dialog with synthetic mouse events, clicks and timer
// signals, then checks the view state and compares grabbed images. One design and one texture
// holder serve the whole run, while init builds a panel for each test and cleanup destroys it, so
// camera and settings changes do not carry over. The panel takes the design and textures by
// pointer, so both have to outlive it. The interface language is global state, and tests that
// switch it go back to language 1.
Design exampleDesign(const char *name)
{
    Design d;
    PanelEnv env;
    NewDesign(d, env);
    LoadProject(d, std::string(ZWP_SOURCE_DIR) + "/examples/" + name, env);
    return d;
}

// Images of different sizes count as wholly different: the result is then the area of the first
// one, so a check for zero differences also demands equal sizes.
int differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// 0.3, 0.5, 1.0 as the driver rounds it.
bool isClearColour(const QColor &c)
{
    // 0.3 * 255 is 76.5 and 0.5 * 255 is 127.5, halfway between two levels, hence the tolerance of
    // one; 1.0 gives 255 exactly.
    return std::abs(c.red() - 77) <= 1 && std::abs(c.green() - 128) <= 1 && c.blue() == 255;
}

} // namespace

class View3dTest : public QObject
{
    Q_OBJECT

    Design design = exampleDesign("plain-5x7.ZWP");
    // Declared before the panel, so that it is destroyed after it: the panel is handed a pointer
    // to these textures.
    std::unique_ptr<Ttextform> holder;
    std::unique_ptr<GlPanel> panel;

    // Builds the state each test starts from: a camera reset to the design and a panel of 240 by
    // 160, the size that the pixel positions and thresholds in the tests count on.
    void showPanel()
    {
        panel = std::make_unique<GlPanel>();
        panel->setColour(QColor(40, 60, 90));
        panel->setTextures(&holder->textures());
        panel->setDesign(&design);
        view3d::resetCamera(panel->view(), design.model);
        panel->resize(240, 160);
        panel->show();
        // A failed QVERIFY returns from this function only, but Qt Test skips the test function
        // when init has recorded a failure.
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

  private slots:
    void initTestCase()
    {
        // The expected Hungarian captions belong to language 1, so it is set before any dialog is
        // made.
        setLanguageIndex(1);
        holder = std::make_unique<Ttextform>();
        QVERIFY(!holder->failed());
    }
    void init() { showPanel(); }
    // Runs after each test, failed ones included, and drops the panel while the shared textures
    // stay.
    void cleanup() { panel.reset(); }

    void plainUntilDrawingIsOn()
    {
        const QImage plain = panel->grabView();
        QCOMPARE(plain.pixelColor(5, 5), QColor(40, 60, 90));
        QCOMPARE(plain.pixelColor(120, 80), QColor(40, 60, 90));
        // Grabbing with drawing off fills the panel with its colour and counts no 3D frame.
        QCOMPARE(panel->frameCount(), 0);
        panel->setDrawing(true);
        const QImage drawn = panel->grabView();
        QVERIFY(panel->frameCount() > 0);
        QVERIFY(isClearColour(drawn.pixelColor(2, 2))); // above the horizon
        // More than half of the 38400 pixels must change, so a drawing confined to a corner would
        // not pass.
        QVERIFY(differing(drawn, plain) > 240 * 160 / 2);
        panel->setDrawing(false);
        QCOMPARE(panel->grabView().pixelColor(120, 80), QColor(40, 60, 90));
    }

    void leftDragTurnsRightDragMovesNearer()
    {
        panel->setDrawing(true);
        // Kept as a copy, because the drags below change the panel's own camera.
        const view3d::CameraState start = panel->view().camera;
        QTest::mousePress(panel.get(), Qt::LeftButton, {}, QPoint(50, 80));
        QTest::mouseMove(panel.get(), QPoint(150, 60));
        // Half a degree per pixel: 100 px to the right add 50 to the azimuth, and 20 px upward add
        // 10 to the elevation.
        QCOMPARE(panel->view().camera.azimuth, start.azimuth + 50);
        QCOMPARE(panel->view().camera.elevation, start.elevation + 10);
        QTest::mouseRelease(panel.get(), Qt::LeftButton, {}, QPoint(150, 60));
        QVERIFY(!panel->view().drag.orbiting);

        QTest::mousePress(panel.get(), Qt::RightButton, {}, QPoint(100, 100));
        QTest::mouseMove(panel.get(), QPoint(100, 50));
        // Ten centimetres per pixel: 50 px upward take 500 off the distance. Comparing with the
        // distance from before the left drag also shows that orbiting left it alone.
        QCOMPARE(panel->view().camera.distance, start.distance - 500);
        QTest::mouseRelease(panel.get(), Qt::RightButton, {}, QPoint(100, 50));
        QVERIFY(!panel->view().drag.zooming);
    }

    void draggingSimplifiesWhenTheFullStructureIsOff()
    {
        panel->setDrawing(true);
        panel->view().settings.fullStructureWhileMoving.checked = false;
        // Taken before the button goes down. The mouse does not move afterwards, so the camera
        // stays put and any difference comes from the parts left out.
        const QImage full = panel->grabView();
        QTest::mousePress(panel.get(), Qt::LeftButton, {}, QPoint(100, 80));
        QVERIFY(panel->view().dragSimplified);
        const QImage whileDragging = panel->grabView();
        QVERIFY(differing(full, whileDragging) > 500); // the walls are gone
        QTest::mouseRelease(panel.get(), Qt::LeftButton, {}, QPoint(100, 80));
        QVERIFY(!panel->view().dragSimplified);
        // Releasing the button brings back exactly the same picture, without a further change to
        // the scene.
        QCOMPARE(differing(panel->grabView(), full), 0);
    }

    void theSmoothedFrameFollowsTheIdleDelayOnce()
    {
        panel->view().settings.smoothing.checked = true;
        panel->setDrawing(true);
        panel->grabView();
        // Drawing a plain frame with smoothing on is what starts the delay.
        QVERIFY(panel->timer2.isActive());
        // The default delay of 10 seconds, in milliseconds.
        QCOMPARE(panel->timer2.interval(), 10000);
        QCOMPARE(panel->lastFrameKind(), view3d::FrameKind::Plain);
        // The timer's signal is emitted by hand next, which spares the test the ten seconds of
        // waiting.
        const int before = panel->frameCount();
        // The delay passes: the hourglass shows until the eight passes are drawn.
        QVERIFY(QMetaObject::invokeMethod(&panel->timer2, "timeout", Qt::DirectConnection));
        QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        // The smoothed frame is painted from the event loop, which QTRY_VERIFY keeps running until
        // the count has gone up.
        QTRY_VERIFY(panel->frameCount() > before);
        QCOMPARE(panel->lastFrameKind(), view3d::FrameKind::Smoothed);
        QVERIFY(!QApplication::overrideCursor());
        // The timer rests after the smoothed frame; otherwise an unchanged view would be smoothed
        // again after every delay.
        QVERIFY(!panel->timer2.isActive());
        // The next change draws a plain frame and waits again.
        panel->rebuildScene();
        QTRY_VERIFY(panel->timer2.isActive());
        QCOMPARE(panel->lastFrameKind(), view3d::FrameKind::Plain);
    }

    // The eight passes are averaged in the panel's own context too: the smoothed picture
    // is not the plain one.
    void theSmoothedPictureIsNotThePlainOne()
    {
        panel->view().settings.smoothing.checked = true;
        panel->setDrawing(true);
        const QImage plain = panel->grabView();
        QCOMPARE(panel->lastFrameKind(), view3d::FrameKind::Plain);
        QVERIFY(QMetaObject::invokeMethod(&panel->timer2, "timeout", Qt::DirectConnection));
        // The grab itself draws the frame that the timeout asked for, so no waiting is needed
        // before its kind is checked.
        const QImage smoothed = panel->grabView();
        QCOMPARE(panel->lastFrameKind(), view3d::FrameKind::Smoothed);
        // Checked first, so that the inequality below can come only from the pixels and not from a
        // different size.
        QCOMPARE(smoothed.size(), plain.size());
        QVERIFY(smoothed != plain);
        // The override cursor belongs to the whole application, so the test waits for it to go
        // before the next one starts.
        QTRY_VERIFY(!QApplication::overrideCursor());
    }

    void settingsDialogDefaultsAndCaptions()
    {
        Tcamform form(nullptr, panel.get());
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("3D beállítások"));
        QVERIFY(form.width() >= 273 && form.height() >= 375);
        // The first quality button is down and CheckBox2 is checked all the same: the opening
        // state differs from what a click on that button gives, since the click unchecks
        // CheckBox2.
        QVERIFY(form.minosegItems[0]->isChecked());
        QVERIFY(form.CheckBox2->isChecked());
        QVERIFY(form.CheckBox4->isChecked());
        for (QCheckBox *box : {form.CheckBox3, form.texture, form.filter, form.CheckBox1, form.egbolt})
            QVERIFY(!box->isChecked());
        QCOMPARE(form.SpinEdit1->value(), 10);
        QCOMPARE(form.SpinEdit1->minimum(), 2);
        QCOMPARE(form.SpinEdit1->maximum(), 1000);
        for (QSlider *s : form.sliders)
            QCOMPARE(s->value(), 10);
        QVERIFY(form.Button1->isDefault());

        // An open form takes on another language through applyLanguage, called after the index is
        // set.
        setLanguageIndex(2);
        form.applyLanguage();
        QCOMPARE(form.windowTitle(), QStringLiteral("3D settings"));
        QVERIFY(form.CheckBox4->text() != QStringLiteral("Vázszerkezet"));
        // Going back proves that the captions are replaced both ways, and leaves language 1 for
        // the tests that follow.
        setLanguageIndex(1);
        form.applyLanguage();
        QCOMPARE(form.CheckBox4->text(), QStringLiteral("Vázszerkezet"));
        QCOMPARE(form.secondsLabel->text(), QStringLiteral("mp múlva"));
    }

    // The dialog grows where a language's captions are longer than its designed width.
    void settingsCaptionsFitInEveryLanguage()
    {
        Tcamform form(nullptr, panel.get());
        form.show();
        // Captions that do not fit are gathered over all seven languages, so one failure message
        // names them all.
        QStringList cut;
        for (int language = 1; language <= 7; ++language) {
            setLanguageIndex(language);
            form.applyLanguage();
            QVERIFY(form.width() >= 273 && form.height() >= 375);
            for (QWidget *w : form.findChildren<QWidget *>()) {
                // A button is measured against its size hint, which allows for the indicator and
                // margins as well as the text; a label below is measured by its text alone.
                if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->width() < b->sizeHint().width())
                    cut << QStringLiteral("%1: %2").arg(language).arg(b->text());
                if (auto *l = qobject_cast<QLabel *>(w);
                    l && l->contentsRect().width() < l->fontMetrics().horizontalAdvance(l->text()))
                    cut << QStringLiteral("%1: %2").arg(language).arg(l->text());
            }
        }
        // The language goes back before the final check, because a failing QVERIFY2 returns at
        // once and would leave language 7 set for later tests.
        setLanguageIndex(1);
        form.applyLanguage();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    void settingsChangeWhatIsDrawn()
    {
        panel->setDrawing(true);
        Tcamform form(nullptr, panel.get());
        form.show();
        // The hardware preset checks the five boxes, the software one unchecks them.
        form.minosegItems[1]->click();
        for (QCheckBox *box : {form.CheckBox1, form.CheckBox2, form.texture, form.filter, form.egbolt})
            QVERIFY(box->isChecked());
        QVERIFY(view3d::isOn(panel->view().settings.sky));
        // Kept for comparison with the picture after the software preset.
        const QImage hardware = panel->grabView();
        form.minosegItems[0]->click();
        QVERIFY(!form.CheckBox2->isChecked());
        QVERIFY(!panel->view().settings.trees.checked);
        QVERIFY(differing(panel->grabView(), hardware) > 1000);

        // Walls and roof see-through, then the structure off: the frames go from the picture.
        for (QSlider *s : form.sliders)
            s->setValue(0);
        // The sliders write to the panel's settings as they move; the dialog needs no confirming
        // first.
        QCOMPARE(panel->view().settings.roof, 0);
        const QImage steel = panel->grabView();
        // CheckBox4 is not among the boxes the presets touch, so it is still checked from the
        // start and one click turns it off.
        form.CheckBox4->click();
        QVERIFY(!panel->view().settings.structure.checked);
        const QImage noSteel = panel->grabView();
        QVERIFY(differing(steel, noSteel) > 100);

        // The lens: 50 mm narrows the view and moves the eye back.
        form.focalButtons[2]->click();
        QCOMPARE(panel->view().camera.fieldOfView, 39.598);
        // The distance rule uses half the building's length, 350 cm for 7 m: 1.19799 * 350 /
        // tan(19.799°) is about 1165 cm.
        const double tanHalf = std::tan(39.598 / 2 * M_PI / 180);
        QVERIFY(std::abs(panel->view().camera.distance - (39.598 * 0.005 + 1) * 350 / tanHalf) < 1e-6);

        form.SpinEdit1->setValue(3);
        QCOMPARE(panel->timer2.interval(), 3000);
        // A value under the minimum is raised to it: asking for 1 gives 2.
        form.SpinEdit1->setValue(1);
        QCOMPARE(form.SpinEdit1->value(), 2);
    }

    void failedTexturesDisableTheirOptions()
    {
        // A loader that fails for one picture and passes the other names on to the built-in ones;
        // a single missing picture is enough to make the holder report failure.
        Ttextform broken([](std::string_view name) -> std::optional<view3d::RgbaImage> {
            if (name == "fa2")
                return std::nullopt;
            return view3d::gl::builtinPicture(name);
        });
        QVERIFY(broken.failed());
        // Handed over before the dialog is made, since the dialog is given nothing but the panel
        // to learn from.
        panel->setTextures(&broken.textures());
        Tcamform form(nullptr, panel.get());
        form.show();
        for (QCheckBox *box : {form.texture, form.egbolt, form.CheckBox1})
            QVERIFY(!box->isEnabled());
        QVERIFY(form.filter->isEnabled());
        // The hardware preset checks boxes that are enabled, such as CheckBox2, but cannot switch
        // on the disabled ones.
        form.minosegItems[1]->click();
        QVERIFY(!form.egbolt->isChecked());
        QVERIFY(!view3d::isOn(panel->view().settings.groundTextures));
        QVERIFY(form.CheckBox2->isChecked());
        panel->setDrawing(true);
        QVERIFY(!panel->grabView().isNull());
        // The panel lives until cleanup, but the failed holder ends with this function, so the
        // pointer is turned back to the shared textures first.
        panel->setTextures(&holder->textures());
    }

    void theViewIsSavedAsABmp()
    {
        panel->setDrawing(true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("view.BMP"));
        QString error;
        QVERIFY2(saveViewPicture(*panel, path, &error), qPrintable(error));
        // Naming the format makes the load succeed only if the file really holds a BMP, whatever
        // its extension says.
        const QImage saved(path, "BMP");
        // The picture is in device pixels: at a ratio of 2, a panel of 240 by 160 gives 480 by
        // 320.
        QCOMPARE(saved.size(), panel->size() * panel->devicePixelRatio());
        QVERIFY(isClearColour(saved.pixelColor(2, 2)));
        // Missing folders are not created; the call returns false and fills in the error text.
        QVERIFY(!saveViewPicture(*panel, dir.filePath(QStringLiteral("no/such/view.BMP")), &error));
        QVERIFY(!error.isEmpty());
    }
};

ZWP_UI_TEST_MAIN(View3dTest, true)
#include "view3d_test.moc"
