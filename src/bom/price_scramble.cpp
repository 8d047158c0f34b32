#include "bom/price_scramble.h"

#include "base/codepage.h"
#include "base/random.h"

namespace zwp
{

// Each byte is XORed with the next value 0..15 of one generator that is seeded once per
// file and runs on across lines; line breaks are not scrambled.
//
// A scrambled control byte (below 0x20) could turn into CR or LF and split its line on
// the next read. So lines are split only at CR LF pairs, and the writer turns control
// characters into blanks: every byte it scrambles is then 0x20 or above and stays so
// under an XOR with 0..15, which makes every written file read back line for line.

std::vector<std::string> unscrambleLines(std::string_view fileBytes)
{
    std::vector<std::string> lines;
    Random rng{kPriceListSeed};
    size_t start = 0;
    while (start < fileBytes.size()) {
        size_t end = fileBytes.find("\r\n", start);
        size_t next = end == std::string_view::npos ? fileBytes.size() : end + 2;
        if (end == std::string_view::npos)
            end = fileBytes.size();
        std::string line(fileBytes.substr(start, end - start));
        for (char &c : line)
            c = static_cast<char>(static_cast<unsigned char>(c) ^ rng.next(16));
        lines.push_back(toUtf8(line, CodePage::Cp1250));
        start = next;
    }
    return lines;
}

std::string scrambleLines(const std::vector<std::string> &lines)
{
    std::string out;
    Random rng{kPriceListSeed};
    for (const std::string &text : lines) {
        std::string line = fromUtf8(text, CodePage::Cp1250);
        for (char &c : line) {
            unsigned char b = static_cast<unsigned char>(c);
            if (b < 0x20)
                b = ' ';
            c = static_cast<char>(b ^ rng.next(16));
        }
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace zwp
