// zwp order DESIGN.ZWP OUT.png|OUT.pdf: the filled order form of a design.
#include "cli/draw/document_pages.h"
#include "cli/draw/draw_commands.h"

namespace zwp::cli
{

// The number ending each row is the field's index in the design's order fields, not its place in
// the help. Rows may be moved freely, but the numbers must stay within 0 to 8, the nine slots
// addPageCommand makes for this form.
void addOrderCommand(CLI::App &app, const CommonOptions &common)
{
    addPageCommand(app, common, FormKind::Order, "order",
                   {
                       {"--customer", "customer's name and code number", 0},
                       {"--address", "customer address", 1},
                       {"--phone-fax", "telephone and fax", 2},
                       {"--delivery-address", "delivery address", 3},
                       {"--contact", "contact person", 4},
                       {"--email", "e-mail", 5},
                       {"--date", "date (date text)", 6},
                       {"--valid-until", "valid until (date text)", 7},
                       {"--author", "issued by", 8},
                   });
}

} // namespace zwp::cli
