/*
 * Fills a quotation or order page from a priced design and writes it to a file. addPageCommand
 * registers a subcommand whose callback passes the parsed options to runPageCommand. The page is
 * filled on a raster canvas first; for a PDF the same fill function then runs again on the PDF's
 * canvas. Both form kinds take this path and differ in their fields and fill function.
 */
#include "cli/draw/document_pages.h"

#include "base/files.h"
#include "base/strings.h"
#include "canvas/qt/page_pdf.h"
#include "canvas/qt/qt_canvas.h"
#include "cli/command_run.h"
#include "cli/drawing_commands.h"
#include "documents/order_page.h"
#include "documents/quotation_page.h"

#include <span>

namespace zwp::cli
{

namespace
{

// A dot counts only after the last slash, so "out.v1/page" has no extension and gives an empty
// string. Case is folded for the comparison in runPageCommand.
std::string extensionOf(const std::string &path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return foldCase(path.substr(dot + 1));
}

void runPageCommand(const PageCommandOptions &opts, const CommonOptions &common, FormKind form)
{
    const std::string ext = extensionOf(opts.out);
    if (ext != "png" && ext != "bmp" && ext != "pdf")
        throw CLI::ValidationError("OUT", "the page is written as .png, .bmp or .pdf");

    CommandRun run(common, readingSetup());
    Session &session = run.session();
    Design &design = run.open(opts.design);
    run.price(opts.prices);
    run.printMessages();
    const std::span<std::string> fields = form == FormKind::Quotation
                                              ? std::span<std::string>(design.documents.quotation)
                                              : std::span<std::string>(design.documents.order);
    // The defaults go in first and the options after them, so an option's text replaces both the
    // design's own value and a default.
    session.fillBlankDocumentFields();
    for (size_t i = 0; i < opts.fields.size() && i < fields.size(); ++i)
        if (opts.fields[i])
            fields[i] = *opts.fields[i];

    QtCanvas canvas;
    const auto fill = form == FormKind::Quotation ? fillQuotation : fillOrder;
    const DocumentInputs inputs = session.documentInputs();
    const std::string dataDir = session.dataDir();
    if (!fill(canvas, inputs, dataDir, run.boxes()))
        run.fail("");
    std::string error;
    if (ext == "pdf") {
        // Drawn once more onto the PDF: its texts and lines stay text and lines.
        const PdfPage page{{canvas.width(), canvas.height()}, canvas.dotsPerInch(), opts.design};
        if (!writePagePdf(
                opts.out, page, [&](Canvas &c) { return fill(c, inputs, dataDir, noMessageBoxes()); }, &error))
            throw DataError(error);
    } else if (!canvas.save(opts.out, &error)) {
        throw DataError(error);
    }
    run.finish();
}

} // namespace

void addPageCommand(CLI::App &app, const CommonOptions &common, FormKind form, const char *name,
                    const std::vector<FieldOption> &fieldOptions)
{
    auto opts = std::make_shared<PageCommandOptions>();
    // The options registered below are bound to elements of this vector, so it gets its final size
    // here and must not be resized later. Each FieldOption index has to be below that size.
    opts->fields.resize(form == FormKind::Quotation ? 12 : 9);
    CLI::App *cmd = addDrawingSubcommand(app, name);
    cmd->add_option("DESIGN", opts->design, "design file (.ZWP)")->required();
    cmd->add_option("OUT", opts->out, "the filled page: .png, .bmp or .pdf (one A4 page)")->required();
    cmd->add_option("--prices", opts->prices, "price list file (default: the last chosen, else the first prices.*)");
    for (const FieldOption &f : fieldOptions)
        cmd->add_option(f.name, opts->fields[static_cast<size_t>(f.index)], f.help);
    cmd->footer("Fields the options leave out come from the design file; blank ones take the issuer data "
                "kept by the program and today's date, as a new design does.");
    // The callback shares ownership of opts, which keeps the bound strings alive until parsing.
    // common is captured by reference and must outlive the parse.
    cmd->callback([opts, &common, form] { runPageCommand(*opts, common, form); });
}

} // namespace zwp::cli
