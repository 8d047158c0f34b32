/*
 * Converts metafile text between the bytes of a font's character set and UTF-8. Reading picks a
 * code page by character set, with the Symbol set going through a table of its own. Writing first
 * tries the whole text in Windows-1250 and only when that loses something goes character by
 * character, through Windows-1252 and then the same Symbol table read backwards, gathering
 * neighbours of one set into runs.
 */
#include "drawings/metafile_text.h"

#include "base/codepage.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace zwp
{

namespace
{

// The Symbol font's letters that are not plain ASCII: Greek and the signs of a
// drawing office (the digits, space and most punctuation are where ASCII has them).
constexpr std::pair<uint8_t, char32_t> kSymbolLetters[] = {
    {0x41, U'Α'}, {0x42, U'Β'}, {0x43, U'Χ'}, {0x44, U'Δ'}, {0x45, U'Ε'}, {0x46, U'Φ'}, {0x47, U'Γ'}, {0x48, U'Η'},
    {0x49, U'Ι'}, {0x4B, U'Κ'}, {0x4C, U'Λ'}, {0x4D, U'Μ'}, {0x4E, U'Ν'}, {0x4F, U'Ο'}, {0x50, U'Π'}, {0x51, U'Θ'},
    {0x52, U'Ρ'}, {0x53, U'Σ'}, {0x54, U'Τ'}, {0x55, U'Υ'}, {0x57, U'Ω'}, {0x58, U'Ξ'}, {0x59, U'Ψ'}, {0x5A, U'Ζ'},
    {0x61, U'α'}, {0x62, U'β'}, {0x63, U'χ'}, {0x64, U'δ'}, {0x65, U'ε'}, {0x66, U'φ'}, {0x67, U'γ'}, {0x68, U'η'},
    {0x69, U'ι'}, {0x6B, U'κ'}, {0x6C, U'λ'}, {0x6D, U'μ'}, {0x6E, U'ν'}, {0x6F, U'ο'}, {0x70, U'π'}, {0x71, U'θ'},
    {0x72, U'ρ'}, {0x73, U'σ'}, {0x74, U'τ'}, {0x75, U'υ'}, {0x77, U'ω'}, {0x78, U'ξ'}, {0x79, U'ψ'}, {0x7A, U'ζ'},
    {0x2D, U'−'}, {0xA3, U'≤'}, {0xA5, U'∞'}, {0xAE, U'→'}, {0xB0, U'°'}, {0xB1, U'±'}, {0xB3, U'≥'}, {0xB4, U'×'},
    {0xB6, U'∂'}, {0xB8, U'÷'}, {0xB9, U'≠'}, {0xBA, U'≡'}, {0xBB, U'≈'}, {0xC6, U'∅'}, {0xD6, U'√'}, {0xD7, U'⋅'},
    {0xDE, U'⇒'}, {0xE5, U'∑'}, {0xF2, U'∫'},
};

// Writes at most three bytes, so it serves characters up to U+FFFF, which covers the table and
// U+FFFD: U+2264 becomes E2 89 A4.
std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A table entry wins over ASCII, other bytes below 0x80 stand for themselves, and higher ones
// without an entry become U+FFFD. The bytes 0x61 0x3D give "α=".
std::string symbolToUtf8(std::string_view bytes)
{
    std::string out;
    for (char b : bytes) {
        // char may be signed; without the cast 0xB0 could turn negative and match no table entry.
        const auto byte = static_cast<uint8_t>(b);
        char32_t c = byte < 0x80 ? char32_t{byte} : U'\uFFFD';
        for (auto [code, letter] : kSymbolLetters)
            if (code == byte)
                c = letter;
        out += utf8Of(c);
    }
    return out;
}

std::optional<char> symbolByte(std::string_view character)
{
    for (auto [code, letter] : kSymbolLetters)
        if (utf8Of(letter) == character)
            return static_cast<char>(code);
    return std::nullopt;
}

// The bytes of one character in a code page, nothing when the page lacks it.
std::optional<std::string> encoded(std::string_view character, CodePage cp)
{
    std::string bytes = fromUtf8(character, cp);
    // A lone '?' is taken as the sign of a missing character, unless '?' itself was asked for.
    if (bytes == "?" && character != "?")
        return std::nullopt;
    return bytes;
}

// The lead byte tells the length: 0xC2, which begins '²', gives 2. A stray byte counts as 1, so
// the caller's loop moves on, and a character cut short ends with the text.
size_t characterLength(std::string_view utf8, size_t at)
{
    const auto c = static_cast<uint8_t>(utf8[at]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, utf8.size() - at);
}

} // namespace

std::string metafileTextToUtf8(std::string_view bytes, int charset)
{
    switch (charset) {
    case kSymbolCharset:
        return symbolToUtf8(bytes);
    case kRussianCharset:
        return toUtf8(bytes, CodePage::Cp1251);
    case kWesternCharset:
        return toUtf8(bytes, CodePage::Cp1252);
    default:
        return toUtf8(bytes, CodePage::Cp1250);
    }
}

std::string_view metafileDrawingFace(std::string_view face, int charset)
{
    // The result may be a view of `face`, so it must not outlive the caller's string.
    return charset == kSymbolCharset ? std::string_view("Arial") : face;
}

std::vector<MetafileTextRun> metafileTextRuns(std::string_view utf8)
{
    std::string whole = fromUtf8(utf8, CodePage::Cp1250);
    // Only a text that survives the round trip unchanged is held completely by Windows-1250.
    if (toUtf8(whole, CodePage::Cp1250) == utf8)
        return {{kEastEuropeCharset, std::string(utf8), std::move(whole)}};

    std::vector<MetafileTextRun> runs;
    for (size_t at = 0; at < utf8.size();) {
        const size_t n = characterLength(utf8, at);
        const std::string_view character = utf8.substr(at, n);
        at += n;
        int charset = kEastEuropeCharset;
        std::string bytes = "?";
        if (auto b = encoded(character, CodePage::Cp1250)) {
            bytes = *b;
        } else if (auto w = encoded(character, CodePage::Cp1252)) {
            charset = kWesternCharset;
            bytes = *w;
        } else if (auto s = symbolByte(character)) {
            charset = kSymbolCharset;
            bytes = std::string(1, *s);
        }
        // "mm²" starts a second run at '²', which Windows-1250 lacks and Windows-1252 has.
        if (runs.empty() || runs.back().charset != charset)
            runs.push_back({charset, {}, {}});
        // Where no set has the character, the run's text gets the same '?' as its bytes, so the
        // two stay in step.
        runs.back().utf8 += charset == kEastEuropeCharset && bytes == "?" ? std::string("?") : std::string(character);
        runs.back().bytes += bytes;
    }
    return runs;
}

} // namespace zwp
