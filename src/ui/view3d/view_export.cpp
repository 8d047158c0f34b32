#include "ui/view3d/view_export.h"

#include "ui/view3d/gl_panel.h"

#include "canvas/qt/qt_canvas.h"

namespace zwp::ui
{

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
