/*
 * Covers the text helpers: trimming and splitting, letter case, conversion between UTF-8 and the
 * Windows code pages, and the random number generator. Expected strings are UTF-8 literals, while
 * code page results are checked byte by byte or as hex escapes. Input that can't be converted is
 * replaced by a mark and does not stop the conversion.
 */
#include "base/codepage.h"
#include "base/random.h"
#include "base/strings.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(Strings, Helpers)
{
    EXPECT_EQ(slashToDash("C150/2.0/x"), "C150-2.0-x");
    EXPECT_EQ(trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t "));
    EXPECT_FALSE(isBlank(" x "));
    EXPECT_EQ(cutAtHash("Oszlop#12"), "Oszlop");
    EXPECT_EQ(cutAtHash("#"), "");
    EXPECT_EQ(cutAtHash("none"), "none");
    // Two separators in a row enclose an empty field, which is kept.
    EXPECT_EQ(split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(replaceAll("aaa", "a", "bb"), "bbbbbb");
}

TEST(Strings, CaseFoldingCoversTheLanguagesLetters)
{
    EXPECT_TRUE(equalsIgnoreCase("ŐSZI ÁRVÍZTŰRŐ", "őszi árvíztűrő"));
    EXPECT_TRUE(equalsIgnoreCase("ČEŠTINA ŁÓDŹ", "čeština łódź"));
    EXPECT_TRUE(equalsIgnoreCase("РЕДАКТИРОВАНИЕ Ё", "редактирование ё"));
    // Folding joins upper and lower case only; an accent still makes a different letter.
    EXPECT_FALSE(equalsIgnoreCase("fehér", "feher"));
    // ASCII lowering leaves accented and Cyrillic letters as they are.
    EXPECT_EQ(asciiLower("C150-2.0 ÁRLISTA Ж"), "c150-2.0 Árlista Ж");
}

TEST(CodePage, RoundTripsHungarianCzechAndCyrillic)
{
    const std::string hu = "őű ŐŰ áéí Č";
    std::string cp1250 = fromUtf8(hu, CodePage::Cp1250);
    // Each character takes one byte in the code page: eight letters and three spaces.
    EXPECT_EQ(cp1250.size(), 11u);
    EXPECT_EQ(static_cast<unsigned char>(cp1250[0]), 0xF5);  // ő
    EXPECT_EQ(static_cast<unsigned char>(cp1250[10]), 0xC8); // Č
    EXPECT_EQ(toUtf8(cp1250, CodePage::Cp1250), hu);

    const std::string ru = "Чертежи узлов";
    std::string cp1251 = fromUtf8(ru, CodePage::Cp1251);
    EXPECT_EQ(cp1251.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(cp1251[0]), 0xD7); // Ч
    EXPECT_EQ(toUtf8(cp1251, CodePage::Cp1251), ru);
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(fromUtf8("aЖb", CodePage::Cp1250), "a?b");
    // The literal is split because a hex escape would otherwise take the b as a further digit.
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b",
                       CodePage::Cp1250),
              "a?b");
    // 0x98 is undefined in Windows-1250.
    EXPECT_EQ(toUtf8("a\x98", CodePage::Cp1250), "a\xEF\xBF\xBD");
}

// ASCII passes unchanged; broken and unmappable sequences next to it, at either end or
// cut short by it, cost only themselves.
TEST(CodePage, AsciiAroundForeignBytes)
{
    // A sequence cut short costs one mark for each of its bytes, so F0 9F 98 gives three. A
    // complete but unmappable character costs one in all, and so does the overlong pair C0 80.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain\r\n", "plain\r\n"},
        {"\xC3"
         "b",
         "?b"},
        {"a\xE4\xB8", "a??"},
        {"ő中b", "\xF5?b"},
        {"😀ő", "?\xF5"},
        {"\xF0\x9F\x98"
         "x",
         "???x"},
        {"\xC0\x80"
         "a",
         "?a"},
    };
    for (const auto &[utf8, cp1250] : cases)
        EXPECT_EQ(fromUtf8(utf8, CodePage::Cp1250), cp1250) << testing::PrintToString(utf8);
    // Each undefined byte becomes its own U+FFFD, three bytes in UTF-8, and the text after it
    // converts normally.
    EXPECT_EQ(toUtf8("\x98\x98x\xF5", CodePage::Cp1250), "\xEF\xBF\xBD\xEF\xBF\xBDx\xC5\x91");
}

TEST(Random, LinearCongruentialSequence)
{
    Random r;
    // The seed advances first, as seed × 134775813 + 1 modulo 2^32, and the result is taken from
    // the new seed. From 0 it goes to 1, then to 134775814.
    r.seed = 0;
    EXPECT_EQ(r.next(100), 0u); // seed 1 → (1 × 100) >> 32
    EXPECT_EQ(r.seed, 1u);
    r.next(100);
    EXPECT_EQ(r.seed, 134775814u);
    // With the largest seed the product wraps to 4160191484, and times 1000 shifted by 32 bits
    // that gives 968.
    r.seed = 0xFFFFFFFFu;
    uint32_t v = r.next(1000);
    EXPECT_EQ(r.seed, static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
    EXPECT_EQ(v, static_cast<uint32_t>((static_cast<uint64_t>(r.seed) * 1000) >> 32));
    EXPECT_LT(v, 1000u);
}

TEST(Strings, SplitTextLinesAtLfOrCrLf)
{
    using V = std::vector<std::string>;
    // Empty text has no lines at all, and a final line end closes the last line without opening
    // another.
    EXPECT_EQ(splitTextLines(""), V{});
    EXPECT_EQ(splitTextLines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(splitTextLines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(splitTextLines("a\rb\n"), V{"a\rb"}); // a lone CR is no line end
}
