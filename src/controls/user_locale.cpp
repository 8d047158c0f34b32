#include "controls/user_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

namespace zwp
{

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

} // namespace zwp
