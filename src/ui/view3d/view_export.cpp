#include "ui/view3d/view_export.h"

#include "ui/view3d/gl_panel.h"

#include "canvas/qt/qt_canvas.h"

#include <QFileDialog>

namespace zwp::ui
{

QString askViewBmpName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.BMP (*.BMP *.bmp)"));
    dialog.setDefaultSuffix(QStringLiteral("BMP"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool saveViewPicture(GlPanel &panel, const QString &path, QString *error)
{
    // Without an alpha channel: BMP readers differ on what they make of one.
    const QImage picture = panel.grabView().convertToFormat(QImage::Format_RGB888);
    std::string message;
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("The 3D view cannot be captured.");
        return false;
    }
    if (!saveImage(picture, path.toStdString(), &message)) {
        if (error)
            *error = QString::fromStdString(message);
        return false;
    }
    return true;
}

} // namespace zwp::ui
