/*
 * Converts between numbers and the text of an edit field. Formatting writes fixed marks first and
 * swaps in the locale's separators afterwards; parsing goes the other way, rebuilding the text
 * with a plain "." before from_chars reads it. parseFieldNumber tries parseLocaleNumber on several
 * forms of the text, and the first success wins.
 */
#include "controls/number_text.h"

#include "base/numeric.h"
#include "base/strings.h"

#include <charconv>
#include <cmath>

namespace zwp
{

namespace
{

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool takes(std::string_view s, size_t &pos, std::string_view token)
{
    // An empty token never matches; otherwise an unset thousands separator would seem to stand
    // after the first digits. pos moves only on a match.
    if (token.empty() || s.substr(pos, token.size()) != token)
        return false;
    pos += token.size();
    return true;
}

std::string digitsFrom(std::string_view s, size_t &pos)
{
    std::string out;
    while (pos < s.size() && isDigit(s[pos]))
        out += s[pos++];
    return out;
}

} // namespace

std::string formatFieldNumber(long double value, int precision, bool grouping, std::string_view measure,
                              const NumberLocale &locale)
{
    // Beyond eighteen decimals an extended value carries no more digits.
    const int decimals = precision > 0 ? (precision > 18 ? 18 : precision) : 0;
    double x = static_cast<double>(value);
    // Ties go to the even neighbour: 2.5 shows as "2" and 3.5 as "4".
    if (decimals == 0 && std::fabs(x) < 9.0e15)
        x = static_cast<double>(roundHalfEven(x)); // larger doubles are whole already
    // Format with fixed marks, then put the locale's (possibly multi-byte) separators in.
    const std::string fixed = formatFixed(x, decimals, '.', grouping ? ',' : 0);
    std::string out;
    // One pass over the fixed text keeps the marks apart even when the locale swaps them: 1234.5
    // with two decimals is "1,234.50" here and comes out as "1.234,50".
    for (char c : fixed) {
        if (c == '.')
            out += locale.decimalSeparator;
        else if (c == ',')
            out += locale.thousandsSeparator;
        else
            out += c;
    }
    out += measure;
    return out;
}

std::optional<long double> parseLocaleNumber(std::string_view text, const NumberLocale &locale, bool groupedDigits)
{
    const std::string trimmed = trim(text);
    const std::string_view s = trimmed;
    size_t pos = 0;
    std::string number;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        // Only a minus is copied, because from_chars does not accept a leading plus.
        if (s[pos] == '-')
            number += '-';
        ++pos;
    }

    // Integer digits, in groups of three when the field writes them grouped.
    std::string intDigits = digitsFrom(s, pos);
    // Groups are read only after one to three leading digits, and not when both separators are the
    // same, since a mark could then mean either. With "," as thousands separator "1,234" gives
    // 1234, while "1,23" is refused.
    if (groupedDigits && locale.thousandsSeparator != locale.decimalSeparator && !intDigits.empty() &&
        intDigits.size() <= 3) {
        while (takes(s, pos, locale.thousandsSeparator)) {
            std::string group = digitsFrom(s, pos);
            if (group.size() != 3)
                return std::nullopt;
            intDigits += group;
        }
    }

    std::string fracDigits;
    bool hasPoint = false;
    if (takes(s, pos, locale.decimalSeparator)) {
        hasPoint = true;
        fracDigits = digitsFrom(s, pos);
    }
    // A lone sign or separator is no number, but one side may be missing: ".5" becomes "0.5" and
    // "5." becomes "5".
    if (intDigits.empty() && fracDigits.empty())
        return std::nullopt;
    number += intDigits.empty() ? "0" : intDigits;
    if (hasPoint && !fracDigits.empty())
        number += "." + fracDigits;

    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        number += 'e';
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            number += s[pos++];
        std::string exponent = digitsFrom(s, pos);
        if (exponent.empty())
            return std::nullopt;
        number += exponent;
    }
    // Anything left over, such as a measure, makes the whole text fail.
    if (pos != s.size())
        return std::nullopt;

    long double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt; // out of range of an extended value
    return value;
}

std::optional<long double> parseFieldNumber(std::string_view text, std::string_view measure, bool grouping,
                                            const NumberLocale &locale)
{
    if (auto v = parseLocaleNumber(text, locale, grouping))
        return v;
    std::string s = trim(text);
    // The field writes the measure right after the number; a typed one may differ in blanks.
    const std::string unit = trim(measure);
    if (!unit.empty() && endsWith(s, unit))
        s.erase(s.size() - unit.size());
    // Has to come before the marks are replaced. With "." for thousands and "," for decimals,
    // "1.250 mm" is 1250 here; the replacement below would read it as 1.25.
    if (grouping)
        if (auto v = parseLocaleNumber(s, locale, true))
            return v;
    s = replaceAll(s, ".", ",");
    if (auto v = parseLocaleNumber(s, locale))
        return v;
    // Every mark is a comma by now, so this turns them all into points: with a "." locale, a typed
    // "2,5" fails above and is read here as 2.5.
    s = replaceAll(s, ",", ".");
    return parseLocaleNumber(s, locale);
}

} // namespace zwp
