/*
 * Installs the toolkit's own texts for a language index and reads them back through two probes, a
 * folder's type name and the Yes button's caption. The installed texts are shared by the whole
 * application, so they are reset between tests.
 */
#include "ui_fixture.h"

#include "ui/app/toolkit_texts.h"

#include <QFileIconProvider>
#include <QTest>

using namespace zwp::ui;

class ToolkitTextsTest : public QObject
{
    Q_OBJECT

    static QString folderType()
    {
        // The type is asked for a folder that really exists, created just for this call.
        QTemporaryDir dir;
        return QFileIconProvider().type(QFileInfo(dir.path()));
    }
    static QString yesButton() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

  private slots:
    // Qt Test calls this slot after each test function and each data row, so no language leaks
    // into the next.
    void cleanup() { installToolkitTexts(0); }

    // The file dialogs' type column and the message-box buttons speak the chosen language.
    void chosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("yes");
        QTest::newRow("Hungarian") << 1 << QStringLiteral("Mappa") << QStringLiteral("&Igen");
        QTest::newRow("English") << 2 << QStringLiteral("Folder") << QStringLiteral("&Yes");
        // Without a translation the English source texts show through.
        QTest::newRow("Romanian: no Qt translation") << 3 << QStringLiteral("Folder") << QStringLiteral("&Yes");
        QTest::newRow("Czech") << 4 << QStringLiteral("Složka") << QStringLiteral("&Ano");
        QTest::newRow("Russian") << 5 << QStringLiteral("Папка") << QStringLiteral("&Да");
        QTest::newRow("Croatian") << 6 << QStringLiteral("Mapa") << QStringLiteral("&Da");
        QTest::newRow("Polish") << 7 << QStringLiteral("Katalog") << QStringLiteral("&Tak");
    }
    void chosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, folder);
        QFETCH(QString, yes);
        installToolkitTexts(language);
        QCOMPARE(folderType(), folder);
        QCOMPARE(yesButton(), yes);
    }

    void aLaterLanguageReplacesTheEarlierOne()
    {
        installToolkitTexts(1);
        installToolkitTexts(2);
        // "&Igen" here would mean that the Hungarian texts were still in force.
        QCOMPARE(yesButton(), QStringLiteral("&Yes"));
    }
};

ZWP_UI_TEST_MAIN(ToolkitTextsTest, false)
#include "toolkit_texts_test.moc"
