/*
 * Provides the UTF-8 and byte-level text helpers. Case folding goes through three private steps:
 * decodeAt reads a code point, lowerCodePoint maps it and encode writes it back, while a byte that
 * does not decode is copied as it stands. The other functions work on plain bytes, which suits
 * UTF-8 because an ASCII separator never occurs inside a multi-byte sequence. The functions share
 * no state and return new strings, so the views passed in need to live only for the call.
 */
#include "base/strings.h"

namespace zwp
{

namespace
{

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1 for a stray byte.
long decodeAt(std::string_view s, size_t &i)
{
    // The lead byte gives the length: 0xC5 is 110 in its top three bits, so two bytes. i must be
    // below s.size() on entry.
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte or a sequence cut off by the end moves i by one byte only, so the caller's
    // loop still advances and the next byte gets its own chance.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return -1;
    }
    long cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

void encode(long cp, std::string &out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

long lowerCodePoint(long cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower form.
    // Example: 0xC9 becomes 0xE9.
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
        return cp + 32;
    if (cp >= 0x100 && cp <= 0x17F) {
        // Latin Extended-A pairs upper/lower as even/odd, except the 0x139..0x148 and
        // 0x179..0x17E runs, which are odd/even.
        bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        if (oddUpper)
            return (cp % 2 == 1) ? cp + 1 : cp;
        // These letters stand outside the pairing; without this line the even 0x130 and 0x138
        // would move to their unrelated neighbours.
        if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F)
            return cp;
        return (cp % 2 == 0) ? cp + 1 : cp;
    }
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 32;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 80;
    return cp;
}

} // namespace

std::string slashToDash(std::string_view s) { return replaceAll(s, "/", "-"); }

std::string trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlankChar(s[b]))
        ++b;
    while (e > b && isBlankChar(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

bool isBlank(std::string_view s)
{
    for (char c : s)
        if (!isBlankChar(c))
            return false;
    return true;
}

std::string cutAtHash(std::string_view s) { return std::string(s.substr(0, s.find('#'))); }

// Gives at least one piece: an empty text yields one empty string, and "a,,b" yields three pieces
// with the middle one empty.
std::vector<std::string> split(std::string_view s, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos)
            return out;
        start = p + 1;
    }
}

std::vector<std::string> splitTextLines(std::string_view text)
{
    std::vector<std::string> lines = split(text, '\n');
    // back() is valid because split never returns an empty list. Only one empty piece is dropped,
    // so "a\n\n" keeps its blank second line and an empty text has no lines.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string &line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view s, std::string_view suffix)
{
    // The size test comes first, as the subtraction would wrap for a suffix longer than s.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to)
{
    // An empty pattern matches at every position without moving start, so the loop below would not
    // end.
    if (from.empty())
        return std::string(s);
    std::string out;
    size_t start = 0;
    // The search runs over the source only, so text put in by "to" is not searched again.
    for (size_t p; (p = s.find(from, start)) != std::string_view::npos; start = p + from.size()) {
        out.append(s.substr(start, p - start));
        out.append(to);
    }
    out.append(s.substr(start));
    return out;
}

std::string foldCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        long cp = decodeAt(utf8, i);
        if (cp < 0)
            out.append(utf8.substr(start, i - start));
        else
            encode(lowerCodePoint(cp), out);
    }
    return out;
}

std::string asciiLower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return foldCase(a) == foldCase(b); }

} // namespace zwp
