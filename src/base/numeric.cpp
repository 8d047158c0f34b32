/*
 * Rounds, compares and formats doubles. The integer conversions pass through a saturating cast and
 * a check of the floating-point flags that can repeat them once. The text functions all build on
 * formatFixedInto, which writes digits into the caller's buffer; formatFixed then swaps the
 * separator and adds groups.
 */
#include "base/numeric.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zwp {

namespace {

constexpr int kConversionFaults = FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO;

// The flags are sticky, so they are cleared first. If one is raised, the conversion runs once more
// and that second result stands, whatever the flags say then.
template <class F> int64_t convertChecked(F convert)
{
    std::feclearexcept(kConversionFaults);
    int64_t r = convert();
    if (std::fetestexcept(kConversionFaults)) {
        std::feclearexcept(kConversionFaults);
        r = convert();
    }
    return r;
}

// Out-of-range values saturate instead of being undefined behaviour.
int64_t toInt64(double v)
{
    if (std::isnan(v))
        return 0;
    // 9.2e18 lies just under 2^63 (about 9.223e18), so whatever passes both tests fits the cast.
    // Infinities saturate here as well.
    if (v >= 9.2e18)
        return INT64_MAX;
    if (v <= -9.2e18)
        return INT64_MIN;
    return static_cast<int64_t>(v);
}

} // namespace

// Not transitive: 1.0 matches 1.08 and 1.08 matches 1.16, but 1.0 does not match 1.16. NaN matches
// nothing.
bool sameValue(double a, double b) { return std::fabs(a - b) <= kSameValueTolerance; }

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int64_t roundHalfEven(double x)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return convertChecked([x] { return toInt64(std::nearbyint(x)); });
}

int64_t truncToInt(double x)
{
    return convertChecked([x] { return toInt64(std::trunc(x)); });
}

int64_t floorToInt(double x)
{
    return convertChecked([x] { return toInt64(std::floor(x)); });
}

int64_t ceilToInt(double x)
{
    return convertChecked([x] { return toInt64(std::ceil(x)); });
}

// Up means towards positive infinity: 12 gives 15, while -12 gives -2.4, then -2, then -10.
int64_t ceil5(double x) { return ceilToInt(x / 5.0) * 5; }
int64_t floor5(double x) { return floorToInt(x / 5.0) * 5; }

double roundTo(double x, int decimals)
{
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) / scale;
}

std::string_view formatFixedInto(std::span<char> buf, double x, int decimals)
{
    // to_chars rounds the exact binary value, ties to even (the rule of the formats), and
    // unlike printf it ignores LC_NUMERIC, which Qt sets from the environment.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, std::max(decimals, 0));
    if (res.ec != std::errc())
        return {};
    std::string_view s(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    // -0.001 at two decimals comes out as "-0.00"; with no digit other than zero, the sign is
    // dropped.
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string_view::npos)
        s.remove_prefix(1); // no "-0.00"
    return s;
}

std::string formatFixed(double x, int decimals, char decimalSep, char groupSep)
{
    if (decimals < 0)
        decimals = 0;
    // The largest double has 309 integer digits, which leaves room for a sign, a point and about
    // 200 decimals.
    char buf[512];
    const std::string s(formatFixedInto(buf, x, decimals));
    std::string intPart = s, fracPart;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        intPart = s.substr(0, dot);
        fracPart = s.substr(dot + 1);
    }
    // The sign is taken off before grouping, or "-123" would count as four characters and become
    // "-,123".
    bool negative = !intPart.empty() && intPart[0] == '-';
    if (negative)
        intPart.erase(0, 1);
    if (groupSep) {
        std::string grouped;
        int n = static_cast<int>(intPart.size());
        for (int i = 0; i < n; ++i) {
            // Counts from the right: "1234567" gets separators before indexes 1 and 4, giving
            // 1,234,567.
            if (i > 0 && (n - i) % 3 == 0)
                grouped += groupSep;
            grouped += intPart[i];
        }
        intPart = grouped;
    }
    std::string out = negative ? "-" + intPart : intPart;
    if (decimals > 0)
        out += decimalSep + fracPart;
    return out;
}

std::string format0_00(double x) { return formatFixed(x, 2); }
std::string format0(double x) { return formatFixed(x, 0); }
std::string formatGrouped(double x, char groupSep) { return formatFixed(x, 0, '.', groupSep); }

} // namespace zwp
