// zwp quote DESIGN.ZWP OUT.png|OUT.pdf: the filled price quotation of a design.
#include "cli/draw/document_pages.h"
#include "cli/draw/draw_commands.h"

namespace zwp::cli
{

// The numbers are indexes into the design's twelve quotation fields: 0 to 4 the issuer's side, 5
// to 9 the customer's, 10 and 11 the dates. The dates stand in the opposite order to the order
// form, where the date comes before the end of validity.
void addQuoteCommand(CLI::App &app, const CommonOptions &common)
{
    addPageCommand(app, common, FormKind::Quotation, "quote",
                   {
                       {"--issuer-name", "issuer company name", 0},
                       {"--issuer-address", "issuer address", 1},
                       {"--issuer-phone", "issuer telephone", 2},
                       {"--issuer-fax", "issuer fax", 3},
                       {"--offer-maker", "name of the person making the offer", 4},
                       {"--customer", "customer name", 5},
                       {"--customer-address", "customer address", 6},
                       {"--customer-phone", "customer telephone", 7},
                       {"--customer-fax", "customer fax", 8},
                       {"--customer-email", "customer e-mail", 9},
                       {"--valid-until", "valid until (date text)", 10},
                       {"--date", "date of the quotation (date text)", 11},
                   });
}

} // namespace zwp::cli
