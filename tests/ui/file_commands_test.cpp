/*
 * Runs the whole program and drives its file commands, closing and start-up through the main
 * window. Message boxes and file dialogs take their replies from lists that a test fills before
 * the action, and record what was asked. init builds the folder, the stored issuer and these
 * recorders; a test may replace the folder or the settings before it starts the program, since
 * start-up reads them. The checks then compare the questions, the window title, the session's
 * modified flag and the files and settings written.
 */
#include "ui_fixture.h"

#include "ui/documents/quotation_frame.h"
#include "ui/widgets/numedit_widget.h"

#include "base/files.h"
#include "base/settings.h"
#include "project/session.h"

#include <QComboBox>
#include <QTest>

using namespace zwp;
using namespace zwp::ui;

class FileCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::ProgramFolder> folder;
    std::unique_ptr<test::Boxes> boxes;
    std::unique_ptr<test::FileDialogs> files;
    std::unique_ptr<test::RunningProgram> program;
    // Borrowed from program, so it has to be assigned again after every new RunningProgram and
    // must not be used once program is reset.
    MainWindow *w = nullptr;

    void start()
    {
        program = std::make_unique<test::RunningProgram>(1);
        QVERIFY(program->started);
        w = program->form1;
    }
    static QString example() { return QStringLiteral(ZWP_SOURCE_DIR "/examples/plain-5x7.ZWP"); }
    QString scratch(const char *name) const { return folder->path(QString::fromLatin1(name)); }
    // Returns the format marker of a saved design; trimmed() drops the line ending. A file that
    // cannot be opened gives an empty array, so a match with ZWP2 also proves that the file
    // exists.
    static QByteArray firstLine(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
    }
    // Changes the session directly, past the input widgets, so the flag is set by hand. The width
    // 8.0 differs from the 5.0 of a new design, which lets a test tell a kept design from a
    // replaced one.
    void modify()
    {
        w->session().design().panel.szel1 = 8.0;
        w->session().design().model.modified = true;
    }

  private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test of the class, not just this function.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the main window's OpenGL panel needs a display (run under scripts/run-tests.sh)");
    }
    void init()
    {
        // The folder comes first because the issuer is stored in the settings belonging to it; a
        // test that replaces the folder has to store the issuer again. With all four values
        // stored, start-up does not ask for them.
        folder = std::make_unique<test::ProgramFolder>();
        test::storeIssuer({"Acélváz Kft.", "Pécs", "+36 72 1", "+36 72 2"});
        boxes = std::make_unique<test::Boxes>();
        files = std::make_unique<test::FileDialogs>();
    }
    void cleanup()
    {
        // The program goes first, so that the recorders and the folder outlive the windows that
        // use them.
        program.reset();
        files.reset();
        boxes.reset();
        folder.reset();
    }

    void startsWithANewDesignAndAPriceList()
    {
        start();
        QVERIFY(boxes->shown.empty());
        const QString list = w->ajanlat1->arcombo->currentText();
        QVERIFY(!list.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vartek-ZWPSoft v2.0 - Névnélküli (%1)").arg(list));
        // Filling in the issuer and the dates at start-up must not count as a change, or closing
        // an untouched design would ask about saving.
        QVERIFY(!w->session().modified());
        const auto &quotation = w->session().design().documents.quotation;
        QCOMPARE(quotation[0], std::string("Acélváz Kft."));
        QVERIFY(!quotation[10].empty() && !quotation[11].empty()); // valid until, date
    }

    // The same question is answered both ways: after No the 8.0 from modify() is still there,
    // after Yes the width is back at 5.0 and the flag is cleared.
    void newDesignOnlyWhenConfirmed()
    {
        start();
        modify();
        boxes->answers = {QMessageBox::No};
        w->fileNew();
        QCOMPARE(boxes->last(), QStringLiteral("Új projektbe kezd?"));
        QCOMPARE(w->session().design().panel.szel1, 8.0);
        boxes->answers = {QMessageBox::Yes};
        w->fileNew();
        QCOMPARE(w->session().design().panel.szel1, 5.0);
        QVERIFY(!w->session().modified());
    }

    void openingAFileThatIsNotAProjectLeavesTheDesign()
    {
        start();
        // Without this change a design wrongly reset by the failed opening would look the same as
        // one left alone.
        modify();
        QFile bad(scratch("bad.ZWP"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The marker differs from the ZWP2 that saving writes, and the content ends after one
        // value.
        bad.write("ZWP1\r\n3.00\r\n");
        bad.close();
        const QString title = w->windowTitle();
        files->answers = {bad.fileName()};
        w->fileOpen();
        QCOMPARE(files->asked.back().filter, QStringLiteral("Vartek-ZWPSoft (*.ZWP)"));
        QCOMPARE(files->asked.back().initialName, QStringLiteral("*.ZWP"));
        QCOMPARE(files->asked.back().title, QStringLiteral("Fájl megnyitása"));
        QCOMPARE(w->session().design().panel.szel1, 8.0);
        QVERIFY(w->session().modified());
        QCOMPARE(w->windowTitle(), title);
    }

    void openSaveAsAndSave()
    {
        start();
        files->answers = {example()};
        w->fileOpen();
        QVERIFY(w->windowTitle().contains(example()));
        QVERIFY(w->session().modified()); // loading runs the handlers, which mark it

        const QString copy = scratch("copy.ZWP");
        files->answers = {copy};
        w->fileSaveAs();
        QVERIFY(files->asked.back().save);
        QCOMPARE(files->asked.back().title, QStringLiteral("Fájl mentése"));
        // The dialog proposes the file opened before, so the design has taken over its name.
        QCOMPARE(files->asked.back().initialName, example());
        QCOMPARE(firstLine(copy), QByteArray("ZWP2"));
        QVERIFY(w->windowTitle().contains(copy));

        // With the old copy gone, the marker check below can only pass if fileSave writes the file
        // again. The new change does the same for the flag, which has to go from set to cleared.
        QFile::remove(copy);
        modify();
        const size_t asked = files->asked.size();
        w->fileSave();
        QCOMPARE(files->asked.size(), asked); // a named design is saved without asking
        QCOMPARE(firstLine(copy), QByteArray("ZWP2"));
        QVERIFY(!w->session().modified());
    }

    void savingAnUntitledDesignAsksForAName()
    {
        start();
        modify();
        // An empty name stands for a cancelled dialog. saveDesign then reports failure, and both
        // the flag and the untitled name stay as they were.
        files->answers = {QString()};
        QVERIFY(!w->saveDesign());
        QVERIFY(files->asked.back().save);
        QVERIFY(w->session().modified());
        QVERIFY(w->windowTitle().contains(QStringLiteral("Névnélküli")));
    }

    // Three attempts on one window: the first two must leave it open, or the next would have
    // nothing to close. close() returns false when the window refuses.
    void closeQueryOfAnUntitledModifiedDesign()
    {
        start();
        modify();
        // Yes, then the Save As dialog cancelled: the window stays open.
        boxes->answers = {QMessageBox::Yes};
        files->answers = {QString()};
        QVERIFY(!w->close());
        QCOMPARE(boxes->last(), QStringLiteral("Kilépés folyamatban. Kívánja menteni a változásokat?"));
        QCOMPARE(boxes->shown.back().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(w->isVisible());
        // Cancel keeps it open without asking for a file.
        boxes->answers = {QMessageBox::Cancel};
        // The list still holds the request from the first attempt, so the count is compared rather
        // than checked for zero.
        const size_t asked = files->asked.size();
        QVERIFY(!w->close());
        QCOMPARE(files->asked.size(), asked);
        // Yes with a name: saved, then closed, and the price list is remembered.
        const QString saved = scratch("closing.ZWP");
        boxes->answers = {QMessageBox::Yes};
        files->answers = {saved};
        QVERIFY(w->close());
        QCOMPARE(firstLine(saved), QByteArray("ZWP2"));
        SettingsStore store;
        QCOMPARE(QString::fromStdString(store.readString(Hive::CurrentUser, kProgramKey, "Price").value_or("")),
                 w->ajanlat1->arcombo->currentText());
    }

    void closingWithoutSavingAsksNoMore()
    {
        start();
        modify();
        boxes->answers = {QMessageBox::No};
        QVERIFY(w->close());
        QVERIFY(files->asked.empty());
        // An unmodified design closes without a question.
        program.reset();
        // Drops the question recorded in the first half, which would otherwise fail the last
        // check.
        boxes->shown.clear();
        start();
        QVERIFY(w->close());
        QVERIFY(boxes->shown.empty());
    }

    void withoutPriceListsPricingIsOff()
    {
        // This folder has no price lists but keeps the joint data, so the one box expected below
        // can only be about prices.
        folder = std::make_unique<test::ProgramFolder>(false, true);
        test::storeIssuer({"Kft.", "Pécs", "1", "2"});
        start();
        QCOMPARE(boxes->shown.size(), size_t(1));
        QCOMPARE(boxes->last(), folder->dir.path() + QStringLiteral("/prices.* fájl(ok) nem találhatóak, az "
                                                                    "árkalkuláció nem használható."));
        QCOMPARE(w->ajanlat1->arcombo->count(), 0);
        // No list means index -1, and the parentheses that end the title stay empty.
        QCOMPARE(w->session().prices().selectedIndex, -1);
        QVERIFY(w->windowTitle().endsWith(QStringLiteral("()")));
    }

    void withoutTheJointDataAClearMessageNamesTheFile()
    {
        folder = std::make_unique<test::ProgramFolder>(true, false);
        test::storeIssuer({"Kft.", "Pécs", "1", "2"});
        start();
        QCOMPARE(boxes->shown.front().text, QStringLiteral("Hiányzó fájl:") + folder->path("data/OR-CSP.txt"));
        QCOMPARE(boxes->shown.front().kind, BoxKind::Error);
        // One box: the lookups of the first recalculation stay quiet.
        QCOMPARE(boxes->shown.size(), size_t(1));
        // Start-up still has to calculate a model when the joint data are missing.
        QVERIFY(w->session().design().model.frames.size() > 0);
    }

    void withoutASettingsStoreTheIssuerIsAskedAndEverythingIsStored()
    {
        QVERIFY(folder->registry.remove());  // a first run: not even the settings folder exists
        boxes->answers = {QMessageBox::Yes}; // the issuer data are correct
        program = std::make_unique<test::RunningProgram>(2, [](TIssuerDialog &issuer) {
            const char *values[] = {"Steel Ltd.", "Leeds", "1", "2"};
            for (int i = 0; i < 4; ++i)
                issuer.fields[i]->setFieldText(values[i]);
        });
        QVERIFY(program->started);
        w = program->form1;
        QCOMPARE(boxes->shown.size(), size_t(1)); // only the confirmation
        // Guards the last comparison: a missing Price entry reads as an empty string and would
        // equal the text of an empty combo box.
        QVERIFY(w->ajanlat1->arcombo->count() > 0);
        QVERIFY(w->close());
        // Read after close(), because that is when the chosen price list is stored.
        const SettingsStore store;
        const auto stored = [&store](const char *name) {
            return QString::fromStdString(store.readString(Hive::CurrentUser, kProgramKey, name).value_or(""));
        };
        QCOMPARE(stored("Name"), QStringLiteral("Steel Ltd."));
        QCOMPARE(stored("Price"), w->ajanlat1->arcombo->currentText());
    }

    void theDataDirectoryComesFromTheSettingsStore()
    {
        // An installed program: its data lie where the installer put them, not beside it.
        QTemporaryDir installed;
        QVERIFY(QDir().mkpath(installed.filePath(QStringLiteral("data"))));
        // The file is moved, not copied, so start-up can find it only through the stored
        // directory. DataDir names the data folder itself, not its parent.
        QVERIFY(QFile::rename(folder->path("data/OR-CSP.txt"), installed.filePath(QStringLiteral("data/OR-CSP.txt"))));
        SettingsStore().writeString(Hive::CurrentUser, kProgramKey, "DataDir",
                                    installed.filePath(QStringLiteral("data")).toStdString());
        start();
        QVERIFY(boxes->shown.empty()); // the joint data were found
        QCOMPARE(QString::fromStdString(w->session().dataDir()), installed.filePath(QStringLiteral("data")));
    }

    void anUnwritableSettingsStoreIsReportedAndTheProgramGoesOn()
    {
        // The settings folder is a plain file: nothing can be read or written there.
        QFile blocker(scratch("settings-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("ZWP_REGISTRY_DIR", blocker.fileName().toUtf8());
        // Nothing stored can be read back, so the issuer is asked for although init stored one.
        boxes->answers = {QMessageBox::Yes}; // the issuer data are correct
        program = std::make_unique<test::RunningProgram>(1, [](TIssuerDialog &issuer) {
            for (int i = 0; i < 4; ++i)
                issuer.fields[i]->setFieldText("Kft.");
        });
        QVERIFY(program->started);
        w = program->form1;
        QCOMPARE(boxes->shown.size(), size_t(2)); // the confirmation, then the registry message
        QCOMPARE(boxes->last(), QStringLiteral("Ellenőrizze, hogy van-e megfelelő jogosultsága a program "
                                               "telepítéséhez!"));
        // Closing reports the same text as start-up, so the earlier box has to go before last()
        // can prove that a new one came.
        boxes->shown.clear();
        QVERIFY(w->close());
        QCOMPARE(boxes->last(), QStringLiteral("Ellenőrizze, hogy van-e megfelelő jogosultsága a program "
                                               "telepítéséhez!"));
    }
};

ZWP_UI_TEST_MAIN(FileCommandsTest, true)
#include "file_commands_test.moc"
