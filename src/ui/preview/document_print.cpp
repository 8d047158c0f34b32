/*
 * Sends a document page to a printer or a PDF file. Printing sets up the paper from the page, asks
 * for confirmation, and then draws the picture in black and white, fitted to the printable area.
 * PDF export redraws the page where it can and otherwise embeds its pixels.
 */
#include "ui/preview/document_print.h"

#include "canvas/page_paper.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace zwp::ui
{

namespace
{

// One responder shared by the whole program, empty until setPrintResponder() is called; while set,
// it answers in place of the print dialog.
PrintResponder &responder()
{
    static PrintResponder r;
    return r;
}

PixelSize pixelsOf(const QImage &picture) { return {picture.width(), picture.height()}; }

PdfPage pdfPageOf(const DocumentPage &page)
{
    return {pixelsOf(page.picture), page.dotsPerInch, page.title.toStdString()};
}

} // namespace

void setPrintResponder(PrintResponder r) { responder() = std::move(r); }

void preparePrinter(QPrinter &printer, const DocumentPage &page)
{
    const PixelSize pixels = pixelsOf(page.picture);
    // A landscape page of 297 by 210 mm becomes a 210 by 297 size plus Landscape; passing the wide
    // size as well would describe the turn twice.
    const Paper paper = paperOf(pixels, page.dotsPerInch);
    // The paper as drawn, portrait way round; the orientation turns it.
    const QSizeF portrait(std::min(paper.widthMm, paper.heightMm), std::max(paper.widthMm, paper.heightMm));
    printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter));
    printer.setPageOrientation(orientationOf(pixels) == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setDocName(page.title);
}

void printPicture(QPrinter &printer, const QImage &picture)
{
    // Threshold conversion makes each pixel plainly black or white, without dither patterns in
    // thin lines and text.
    const QImage mono = picture.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    QPainter painter(&printer);
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the size of the area is used, since the painter's origin already lies at its top left
    // corner.
    const PageRect target = fittedInto({0, 0, double(area.width()), double(area.height())}, pixelsOf(picture));
    painter.drawImage(QRectF(target.left, target.top, target.width, target.height), mono);
}

bool printDocument(QWidget *parent, const DocumentPage &page)
{
    if (page.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog, so that it opens with the page's paper and can still change it;
    // printPicture() reads the final layout.
    preparePrinter(printer, page);
    bool confirmed = false;
    if (responder()) {
        confirmed = responder()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return false;
    printPicture(printer, page.picture);
    return true;
}

bool exportDocumentPdf(const DocumentPage &page, const std::string &path, std::string *error)
{
    // A drawing function gives text and lines in the PDF; a page without one goes in as an image.
    if (page.draw)
        return writePagePdf(path, pdfPageOf(page), page.draw, error);
    return writePicturePdf(path, pdfPageOf(page), page.picture, error);
}

} // namespace zwp::ui
