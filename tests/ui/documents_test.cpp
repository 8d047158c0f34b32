/*
 * Runs the quotation and order frames against a real session with a priced sample design, and
 * checks what reaches the fields, the preview, the printer and the PDF export. Both frames are
 * bound to the same session and the same preview, so a page filled by one replaces the other's,
 * and the zoom bar acts on whichever page is there. Each test builds this set with start();
 * cleanup() takes it down and clears the responders that answer the file and print questions. PDF
 * results are judged from outside, with the pdfinfo and pdftotext commands.
 */
#include "design_session.h"

#include "support/run_command.h"
#include "ui/documents/order_frame.h"
#include "ui/documents/quotation_frame.h"
#include "ui/preview/document_print.h"
#include "ui/preview/preview_frame.h"
#include "ui/preview/zoom_frame.h"
#include "ui/widgets/ext_numedit.h"
#include "ui/widgets/file_dialogs.h"

#include "documents/document_fields.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <ctime>

using namespace zwp;
using namespace zwp::ui;

namespace
{

// pdfinfo's page count and first page size in points.
struct PdfInfo {
    // Zeros stand for "not found": when pdfinfo fails or prints something else, the page and size
    // comparisons fail instead of passing by accident.
    int pages = 0;
    double width = 0, height = 0;
};

PdfInfo pdfInfo(const QString &path)
{
    // The path goes to the shell in single quotes, so it may hold blanks but no single quote
    // itself.
    const QString out =
        QString::fromStdString(zwp::test::runCommand("pdfinfo '" + path.toStdString() + "' 2>&1").output);
    PdfInfo info;
    const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(out);
    const auto size = QRegularExpression(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")).match(out);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    // The assignment replaces the whole struct, so the page count found above is passed through
    // again; otherwise it would be lost.
    if (size.hasMatch())
        info = {info.pages, size.captured(1).toDouble(), size.captured(2).toDouble()};
    return info;
}

// Types a text as key presses, letters beyond ASCII included.
void typeText(QWidget *field, const QString &text)
{
    // Each character travels as the event's text with Key_unknown as its key, so letters such as
    // "Ő" need no key code of their own.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A4 is 210 x 297 mm: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89 points.
constexpr double kA4WidthPt = 595.28, kA4HeightPt = 841.89;

} // namespace

class DocumentsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ui::test::DesignSession> s;
    // Declared after the session, so even without cleanup() the window is destroyed before the
    // session its frames are bound to. The plain pointers below are children of this window and
    // dangle once it is reset.
    std::unique_ptr<QWidget> window;
    Tprev *preview = nullptr;
    Tzoomfr *zoom = nullptr;
    Tajanlat *quotation = nullptr;
    Tmegrend *order = nullptr;

    // Called by each test rather than from an init() slot, because one of them needs the data
    // folder without the form pictures.
    void start(bool withForms = true)
    {
        s = std::make_unique<ui::test::DesignSession>(1, withForms);
        s->open("insulated-10.5x16.ZWP");
        s->session->fillBlankDocumentFields();
        window = std::make_unique<QWidget>();
        window->resize(1140, 700);
        preview = new Tprev(window.get());
        preview->setGeometry(0, 0, 875, 700);
        zoom = new Tzoomfr(window.get());
        zoom->setGeometry(875, 0, 265, 50);
        zoom->setPreview(preview);
        quotation = new Tajanlat(window.get());
        order = new Tmegrend(window.get());
        for (DocumentFrame *f : {static_cast<DocumentFrame *>(quotation), static_cast<DocumentFrame *>(order)}) {
            f->setGeometry(875, 50, 265, 650);
            f->applyLanguage();
        }
        quotation->bind(*s->session, *preview);
        order->bind(*s->session, *preview);
        zoom->applyLanguage();
        // Both frames share one rectangle, so only the quotation is visible at first; a test that
        // wants the order on screen shows it itself.
        order->hide();
        window->show();
    }

  private slots:
    // QTest calls this after every test, failed ones included. The window goes before the session
    // its frames refer to, and the responders are emptied because they capture local variables of
    // the test that has ended.
    void cleanup()
    {
        window.reset();
        s.reset();
        setFileResponder({});
        setPrintResponder({});
    }

    void aNewDesignStartsWithTheIssuerAndTodaysDates()
    {
        start();
        s->session->newDesign();
        quotation->refresh();
        order->refresh();
        const std::time_t now = std::time(nullptr);
        QCOMPARE(quotation->fields[0]->text(), QStringLiteral("Acélváz Kft."));
        QCOMPARE(quotation->fields[3]->text(), QStringLiteral("+36 72 555 101"));
        // Fields 0 to 3 carry the issuer's data and are locked; 4 to 9 start blank and can be
        // typed into.
        for (int i = 0; i < 4; ++i)
            QVERIFY(quotation->fields[i]->isReadOnly());
        for (int i = 4; i < 10; ++i) {
            QVERIFY(quotation->fields[i]->text().isEmpty());
            QVERIFY(!quotation->fields[i]->isReadOnly());
        }
        // The two frames hold their dates in opposite order: the one made with 30 comes first in
        // the quotation and second in the order.
        QCOMPARE(quotation->fields[10]->fieldText(), shortDate(now, 30));
        QCOMPARE(quotation->fields[11]->fieldText(), shortDate(now));
        QCOMPARE(order->fields[6]->fieldText(), shortDate(now));
        QCOMPARE(order->fields[7]->fieldText(), shortDate(now, 30));
        QVERIFY(order->fields[0]->text().isEmpty());
        QCOMPARE(quotation->fields[5]->caption(), QStringLiteral("Név"));
        QCOMPARE(order->fields[8]->caption(), QStringLiteral("Kiállító"));
        QCOMPARE(quotation->kitolt->text(), QStringLiteral("<<< Nyomtatvány kitöltése"));
    }

    void quotationFieldsSurviveSaveAndLoad()
    {
        start();
        // QApplication::focusWidget() reports a widget only in the active window, so the focus
        // check after Enter depends on this.
        QApplication::setActiveWindow(window.get());
        quotation->fields[5]->setFocus();
        typeText(quotation->fields[5], QStringLiteral("Őrház Építő Kft."));
        QTest::keyClick(quotation->fields[5], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), quotation->fields[6]); // Enter moves on
        typeText(quotation->fields[6], QStringLiteral("Győr, Fő tér 1."));
        QTest::keyClick(quotation->fields[6], Qt::Key_Return);
        QVERIFY(s->session->modified());
        QCOMPARE(s->session->design().documents.quotation[5], std::string("Őrház Építő Kft."));

        const std::string file = s->folder.path(QStringLiteral("offer.ZWP")).toStdString();
        QVERIFY(s->session->saveAs(file));
        // Blanking the design first proves that the texts seen later come from the file and not
        // from fields left as they were.
        s->session->newDesign(false);
        quotation->refresh();
        QVERIFY(quotation->fields[5]->text().isEmpty());
        QVERIFY(s->session->openProject(file));
        quotation->refresh();
        QCOMPARE(quotation->fields[5]->text(), QStringLiteral("Őrház Építő Kft."));
        QCOMPARE(quotation->fields[6]->text(), QStringLiteral("Győr, Fő tér 1."));
        QCOMPARE(quotation->fields[0]->text(), QStringLiteral("Acélváz Kft."));
    }

    void fillingShowsThePageInThePreview()
    {
        start();
        quotation->showArea();
        // A copy, so that the quotation's picture can still be compared after the order has
        // replaced it in the preview.
        const DocumentPage page = preview->document();
        // A4 at 400 dots per inch: 210 / 25.4 * 400 = 3307 and 297 / 25.4 * 400 = 4677.
        QCOMPARE(page.picture.size(), QSize(3307, 4677));
        QVERIFY(qAbs(page.dotsPerInch - 400) < 0.1);
        QVERIFY(page.draw);
        QCOMPARE(page.title, QStringLiteral("insulated-10.5x16 - Árajánlat"));
        QCOMPARE(preview->image()->size(), QSize(3307, 4677)); // actual size at first
        QVERIFY(s->log.texts(MessageKind::Error).empty());

        order->show();
        order->showArea();
        QCOMPARE(preview->document().title, QStringLiteral("insulated-10.5x16 - Megrendelés"));
        QVERIFY(preview->document().picture != page.picture);
    }

    void aMissingFormReportsTheFileAndKeepsThePreview()
    {
        start(false);
        ui::test::Boxes boxes;
        // With no form1.bmp in the data folder, one box names the full path and the preview, empty
        // since start(), stays empty.
        quotation->kitoltClick();
        QCOMPARE(boxes.shown.size(), size_t(1));
        QCOMPARE(boxes.last(), QStringLiteral("Hiányzó fájl:") + QString::fromStdString(s->session->dataDir()) +
                                   QStringLiteral("/form1.bmp"));
        QVERIFY(preview->document().empty());
    }

    void theZoomButtonsFollowTheZoom()
    {
        start();
        quotation->showArea();
        auto *in = zoom->buttons[Tzoomfr::ZoomIn];
        QVERIFY(!in->isEnabled()); // actual size
        zoom->buttons[Tzoomfr::ZoomOut]->click();
        QCOMPARE(preview->previewZoom(), 0.5);
        // The exact halves are 1653.5 and 2338.5; the expected sizes are those of rounding a tie
        // to the even neighbour.
        QCOMPARE(preview->image()->size(), QSize(1654, 2338));
        QVERIFY(in->isEnabled());
        in->click();
        QCOMPARE(preview->previewZoom(), 0.75);
        // Stepping in ends at 0.75; full size is reached with the ActualSize button.
        QVERIFY(!in->isEnabled());
        zoom->buttons[Tzoomfr::Fit]->click();
        // The viewport's size as if no scroll bars were shown, so bars left from the larger
        // picture don't count. Fitting means neither side exceeds it and at least one side fills
        // it.
        const QSize room = preview->scroller()->maximumViewportSize();
        QVERIFY(preview->image()->width() <= room.width() && preview->image()->height() <= room.height());
        QVERIFY(preview->image()->width() == room.width() || preview->image()->height() == room.height());
        // The zoom stays when another document comes.
        const double fitted = preview->previewZoom();
        order->showArea();
        QCOMPARE(preview->previewZoom(), fitted);
        zoom->buttons[Tzoomfr::ActualSize]->click();
        QCOMPARE(preview->image()->size(), QSize(3307, 4677));
    }

    void printingAPageToAPdfFileGivesOnePageOfItsPaper()
    {
        start();
        quotation->showArea();
        const QString path = s->folder.path(QStringLiteral("printed.pdf"));
        int asked = 0;
        // Starts as the wrong answer, so Portrait below can only have come from the printer handed
        // to the responder.
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        // Stands in for the print dialog: it notes the orientation already set, redirects the
        // output to a PDF file and returns true to go ahead.
        setPrintResponder([&](QPrinter &printer) {
            ++asked;
            orientation = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        zoom->buttons[Tzoomfr::Print]->click();
        QCOMPARE(asked, 1);
        QCOMPARE(orientation, QPageLayout::Portrait);
        const PdfInfo info = pdfInfo(path);
        QCOMPARE(info.pages, 1);
        QVERIFY(qAbs(info.width - kA4WidthPt) < 1 && qAbs(info.height - kA4HeightPt) < 1);

        // A wide sheet is printed landscape.
        DocumentPage sheet;
        sheet.picture = QImage(1200, 800, QImage::Format_RGB32);
        sheet.picture.fill(Qt::white);
        QPrinter printer;
        preparePrinter(printer, sheet);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);

        // Returning false cancels the dialog. The earlier file is removed first, so that its
        // absence shows nothing was printed.
        setPrintResponder([](QPrinter &) { return false; });
        QFile::remove(path);
        zoom->buttons[Tzoomfr::Print]->click();
        QVERIFY(!QFile::exists(path));
    }

    void thePdfExportKeepsTheTextsSelectable()
    {
        start();
        // Written straight into the design, past the field, and before showArea() so that the page
        // is filled with it.
        s->session->design().documents.quotation[5] = "Őrház Építő Kft.";
        quotation->showArea();
        const QString path = s->folder.path(QStringLiteral("offer.pdf"));
        QString proposed;
        setFileResponder([&](const FileRequest &r) {
            proposed = r.initialName;
            return path;
        });
        zoom->buttons[Tzoomfr::ExportPdf]->click();
        QCOMPARE(proposed, QStringLiteral("insulated-10.5x16 - Árajánlat.pdf"));
        const PdfInfo info = pdfInfo(path);
        QCOMPARE(info.pages, 1);
        QVERIFY(qAbs(info.width - kA4WidthPt) < 1 && qAbs(info.height - kA4HeightPt) < 1);
        // The "-" sends the extracted text to standard output. Letters drawn only as pixels would
        // not be found there.
        const QString text =
            QString::fromStdString(zwp::test::runCommand("pdftotext '" + path.toStdString() + "' - 2>&1").output);
        QVERIFY2(text.contains(QStringLiteral("Őrház Építő Kft.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Acélváz Kft.")));
        const std::string total = s->session->documentInputs().currencyText;
        QVERIFY(text.contains(QString::fromStdString(total).trimmed()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
ZWP_UI_TEST_MAIN(DocumentsTest, false)
#include "documents_test.moc"
