/*
 * Checks the message texts that a number field shows for a wrong entry. They are fragments: the
 * field may put the rejected text before one, or the limit after it, so blanks at either end are
 * part of the text. Some entries are compared word for word, and a loop over the languages checks
 * the form of the rest.
 */
#include "controls/field_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zwp;

namespace
{

// The loops below see only what is listed here, so a language added to the enum has to be added to
// this list as well.
const TLanguage kLanguages[] = {TLanguage::nyAngol, TLanguage::nySved,   TLanguage::nyNorveg,
                                TLanguage::nyDan,   TLanguage::nyMagyar, TLanguage::nyCseh};
// NotANumber is left out because nothing is appended to it and it does not end in a blank.
const FieldMessage kLimitMessages[] = {FieldMessage::MustBeGreater, FieldMessage::MustBeGreaterOrEqual,
                                       FieldMessage::MustBeLess, FieldMessage::MustBeLessOrEqual};

} // namespace

TEST(FieldMessages, EnglishAndHungarianTexts)
{
    using M = FieldMessage;
    struct Case {
        M message;
        const char *english, *hungarian;
    };
    // The blank that opens NotANumber separates it from the quoted entry, as in 'abc' nem szám.
    const Case cases[] = {
        {M::NotANumber, " is not a valid numeric value!", " nem szám."},
        {M::MustBeGreater, "Value must be greater than ", "A számérték legyen nagyobb, mint "},
        {M::MustBeGreaterOrEqual, "Value must be greater or equal than ", "A számérték legyen legalább "},
        {M::MustBeLess, "Value must be less than ", "A számérték legyen kisebb mint "},
        {M::MustBeLessOrEqual, "Value must be less or equal than ", "A számérték legyen legfeljebb "},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fieldMessage(TLanguage::nyAngol, c.message), c.english);
        EXPECT_EQ(fieldMessage(TLanguage::nyMagyar, c.message), c.hungarian);
    }
}

TEST(FieldMessages, NotANumberInTheOtherLanguages)
{
    EXPECT_EQ(fieldMessage(TLanguage::nySved, FieldMessage::NotANumber), "Värdefel!");
    EXPECT_EQ(fieldMessage(TLanguage::nyNorveg, FieldMessage::NotANumber), "Verdifeil.");
    EXPECT_EQ(fieldMessage(TLanguage::nyDan, FieldMessage::NotANumber), "Værdifejl!");
    EXPECT_EQ(fieldMessage(TLanguage::nyCseh, FieldMessage::NotANumber), " není platná číselná hodnota!");
    EXPECT_EQ(fieldMessage(TLanguage::nyCseh, FieldMessage::MustBeGreaterOrEqual),
              "Hodnota musí být větší nebo rovna ");
}

// Every language has its own five texts, and each limit text leaves a blank before the limit.
TEST(FieldMessages, EveryLanguageIsComplete)
{
    for (TLanguage language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        // A set drops duplicates, so five entries at the end prove that the five texts differ from
        // each other.
        std::set<std::string> texts{std::string(fieldMessage(language, FieldMessage::NotANumber))};
        for (FieldMessage message : kLimitMessages) {
            const std::string text(fieldMessage(language, message));
            // Stops before back(), which must not be called on an empty string, and also rejects a
            // text that is only a blank.
            ASSERT_GT(text.size(), 1u);
            EXPECT_EQ(text.back(), ' ');
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 5u);
        // A language that fell back to English would pass the checks above; this comparison
        // catches it.
        if (language != TLanguage::nyAngol) {
            EXPECT_NE(fieldMessage(language, FieldMessage::MustBeLess),
                      fieldMessage(TLanguage::nyAngol, FieldMessage::MustBeLess));
        }
    }
}

TEST(FieldMessages, OnlyEnglishAndHungarianQuoteTheText)
{
    for (TLanguage language : kLanguages)
        EXPECT_EQ(quotesRejectedText(language), language == TLanguage::nyAngol || language == TLanguage::nyMagyar);
}
