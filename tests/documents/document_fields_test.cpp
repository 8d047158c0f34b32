/*
 * Checks that a typed form field is stored and flags the design as modified, that a new design
 * starts with the issuer's data and both dates filled in, and that short dates carry over month
 * and year ends.
 */
#include "documents/document_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace zwp
{
namespace
{

// Noon is twelve hours from either midnight, so an hour of summer-time shift cannot change the
// date. With tm_isdst at -1, mktime works out itself whether summer time applies.
std::time_t localNoon(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

TEST(DocumentFields, ATypedFieldIsKeptAndMarksTheDesignModified)
{
    Design d;
    EXPECT_TRUE(setDocumentField(d, PageForm::Quotation, 5, "Őrház Kft."));
    EXPECT_EQ(d.documents.quotation[5], "Őrház Kft.");
    EXPECT_TRUE(d.model.modified);
    // Cleared so that the next call, which writes the same text, shows whether it would set the
    // flag again.
    d.model.modified = false;
    EXPECT_FALSE(setDocumentField(d, PageForm::Quotation, 5, "Őrház Kft.")); // unchanged
    EXPECT_FALSE(d.model.modified);
    EXPECT_TRUE(setDocumentField(d, PageForm::Order, 8, "Kiss Éva"));
    EXPECT_EQ(d.documents.order[8], "Kiss Éva");
    EXPECT_FALSE(setDocumentField(d, PageForm::Order, 9, "x")); // the order form has nine
    EXPECT_FALSE(setDocumentField(d, PageForm::Quotation, 12, "x"));
}

TEST(DocumentFields, NewDesignPrefillsIssuerAndDates)
{
    DocumentFields f = newDocumentFields({"Acél Kft.", "Fő utca 1.", "+36 1", "+36 2"}, "TODAY", "LATER");
    EXPECT_EQ(f.quotation[0], "Acél Kft.");
    EXPECT_EQ(f.quotation[1], "Fő utca 1.");
    EXPECT_EQ(f.quotation[2], "+36 1");
    EXPECT_EQ(f.quotation[3], "+36 2");
    for (int i = 4; i <= 9; ++i)
        EXPECT_EQ(f.quotation[i], "") << i;
    EXPECT_EQ(f.quotation[10], "LATER"); // valid until
    EXPECT_EQ(f.quotation[11], "TODAY");
    for (int i : {0, 1, 2, 3, 4, 5, 8})
        EXPECT_EQ(f.order[i], "") << i;
    EXPECT_EQ(f.order[6], "TODAY");
    EXPECT_EQ(f.order[7], "LATER");
}

TEST(DocumentFields, ShortDateCountsDaysAcrossMonthAndYearEnds)
{
    const char *saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string keep = saved ? saved : "";
    ::setenv("LC_ALL", "C", 1);
    const std::time_t day = localNoon(2024, 12, 15);
    EXPECT_EQ(shortDate(day), "12/15/24");
    // 16 days reach 31 December and the other 14 give 14 January.
    EXPECT_EQ(shortDate(day, 30), "01/14/25");
    EXPECT_EQ(shortDate(localNoon(2024, 1, 31), 30), "03/01/24"); // a leap year's February
    if (saved)
        ::setenv("LC_ALL", keep.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

} // namespace
} // namespace zwp
