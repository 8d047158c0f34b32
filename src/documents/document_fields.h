// The filled-in fields of the quotation and the order form as a new design starts them.
#pragma once

#include "model/design.h"
#include "model/panel.h"

#include <ctime>
#include <string>

namespace zwp
{

// The issuer's data kept by the program (name, address, telephone, fax).
struct IssuerData {
    std::string name;
    std::string address;
    std::string phone;
    std::string fax;
};

// Issuer data in the quotation's first four fields, `today` as the date of both pages
// and `validUntil` as their validity; every other field empty.
DocumentFields newDocumentFields(const IssuerData &issuer, const std::string &today, const std::string &validUntil);

// The form a page field belongs to.
enum class PageForm { Quotation, Order };

// A page field as the user typed it, kept with the design. A change marks the design
// modified, so closing the program asks before the typed data is lost. False when the
// index is out of range or the text is the same.
bool setDocumentField(Design &design, PageForm form, size_t index, const std::string &text);

// A short date in the user's locale (the environment's LC_TIME), `days` after `now`.
std::string shortDate(std::time_t now, int days = 0);

} // namespace zwp
