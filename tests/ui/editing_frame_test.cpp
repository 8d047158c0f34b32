// The editing frame on screen: the parameter panel, the openings picture and the
// wall-module dialog, driven with the mouse and the keyboard over a design of the running
// program, and compared with what the zwp tool makes of the same input.
// Mouse events go to the window as a display would send them, not through the cursor:
// the picture reacts to moves without a button held.
#define QTEST_QPA_MOUSE_HANDLING
#include "ui_fixture.h"

#include "support/run_command.h"
#include "support/temp_dir.h"

#include "ui/editing/colour_combo.h"
#include "ui/editing/frame2.h"
#include "ui/editing/frame3.h"
#include "ui/editing/module_dialog.h"
#include "ui/editing/panel_look.h"
#include "ui/editing/picture_view.h"
#include "ui/widgets/colour_dialog.h"
#include "ui/widgets/ext_numedit.h"

#include "base/files.h"
#include "base/message_boxes.h"
#include "lang/language.h"
#include "model/module_dialog.h"
#include "model/project_file.h"
#include "project/session.h"
#include "screen/editing_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace zwp;
using namespace zwp::ui;

namespace
{

const std::string kStage = ZWP_STAGE_DIR;
const std::string kExamples = std::string(ZWP_SOURCE_DIR) + "/examples/";

// The panel options of examples/plain-5x7.ZWP, as examples/make-examples.sh gives them.
const std::string kPlainOptions = "--width 5 --length 7 --eaves 3 --roof trapezoid --overhang 250 --uninsulated "
                                  "--wall-profile 0 --coating roof=0 --coating wall=0 --coating ridge=0 "
                                  "--coating flashings=0 --colour roof=742 --colour wall=001 --colour ridge=742 "
                                  "--colour flashings=742 --gutter 125/87,2,742";

// Types `value` into a field and leaves it with Enter, as a user does.
void typeInto(TNumEdit *field, const QString &value)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, value);
    QTest::keyClick(field, Qt::Key_Return);
    if (field->hasFocus()) {
        // The window is not the active one on this platform: leave the field by hand.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }
}

// A number as the field's locale writes it.
QString number(const TNumEdit *field, const char *whole, const char *decimals)
{
    return QString::fromLatin1(whole) + QString::fromStdString(field->field().locale.decimalSeparator) +
           QString::fromLatin1(decimals);
}

} // namespace

class EditingFrameTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<zwp::test::TempDir> dir;
    std::unique_ptr<MessageLog> boxes;
    std::unique_ptr<Session> session;
    std::unique_ptr<TFrame2> frame;
    std::unique_ptr<TFormModul> dialog;
    TFrame3 *panel = nullptr;
    int scenes = 0;

    void startProgram(int language = 1)
    {
        dir = std::make_unique<zwp::test::TempDir>();
        boxes = std::make_unique<MessageLog>();
        SessionSetup setup;
        setup.programDir = kStage;
        setup.dataDir = kStage + "/data";
        setup.registryDir = *dir / "registry";
        setup.writeMissingPrices = false;
        setLanguageIndex(language);
        session = std::make_unique<Session>(*boxes, setup);
        session->setLanguage(language);
        QVERIFY(session->loadJointData());
        session->listPriceLists();
        frame = std::make_unique<TFrame2>();
        dialog = std::make_unique<TFormModul>();
        panel = frame->frame3;
        panel->setModuleDialog(dialog.get());
        RecalcHooks hooks;
        hooks.paintPicture = [this](Design &) { frame->refresh(); };
        hooks.renderFrame = [this](Design &) { ++scenes; };
        session->setViewHooks(hooks);
        QVERIFY(session->selectPriceListAtStart());
        session->newDesign(false);
        frame->bind(*session);
        dialog->applyLanguage();
        panel->applyLanguage();
        frame->applyLanguage();
        frame->resize(1200, TFrame2::kHeight);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->refresh();
    }

    void openExample(const std::string &name)
    {
        const std::string copy = *dir / name;
        const auto bytes = readFile(kExamples + name);
        QVERIFY(bytes && writeFileAtomic(copy, *bytes));
        QVERIFY(session->openProject(copy));
        frame->refresh();
    }

    // Where field `field` of `wall` lies on the picture.
    QPoint fieldPoint(int wall, int field) const
    {
        const Design &d = session->design();
        const Picture &p = d.picture;
        const double offset = (wall == kSideWall || wall == kOtherSideWall) ? 0 : d.model.endFieldOffset / 1000.0;
        const double x = p.wallX[wall - 1] + (offset + field - 0.5) * p.pictureScale;
        return QPoint(static_cast<int>(x), static_cast<int>(p.baseLine) - 8);
    }

    // Runs `inDialog` as soon as the wall-module dialog is up.
    void whenDialogShown(std::function<void()> inDialog)
    {
        auto *poll = new QTimer(dialog.get());
        connect(poll, &QTimer::timeout, dialog.get(), [this, poll, inDialog] {
            if (!dialog->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            inDialog();
        });
        poll->start(5);
    }

    // Scrolls the picture's field into view, as the user does before pointing at it.
    void reveal(int wall, int field)
    {
        const QPoint at = panel->image->mapTo(panel->strip, fieldPoint(wall, field));
        panel->scroll->ensureVisible(at.x(), at.y(), 40, 0);
    }

    // Presses on the first field, drags to the last one and releases.
    void drag(int wall, int first, int last)
    {
        PictureView *image = panel->image;
        reveal(wall, last);
        reveal(wall, first);
        QTest::mouseMove(image, fieldPoint(wall, first));
        QTest::mousePress(image, Qt::LeftButton, {}, fieldPoint(wall, first));
        QTest::mouseMove(image, fieldPoint(wall, last));
        QTest::mouseRelease(image, Qt::LeftButton, {}, fieldPoint(wall, last));
    }

    std::string savedFile(const std::string &name)
    {
        const std::string path = *dir / name;
        if (!session->saveAs(path))
            return {};
        return readFile(path).value_or("");
    }

    std::string zwpNew(const std::string &options)
    {
        const std::string out = *dir / "zwp-new.ZWP";
        const auto run = zwp::test::runCommand("ZWP_REGISTRY_DIR='" + (*dir / "zwp-registry") + "' '" + kStage +
                                               "/zwp' new '" + out + "' " + options + " 2>&1");
        if (run.status != 0)
            qWarning("zwp new: %s", run.output.c_str());
        return readFile(out).value_or("");
    }

  private slots:
    void init() { startProgram(); }
    void cleanup()
    {
        setColourResponder({});
        frame.reset();
        dialog.reset();
        session.reset();
        boxes.reset();
        dir.reset();
    }

    void dragPlacedOpeningsEqualThoseOfTheTool()
    {
        openExample("plain-5x7.ZWP");
        // A window, a door and a gate, each typed into the dialog as the tool types them.
        whenDialogShown([this] {
            QTest::mouseClick(dialog->ablak, Qt::LeftButton);
            typeInto(dialog->szelesseg, "800");
            typeInto(dialog->parapet, "900");
            typeInto(dialog->magassag, "1200");
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        drag(kOtherSideWall, 3, 3);
        whenDialogShown([this] {
            QTest::mouseClick(dialog->ajto, Qt::LeftButton);
            typeInto(dialog->magassag, "2100");
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        drag(kFrontWall, 3, 3);
        whenDialogShown([this] {
            QVERIFY(dialog->kapu->isEnabled());
            QTest::mouseClick(dialog->kapu, Qt::LeftButton);
            QVERIFY(dialog->kapuSzerk->isVisible());
            QVERIFY(!dialog->parapet->isVisible());
            typeInto(dialog->szemoldok, "2500");
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        drag(kSideWall, 3, 5); // fields 3, 4, 5: a gate on [3, 6)
        QCOMPARE(session->design().model.openings.size(), size_t(3));
        QVERIFY(session->modified());
        QVERIFY(scenes >= 3); // the 3D scene follows every placement

        const std::string expected = zwpNew(kPlainOptions + " --opening 4,3,4,window,width=800,parapet=900,height=1200"
                                                            " --opening 1,3,4,door,height=2100"
                                                            " --opening 2,3,6,gate,lintel=2500");
        QVERIFY(!expected.empty());
        QCOMPARE(savedFile("placed.ZWP"), expected);
    }

    void aRejectedPlacementShowsItsHintAndOpensNothing()
    {
        openExample("plain-5x7.ZWP");
        // A 5 m wide end wall takes no opening in its first field.
        whenDialogShown([this] { QFAIL("the dialog must not open"); });
        drag(kFrontWall, 1, 1);
        QCOMPARE(panel->image->shownHint(), QStringLiteral("Első és utolsó 1m-es mezőbe nem rakható nyílászáró!"));
        QVERIFY(session->design().model.openings.empty());
        // Over an accepted field the hint is gone.
        QTest::mouseMove(panel->image, fieldPoint(kFrontWall, 2));
        QVERIFY(panel->image->shownHint().isEmpty());
        // The picture repaints only when the field under the mouse changes.
        const int paints = panel->image->invalidations();
        QTest::mouseMove(panel->image, fieldPoint(kFrontWall, 2) + QPoint(2, -3));
        QCOMPARE(panel->image->invalidations(), paints);
        QTest::mouseMove(panel->image, fieldPoint(kFrontWall, 3));
        QCOMPARE(panel->image->invalidations(), paints + 1);
    }

    void aPanelChangeRecalculatesAndReachesTheBillOfMaterials()
    {
        openExample("plain-5x7.ZWP");
        const double before = session->bom().structureNetPrice;
        QVERIFY(before > 0);
        const QString roofColour = panel->tetoszin->currentText();
        typeInto(panel->szel1, number(panel->szel1, "10", "3")); // rounded to 10.5 m
        QCOMPARE(session->design().model.buildingWidth, 10.5);
        QCOMPARE(panel->szel1->text(), number(panel->szel1, "10", "50"));
        QVERIFY(session->bom().structureNetPrice > before);
        // Ten metres and more: the eaves list offers 300 and 500, no building without eaves.
        QCOMPARE(panel->ereszcombo->count(), 2);
        QCOMPARE(panel->ereszcombo->itemText(0), QStringLiteral("300"));
        QVERIFY(!panel->radio[kNoEaves]->isEnabled());
        QCOMPARE(panel->tetoszin->currentText(), roofColour);

        // A colour list: the cladding part of the bill of materials follows.
        const auto colourRows = [this] {
            int n = 0;
            for (const auto &row : session->bom().cladding.claddingRows)
                for (const std::string &cell : row)
                    n += cell.find("434") != std::string::npos;
            return n;
        };
        QCOMPARE(colourRows(), 0);
        panel->tetoszin->setCurrentIndex(panel->tetoszin->findText(QStringLiteral("434")));
        emit panel->tetoszin->activated(panel->tetoszin->currentIndex());
        QCOMPARE(session->design().panel.tetoszin.text(), std::string("434"));
        QVERIFY(colourRows() > 0);
    }

    void undoAfterThreeChangesRestoresTheSavedDesign()
    {
        openExample("plain-5x7.ZWP");
        const std::string saved = savedFile("before.ZWP");
        QVERIFY(!saved.empty());
        QVERIFY(!frame->undoAction->isEnabled());

        typeInto(panel->szel2, "9");
        panel->bevonat2->setCurrentIndex(1);
        emit panel->bevonat2->activated(1);
        whenDialogShown([this] { QTest::mouseClick(dialog->okButton, Qt::LeftButton); });
        drag(kSideWall, 4, 4);
        QCOMPARE(session->design().model.openings.size(), size_t(1));
        QCOMPARE(session->history().undoSteps(), size_t(3));
        QVERIFY(frame->undoAction->isEnabled());

        for (int i = 0; i < 3; ++i)
            frame->undoAction->trigger();
        QVERIFY(!frame->undoAction->isEnabled());
        QVERIFY(frame->redoAction->isEnabled());
        // The controls show the restored design.
        QCOMPARE(panel->szel2->text(), number(panel->szel2, "7", "00"));
        QCOMPARE(panel->bevonat2->currentIndex(), 0);
        QCOMPARE(savedFile("after.ZWP"), saved);

        frame->redoAction->trigger();
        QCOMPARE(session->design().panel.szel2, 9.0);
        // New starts without history.
        session->newDesign(false);
        frame->refresh();
        QVERIFY(!frame->undoAction->isEnabled());
        QVERIFY(!frame->redoAction->isEnabled());
    }

    void tabButtonsScrollAndFollowTheTitleBar()
    {
        const int lastStart = screen::kPanelBlockLeft[2];
        for (int i : {2, 1, 0}) {
            QTest::mouseClick(panel->tabs[i], Qt::LeftButton);
            const int maxScroll = panel->scroll->horizontalScrollBar()->maximum();
            QCOMPARE(panel->scrollPosition(), std::min(screen::kPanelBlockLeft[i], maxScroll));
        }
        QVERIFY(panel->scroll->horizontalScrollBar()->maximum() >= lastStart);
        frame->resize(900, TFrame2::kHeight);
        const auto bar = screen::editingTitleBar(900);
        QCOMPARE(panel->tabs[0]->geometry(), QRect(bar.tabs[0].left, bar.tabs[0].top, 110, 18));
        QCOMPARE(frame->closeImage->x(), bar.close.left);
        // The picture fills the strip's height: its scale follows it.
        QCOMPARE(panel->image->height(), session->design().picture.height);
        QVERIFY(panel->image->width() > 500);
    }

    void aNewDesignShowsItsListsLockedUntilARoofIsChosen()
    {
        QVERIFY(!panel->bevonat1->isEnabled());
        QCOMPARE(panel->bevonat1->palette().color(QPalette::Button), kPanelFace);
        QVERIFY(!panel->burkolt->isVisible());
        QVERIFY(!panel->KellEresz->isEnabled());
        QVERIFY(panel->elol->isEnabled());
        QCOMPARE(panel->elol->itemText(1), QStringLiteral("nyitott szín 2"));

        QTest::mouseClick(panel->radio[kTileRoof], Qt::LeftButton);
        QVERIFY(panel->bevonat1->isEnabled());
        QCOMPARE(panel->bevonat1->palette().color(QPalette::Button), QColor(Qt::white));
        QCOMPARE(panel->tetoburk->text(), QStringLiteral("Cserepeslemez"));
        QVERIFY(panel->KellEresz->isEnabled());
        QVERIFY(!panel->meret->isEnabled());
        QTest::mouseClick(panel->KellEresz, Qt::LeftButton);
        QVERIFY(panel->meret->isEnabled());
        QVERIFY(session->modified());

        // After a front end-wall choice the width field takes the focus, after a back one
        // the length field.
        panel->elol->setCurrentIndex(2);
        emit panel->elol->activated(2);
        QCOMPARE(session->design().panel.elol.itemIndex, 2);
        QVERIFY(panel->burkolt->isVisible());
        QCOMPARE(frame->focusWidget(), panel->szel1);
        emit panel->hatul->activated(0);
        QCOMPARE(frame->focusWidget(), panel->szel2);
        // Stepping through the closed list with the arrow keys chooses at every step and
        // keeps the focus in the list.
        panel->elol->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(panel->elol, Qt::Key_Up);
        QCOMPARE(session->design().panel.elol.itemIndex, 1);
        QTest::keyClick(panel->elol, Qt::Key_Up);
        QCOMPARE(session->design().panel.elol.itemIndex, 0);
        QCOMPARE(frame->focusWidget(), panel->elol);
    }

    void gateColourAndDefaultsGoThroughTheirDialogs()
    {
        QTest::mouseClick(panel->radio[kTrapezoidRoof], Qt::LeftButton);
        QColor offered;
        setColourResponder([&offered](const QColor &initial) -> std::optional<QColor> {
            offered = initial;
            return QColor(10, 20, 200);
        });
        QTest::mouseClick(panel->kapuszin, Qt::LeftButton);
        QCOMPARE(offered, QColor(Qt::white));
        QCOMPARE(session->design().panel.kapuszin, uint32_t(10 | 20 << 8 | 200 << 16));
        QVERIFY(scenes > 0);
        QVERIFY(session->history().canUndo());

        // Defaults that cannot be stored: the settings store's folder is a file.
        boxes->clear();
        session->design().panel.bevonat1.itemIndex = 1;
        QVERIFY(session->settings().openKey(Hive::CurrentUser, kProgramKey, true));
        QTest::mouseClick(panel->SpeedButton2, Qt::LeftButton);
        QVERIFY(boxes->empty());
        std::filesystem::remove_all(*dir / "registry");
        QVERIFY(writeFileAtomic(*dir / "registry", "not a folder"));
        QTest::mouseClick(panel->SpeedButton2, Qt::LeftButton);
        QCOMPARE(boxes->texts(MessageKind::Error),
                 std::vector<std::string>{"Ellenőrizze, hogy van-e megfelelő jogosultsága a program telepítéséhez!"});
    }

    void theDialogClampsEachValueAsItIsEntered()
    {
        openExample("plain-5x7.ZWP");
        whenDialogShown([this] {
            // One field: no gate; a door is offered instead.
            QVERIFY(!dialog->kapu->isEnabled());
            QVERIFY(!dialog->torolButton->isEnabled());
            QTest::mouseClick(dialog->ablak, Qt::LeftButton);
            QVERIFY(dialog->parapet->isVisible());
            QVERIFY(!dialog->kapuSzerk->isVisible());
            // Only the shown field's caption stands in their common place.
            QVERIFY(dialog->parapet->editLabel()->isVisible());
            QVERIFY(!dialog->kapuSzerk->editLabel()->isVisible());
            QVERIFY(dialog->maxSzel->isReadOnly());
            const QString maxWidth = dialog->maxSzel->text();
            typeInto(dialog->szelesseg, "5000");
            QCOMPARE(dialog->szelesseg->text(), maxWidth);
            typeInto(dialog->balrol, "-50");
            QCOMPARE(dialog->balrol->text().toInt(), int(dialog->engine()->minSide()));
            QTest::mouseClick(dialog->kozepre, Qt::LeftButton);
            QCOMPARE(dialog->balrol->text(), dialog->jobbrol->text());
            QTest::mouseClick(dialog->megseButton, Qt::LeftButton);
        });
        drag(kSideWall, 3, 3);
        QVERIFY(session->design().model.openings.empty());
        QVERIFY(!session->history().canUndo());
    }

    void theFieldMenuPlacesAWindow()
    {
        openExample("plain-5x7.ZWP");
        reveal(kSideWall, 4);
        QTest::mouseMove(panel->image, fieldPoint(kSideWall, 4));
        whenDialogShown([this] {
            QVERIFY(dialog->ablak->isChecked());
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        const auto actions = panel->image->fieldMenu->actions();
        QCOMPARE(actions[1]->text(), QStringLiteral("Ablak"));
        actions[1]->trigger();
        QCOMPARE(session->design().model.openings.size(), size_t(1));
        QVERIFY(session->design().model.openings[0].window);
        QTest::mouseMove(panel->image, fieldPoint(kSideWall, 4) + QPoint(1, 0));
        actions[0]->trigger();
        QVERIFY(session->design().model.openings.empty());
        QCOMPARE(session->history().undoSteps(), size_t(2));
    }

    // Every caption of the panel and the dialog, and every plain list's longest entry,
    // fits its place in each language: a cut text reads as a fault to the user. Where a
    // language's captions are too long for the cladding block they end in an ellipsis and
    // show their full text as a tooltip; Hungarian and English need no such shortening.
    void everyCaptionFitsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 7; ++language)
            QTest::newRow(QByteArray::number(language).constData()) << language;
    }
    void everyCaptionFitsInEveryLanguage()
    {
        QFETCH(int, language);
        cleanup();
        startProgram(language);
        // A roof and a gutter system fill the lists that a new design leaves empty.
        QTest::mouseClick(panel->radio[kTrapezoidRoof], Qt::LeftButton);
        QTest::mouseClick(panel->KellEresz, Qt::LeftButton);
        QStringList cut, shortened;
        const auto check = [&](QWidget *w, const QString &text, int needed, int room) {
            if (!w->isVisibleTo(w->window()))
                return;
            if (needed > room)
                cut << QStringLiteral("\"%1\" (%2 > %3)").arg(text).arg(needed).arg(room);
            const QString full = w->property("fullText").toString();
            if (!full.isEmpty() && full != text) {
                shortened << full;
                if (w->toolTip() != full || !text.endsWith(QChar(0x2026)))
                    cut << full;
            }
        };
        QList<QWidget *> widgets = panel->strip->findChildren<QWidget *>();
        widgets += dialog->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
                check(l, l->text(), l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
            else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty())
                check(b, b->text(), b->sizeHint().width(), b->width());
            else if (auto *c = qobject_cast<QComboBox *>(w); c && !qobject_cast<ColourCombo *>(c) && c->count() > 0)
                check(c, c->itemText(c->count() - 1), c->sizeHint().width(), c->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        if (language <= 2)
            QVERIFY2(shortened.isEmpty(), qPrintable(shortened.join(QStringLiteral("; "))));
    }

    // Enter on a button of the wall-module dialog presses it, and OK is the button Enter
    // presses when a type button has the focus.
    void theDialogAnswersEnter()
    {
        openExample("plain-5x7.ZWP");
        whenDialogShown([this] {
            QVERIFY(dialog->okButton->isDefault());
            QTest::mouseClick(dialog->ajto, Qt::LeftButton);
            typeInto(dialog->magassag, "2000");
            QTest::keyClick(dialog->okButton, Qt::Key_Return);
        });
        drag(kSideWall, 3, 3);
        QCOMPARE(session->design().model.openings.size(), size_t(1));
        QCOMPARE(session->design().model.openings[0].height, 2000);
        whenDialogShown([this] { QTest::keyClick(dialog->megseButton, Qt::Key_Return); });
        drag(kSideWall, 5, 5);
        QCOMPARE(session->design().model.openings.size(), size_t(1));
    }

    void colourListsShowTheirSwatches()
    {
        openExample("plain-5x7.ZWP");
        ColourCombo *roof = panel->tetoszin;
        QCOMPARE(roof->currentText(), QStringLiteral("742"));
        const QImage shot = roof->grab().toImage();
        // The swatch stands at the left of the shown item: tile red.
        bool found = false;
        for (int x = 0; x < 40 && !found; ++x)
            found = shot.pixelColor(x, shot.height() / 2) == QColor(0xB4, 0x28, 0x0E);
        QVERIFY(found);
        QCOMPARE(colourNameOf(QStringLiteral("742")), QStringLiteral("téglavörös"));
    }
};

ZWP_UI_TEST_MAIN(EditingFrameTest, false)
#include "editing_frame_test.moc"
