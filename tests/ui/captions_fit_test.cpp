// Every caption of every screen fits its widget in every language: the main window with each
// work area brought up by the navigation, and the program's own dialogs. A caption shortened
// on purpose shows "…" and carries its full text as tooltip.
#include "ui_fixture.h"

#include "ui/app/about_box.h"
#include "ui/app/issuer_dialog.h"
#include "ui/app/link_caption.h"
#include "ui/app/main_window.h"
#include "ui/app/windows.h"
#include "ui/bom/bom_grid.h"
#include "ui/bom/grid_frame.h"
#include "ui/editing/colour_combo.h"
#include "ui/editing/frame2.h"
#include "ui/editing/frame3.h"

#include "project/session.h"
#include "screen/navigation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace zwp;
using namespace zwp::ui;

namespace
{

// The captions under `root` that are wider than the room their widget gives them.
QStringList cutCaptions(QWidget *root, const QString &where)
{
    QStringList cut;
    const auto check = [&](QWidget *w, const QString &text, int needed, int room) {
        if (!w->isVisibleTo(root))
            return;
        const QString full = w->property("fullText").toString();
        const bool elided = !full.isEmpty() && full != text;
        if (needed > room || (elided && (w->toolTip() != full || !text.contains(QChar(0x2026)))))
            cut << QStringLiteral("%1: \"%2\" (%3 > %4)").arg(where, text).arg(needed).arg(room);
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w); l && l->property("shownText").isValid()) {
            // A caption painted onto a picture, up to the picture's chevron or margin.
            const QString shown = l->property("shownText").toString();
            const int room = l->property("captionRoom").toInt();
            check(l, shown, linkCaptionWidth(shown, l->property("captionSize").toInt()),
                  room > 0 && room < l->pixmap().width() ? room : 0);
        } else if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty() && l->textFormat() != Qt::RichText) {
            if (l->wordWrap())
                check(l, l->text(), l->heightForWidth(l->width()), l->height());
            else
                for (const QString &line : l->text().split(QLatin1Char('\n')))
                    check(l, line, l->fontMetrics().horizontalAdvance(line), l->contentsRect().width());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty())
            check(b, b->text(), b->sizeHint().width(), b->width());
        else if (auto *g = qobject_cast<QGroupBox *>(w); g && !g->title().isEmpty())
            check(g, g->title(), g->minimumSizeHint().width(), g->width());
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !qobject_cast<ColourCombo *>(c) && c->count() > 0)
            check(c, c->itemText(c->count() - 1), c->sizeHint().width(), c->width());
        else if (auto *g = qobject_cast<BomGridView *>(w))
            // The caption row and the group lines of a bill-of-materials grid.
            for (int row = 0; row < g->rowCount(); ++row)
                for (int column = 0; column < int(g->columnWidths().size()); ++column)
                    if (shownWhole(g->kind(), g->line(row), size_t(row), column)) {
                        const QString text = QString::fromStdString(g->line(row)[size_t(column)]);
                        check(g, text, g->fontMetrics().horizontalAdvance(text), g->columnWidths()[size_t(column)]);
                    }
    }
    return cut;
}

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the main window's OpenGL panel needs a display (run under scripts/run-tests.sh)");
    }

    void noCaptionIsCut_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 7; ++language)
            QTest::newRow(QByteArray::number(language).constData()) << language;
    }
    void noCaptionIsCut()
    {
        QFETCH(int, language);
        test::ProgramFolder folder;
        test::storeIssuer({"Acélváz Kft.", "Pécs", "+36 72 1", "+36 72 2"});
        test::Boxes boxes; // no printed forms in the program folder: their missing-file box
        test::RunningProgram program(language);
        QVERIFY(program.started);
        MainWindow *w = program.form1;
        w->animation().start(0);
        w->animation().finish();

        // A design with a roof and a gutter system: every grid of the bill of materials has lines.
        w->session().selectPriceListAtStart();
        QVERIFY(w->session().openProject(ZWP_SOURCE_DIR "/examples/plain-5x7.ZWP"));
        w->designChanged();
        TFrame3 *panel = w->szerkesztes->frame3;
        if (!panel->KellEresz->isChecked())
            QTest::mouseClick(panel->KellEresz, Qt::LeftButton);
        QVERIFY(w->gridfr->grid3->rowCount() > 0);

        QStringList cut = cutCaptions(w, QStringLiteral("editing"));
        const auto &links = screen::navLinks();
        for (int i = 0; i < int(links.size()); ++i) {
            if (links[i].action == screen::NavAction::Heading || links[i].action == screen::NavAction::NotClickable ||
                links[i].action == screen::NavAction::ToggleEditing)
                continue;
            w->linkClicked(i);
            QCoreApplication::processEvents();
            cut += cutCaptions(w, QStringLiteral("link %1").arg(i));
        }

        // The File button's panels, dropped.
        w->fileButtonClicked();
        w->animation().finish();
        cut += cutCaptions(w, QStringLiteral("file panels"));

        for (QDialog *dialog : {static_cast<QDialog *>(program.windows->issuer.get()),
                                static_cast<QDialog *>(program.windows->about.get())}) {
            dialog->show();
            QCoreApplication::processEvents();
            cut += cutCaptions(dialog, dialog->objectName());
            dialog->hide();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

ZWP_UI_TEST_MAIN(CaptionsFitTest, true)
#include "captions_fit_test.moc"
