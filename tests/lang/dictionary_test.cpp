/*
 * Tests the dictionary behind Translate, which LoadDictionary fills and SaveDictionary writes as
 * global state. The fixture gives each test a folder of its own and resets dictionary and language
 * index around it. Most tests write the bytes of a language file, load it, translate, and then
 * look at the lines held in memory or at the saved bytes. Keys are in Windows-1250 and values in
 * the code page of the language, so Russian files mix two code pages.
 */
#include "base/codepage.h"
#include "base/files.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace zwp;
namespace fs = std::filesystem;

namespace
{

std::string cp1250(std::string_view utf8) { return fromUtf8(utf8, CodePage::Cp1250); }
std::string cp1251(std::string_view utf8) { return fromUtf8(utf8, CodePage::Cp1251); }

class Dictionary : public ::testing::Test
{
  protected:
    std::string dir;

    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run at the same time in separate folders. An
        // old folder of the same name is removed first, so no leftover dictionary can be loaded.
        dir = (fs::temp_directory_path() / (std::string("zwp-lang-") + info->name() + "-" + std::to_string(::getpid())))
                  .string();
        fs::remove_all(dir);
        fs::create_directories(dir);
        resetDictionary();
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        resetDictionary();
        setLanguageIndex(0);
    }

    void writeLng(int language, const std::string &bytes)
    {
        // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end
        // of the statement, so the file is complete before it is loaded.
        std::ofstream(dir + "/" + dictionaryFileName(language), std::ios::binary) << bytes;
    }
    // The marker tells an absent file from an empty one, which gives "".
    std::string readLng(int language) { return readFile(dir + "/" + dictionaryFileName(language)).value_or("<none>"); }

    // Sets the language and loads its file, as the language pass does.
    void start(int language, const std::string &bytes)
    {
        setLanguageIndex(language);
        writeLng(language, bytes);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(LoadDictionary(dir));
    }
};

} // namespace

TEST_F(Dictionary, HungarianReturnsTheTextAndWritesAnEmptyFile)
{
    setLanguageIndex(1);
    writeLng(1, "Oszlop=Post\r\n");
    EXPECT_FALSE(LoadDictionary(dir)); // a Hungarian file is never read
    EXPECT_EQ(Translate("Oszlop"), "Oszlop");
    EXPECT_EQ(Translate("Főtartó keretek elemei"), "Főtartó keretek elemei");
    EXPECT_TRUE(dictionaryLines().empty());
    // Saving replaces the line written above with an empty file, since no text is collected in
    // Hungarian.
    ASSERT_TRUE(SaveDictionary(dir));
    EXPECT_EQ(readLng(1), "");
}

TEST_F(Dictionary, WithoutAFileEveryDistinctTextIsCollectedOnceInFirstMetOrder)
{
    setLanguageIndex(2);
    EXPECT_FALSE(LoadDictionary(dir));
    EXPECT_EQ(Translate("Oszlop"), "Oszlop");
    EXPECT_EQ(Translate("Főtartó keretek elemei"), "Főtartó keretek elemei");
    EXPECT_EQ(Translate("Oszlop"), "Oszlop");
    EXPECT_EQ(Translate("FŐTARTÓ KERETEK ELEMEI"), "Főtartó keretek elemei"); // the collected line matches
    EXPECT_EQ(Translate("heveder"), "heveder");
    ASSERT_TRUE(SaveDictionary(dir));
    // Five calls leave three lines: the repeated "Oszlop" and the text in capitals matched lines
    // already collected.
    EXPECT_EQ(readLng(2), "Oszlop=Oszlop\r\n" + cp1250("Főtartó keretek elemei=Főtartó keretek elemei") +
                              "\r\nheveder=heveder\r\n");
}

TEST_F(Dictionary, KeysMatchWithoutRegardToLetterCaseIncludingAccentedLetters)
{
    start(2, cp1250("ŐSZI ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP=flood\r\nČeština ŘEŽ=czech\r\nCím=Address\r\n"));
    struct Case {
        const char *text, *expected;
    } cases[] = {
        {"őszi árvíztűrő tükörfúrógép", "flood"},
        {"Őszi Árvíztűrő Tükörfúrógép", "flood"},
        {"čeština řež", "czech"},
        {"CÍM", "Address"},
        {"cím", "Address"},
        {"Cim", "Cim"}, // an accent is not a letter case
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.expected) << c.text;
    // The text without the accent was not found, so it was appended as a new line.
    EXPECT_EQ(dictionaryLines().back(), "Cim=Cim");
}

TEST_F(Dictionary, TheFirstMatchingLineWinsAndAnEmptyValueCountsAsMissing)
{
    start(2, "Ablak=Window\r\nablak=Other\r\nAjto=\r\nAjto=Door\r\nKapu\r\nKapu=Gate\r\na=b=c\r\n");
    EXPECT_EQ(Translate("ABLAK"), "Window");
    EXPECT_EQ(Translate("a"), "b=c"); // the value is everything after the first "="
    // The first "Ajto" line has no translation: the text is shown and another line is
    // appended on every call, the later translated line never being reached.
    EXPECT_EQ(Translate("Ajto"), "Ajto");
    EXPECT_EQ(Translate("Ajto"), "Ajto");
    // A line without "=" is a key with an empty value.
    EXPECT_EQ(Translate("Kapu"), "Kapu");
    // "ABLAK" and "a" were found and added nothing, so the last three lines come from the three
    // misses, in the order of the calls.
    std::vector<std::string> tail(dictionaryLines().end() - 3, dictionaryLines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Ajto=Ajto", "Ajto=Ajto", "Kapu=Kapu"}));
}

TEST_F(Dictionary, SingleSignsAndEmptyTextsAreNeverLookedUp)
{
    // The file does hold a line for "-", so getting "-" back and not "minus" proves that the sign
    // bypasses the lookup.
    start(2, "-=minus\r\n");
    for (const char *sign : {" ", "*", "+", ",", "-", ".", "/", ":", "=", "?"})
        EXPECT_EQ(Translate(sign), sign);
    EXPECT_EQ(Translate(""), "");
    EXPECT_EQ(dictionaryLines().size(), 1u);
    // Other single characters, one byte or several, go through the dictionary.
    EXPECT_EQ(Translate("x"), "x");
    EXPECT_EQ(Translate("ő"), "ő");
    // "x" and "ő" were each collected, which makes two lines more than the one loaded.
    EXPECT_EQ(dictionaryLines().size(), 3u);
}

TEST_F(Dictionary, WithoutADictionaryEveryTranslationIsEmpty)
{
    setLanguageIndex(2);
    // Unlike a reset, which leaves an empty dictionary that collects texts, this leaves none at
    // all: the text is not echoed, and saving fails without creating a file.
    discardDictionary();
    EXPECT_EQ(Translate("Ablak"), "");
    EXPECT_FALSE(SaveDictionary(dir));
    EXPECT_EQ(readLng(2), "<none>");
}

TEST_F(Dictionary, ReadAndWrittenUnchangedTheFileIsByteIdentical)
{
    // The odd lines must survive as they are: a lone "=", a line without "=", a blank line and a
    // value with a further "=". An empty file must stay empty.
    struct Case {
        int language;
        std::string bytes;
    } cases[] = {
        {2, cp1250("Főtartó keretek elemei=Main frame members\r\nőű=ŐŰ\r\n=\r\nno equals\r\n\r\nx=y=z\r\n")},
        {4, cp1250("Főtartó keretek elemei=Prvky hlavních rámů\r\nČ=č\r\n")},
        {5, cp1250("Főtartó keretek elemei=") + cp1251("Элементы основных рам") + "\r\n" + cp1250("ő=ő") + "\r\n"},
        {6, ""},
    };
    for (const Case &c : cases) {
        resetDictionary();
        start(c.language, c.bytes);
        // The output goes to a folder of its own; in dir the comparison could read the input file
        // and pass even if nothing was written.
        const std::string out = dir + "/out";
        fs::create_directories(out);
        ASSERT_TRUE(SaveDictionary(out));
        EXPECT_EQ(readFile(out + "/" + dictionaryFileName(c.language)), c.bytes) << c.language;
    }
}

TEST_F(Dictionary, ValuesAreReturnedInUtf8FromTheLanguagesCodePage)
{
    start(5, cp1250("Főtartó keretek elemei=") + cp1251("Элементы основных рам") + "\r\n");
    EXPECT_EQ(Translate("Főtartó keretek elemei"), "Элементы основных рам");
    resetDictionary();
    start(4, cp1250("Főtartó keretek elemei=Prvky hlavních rámů\r\n"));
    EXPECT_EQ(Translate("főtartó keretek elemei"), "Prvky hlavních rámů");
}

TEST_F(Dictionary, ACollectedLineInTheRussianFileStillShowsTheHungarianText)
{
    setLanguageIndex(5);
    EXPECT_EQ(Translate("Főtartó"), "Főtartó");
    ASSERT_TRUE(SaveDictionary(dir));
    EXPECT_EQ(readLng(5), cp1250("Főtartó=Főtartó") + "\r\n"); // the same bytes on both sides
    resetDictionary();
    // The loaded line has equal bytes on both sides of "=", so its value is shown as the Hungarian
    // text and not decoded as Russian.
    ASSERT_TRUE(LoadDictionary(dir));
    // Read as Windows-1251 these bytes would be "Fхtartу".
    EXPECT_EQ(Translate("Főtartó"), "Főtartó");
}

TEST_F(Dictionary, LinesEndAtCrLfLfOrCrAndAreWrittenWithCrLf)
{
    // A CR LF pair ends one line, so the two pairs in a row give a single empty line. The last
    // line counts although nothing ends it, and it gains a CR LF when saved.
    start(2, "a=1\nb=2\rc=3\r\n\r\nd=4");
    EXPECT_EQ(dictionaryLines(), (std::vector<std::string>{"a=1", "b=2", "c=3", "", "d=4"}));
    EXPECT_EQ(Translate("d"), "4");
    ASSERT_TRUE(SaveDictionary(dir));
    EXPECT_EQ(readLng(2), "a=1\r\nb=2\r\nc=3\r\n\r\nd=4\r\n");
}

TEST_F(Dictionary, AnUnwritableFileIsReportedOnlyByTheResult)
{
    setLanguageIndex(2);
    // Collects a line, so that there is something to save.
    Translate("Ablak");
    // The folder does not exist. The call must return false; an exception would fail the test.
    EXPECT_FALSE(SaveDictionary(dir + "/missing/dir"));
}
