// Conversion between the program's UTF-8 and the single-byte code pages of its files.
#pragma once

#include <string>
#include <string_view>

namespace zwp
{

enum class CodePage { Cp1250, Cp1251, Cp1252 };

// Characters the code page cannot hold become '?'; bytes that are not valid UTF-8 too.
std::string fromUtf8(std::string_view utf8, CodePage cp);
// The same appended to `out`.
void appendFromUtf8(std::string &out, std::string_view utf8, CodePage cp);
// Every byte maps to a character (undefined bytes of the page become U+FFFD).
std::string toUtf8(std::string_view bytes, CodePage cp);

} // namespace zwp
