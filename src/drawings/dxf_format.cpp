#include "drawings/dxf_format.h"

#include "base/numeric.h"

#include <cctype>
#include <charconv>

namespace zwp
{

std::string formatDxfReal(double value)
{
    std::string s = formatFixed(value, 4);
    while (s.size() >= 3 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

std::string formatDxfCoordinate(long long value, long long origin, int scale)
{
    return formatDxfReal(static_cast<double>(value + origin) / scale);
}

std::string formatDxfHandle(long long handle)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, handle, 16);
    std::string s(buf, res.ptr);
    for (char &c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (s.size() < 4)
        s.insert(0, 4 - s.size(), '0');
    return s;
}

std::string formatDxfTextHeight(double size) { return formatFixed(size * 0.8, 2); }

} // namespace zwp
