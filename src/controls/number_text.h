// Numbers as the edit fields show and read them, with the user's separators.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zwp
{

// The user's number separators. The caller takes them from the desktop's locale; the
// engine never reads the process locale, so tests and the zwp tool behave alike everywhere.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};

// "0" or "###,###,###,##0" (with grouping), plus "." and `precision` zeros when precision > 0,
// in the locale's separators, followed by `measure`.
std::string formatFieldNumber(long double value, int precision, bool grouping, std::string_view measure,
                              const NumberLocale &locale);

// The whole text (blanks trimmed) as an optional sign, digits with at most one locale decimal
// separator, and an optional exponent. With `groupedDigits` the integer digits may also stand in
// groups of three split by the locale's thousands separator, as the field itself writes them.
std::optional<long double> parseLocaleNumber(std::string_view text, const NumberLocale &locale,
                                             bool groupedDigits = false);

// The field's reading of typed text: the locale first; then without a trailing measure and with
// every "." read as ","; then with every "," read as ".". Nothing when all three fail.
// A grouped field also reads its own grouped text back, with or without the measure.
std::optional<long double> parseFieldNumber(std::string_view text, std::string_view measure, bool grouping,
                                            const NumberLocale &locale);

} // namespace zwp
