// The filled-in fields of the quotation and the order form as a new design starts them.
#pragma once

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

// A short date in the user's locale (the environment's LC_TIME), `days` after `now`.
std::string shortDate(std::time_t now, int days = 0);

} // namespace zwp
