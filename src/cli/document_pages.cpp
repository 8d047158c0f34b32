/*
 * Fills the quotation or order form of a design and writes it as a picture or a one-page PDF.
 * addPageCommand binds the options for either form, and its callback passes them to
 * runPageCommand, which opens and prices the design, settles the fields, paints the form and saves
 * it.
 */
#include "cli/document_pages.h"

#include "base/files.h"
#include "base/strings.h"
#include "canvas/qt_canvas.h"
#include "cli/command_run.h"
#include "documents/order_page.h"
#include "documents/quotation_page.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <span>

namespace zwp::cli
{

namespace
{

// A dot in a directory name does not count: "out.d/page" has its last dot before the slash and
// gives an empty extension.
std::string extensionOf(const std::string &path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return foldCase(path.substr(dot + 1));
}

// One A4 page with the picture fitted to it, keeping its proportions.
void writePdf(const QImage &page, const std::string &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer; the PDF is complete only after
        // that, so the buffer must not be read earlier.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Set before painting starts, because the viewport is measured in these dots: A4 comes to
        // about 3307 by 4677.
        pdf.setResolution(400);
        pdf.setCreator("zwp");
        QPainter painter(&pdf);
        const QRect area = painter.viewport();
        // A square picture becomes 3307 by 3307 and is centred with about 685 dots above and
        // below.
        QSize fitted = page.size().scaled(area.size(), Qt::KeepAspectRatio);
        QRect target(
            QPoint(area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2),
            fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, page);
    }
    std::string error;
    if (!writeFileAtomic(path, std::string_view(buffer.data().constData(), static_cast<size_t>(buffer.data().size())),
                         &error))
        throw DataError(error);
}

void runPageCommand(const PageCommandOptions &opts, const CommonOptions &common, FormKind form)
{
    // Tested before the design is opened, so a wrong file name ends the command before any work is
    // done.
    const std::string ext = extensionOf(opts.out);
    if (ext != "png" && ext != "bmp" && ext != "pdf")
        throw CLI::ValidationError("OUT", "the page is written as .png, .bmp or .pdf");

    CommandRun run(common, readingSetup());
    Session &session = run.session();
    Design &design = run.open(opts.design);
    run.price(opts.prices);
    // Empties the log, so that a failure while filling the form reports an error box of that step
    // and not an earlier one.
    run.printMessages();
    // A view into the design's own strings: what is written through it is what the form shows.
    const std::span<std::string> fields = form == FormKind::Quotation
                                              ? std::span<std::string>(design.documents.quotation)
                                              : std::span<std::string>(design.documents.order);
    // Comes before the options are applied, so a field given as empty text on the command line
    // stays blank.
    session.fillBlankDocumentFields();
    for (size_t i = 0; i < opts.fields.size() && i < fields.size(); ++i)
        if (opts.fields[i])
            fields[i] = *opts.fields[i];

    QtCanvas canvas;
    const auto fill = form == FormKind::Quotation ? fillQuotation : fillOrder;
    if (!fill(canvas, session.documentInputs(), session.dataDir(), run.boxes()))
        run.fail("");
    std::string error;
    if (ext == "pdf") {
        writePdf(canvas.image(), opts.out);
    } else if (!canvas.save(opts.out, &error)) {
        throw DataError(error);
    }
    run.finish();
}

} // namespace

void addPageCommand(CLI::App &app, const CommonOptions &common, FormKind form, const char *name, const char *help,
                    const std::vector<FieldOption> &fieldOptions)
{
    auto opts = std::make_shared<PageCommandOptions>();
    // Sized before the options are bound, since they keep references to the elements and a later
    // resize could move them. Each index in fieldOptions must be below this size.
    opts->fields.resize(form == FormKind::Quotation ? 12 : 9);
    CLI::App *cmd = app.add_subcommand(name, help);
    cmd->add_option("DESIGN", opts->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", opts->out, "the filled page: .png, .bmp or .pdf (one A4 page)")->required();
    cmd->add_option("--prices", opts->prices, "price list file (default: the last chosen, else the first prices.*)");
    for (const FieldOption &f : fieldOptions)
        cmd->add_option(f.name, opts->fields[static_cast<size_t>(f.index)], f.help);
    cmd->footer("Fields the options leave out come from the design file; blank ones take the issuer data "
                "kept by the program and today's date, as a new design does.");
    cmd->callback([opts, &common, form] { runPageCommand(*opts, common, form); });
}

} // namespace zwp::cli
