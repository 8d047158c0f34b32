#include "cli/document_pages.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/strings.h"
#include "canvas/qt_canvas.h"
#include "documents/document_fields.h"
#include "documents/order_page.h"
#include "documents/quotation_page.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <ctime>
#include <iostream>
#include <langinfo.h>
#include <locale.h>
#include <span>

namespace zwp::cli
{

namespace
{

// The user's number separators, from the environment's LC_NUMERIC.
NumberLocale userNumberLocale()
{
    NumberLocale out;
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return out;
    const std::string radix = nl_langinfo_l(RADIXCHAR, loc);
    const std::string thousands = nl_langinfo_l(THOUSEP, loc);
    freelocale(loc);
    if (!radix.empty())
        out.decimalSeparator = radix;
    // Amounts are always printed in digit groups; a locale without a separator for
    // them (the C locale) keeps the usual one.
    if (!thousands.empty())
        out.thousandsSeparator = thousands;
    else if (out.decimalSeparator == ",")
        out.thousandsSeparator = ".";
    return out;
}

DocumentInputs inputsOf(const PricedDesign &priced)
{
    const BillOfMaterials &bom = priced.bom;
    DocumentAmounts amounts;
    amounts.structureNetPrice = bom.structureNetPrice;
    amounts.roofCladdingPrice = bom.cladding.roofCladdingPrice;
    amounts.wallCladdingPrice = bom.cladding.wallCladdingPrice;
    amounts.innerCladdingPrice = bom.cladding.innerCladdingPrice;
    amounts.endBayCladdingPrice = bom.cladding.endBayCladdingPrice;
    amounts.windowFramesPrice = bom.framePrices.windowFramesPrice;
    amounts.doorFramesPrice = bom.framePrices.doorFramesPrice;
    amounts.gateFramesPrice = bom.framePrices.gateFramesPrice;
    amounts.gutterTotal = bom.cladding.gutterTotal;
    const OpeningCounts counts{bom.counts.doorCount, bom.counts.windowCount, bom.counts.gateCount};
    return documentInputsOf(priced.design, amounts, counts, currencyText(priced.prices), userNumberLocale());
}

// Blank fields take what a new design starts with: the issuer data kept by the program
// and today's dates.
void applyDefaults(DocumentFields &fields)
{
    SettingsStore store;
    auto value = [&](const char *name) { return store.readString(Hive::CurrentUser, kProgramKey, name).value_or(""); };
    const IssuerData issuer{value("Name"), value("Addr"), value("Tel"), value("Fax")};
    const std::time_t now = std::time(nullptr);
    const DocumentFields fresh = newDocumentFields(issuer, shortDate(now), shortDate(now, 30));
    for (size_t i = 0; i < fields.quotation.size(); ++i)
        if (isBlank(fields.quotation[i]))
            fields.quotation[i] = fresh.quotation[i];
    for (size_t i = 0; i < fields.order.size(); ++i)
        if (isBlank(fields.order[i]))
            fields.order[i] = fresh.order[i];
}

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
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(400);
        pdf.setCreator("zwp");
        QPainter painter(&pdf);
        const QRect area = painter.viewport();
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
    const std::string ext = extensionOf(opts.out);
    if (ext != "png" && ext != "bmp" && ext != "pdf")
        throw CLI::ValidationError("OUT", "the page is written as .png, .bmp or .pdf");

    PricedDesign priced = loadPricedDesign(opts.design, common, opts.prices);
    for (const std::string &m : priced.messages)
        std::cerr << "zwp: " << m << "\n";
    const std::span<std::string> fields = form == FormKind::Quotation
                                              ? std::span<std::string>(priced.design.documents.quotation)
                                              : std::span<std::string>(priced.design.documents.order);
    applyDefaults(priced.design.documents);
    for (size_t i = 0; i < opts.fields.size() && i < fields.size(); ++i)
        if (opts.fields[i])
            fields[i] = *opts.fields[i];

    const DocumentInputs in = inputsOf(priced);
    QtCanvas canvas;
    std::string error;
    const auto fill = form == FormKind::Quotation ? fillQuotation : fillOrder;
    if (!fill(canvas, in, runDataDir(common), [&error](const std::string &m) { error = m; }))
        throw DataError(error);

    if (ext == "pdf") {
        writePdf(canvas.image(), opts.out);
    } else if (!canvas.save(opts.out, &error)) {
        throw DataError(error);
    }
}

} // namespace

void addPageCommand(CLI::App &app, const CommonOptions &common, FormKind form, const char *name, const char *help,
                    const std::vector<FieldOption> &fieldOptions)
{
    auto opts = std::make_shared<PageCommandOptions>();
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
