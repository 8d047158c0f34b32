/*
 * Tests the issuer dialog alone: when it appears, which fields accept typing, and that it ends
 * only when all are filled and confirmed. run() blocks while the dialog is open, so the user's
 * steps are queued on a zero timer beforehand and run inside its event loop. Such steps must also
 * end the dialog, or run() would not return.
 */
#include "ui_fixture.h"

#include "ui/app/issuer_dialog.h"
#include "ui/widgets/numedit_widget.h"

#include "lang/language.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zwp;
using namespace zwp::ui;

class IssuerDialogTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { setLanguageIndex(1); }

    void notShownWhenAllFourAreStored()
    {
        TIssuerDialog dialog;
        bool shown = false;
        // Fires only if run() enters an event loop. The dialog is the timer's context, so a
        // pending call is dropped with it.
        QTimer::singleShot(0, &dialog, [&] { shown = dialog.isVisible(); });
        QVERIFY(!dialog.run({"Kft.", "Pécs", "1", "2"}));
        QVERIFY(!shown);
    }

    void blankFieldsAreTheOnlyOnesToType()
    {
        TIssuerDialog dialog;
        dialog.applyLanguage();
        // Three spaces count as blank, so field 2 is open for typing, while the stored texts are
        // locked.
        dialog.prepare({"Kft.", "Pécs", "   ", "\t"});
        QVERIFY(dialog.fields[0]->isReadOnly());
        QVERIFY(dialog.fields[1]->isReadOnly());
        QVERIFY(!dialog.fields[2]->isReadOnly());
        QVERIFY(dialog.fields[3]->isReadOnly()); // a tab is text
        QCOMPARE(dialog.next->text(), QStringLiteral("Tovább >>>"));
    }

    void noWayOutUntilFilledAndConfirmed()
    {
        test::Boxes boxes;
        TIssuerDialog dialog;
        dialog.applyLanguage();
        std::optional<screen::IssuerFields> result;
        // A failed QVERIFY returns only from this lambda, which lets the timer's callback still
        // end the dialog.
        auto steps = [&] {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget(), dialog.fields[0]);
            dialog.next->click();
            QCOMPARE(boxes.last(), QStringLiteral("Kérem töltse ki az összes mezőt!"));
            QVERIFY(dialog.close() == false || dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            // One box for each refused way out: the button, close() and Escape.
            QCOMPARE(boxes.shown.size(), size_t(3));

            // Focus starts in field 0, which is locked here, so it is moved to the blank field
            // first.
            dialog.fields[2]->setFocus();
            QTest::keyClicks(dialog.fields[2], "+36 72 123");
            boxes.answers = {QMessageBox::No};
            dialog.next->click();
            QCOMPARE(boxes.last(), QStringLiteral("A megadott adatok megfelelőek?"));
            QCOMPARE(boxes.shown.back().kind, BoxKind::Question);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.fields[2]->text(), QStringLiteral("+36 72 123"));

            boxes.answers = {QMessageBox::Yes};
            dialog.next->click();
        };
        QTimer::singleShot(0, &dialog, [&] {
            steps();
            if (dialog.isVisible()) // a failed step must not leave the test waiting
                dialog.done(QDialog::Rejected);
        });
        result = dialog.run({"Kft.", "Pécs", "", "Fax 1"});
        QVERIFY(result);
        QCOMPARE((*result)[2], std::string("+36 72 123"));
        QCOMPARE((*result)[0], std::string("Kft."));
        QVERIFY(!dialog.isVisible());
    }

    void enterInTheLastFieldGoesOn()
    {
        test::Boxes boxes;
        TIssuerDialog dialog;
        dialog.applyLanguage();
        QTimer::singleShot(0, &dialog, [&] {
            dialog.fields[3]->setFocus();
            QTest::keyClicks(dialog.fields[3], "Fax 2");
            boxes.answers = {QMessageBox::Yes};
            QTest::keyClick(dialog.fields[3], Qt::Key_Return);
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        const auto result = dialog.run({"Kft.", "Pécs", "1", ""});
        // Accepted tells a working Return key from the fallback above, which ends with Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(result);
        QCOMPARE((*result)[3], std::string("Fax 2"));
        QCOMPARE(boxes.last(), QStringLiteral("A megadott adatok megfelelőek?"));
    }
};

ZWP_UI_TEST_MAIN(IssuerDialogTest, false)
#include "issuer_dialog_test.moc"
