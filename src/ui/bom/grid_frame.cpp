/*
 * Puts the three grids of the bill of materials, their headings and the grand total into one
 * scrolled content widget, and exports the same bill as a workbook. bind keeps the session,
 * refresh copies the lines from it into the grids, and layoutGrids turns row counts and widths
 * into positions. The layout runs again when the frame is resized or a column border is dragged.
 * Until a session is bound, refresh and the export do nothing.
 */
#include "ui/bom/grid_frame.h"

#include "ui/bom/bom_grid.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_boxes.h"

#include "bom/xlsx_export.h"
#include "lang/dictionary.h"
#include "lang/texts.h"
#include "project/session.h"
#include "screen/bom_layout.h"
#include "screen/windows_colour.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

namespace zwp::ui
{

namespace
{

namespace sc = zwp::screen;

QString translated(const char *hungarian) { return QString::fromStdString(Translate(hungarian)); }

// QColor::name gives the #rrggbb form that the style sheets take: red 255, green 128, blue 0
// becomes #ff8000.
QString colourName(uint32_t windowsValue)
{
    const sc::Rgb c = sc::windowsColour(windowsValue);
    return QColor(c.r, c.g, c.b).name();
}

// Digit groups on the screen take the user's separator; one that is not a single byte
// (a narrow space) shows as a blank.
char groupSeparator(const Session &session)
{
    // An empty separator has size 0 and so gives a blank as well.
    const std::string &sep = session.numberLocale().thousandsSeparator;
    return sep.size() == 1 ? sep[0] : ' ';
}

constexpr sc::Size kTotalPanel{200, 30};
constexpr sc::Size kExportButton{90, 24};
constexpr sc::Size kHeading{300, 24};

} // namespace

Tgridfr::Tgridfr(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tgridfr"));
    const QString frameColour = colourName(sc::kBomFrameColour);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("gridScroller"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("gridContent"));
    content_->setStyleSheet(QStringLiteral("QWidget#gridContent { background: %1; }").arg(frameColour));
    scroll_->setWidget(content_);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(frameColour));

    // The labels need their size before the first layoutGrids, which reads the size of headings[0]
    // and passes it on for all three.
    for (auto &h : headings) {
        h = new QLabel(content_);
        h->setScaledContents(false);
        h->resize(kHeading.width, kHeading.height);
    }
    grid1 = new BomGridView(BomGrid::Structure, sc::kStructureColumnWidths, content_);
    grid1->setObjectName(QStringLiteral("grid1"));
    grid2 = new BomGridView(BomGrid::Cladding, sc::kCladdingColumnWidths, content_);
    grid2->setObjectName(QStringLiteral("grid2"));
    grid3 = new BomGridView(BomGrid::Cladding, sc::kCladdingColumnWidths, content_);
    grid3->setObjectName(QStringLiteral("grid3"));
    // layoutGrids takes this grid's current width, not its content width as for the other two, so
    // a width must be set before the first layout.
    grid3->resize(grid3->contentWidth(), 0);

    exportButton = new QPushButton(QStringLiteral("EXCEL >>>"), content_);
    exportButton->setObjectName(QStringLiteral("SpeedButton1"));
    exportButton->hide();
    connect(exportButton, &QPushButton::clicked, this, &Tgridfr::exportToSpreadsheet);

    totalCaption = new QLabel(content_);
    totalCaption->setObjectName(QStringLiteral("totalCaption"));
    totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalCaption->setStyleSheet(QStringLiteral("color: white; font: bold 13px 'Liberation Sans';"));
    Panel1 = new QLabel(content_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel1->setStyleSheet(QStringLiteral("QLabel#Panel1 { color: black; font: bold 15px 'Liberation Sans';"
                                         " background: #00ff00; border: 1px solid #1c2a5c; padding-right: 4px; }"));

    for (auto *grid : {grid1, grid2, grid3})
        connect(grid, &BomGridView::columnsResized, this, &Tgridfr::layoutGrids);
    layoutGrids();
}

// Only the address is kept, so the session must outlive its use here.
void Tgridfr::bind(const Session &session)
{
    session_ = &session;
    refresh();
}

// The caption is right-aligned in a box of fixed width, so a new text needs no new layout.
void Tgridfr::applyLanguage() { totalCaption->setText(translated("Mindösszesen:")); }

void Tgridfr::refresh()
{
    if (!session_)
        return;
    const BillOfMaterials &bom = session_->bom();
    const char separator = groupSeparator(*session_);
    // The filling flag keeps cells from being drawn until the new lines and the new geometry are
    // both in place.
    for (auto *grid : {grid1, grid2, grid3}) {
        grid->setFilling(true);
        grid->setThousandsSeparator(separator);
    }
    grid1->setLines(bom.structure.grid1);
    grid2->setLines(bom.cladding.grid2);
    grid3->setLines(bom.cladding.grid3);
    gutterShown_ = bom.cladding.gutterShown;
    Panel1->setText(QString::fromStdString(bom.grandTotalText));
    // Must follow setLines, which can change column widths as well as row counts, and the
    // assignment of gutterShown_; the layout reads them all.
    layoutGrids();
    for (auto *grid : {grid1, grid2, grid3})
        grid->setFilling(false);
}

void Tgridfr::layoutGrids()
{
    sc::BomLayoutInput in;
    in.width1 = grid1->contentWidth();
    in.width2 = grid2->contentWidth();
    in.width3 = grid3->width();
    in.rows1 = grid1->rowCount();
    in.rows2 = grid2->rowCount();
    in.rows3 = grid3->rowCount();
    in.gutterShown = gutterShown_;
    const QSize heading = headings[0]->size();
    in.heading = {heading.width(), heading.height()};
    in.totalPanel = kTotalPanel;
    in.exportButton = kExportButton;
    const sc::BomLayout l = sc::bomLayout(in);
    auto rect = [](const sc::Rect &r) { return QRect(r.left, r.top, r.width, r.height); };
    headings[0]->move(l.heading1.left, l.heading1.top);
    headings[1]->move(l.heading2.left, l.heading2.top);
    grid1->setGeometry(rect(l.grid1));
    grid2->setGeometry(rect(l.grid2));
    headings[2]->setVisible(gutterShown_);
    grid3->setVisible(gutterShown_);
    if (gutterShown_) {
        headings[2]->move(l.heading3.left, l.heading3.top);
        grid3->setGeometry(rect(l.grid3));
    }
    exportButton->setGeometry(rect(l.exportButton));
    Panel1->setGeometry(rect(l.totalPanel));
    // The caption ends 8 pixels left of the total: with the panel at 500 it starts at 240 and, 252
    // wide, ends at 492.
    totalCaption->setGeometry(l.totalPanel.left - 260, l.totalPanel.top, 252, l.totalPanel.height);
    // The content is at least as large as the viewport, so there is something to scroll only when
    // the layout needs more room.
    content_->resize(std::max(l.content.width, scroll_->viewport()->width()),
                     std::max(l.content.height, scroll_->viewport()->height()));
}

void Tgridfr::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    // The scroll area takes its new size first, because layoutGrids reads the size of its
    // viewport.
    scroll_->setGeometry(rect());
    layoutGrids();
}

void Tgridfr::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *exportAction = menu.addAction(translated("Exportálás táblázatkezelőbe…"));
    exportAction->setEnabled(session_ && grid1->rowCount() > 0);
    // exec returns null when the menu is dismissed, which does not match exportAction.
    if (menu.exec(event->globalPos()) == exportAction)
        exportToSpreadsheet();
}

void Tgridfr::exportToSpreadsheet()
{
    if (!session_)
        return;
    // The design's own name with the workbook's extension, beside the design when saved.
    const QString name = QString::fromStdString(session_->designName()) + QStringLiteral(".xlsx");
    // An untitled design has no folder yet, so only the bare name is proposed. A design named
    // house whose file lies in /work gives /work/house.xlsx.
    const QString proposed =
        session_->untitled() ? name : QFileInfo(QString::fromStdString(session_->fileName())).dir().filePath(name);
    QString path = askSaveFile(this, QString::fromStdString(Text(TextRow::SaveFileTitle)), proposed,
                               translated("Táblázat (*.xlsx)"));
    if (path.isEmpty())
        return;
    // The extension is added only when missing, in either letter case: list becomes list.xlsx,
    // while LIST.XLSX stays as typed.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    // The override cursor is a stack in Qt, so this call needs its matching restore. That comes
    // before the error box, which then shows the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = exportWorkbook(session_->bom(), path.toStdString());
    QApplication::restoreOverrideCursor();
    if (!written)
        errorBox(this, translated("A fájl nem írható: ") + path);
}

} // namespace zwp::ui
