// The texts of Windows metafiles. A text record holds bytes, and the character set of the
// selected font says which code page they are in; a text whose characters no single code
// page holds (mm², A ≈) is written as runs, each in a font of the set that has them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// Character set numbers of a metafile font.
inline constexpr int kWesternCharset = 0;      // Windows-1252
inline constexpr int kSymbolCharset = 2;       // the Symbol font's own letters
inline constexpr int kRussianCharset = 204;    // Windows-1251
inline constexpr int kEastEuropeCharset = 238; // Windows-1250

// The face written for text in the Symbol set.
inline constexpr std::string_view kSymbolFace = "Symbol";

// The text of a record in a font of `charset`, as UTF-8. An unknown set is read as East
// European, the set of this program's own files.
std::string metafileTextToUtf8(std::string_view bytes, int charset);

// The face that draws a record's text once it is UTF-8: Symbol-set letters are ordinary
// characters by then, drawn from the sans-serif face like the text around them.
std::string_view metafileDrawingFace(std::string_view face, int charset);

struct MetafileTextRun {
    int charset = kEastEuropeCharset;
    std::string utf8;  // the run's characters
    std::string bytes; // as the record holds them in that set
};

// `utf8` cut into runs of one character set each: East European wherever it serves,
// then Western, then Symbol; a character none of them holds becomes an East European '?'.
// A text of East European characters only is one run.
std::vector<MetafileTextRun> metafileTextRuns(std::string_view utf8);

} // namespace zwp
