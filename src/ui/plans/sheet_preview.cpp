#include "ui/plans/sheet_preview.h"

#include "ui/widgets/message_boxes.h"

#include "canvas/qt/qt_canvas.h"
#include "drawings/document_sheet.h"

namespace zwp::ui
{

bool showSheetFile(QWidget *parent, const std::string &path, const SheetPreview &preview)
{
    // Drawn in grey from the start: the preview keeps its pages at one byte a pixel.
    QtCanvas picture(RasterPixels::Grey);
    if (!LoadDocumentSheet(picture, path,
                           [parent](const std::string &m) { errorBox(parent, QString::fromStdString(m)); }))
        return false;
    if (preview.show)
        preview.show(picture.image(), QString::fromStdString(path));
    return true;
}

} // namespace zwp::ui
