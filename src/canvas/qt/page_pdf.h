// A document page as a one-page PDF file on the paper it was drawn for. A drawn page is
// drawn once more onto the PDF, so its texts stay selectable text and its lines stay
// lines; a page that exists only as pixels goes in as a picture.
#pragma once

#include "canvas/canvas.h"
#include "canvas/page_paper.h"

#include <functional>
#include <string>

class QImage;

namespace zwp
{

struct PdfPage {
    PixelSize pixels;       // the page's size in its own pixels
    double dotsPerInch = 0; // its resolution; 0: an A4 sheet, the page fitted onto it
    std::string title;      // the document's title in the file's properties
};

// Draws the page through the canvas interface; false when it could not be drawn.
using PageDrawing = std::function<bool(Canvas &)>;

// Both write through a temporary file renamed into place. False, with a description in
// `error`, when the page cannot be drawn or the file cannot be written.
bool writePagePdf(const std::string &path, const PdfPage &page, const PageDrawing &draw, std::string *error = nullptr);
bool writePicturePdf(const std::string &path, const PdfPage &page, const QImage &picture, std::string *error = nullptr);

} // namespace zwp
