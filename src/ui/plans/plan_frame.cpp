/*
 * Runs the plan documentation column: sheet buttons, a choice of scale and two export buttons. A
 * pressed sheet is either a statics file, loaded through showSheetFile, or a plan view drawn on a
 * blank sheet, and both end up in the shared preview. The pressed index is remembered so that
 * showArea() and refresh() can repeat the choice for the current design. The chosen scale applies
 * to drawn views and the DXF file, not to statics sheets.
 */
#include "ui/plans/plan_frame.h"

#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/fitted_caption.h"
#include "ui/widgets/message_boxes.h"

#include "base/files.h"
#include "canvas/qt/qt_canvas.h"
#include "drawings/dxf_writer.h"
#include "drawings/plan.h"
#include "drawings/sheet_names.h"
#include "lang/language.h"
#include "project/session.h"
#include "screen/plan_buttons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace zwp::ui
{

namespace
{

QRect rectOf(const screen::Rect &r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

// Sheet buttons take their layout index as group id, so the id from idClicked leads straight back
// to the entry in layout.sheets. The scale buttons form a group of their own and choosing one does
// not redraw by itself; scale() is read at the next drawing or export.
Tstat::Tstat(QWidget *parent)
    : ColumnFrame(TextRow::PlanDocumentationTitle, parent), group_(new QButtonGroup(this)), dxf_(new QPushButton(this)),
      bmp_(new QPushButton(this))
{
    setObjectName(QStringLiteral("Tstat"));
    const screen::PlanFrameLayout &layout = screen::planFrameLayout();
    group_->setExclusive(true);
    for (size_t i = 0; i < layout.sheets.size(); ++i) {
        auto *b = new QToolButton(this);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(rectOf(layout.sheets[i].rect));
        group_->addButton(b, static_cast<int>(i));
        sheets_[i] = b;
    }
    auto *scaleGroup = new QButtonGroup(this);
    for (size_t i = 0; i < scales_.size(); ++i) {
        // The buttons, their rectangles and kPlanScales run in parallel, so index i must mean the
        // same scale in all three; a value of 50 would read M=1:50.
        scales_[i] = new QRadioButton(QStringLiteral("M=1:%1").arg(screen::kPlanScales[i]), this);
        scales_[i]->setGeometry(rectOf(layout.scales[i]));
        scaleGroup->addButton(scales_[i]);
    }
    scales_[0]->setChecked(true);
    dxf_->setGeometry(rectOf(layout.dxf));
    bmp_->setGeometry(rectOf(layout.bmp));
    connect(group_, &QButtonGroup::idClicked, this, &Tstat::sheetClicked);
    connect(dxf_, &QPushButton::clicked, this, &Tstat::exportDxf);
    connect(bmp_, &QPushButton::clicked, this, &Tstat::exportBmp);
}

void Tstat::bind(Session &session, SheetPreview preview)
{
    session_ = &session;
    preview_ = std::move(preview);
}

void Tstat::applyLanguage()
{
    ColumnFrame::applyLanguage();
    const screen::PlanFrameLayout &layout = screen::planFrameLayout();
    for (size_t i = 0; i < layout.sheets.size(); ++i) {
        const screen::PlanSheetButton &b = layout.sheets[i];
        std::string caption = Text(b.caption);
        // Statics captions share a text and differ by number: a caption "S" with number 2 becomes
        // "S2".
        if (b.kind == screen::PlanButtonKind::Statics)
            caption += std::to_string(b.number);
        setFittedCaption(sheets_[i], QString::fromStdString(caption));
    }
    // The buttons keep the column's width; a longer caption keeps its start and its end,
    // which names the format.
    setFittedCaption(dxf_, QString::fromStdString(Text(TextRow::PermissionPlanDxf)), Qt::ElideMiddle);
    setFittedCaption(bmp_, QString::fromStdString(Text(TextRow::Save3DAsBmp)), Qt::ElideMiddle);
}

void Tstat::showArea()
{
    // A negative index means no sheet has been chosen, and the preview is left as it is.
    if (pressed_ >= 0)
        sheetClicked(pressed_);
}

void Tstat::refresh()
{
    if (isVisible())
        showArea();
}

// Returns the denominator of the checked scale, or the first scale if none is checked.
int Tstat::scale() const
{
    for (size_t i = 0; i < scales_.size(); ++i)
        if (scales_[i]->isChecked())
            return screen::kPlanScales[i];
    return screen::kPlanScales[0];
}

void Tstat::sheetClicked(int index)
{
    // Stored before the session check, so a press made before bind() is repeated by a later
    // showArea().
    pressed_ = index;
    if (!session_)
        return;
    const screen::PlanSheetButton &b = screen::planFrameLayout().sheets.at(static_cast<size_t>(index));
    if (b.kind == screen::PlanButtonKind::Statics)
        showStatics(b.number);
    else
        showPlanView(b.number);
}

void Tstat::showStatics(int sheet)
{
    const std::string path =
        staticsSheetPath(sheet, sheetDesignOf(session_->design(), languageIndex()), session_->dataDir(), fileExists);
    // Skips the load when there is no sheet for this design or the preview already holds that
    // file. Without a shownFile callback current() is empty, so the sheet is loaded each time.
    if (path.empty() || QString::fromStdString(path) == preview_.current())
        return;
    showSheetFile(this, path, preview_);
}

void Tstat::showPlanView(int view)
{
    // The view is drawn on the blank sheet of its orientation.
    const bool portrait = view == static_cast<int>(PlanView::GroundPlan);
    const std::string sheet = joinPath(session_->dataDir(), portrait ? "plain_po.bmp" : "plain_la.bmp");
    QtCanvas canvas;
    // The blank sheet is the background of the drawing; if it cannot be loaded, the preview keeps
    // its old page.
    if (!canvas.loadPicture(sheet)) {
        errorBox(this, QString::fromStdString(Text(TextRow::MissingFile) + sheet));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    paintPlanPreview(session_->design(), static_cast<PlanView>(view), canvas, scale());
    QApplication::restoreOverrideCursor();
    // The empty source name marks the page as drawn, so a statics sheet pressed afterwards is not
    // mistaken for the one already shown. Grayscale8 keeps it at one byte a pixel, like the loaded
    // sheets.
    if (preview_.show)
        preview_.show(canvas.image().convertToFormat(QImage::Format_Grayscale8), QString());
}

void Tstat::exportDxf()
{
    if (!session_)
        return;
    const QString path =
        askSaveFile(this, QStringLiteral("DXF export"),
                    QString::fromStdString(proposedDxfFileName(session_->fileName())), QStringLiteral("DXF (*.DXF)"));
    // An empty path means the save dialog gave no file name, and nothing is written.
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        writePlanFile(session_->design(), path.toStdString(), scale());
    } catch (const DxfFileError &e) {
        // Override cursors are stacked, so this path needs its own restore; doing it first keeps
        // the wait cursor off the error box.
        QApplication::restoreOverrideCursor();
        errorBox(this, QString::fromStdString(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
}

// Only asks for the file name and passes it on by signal; saving the picture is left to whoever is
// connected, so no session is needed here.
void Tstat::exportBmp()
{
    const QString path = askSaveFile(this, QString(), QString(), QStringLiteral("BMP (*.BMP)"));
    if (!path.isEmpty())
        emit save3DPicture(path);
}

} // namespace zwp::ui
