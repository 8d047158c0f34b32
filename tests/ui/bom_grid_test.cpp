/*
 * Drives the bill of materials frame on example designs and compares what its grids show, where
 * they sit and what they export with the bill held by the session. open() makes a fresh session
 * and frame, joined by a hook that refreshes the frame when a bill is built. cleanup() takes both
 * down after each test.
 */
#include "design_session.h"

#include "ui/bom/bom_grid.h"
#include "ui/bom/grid_frame.h"
#include "ui/documents/quotation_frame.h"
#include "ui/preview/preview_frame.h"
#include "ui/widgets/file_dialogs.h"

#include "screen/bom_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zwp;
using namespace zwp::ui;

namespace
{

// A failed QCOMPARE returns from this helper, not from the test that called it. The count comes
// first, so the loop does not ask for rows the grid lacks.
template <typename Cells> void expectLines(const BomGridView &grid, const std::vector<Cells> &lines)
{
    QCOMPARE(grid.rowCount(), static_cast<int>(lines.size()));
    for (size_t r = 0; r < lines.size(); ++r)
        QCOMPARE(grid.line(static_cast<int>(r)), std::vector<std::string>(lines[r].begin(), lines[r].end()));
}

// The first row of a grid whose line is of `kind`.
template <typename Cells> int firstRowOf(const std::vector<Cells> &lines, GridLineKind kind)
{
    for (size_t r = 0; r < lines.size(); ++r)
        if (gridLineKind(lines[r], r) == kind)
            return static_cast<int>(r);
    // With no such line, cellColour() reads above the image and gets an invalid colour, so the
    // comparison fails.
    return -1;
}

QColor cellColour(const QImage &grid, int row)
{
    // Rows are one pixel further apart than their height; the sample lies near the lower left
    // corner of the cell.
    return grid.pixelColor(2, row * (screen::kBomRowHeight + 1) + screen::kBomRowHeight - 2);
}

} // namespace

class BomGridTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DesignSession> s;
    // Declared after the session it is bound to, so it is destroyed first.
    std::unique_ptr<Tgridfr> grid;

    void open(const char *example)
    {
        s = std::make_unique<test::DesignSession>();
        grid = std::make_unique<Tgridfr>();
        grid->resize(1100, 700);
        grid->applyLanguage();
        RecalcHooks hooks;
        // Set before the example is opened, so a bill built while it loads is passed on too. The
        // hook reaches the grid through this, so the grid must exist whenever the session
        // recalculates.
        hooks.buildBom = [this](Design &) { grid->refresh(); };
        s->session->setViewHooks(hooks);
        s->open(example);
        grid->bind(*s->session);
    }

  private slots:
    void cleanup()
    {
        grid.reset();
        s.reset();
        // The responder outlives a test and may hold references to its local variables, so it is
        // cleared even when a check ended the test early.
        setFileResponder({});
    }

    void gridsHoldExactlyTheEnginesLines()
    {
        open("insulated-10.5x16.ZWP");
        const BillOfMaterials &bom = s->session->bom();
        QVERIFY(bom.structure.grid1.size() > 10);
        expectLines(*grid->grid1, bom.structure.grid1);
        expectLines(*grid->grid2, bom.cladding.grid2);
        expectLines(*grid->grid3, bom.cladding.grid3);
        QCOMPARE(grid->Panel1->text().toStdString(), bom.grandTotalText);
        // The frame is not shown here, so isVisible() would be false for its children in either
        // case; isHidden() tells whether they were hidden themselves.
        QVERIFY(!grid->grid3->isHidden());
        QVERIFY(!grid->headings[2]->isHidden());
        QCOMPARE(grid->grid1->height(), screen::bomGridHeight(grid->grid1->rowCount()));
        // QRect's bottom() is top + height - 1, hence the added 1.
        QCOMPARE(grid->Panel1->y(), grid->grid3->geometry().bottom() + 1 + screen::kBomGap);
        QVERIFY(grid->exportButton->isHidden());
    }

    void linesAreDrawnInTheColoursOfTheirKind()
    {
        open("plain-5x7.ZWP");
        const auto &lines = s->session->bom().structure.grid1;
        const QImage picture = grid->grid1->grab().toImage();
        QCOMPARE(cellColour(picture, 0), QColor(145, 145, 192));
        QCOMPARE(cellColour(picture, firstRowOf(lines, GridLineKind::Header)), QColor(0, 255, 255));
        QCOMPARE(cellColour(picture, firstRowOf(lines, GridLineKind::Subtotal)), QColor(255, 255, 0));
        QCOMPARE(cellColour(picture, firstRowOf(lines, GridLineKind::Total)), QColor(0, 255, 0));
    }

    void aGridBeingFilledDrawsNoCell()
    {
        open("plain-5x7.ZWP");
        grid->grid1->setFilling(true);
        const QImage picture = grid->grid1->grab().toImage();
        const QColor frame(121, 122, 167);
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 5)
                QCOMPARE(picture.pixelColor(x, y), frame);
        grid->grid1->setFilling(false);
        QCOMPARE(cellColour(grid->grid1->grab().toImage(), 0), QColor(145, 145, 192));
    }

    void withoutAGutterSystemTheTotalMovesUpUnderTheCladdings()
    {
        open("whole-width-3x3.ZWP");
        QVERIFY(!s->session->bom().cladding.gutterShown);
        QVERIFY(grid->grid3->isHidden());
        QVERIFY(grid->headings[2]->isHidden());
        QVERIFY(!grid->headings[1]->isHidden());
        QCOMPARE(grid->Panel1->y(), grid->grid2->geometry().bottom() + 1 + screen::kBomGap);
        QCOMPARE(grid->exportButton->y(), grid->Panel1->y());
    }

    void aPriceListChangeRefreshesTheTotals()
    {
        open("plain-5x7.ZWP");
        Tprev preview;
        Tajanlat quotation;
        quotation.bind(*s->session, preview);
        QCOMPARE(quotation.arcombo->count(), 2);
        const QString before = grid->Panel1->text();
        const std::string firstPrice = grid->grid1->line(grid->grid1->rowCount() - 1)[11];
        // With two price lists, 1 - index picks the other one.
        const int other = 1 - quotation.arcombo->currentIndex();
        quotation.arcombo->setCurrentIndex(other);
        // Qt emits activated() for a user's choice, not for setCurrentIndex(), so the test emits
        // it.
        emit quotation.arcombo->activated(other);
        QCOMPARE(s->session->prices().selectedIndex, other);
        QVERIFY(grid->Panel1->text() != before);
        QCOMPARE(grid->Panel1->text().toStdString(), s->session->bom().grandTotalText);
        QVERIFY(grid->grid1->line(grid->grid1->rowCount() - 1)[11] != firstPrice);
    }

    void theContextMenuExportWritesTheWorkbook()
    {
        open("insulated-10.5x16.ZWP");
        const QString path = s->folder.path(QStringLiteral("bom"));
        std::vector<FileRequest> asked;
        setFileResponder([&](const FileRequest &r) {
            asked.push_back(r);
            return path;
        });
        grid->exportToSpreadsheet();
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(asked[0].save);
        QVERIFY(asked[0].filter.contains(QStringLiteral("*.xlsx")));
        QFile book(path + QStringLiteral(".xlsx"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        const QByteArray bytes = book.readAll();
        QVERIFY(bytes.startsWith("PK"));
        // Part names stand uncompressed in a zip file, so a plain search of the bytes finds the
        // sheet.
        QVERIFY(bytes.contains("xl/worksheets/sheet3.xml")); // the gutter system's sheet

        setFileResponder([](const FileRequest &) { return QString(); });
        // An empty path stands for a cancelled dialog. The first workbook is removed beforehand,
        // so a file found afterwards would come from the second export.
        QFile::remove(book.fileName());
        grid->exportToSpreadsheet();
        QVERIFY(!QFile::exists(book.fileName()));
    }
};

ZWP_UI_TEST_MAIN(BomGridTest, false)
#include "bom_grid_test.moc"
