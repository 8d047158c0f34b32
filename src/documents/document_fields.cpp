/*
 * Fills the text slots of a new design's two pages, replaces single slots as the user types and
 * writes dates in the user's format. Slots are known only by index, so the numbers here must match
 * those the page code prints. An edit reaches the design only when it changes the text.
 */
#include "documents/document_fields.h"

#include <clocale>
#include <locale.h>
#include <span>

namespace zwp
{

DocumentFields newDocumentFields(const IssuerData &issuer, const std::string &today, const std::string &validUntil)
{
    DocumentFields f;
    f.quotation[0] = issuer.name;
    f.quotation[1] = issuer.address;
    f.quotation[2] = issuer.phone;
    f.quotation[3] = issuer.fax;
    f.quotation[10] = validUntil;
    f.quotation[11] = today;
    f.order[6] = today;
    f.order[7] = validUntil;
    return f;
}

bool setDocumentField(Design &design, PageForm form, size_t index, const std::string &text)
{
    std::span<std::string> fields = form == PageForm::Quotation ? std::span<std::string>(design.documents.quotation)
                                                                : std::span<std::string>(design.documents.order);
    // The range test must come first because it guards the comparison. Equal text leaves without
    // touching the modified flag.
    if (index >= fields.size() || fields[index] == text)
        return false;
    fields[index] = text;
    design.model.modified = true;
    return true;
}

std::string shortDate(std::time_t now, int days)
{
    std::tm tm{};
    localtime_r(&now, &tm);
    // Calendar arithmetic through mktime: it carries the day over month and year ends.
    tm.tm_mday += days;
    // With -1 mktime works out summer time for the new day; today's flag could move the hour and,
    // near midnight, the date.
    tm.tm_isdst = -1;
    std::mktime(&tm);

    // The user's date format without touching the process locale.
    locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        loc = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    char buf[64] = {};
    size_t n = loc ? strftime_l(buf, sizeof buf, "%x", &tm, loc) : std::strftime(buf, sizeof buf, "%x", &tm);
    if (loc)
        freelocale(loc);
    return std::string(buf, n);
}

} // namespace zwp
