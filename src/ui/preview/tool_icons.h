// The pictures of the document tool bar's buttons, drawn as line art at any size.
#pragma once

#include <QIcon>

namespace zwp::ui
{

enum class DocumentTool { ZoomOut, ZoomIn, Fill, Fit, ActualSize, Print, ExportPdf };

QIcon documentToolIcon(DocumentTool tool, int size = 24);

} // namespace zwp::ui
