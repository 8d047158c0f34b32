/*
 * Builds a one-page PDF in memory and writes it to disk only once it is complete. Both public
 * functions go through writePdf(), which sets up the paper and a painter whose unit is one page
 * pixel, then calls back to have the content drawn.
 */
#include "canvas/qt/page_pdf.h"

#include "base/files.h"
#include "canvas/qt/gui_app.h"
#include "canvas/qt/painter_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zwp
{

namespace
{

// Device units of the writer; the page's pixels are mapped onto them.
constexpr int kPdfResolution = 1200;

bool writePdf(const std::string &path, const PdfPage &page, const std::function<bool(QPainter &)> &paint,
              std::string *error)
{
    ensureGuiApplication();
    const Paper paper = paperOf(page.pixels, page.dotsPerInch);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is destroyed before the writer, and both before the buffer is read below;
        // the PDF is not complete until painting has ended.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kPdfResolution);
        pdf.setTitle(QString::fromStdString(page.title));
        pdf.setCreator(QStringLiteral("Vartek-ZWPSoft"));
        QPainter painter(&pdf);
        // Read after page size, margins and resolution are set, since these determine it. A4 is
        // about 9921 units wide here, so a page 2480 pixels wide is scaled by about 4.
        const QRect device = painter.viewport();
        const PageRect target = fittedInto(
            {double(device.x()), double(device.y()), double(device.width()), double(device.height())}, page.pixels);
        // Moving comes before scaling because the offset is in device units, not page pixels.
        painter.translate(target.left, target.top);
        if (page.pixels.width > 0 && page.pixels.height > 0)
            painter.scale(target.width / page.pixels.width, target.height / page.pixels.height);
        if (!paint(painter)) {
            if (error)
                *error = "the page could not be drawn: " + path;
            // Leaves before anything is written, so a file already at the path stays as it was.
            return false;
        }
    }
    const QByteArray &bytes = buffer.data();
    return writeFileAtomic(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
}

} // namespace

bool writePagePdf(const std::string &path, const PdfPage &page, const PageDrawing &draw, std::string *error)
{
    return writePdf(
        path, page,
        [&](QPainter &painter) {
            PainterCanvas canvas(painter, page.pixels.width, page.pixels.height);
            return draw(canvas);
        },
        error);
}

bool writePicturePdf(const std::string &path, const PdfPage &page, const QImage &picture, std::string *error)
{
    return writePdf(
        path, page,
        [&](QPainter &painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The picture is stretched to the page's pixel size, whatever its own size is.
            painter.drawImage(QRect(0, 0, page.pixels.width, page.pixels.height), picture);
            return true;
        },
        error);
}

} // namespace zwp
