// The plan documentation and joint details areas in the main window: their pictures go to
// the shared document preview, and the plan area's 3D picture is taken from the 3D view.
#include "ui/app/main_window.h"
#include "ui/joints/joints_frame.h"
#include "ui/plans/plan_frame.h"
#include "ui/preview/preview_frame.h"
#include "ui/view3d/gl_panel.h"
#include "ui/view3d/view_export.h"
#include "ui/widgets/message_boxes.h"

#include "project/session.h"
#include "screen/navigation.h"

#include <QApplication>
#include <QFileInfo>

namespace zwp::ui
{

SheetPreview MainWindow::sheetPreview()
{
    SheetPreview preview;
    preview.show = [this](const QImage &picture, const QString &sourceFile) {
        DocumentPage page;
        page.picture = picture;
        page.sourceFile = sourceFile;
        // A loaded sheet is named after its file, a drawn plan view after the design.
        page.title = !sourceFile.isEmpty() ? QFileInfo(sourceFile).completeBaseName()
                                           : QString::fromStdString(session_->designName());
        prev->showDocument(std::move(page));
    };
    preview.shownFile = [this] { return prev->document().sourceFile; };
    return preview;
}

void MainWindow::bindSheetAreas()
{
    csp->bind(*session_, sheetPreview());
    stat->bind(*session_, sheetPreview());
    connect(stat, &Tstat::save3DPicture, this, &MainWindow::save3DPicture);
}

void MainWindow::save3DPicture(const QString &path)
{
    // The picture is what the 3D view shows: the view comes up for the capture and the
    // plan area comes back afterwards.
    navigate(screen::NavAction::Show3D);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool saved = saveViewPicture(*glpanel, path, &error);
    QApplication::restoreOverrideCursor();
    navigate(screen::NavAction::ShowPlans);
    if (!saved)
        errorBox(this, error);
}

} // namespace zwp::ui
