/*
 * Checks the fixed text rows, the colour names and the character set of each language. Text and
 * ColourName take the language either as an argument or from the global index, and the tests
 * compare both ways. Navigation rows and plan labels follow rules of their own, so helpers tell
 * them apart by their place in the enum. Tests that set the index hold a LanguageGuard, which puts
 * it back to 0.
 */
#include "base/codepage.h"
#include "lang/colours.h"
#include "lang/language.h"
#include "lang/texts.h"
#include "lang_test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Relies on the rows being numbered from 0 without gaps up to textRowCount.
std::vector<TextRow> allRows()
{
    std::vector<TextRow> rows;
    for (int i = 0; i < textRowCount; ++i)
        rows.push_back(static_cast<TextRow>(i));
    return rows;
}

// Both conditions count: a row named "Plan..." that stands before PlanRightElevation in the enum
// is not treated as a plan label.
bool isPlanLabel(TextRow row) { return textRowName(row).substr(0, 4) == "Plan" && row >= TextRow::PlanRightElevation; }
// Goes by enum order alone. A row inserted before NavCladdings would be left out of the checks on
// blanks and on copies of the English.
bool isNavigation(TextRow row) { return row <= TextRow::NavCladdings; }

// The destructor also runs when a failed ASSERT or an exception ends the test early, so the chosen
// language does not leak into the next test.
struct LanguageGuard {
    ~LanguageGuard() { setLanguageIndex(0); }
};

} // namespace

TEST(Texts, TheLanguageIndexPicksTheColumn)
{
    LanguageGuard guard;
    // The last case is a plan label, whose Russian column holds the Hungarian text.
    struct Case {
        TextRow row;
        int language;
        const char *text;
    } cases[] = {
        {TextRow::NavEdit, 1, "Szerkesztés"},
        {TextRow::NavEdit, 5, "Редактирование"},
        {TextRow::NavStructuralDetails, 6, "Crteži čvornih mjesta"},
        {TextRow::NavCladdings, 7, "Pokrycia"},
        {TextRow::NavApplicationGuide, 3, "Îndrumător de montaj"},
        {TextRow::PriceFilesMissing, 2, " file(s) not found, price calculation is disabled."},
        {TextRow::DevelopedWidth, 1, "k.sz. "},
        {TextRow::PlanSectionTitle, 7, "PRZEKRÓJ BUDYNKU M=1:"},
        {TextRow::PlanFrontElevation, 5, "Első homlokzat"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Text(c.row, c.language), c.text);
        setLanguageIndex(c.language);
        EXPECT_EQ(Text(c.row), c.text);
    }
}

TEST(Texts, ALanguageOutsideOneToSevenIsARangeError)
{
    LanguageGuard guard;
    // Index 0 means that no language is chosen, so the form without a language argument has to
    // throw as well.
    setLanguageIndex(0);
    EXPECT_THROW(Text(TextRow::NavEdit), std::out_of_range);
    EXPECT_THROW(Text(TextRow::NavEdit, 8), std::out_of_range);
    EXPECT_THROW(Text(TextRow::NavEdit, -1), std::out_of_range);
}

TEST(Texts, RowsAreFoundByName)
{
    EXPECT_EQ(textRowName(TextRow::Nav3DView), "Nav3DView");
    EXPECT_EQ(findTextRow("nav3dview"), TextRow::Nav3DView);
    EXPECT_EQ(findTextRow("PlanRidgeHeight"), TextRow::PlanRidgeHeight);
    EXPECT_EQ(findTextRow("NoSuchRow"), std::nullopt);
    // PlanRidgeHeight must stay the last row, since its number is tied to the row count here.
    EXPECT_EQ(static_cast<int>(TextRow::PlanRidgeHeight), textRowCount - 1);
}

TEST(Texts, EveryRowFitsTheCodePageOfItsLanguage)
{
    for (TextRow row : allRows())
        for (int language = 1; language <= languageCount; ++language) {
            const std::string &text = Text(row, language);
            EXPECT_FALSE(text.empty()) << textRowName(row) << " " << language;
            // Plan-drawing labels repeat the Hungarian text in the Russian column.
            if (language == languageRussian && isPlanLabel(row) && text == Text(row, 1))
                continue;
            // A letter that the code page lacks would not come back the same from the round trip,
            // so the text would differ.
            EXPECT_TRUE(representable(text, languageCodePage(language)))
                << textRowName(row) << " " << language << ": " << text;
        }
}

TEST(Texts, TranslationsKeepTheBlanksThatJoinThemToNumbersAndNames)
{
    for (TextRow row : allRows()) {
        if (isNavigation(row) || isPlanLabel(row))
            continue; // given in full
        const std::string &hu = Text(row, 1);
        // Only columns 3 to 7 are held to the blanks of the Hungarian; the English column is not
        // compared.
        for (int language = 3; language <= languageCount; ++language) {
            const std::string &text = Text(row, language);
            EXPECT_EQ(leadingBlanks(text), leadingBlanks(hu)) << textRowName(row) << " " << language;
            // For "k.sz. " the last non-blank is at index 4 of 6 characters, so 6 - 1 - 4 gives
            // one trailing blank, which each translation must have too.
            EXPECT_EQ(trailingBlanks(text), trailingBlanks(hu)) << textRowName(row) << " " << language;
        }
    }
}

TEST(Texts, PlanLabelsRepeatTheHungarianOutsideEnglishAndPolish)
{
    for (TextRow row : allRows()) {
        if (!isPlanLabel(row))
            continue;
        for (int language : {3, 4, 5, 6})
            EXPECT_EQ(Text(row, language), Text(row, 1)) << textRowName(row);
        EXPECT_NE(Text(row, 2), Text(row, 1)) << textRowName(row);
        EXPECT_NE(Text(row, 7), Text(row, 1)) << textRowName(row);
    }
}

TEST(Texts, TheFiveTranslatedColumnsAreNotCopiesOfTheEnglish)
{
    // Where a word is the same in English and the language (a product name, a code) the
    // Hungarian reads the same too, or the coincidence is listed here.
    const std::set<std::pair<TextRow, int>> sameAsEnglish = {
        {TextRow::Polyester, 3}, {TextRow::Polyester, 6},     {TextRow::Polyester, 7},     {TextRow::Telefax, 3},
        {TextRow::Telefax, 4},   {TextRow::IssuerTelefax, 3}, {TextRow::IssuerTelefax, 4},
    };
    for (TextRow row : allRows()) {
        if (isNavigation(row) || isPlanLabel(row))
            continue;
        const std::string &en = Text(row, 2);
        // Where English and Hungarian agree, the word may well be the same in the other languages,
        // so the row is passed over.
        if (en == Text(row, 1))
            continue;
        for (int language = 3; language <= languageCount; ++language) {
            if (sameAsEnglish.count({row, language}))
                continue;
            EXPECT_NE(Text(row, language), en) << textRowName(row) << " " << language;
        }
    }
}

TEST(Colours, NamesFollowTheCodesIntegerValue)
{
    LanguageGuard guard;
    struct Case {
        const char *code;
        int language;
        const char *name;
    } cases[] = {
        {"975", 1, "975 patinazöld"},
        {"123", 1, "123 fehér"}, // not in the table: row 1
        {"001", 1, "001 fehér"},
        {"abc", 1, ""},
        {"", 2, ""},
        {"22x", 2, ""},
        {"022", 2, "022 light-grey"},
        {"22", 2, "22 light-grey"},
        {"045", 5, "045 серебристый"},
        {"900", 5, "900 "}, // no Russian name
        {"901", 5, "901 "},
        {"902", 5, "902 "},
        {"778", 1, "778 rézvörös"},
        {"778", 4, "778 copper"},
        {"778", 5, "778 copper"},
        {"524", 7, "524 granatowy"},
    };
    // The code is looked up as a number but shown as typed: "022" and "22" find the same colour
    // and keep their own spelling. A code that is not a number gives an empty name, while a colour
    // without a Russian name still gives the code and a blank.
    for (const Case &c : cases) {
        EXPECT_EQ(ColourName(c.code, c.language), c.name) << c.code << " " << c.language;
        setLanguageIndex(c.language);
        EXPECT_EQ(ColourName(c.code), c.name) << c.code << " " << c.language;
    }
    // Rows count from 1; 0 stands for a code that is not a number.
    EXPECT_EQ(colourRow("087"), 3);
    EXPECT_EQ(colourRow("778"), 21);
    EXPECT_EQ(colourRow("x"), 0);
}

TEST(Colours, EveryNameFitsTheCodePageOfItsLanguage)
{
    for (int row = 1; row <= colourRowCount; ++row)
        for (int language = 1; language <= languageCount; ++language) {
            const std::string &name = colourName(row, language);
            bool russianGap = language == languageRussian && row >= 17 && row <= 19;
            // Works both ways: a gap elsewhere fails, and so does a Russian name filled in for
            // rows 17 to 19 while this range stays unchanged.
            EXPECT_EQ(name.empty(), russianGap) << row << " " << language;
            EXPECT_TRUE(representable(name, languageCodePage(language))) << row << " " << language << ": " << name;
        }
    EXPECT_THROW(colourName(0, 1), std::out_of_range);
    EXPECT_THROW(colourName(1, 0), std::out_of_range);
}

TEST(Language, RussianTextNeedsTheRussianCharacterSet)
{
    LanguageGuard guard;
    for (int language = 1; language <= languageCount; ++language) {
        setLanguageIndex(language);
        // These are Windows character set numbers: 204 is Russian and 238 East European, which the
        // other six languages use, English included.
        EXPECT_EQ(LanguageCharset(), language == 5 ? 204 : 238) << language;
    }
}
