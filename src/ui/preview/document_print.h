// Printing the document picture and writing it as a PDF file. The print dialog can be
// answered by a test (or a batch run) instead of a user.
#pragma once

#include "ui/preview/document_page.h"

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace zwp::ui
{

// Gets the printer set up as the dialog would leave it; false: cancelled.
using PrintResponder = std::function<bool(QPrinter &)>;
void setPrintResponder(PrintResponder responder);

// The printer set up for the page: its paper, the orientation by the picture's aspect.
void preparePrinter(QPrinter &printer, const DocumentPage &page);
// A black-and-white copy of the picture, as large as fits on the printable area.
void printPicture(QPrinter &printer, const QImage &picture);

// The print dialog for the page; prints one page when confirmed. False when cancelled
// or when there is nothing to print.
bool printDocument(QWidget *parent, const DocumentPage &page);

// The page as a PDF at its paper size: drawn again where it can be, else as a picture.
bool exportDocumentPdf(const DocumentPage &page, const std::string &path, std::string *error = nullptr);

} // namespace zwp::ui
