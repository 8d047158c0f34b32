/*
 * Drives edit fields in a shown window with simulated keys and focus changes, then checks where
 * the focus went, what text and value remain and which messages came up. Each test builds its own
 * window, so no field state carries over. Number checks run when the focus moves to another field,
 * so the tests type, move the focus away and only then compare. A Boxes object, where a test
 * declares one, collects the messages so that no dialog waits for a user.
 */
#include "ui_fixture.h"

#include "ui/widgets/ext_numedit.h"
#include "ui/widgets/numedit_widget.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace zwp;
using namespace zwp::ui;

class NumEditWidgetTest : public QObject
{
    Q_OBJECT

    struct Form {
        // The layout makes the three fields children of this window, so they are deleted with the
        // Form and must not be deleted separately.
        QWidget window;
        TNumEdit *a, *b, *c;
        Form()
        {
            auto *layout = new QVBoxLayout(&window);
            a = new TNumEdit;
            b = new TNumEdit;
            c = new TNumEdit;
            layout->addWidget(a);
            layout->addWidget(b);
            layout->addWidget(c);
            window.show();
            // Qt gives keyboard focus only inside the active window; without this, focusWidget()
            // could not report the fields.
            QApplication::setActiveWindow(&window);
            a->setFocus();
        }
    };

  private slots:
    void enterAndArrowsMoveTheFocus()
    {
        Form f;
        QTest::keyClick(f.a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.b);
        QTest::keyClick(f.b, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), f.c);
        QTest::keyClick(f.c, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), f.b);
    }

    void enterCallsTheHandlerWhenItDoesNotMove()
    {
        Form f;
        f.a->setEnterMoves(false);
        int entered = 0;
        connect(f.a, &TNumEdit::enterPressed, [&] { ++entered; });
        QTest::keyClick(f.a, Qt::Key_Enter);
        QCOMPARE(entered, 1);
        QCOMPARE(QApplication::focusWidget(), f.a);
    }

    void leavingParsesAndReformatsWithTheLocaleSeparator()
    {
        test::Boxes boxes;
        Form f;
        f.a->setNumberLocale({",", " "});
        f.a->setKind(TEditKind::isNumeric);
        f.a->setLanguage(TLanguage::nyMagyar);
        f.a->setLimits(TCompare::cpGreaterOrEqual, 3, TCompare::cpLessOrEqual, 20);
        QVERIFY(f.a->setValue(7));
        QCOMPARE(f.a->text(), QStringLiteral("7,00"));
        int exits = 0;
        connect(f.a, &TNumEdit::exited, [&] { ++exits; });

        f.a->selectAll();
        // The typed text replaces the selection. A point is accepted as decimal mark although the
        // locale uses a comma: "3.5" becomes "3,50" on leaving.
        QTest::keyClicks(f.a, "3.5");
        f.b->setFocus();
        QCOMPARE(f.a->text(), QStringLiteral("3,50"));
        QCOMPARE(double(f.a->value()), 3.5);
        QVERIFY(boxes.shown.empty());
        QCOMPARE(exits, 1);

        struct Case {
            const char *typed;
            QString message;
        };
        const Case refused[] = {{"abc", QStringLiteral("'abc' nem szám.")},
                                {"21", QStringLiteral("A számérték legyen legfeljebb 20,00")}};
        for (const auto &c : refused) {
            // A refused entry falls back to the last accepted value, so each round starts and ends
            // at "3,50".
            f.a->setFocus();
            f.a->selectAll();
            QTest::keyClicks(f.a, c.typed);
            f.b->setFocus();
            QCOMPARE(boxes.last(), c.message);
            QCOMPARE(boxes.shown.back().kind, BoxKind::Error);
            QCOMPARE(f.a->text(), QStringLiteral("3,50"));
        }
        // Setting from code obeys the same limits: 2 is below 3, so the call returns false,
        // reports, and keeps 3.5.
        QVERIFY(!f.a->setValue(2));
        QCOMPARE(boxes.last(), QStringLiteral("A számérték legyen legalább 3,00"));
        QCOMPARE(double(f.a->value()), 3.5);
    }

    void textFieldTakesAnythingQuietly()
    {
        test::Boxes boxes;
        Form f;
        QTest::keyClicks(f.a, "abc 12,3");
        // QTest key clicks pass through Latin-1, which has no "ő", so this letter is inserted
        // directly.
        f.a->insert(QStringLiteral(" ő"));
        f.b->setFocus();
        QCOMPARE(f.a->fieldText(), std::string("abc 12,3 ő"));
        QVERIFY(boxes.shown.empty());
    }

    void labelledFieldKeepsItsLabelAboveAndLeavesAnEmptyTextEmpty()
    {
        test::Boxes boxes;
        QWidget window;
        auto *field = new TExtNumedit(QStringLiteral("Szélesség"), &window);
        auto *other = new TNumEdit(&window);
        field->move(20, 60);
        other->move(20, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        QCOMPARE(field->editLabel()->text(), QStringLiteral("Szélesség"));
        // bottom() is the label's last pixel row, so + 1 gives the row beneath it and + 3 the gap
        // to the field.
        QCOMPARE(field->editLabel()->geometry().bottom() + 1 + 3, field->y());
        QCOMPARE(field->editLabel()->x(), field->x());
        field->move(40, 90);
        QCOMPARE(field->editLabel()->x(), 40);

        field->setKind(TEditKind::isNumeric);
        QVERIFY(field->setValue(5));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        other->setFocus();
        QVERIFY(boxes.shown.empty());
        QCOMPARE(field->text(), QString());
        // Leaving an emptied field clears the text without a message, but the value stays at 5.
        QCOMPARE(double(field->value()), 5.0);

        field->hide();
        QVERIFY(field->editLabel()->isHidden());
    }
};

ZWP_UI_TEST_MAIN(NumEditWidgetTest, false)
#include "numedit_widget_test.moc"
