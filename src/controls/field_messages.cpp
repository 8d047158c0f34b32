/*
 * Holds the error texts of the edit fields in one table, looked up by language and message. The
 * caller adds what a text leaves open: the limit after it, or the rejected input before it.
 */
#include "controls/field_messages.h"

namespace zwp
{

namespace
{

// Must equal the number of FieldMessage values. The row count is taken from the table itself.
constexpr int kMessages = 5;

// Rows in the order of TLanguage, columns in the order of FieldMessage.
constexpr std::string_view kTexts[][kMessages] = {
    {" is not a valid numeric value!", "Value must be greater than ", "Value must be greater or equal than ",
     "Value must be less than ", "Value must be less or equal than "},
    {"Värdefel!", "Värdet måste vara större än ", "Värdet måste vara större än eller lika med ",
     "Värdet måste vara mindre än ", "Värdet måste vara mindre än eller lika med "},
    {"Verdifeil.", "Verdien må være større enn ", "Verdien må være større enn eller lik ",
     "Verdien må være mindre enn ", "Verdien må være mindre enn eller lik "},
    {"Værdifejl!", "Værdien skal være større end ", "Værdien skal være større end eller lig med ",
     "Værdien skal være mindre end ", "Værdien skal være mindre end eller lig med "},
    {" nem szám.", "A számérték legyen nagyobb, mint ", "A számérték legyen legalább ",
     "A számérték legyen kisebb mint ", "A számérték legyen legfeljebb "},
    {" není platná číselná hodnota!", "Hodnota musí být větší než ", "Hodnota musí být větší nebo rovna ",
     "Hodnota musí být menší než ", "Hodnota musí být menší nebo rovna "},
};

} // namespace

std::string_view fieldMessage(TLanguage language, FieldMessage message)
{
    // A value cast from outside the enumerations falls back to the first entry.
    auto row = static_cast<size_t>(language);
    // A negative value becomes very large in the cast to size_t, so the upper bound check alone
    // catches it.
    auto column = static_cast<size_t>(message);
    if (row >= std::size(kTexts))
        row = 0;
    if (column >= kMessages)
        column = 0;
    return kTexts[row][column];
}

bool quotesRejectedText(TLanguage language)
{
    // The number errors of these two begin with a blank so that they can follow the quoted text,
    // as in "'abc' nem szám."
    return language == TLanguage::nyAngol || language == TLanguage::nyMagyar;
}

} // namespace zwp
