/*
 * Checks the source table data/dictionary.tsv against the shipped dictionary files, the fixed text
 * rows and the literals passed to Translate under src. Each test that needs the table parses it
 * afresh through sourceTable. In an entry texts[0] is the Hungarian key and texts[language - 1]
 * the text of that language. The test that calls Translate works on the global language index and
 * dictionary, so it resets both when done.
 */
#include "base/files.h"
#include "base/strings.h"
#include "lang/dictionary.h"
#include "lang/dictionary_table.h"
#include "lang/language.h"
#include "lang/texts.h"
#include "lang_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

using namespace zwp;
using namespace zwp::test;
namespace fs = std::filesystem;

namespace
{

const std::string tablePath = std::string(ZWP_SOURCE_DIR) + "/data/dictionary.tsv";

// An unreadable file becomes an empty text, which the parser refuses for want of a header, so it
// shows up as an error here. ASSERT macros need a void function, hence the EXPECT: the caller
// still gets a list, then an empty one.
std::vector<DictionaryEntry> sourceTable()
{
    std::string error;
    std::vector<DictionaryEntry> entries = parseDictionaryTable(readFile(tablePath).value_or(""), error);
    EXPECT_EQ(error, "") << tablePath;
    return entries;
}

// The texts of string literals that are the whole argument of a Translate call.
std::vector<std::string> translatedLiterals(const std::string &source)
{
    // A backslash is taken together with the character after it, so an escaped quote does not end
    // the literal. The closing bracket must follow the literal, which leaves out variables and
    // joined literals, and the word boundary leaves out names that merely end in Translate.
    static const std::regex call(R"re(\bTranslate\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    std::vector<std::string> found;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        const std::string raw = (*it)[1];
        std::string text;
        for (size_t i = 0; i < raw.size(); ++i) {
            // Turns the escape back into the character the program sees: \n and \t are mapped, any
            // other escaped character stands for itself, as in \" for a quote.
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                char c = raw[++i];
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                text += raw[i];
            }
        }
        found.push_back(text);
    }
    return found;
}

} // namespace

TEST(DictionaryTable, TheShippedDictionariesAreMadeFromTheSourceTable)
{
    std::vector<DictionaryEntry> entries = sourceTable();
    // Without a lower bound an empty table could let the row checks of a test pass without
    // comparing anything.
    ASSERT_GT(entries.size(), 150u);
    // Language 1 is Hungarian, the language of the keys, so the translations start at 2.
    for (int language = 2; language <= languageCount; ++language) {
        const std::string path = std::string(ZWP_STAGE_DIR) + "/" + dictionaryFileName(language);
        // readFile gives an optional, so an absent file is unequal to any expected bytes and fails
        // here.
        EXPECT_EQ(readFile(path), dictionaryFileBytes(entries, language)) << path;
    }
}

TEST(DictionaryTable, EveryRowTranslatesThroughTheShippedFileAndAddsNothing)
{
    std::vector<DictionaryEntry> entries = sourceTable();
    for (int language = 2; language <= languageCount; ++language) {
        // The index must be set before loading, because it decides which language's file
        // LoadDictionary reads from the folder.
        setLanguageIndex(language);
        resetDictionary();
        ASSERT_TRUE(LoadDictionary(ZWP_STAGE_DIR)) << language;
        // Translate appends a line for a text it does not find. An unchanged count after the loop
        // shows that each key was found and not just echoed.
        const size_t lines = dictionaryLines().size();
        for (const DictionaryEntry &e : entries)
            EXPECT_EQ(Translate(e.texts[0]), e.texts[language - 1]) << "line " << e.line << ", language " << language;
        EXPECT_EQ(dictionaryLines().size(), lines) << language;
    }
    resetDictionary();
    setLanguageIndex(0);
}

TEST(DictionaryTable, TranslationsKeepTheBlanksAtTheirEnds)
{
    for (const DictionaryEntry &e : sourceTable())
        for (int language = 2; language <= languageCount; ++language) {
            EXPECT_EQ(leadingBlanks(e.texts[language - 1]), leadingBlanks(e.texts[0])) << "line " << e.line;
            EXPECT_EQ(trailingBlanks(e.texts[language - 1]), trailingBlanks(e.texts[0])) << "line " << e.line;
        }
}

TEST(DictionaryTable, TheFiveOtherLanguagesAreNotCopiesOfTheEnglish)
{
    // Words that really are the same in English and the language.
    const std::set<std::pair<std::string, int>> sameAsEnglish = {
        {"normál", 3}, {"Poliészter", 3}, {"Poliészter", 6}, {"Poliészter", 7}};
    for (const DictionaryEntry &e : sourceTable()) {
        const std::string &en = e.texts[1];
        // An English text without a small letter is passed over too, even when it differs from the
        // Hungarian.
        if (en == e.texts[0] || en.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
            continue; // a code or sign the same in every language
        for (int language = 3; language <= languageCount; ++language) {
            const std::string &text = e.texts[language - 1];
            if (text == e.texts[0] || sameAsEnglish.count({e.texts[0], language}))
                continue; // the Hungarian word is the word there too ("Parapet")
            EXPECT_NE(text, en) << "line " << e.line << ", language " << language;
        }
    }
}

TEST(DictionaryTable, MalformedRowsAreRefused)
{
    const std::string head = "# comment\nhu\ten\tro\tcs\tru\thr\tpl\n";
    struct Case {
        std::string table;
        const char *why;
    } cases[] = {
        {"hu\ten\n", "bad header"},
        {head + "a\tb\tc\td\te\tf\n", "six columns"},
        {head + "a\tb\t\td\te\tf\tg\n", "empty column"},
        {head + "a\tb\tЖ\td\te\tf\tg\n", "Cyrillic in a Windows-1250 column"},
        {head + "a\tb\tc\td\tő\tf\tg\n", "ő in the Russian column"},
        {head + "Ablak\tb\tc\td\te\tf\tg\nABLAK\tb\tc\td\te\tf\tg\n", "keys equal but for letter case"},
        {head + "PM=\tb\tc\td\te\tf\tg\n", "a key with ="},
        // Й has the byte of É: the program would take the line for an untranslated one.
        {head + "É\tE\tE\tE\tЙ\tE\tE\n", "a Russian text with the Hungarian text's bytes"},
        {"", "no header"},
    };
    for (const Case &c : cases) {
        std::string error;
        // A single bad row refuses the whole table: no entries come back, and the error text is
        // set.
        EXPECT_TRUE(parseDictionaryTable(c.table, error).empty()) << c.why;
        EXPECT_NE(error, "") << c.why;
    }
    std::string error;
    auto ok = parseDictionaryTable(head + "\n# x\nŐ\tb\tc\td\tы\tf\tg\r\n", error);
    ASSERT_EQ(ok.size(), 1u) << error;
    EXPECT_EQ(ok[0].texts[4], "ы");
    EXPECT_EQ(ok[0].line, 5);
    // The key is written in Windows-1250, where Ő is D5, and the Russian value in Windows-1251,
    // where ы is FB.
    EXPECT_EQ(dictionaryFileBytes(ok, 5), "\xD5=\xFB\r\n");
}

TEST(DictionaryTable, TranslatedLiteralsAreFoundInSourceText)
{
    // The raw string keeps the backslash before the quote, just as it would stand in a source
    // file.
    const std::string source = R"src(
        hint = Translate("Túloldalt nem lehet kiváltás!");
        text = Translate( "\" fájlban:" ) + Translate(name) + Translate("a" "b");
        x = myTranslate("no"); // another function
    )src";
    EXPECT_EQ(translatedLiterals(source), (std::vector<std::string>{"Túloldalt nem lehet kiváltás!", "\" fájlban:"}));
}

// Every Hungarian literal the program translates has its row in the source table, so
// the shipped dictionaries know it.
TEST(DictionaryTable, EveryTranslatedLiteralOfTheSourcesIsInTheTable)
{
    // Keys are folded because the dictionary matches without regard to letter case; the literals
    // are folded the same way below.
    std::set<std::string> keys;
    for (const DictionaryEntry &e : sourceTable())
        keys.insert(foldCase(e.texts[0]));
    int files = 0;
    for (const auto &entry : fs::recursive_directory_iterator(std::string(ZWP_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        ++files;
        for (const std::string &text : translatedLiterals(readFile(entry.path().string()).value_or("")))
            EXPECT_TRUE(keys.count(foldCase(text)))
                << entry.path().string() << ": \"" << text << "\" is missing from data/dictionary.tsv";
    }
    // A walk that met no source files would otherwise pass without checking a literal.
    EXPECT_GT(files, 10);
}

// A text that is both a fixed row and a dictionary key reads the same either way
// (the roof profile caption "Cserepeslemez", the untitled name, the registry message).
TEST(DictionaryTable, TextsThatAreAlsoRowsTranslateLikeTheRow)
{
    int shared = 0;
    for (const DictionaryEntry &e : sourceTable())
        for (int i = 0; i < textRowCount; ++i) {
            TextRow row = static_cast<TextRow>(i);
            if (Text(row, 1) != e.texts[0])
                continue;
            ++shared;
            for (int language = 2; language <= languageCount; ++language)
                EXPECT_EQ(Text(row, language), e.texts[language - 1]) << textRowName(row) << " " << language;
        }
    // Guards against a comparison that passes only because no text is shared any more.
    EXPECT_GE(shared, 5);
}
