/*
 * Turns numbers into drawing file text, appending to a string the caller owns. Each format
 * function starts an empty string and calls its append counterpart, so a change to an append
 * function reaches both forms.
 */
#include "drawings/dxf_format.h"

#include "base/numeric.h"

#include <charconv>

namespace zwp
{

void appendDxfReal(std::string &out, double value)
{
    char buf[512];
    std::string_view s = formatFixedInto(buf, value, 4);
    // Drops zeros from the end but keeps one digit after the point: "50.0000" stops at "50.0" and
    // "24.6800" at "24.68".
    while (s.size() >= 3 && s.back() == '0' && s[s.size() - 2] != '.')
        s.remove_suffix(1);
    out += s;
}

void appendDxfCoordinate(std::string &out, long long value, long long origin, int scale)
{
    // Scale must not be 0. With value 5000, origin 1000 and scale 100 the result is "60.0".
    appendDxfReal(out, static_cast<double>(value + origin) / scale);
}

void appendDxfHandle(std::string &out, long long handle)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, handle, 16);
    const std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
    // to_chars neither pads nor uses capitals, so 255 arrives as "ff" and leaves as "00FF".
    if (digits.size() < 4)
        out.append(4 - digits.size(), '0');
    for (char c : digits)
        out += c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
}

void appendDxfTextHeight(std::string &out, double size)
{
    char buf[512];
    out += formatFixedInto(buf, size * 0.8, 2);
}

std::string formatDxfReal(double value)
{
    std::string s;
    appendDxfReal(s, value);
    return s;
}

std::string formatDxfCoordinate(long long value, long long origin, int scale)
{
    std::string s;
    appendDxfCoordinate(s, value, origin, scale);
    return s;
}

std::string formatDxfHandle(long long handle)
{
    std::string s;
    appendDxfHandle(s, handle);
    return s;
}

std::string formatDxfTextHeight(double size)
{
    std::string s;
    appendDxfTextHeight(s, size);
    return s;
}

} // namespace zwp
