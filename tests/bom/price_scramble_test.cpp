/*
 * Checks the conversion between UTF-8 lines and the bytes of a price file in both directions.
 * Writing turns each line into Windows-1250, XORs its characters with numbers from a seeded
 * generator and ends it with a plain CR LF; reading splits at these pairs and undoes the XOR. The
 * generator runs on from line to line, so both sides must use up the same number of values for the
 * text to come back.
 */
#include "base/codepage.h"
#include "base/random.h"
#include "bom/price_scramble.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zwp;

namespace
{

// Counts matches that do not overlap. The text searched for must not be empty, since the search
// moves on by its length.
size_t count(const std::string &s, std::string_view what)
{
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size()))
        ++n;
    return n;
}

} // namespace

TEST(PriceScramble, RoundTripKeepsAccentedTitlesAndEntries)
{
    const std::vector<std::string> lines = {
        "Árlista ő ű Č ž 2024", "Ft", "", "C150-2.0", "1 250,00", "megjegyzés, \"idézet\"", "RQX 20 P", "3410", "",
    };
    std::string file = scrambleLines(lines);
    EXPECT_EQ(unscrambleLines(file), lines);
}

TEST(PriceScramble, FileIsScrambledWindows1250WithCrLfLines)
{
    const std::vector<std::string> lines = {"Árlista ő", "EUR"};
    std::string file = scrambleLines(lines);
    ASSERT_TRUE(file.ends_with("\r\n"));
    EXPECT_EQ(count(file, "\r\n"), 2u);
    // One byte per character in the file, each XORed with the generator's next nibble.
    std::string plain = fromUtf8(lines[0], CodePage::Cp1250) + fromUtf8(lines[1], CodePage::Cp1250);
    std::string body = file;
    // Removing every CR and LF takes away only line ends: the XOR changes just the low four bits,
    // so a character from 0x20 up never falls to 0x0D or 0x0A.
    body.erase(std::remove(body.begin(), body.end(), '\r'), body.end());
    body.erase(std::remove(body.begin(), body.end(), '\n'), body.end());
    ASSERT_EQ(body.size(), plain.size());
    Random rng{kPriceListSeed};
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(body[i]), static_cast<unsigned char>(plain[i]) ^ rng.next(16)) << i;
    EXPECT_NE(body, plain);
}

TEST(PriceScramble, EncodingIsDeterministic)
{
    const std::vector<std::string> lines = {"Title", "HUF", "", "LD6T", "12"};
    EXPECT_EQ(scrambleLines(lines), scrambleLines(lines));
}

TEST(PriceScramble, ControlCharactersCannotBreakLines)
{
    // Tabs XORed with 3 or 4 would give LF or CR; the writer blanks control characters so
    // that no scrambled byte is a line break and every line reads back.
    std::vector<std::string> lines;
    // Forty lines with one to seven leading tabs set control characters against many different
    // generator values.
    for (int i = 0; i < 40; ++i)
        lines.push_back(std::string(i % 7 + 1, '\t') + "\x01\x0c x\t" + std::to_string(i));
    std::string file = scrambleLines(lines);
    EXPECT_EQ(count(file, "\r"), lines.size());
    EXPECT_EQ(count(file, "\n"), lines.size());
    std::vector<std::string> back = unscrambleLines(file);
    ASSERT_EQ(back.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string expected = lines[i];
        std::replace_if(
            expected.begin(), expected.end(), [](char c) { return c >= 0 && c < 0x20; }, ' ');
        EXPECT_EQ(back[i], expected);
    }
}

TEST(PriceScramble, ReaderSplitsOnlyAtCrLfPairs)
{
    // A lone CR or LF inside a line is a scrambled character, not a line break.
    std::vector<std::string> back = unscrambleLines("A\rB\nC\r\nD\r\r\nE\r\n");
    ASSERT_EQ(back.size(), 3u);
    // The pieces are "A\rB\nC", "D\r" and "E". Only the lengths are compared, as the decoded
    // characters depend on the generator.
    EXPECT_EQ(back[0].size(), 5u);
    EXPECT_EQ(back[1].size(), 2u);
    EXPECT_EQ(back[2].size(), 1u);
}

TEST(PriceScramble, LastLineWithoutBreakAndEmptyFile)
{
    std::string file = scrambleLines({"Title", "HUF"});
    // Cuts off the last CR LF; the final line must still be read.
    file.resize(file.size() - 2);
    EXPECT_EQ(unscrambleLines(file), (std::vector<std::string>{"Title", "HUF"}));
    EXPECT_TRUE(unscrambleLines("").empty());
    // Each pair ends a line, so two pairs give two empty lines and no third one after them.
    EXPECT_EQ(unscrambleLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
}
