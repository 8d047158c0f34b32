// The shared document picture: what the document preview shows and prints. Every document
// work area (quotation, order form, plans, joints) hands its page to Tprev::showDocument.
#pragma once

#include "canvas/qt/page_pdf.h"
#include "canvas/qt/qt_canvas.h" // imageDotsPerInch

#include <QImage>
#include <QString>

namespace zwp::ui
{

struct DocumentPage {
    QImage picture;         // shown, zoomed and printed
    double dotsPerInch = 0; // the paper it was drawn for; 0: an A4 sheet
    // Draws the page once more onto another canvas, for a PDF of text and lines. Empty
    // for a page that exists only as pixels (a loaded sheet), which goes in as a picture.
    PageDrawing draw;
    QString title; // proposed file name and PDF title
    // The file the picture was loaded from, empty for a drawn page. A work area that loads
    // sheets compares it to skip loading the same file twice; any other page replaces it.
    QString sourceFile;

    bool empty() const { return picture.isNull(); }
};

} // namespace zwp::ui
