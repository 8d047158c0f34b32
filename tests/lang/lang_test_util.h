// Checks shared by the tests of the text tables.
#pragma once

#include "base/codepage.h"

#include <algorithm>
#include <string>

namespace zwp::test
{

// Converting to the code page and back gives the same text.
inline bool representable(const std::string &utf8, CodePage cp) { return toUtf8(fromUtf8(utf8, cp), cp) == utf8; }

inline size_t leadingBlanks(const std::string &s) { return std::min(s.find_first_not_of(' '), s.size()); }
inline size_t trailingBlanks(const std::string &s)
{
    size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? s.size() : s.size() - 1 - last;
}

} // namespace zwp::test
