/*
 * Checks how a number field turns values into text and back under different decimal and group
 * signs. formatFieldNumber rounds, groups and appends the measure. parseLocaleNumber reads
 * strictly by one locale, while parseFieldNumber also removes the measure and accepts the other
 * decimal sign. The last test joins both directions, because a field must be able to read what it
 * wrote itself.
 */
#include "controls/number_text.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zwp;

namespace
{

// The decimal sign comes first, then the group sign.
const NumberLocale kPoint{".", ","};
const NumberLocale kComma{",", " "};
// This group sign takes two bytes in UTF-8, so code that expects a single char as separator fails
// on it.
const NumberLocale kCommaNbsp{",", "\u00a0"};
const NumberLocale kGerman{",", "."};

} // namespace

TEST(NumberText, Formats)
{
    struct Case {
        long double value;
        int precision;
        bool grouping;
        const char *measure;
        NumberLocale locale;
        const char *text;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A negative precision acts
    // as 0, which makes 7.6 an 8, and a value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {3.5L, 2, false, "", kComma, "3,50"},
        {20, 2, false, "", kComma, "20,00"},
        {2.125L, 2, false, "", kPoint, "2.12"}, // ties to even on the computed value
        {2.5L, 0, false, "", kPoint, "2"},
        {3.5L, 0, false, "", kPoint, "4"},
        {-2.5L, 0, false, "", kPoint, "-2"},
        {7.6L, -1, false, "", kPoint, "8"},
        {-0.001L, 2, false, "", kComma, "0,00"},
        {1.5L, 1, false, " m", kPoint, "1.5 m"},
        {999, 0, true, "", kPoint, "999"},
        {1234567, 0, true, "", kPoint, "1,234,567"},
        {-1234.5L, 2, true, " Ft", kGerman, "-1.234,50 Ft"},
        {1234567.891L, 2, true, "", kCommaNbsp, "1\u00a0234\u00a0567,89"},
        {1234567.891L, 2, false, "", kCommaNbsp, "1234567,89"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFieldNumber(c.value, c.precision, c.grouping, c.measure, c.locale), c.text);
    }
}

TEST(NumberText, ReadsOnlyPlainNumbersOfTheLocale)
{
    struct Case {
        const char *text;
        NumberLocale locale;
        bool grouped;
        // nullopt means that the text must be refused.
        std::optional<long double> value;
    };
    // A digit is needed on at least one side of the decimal sign, so ",5" and "5," are read but
    // "," is not. "1e5000" is beyond the range of long double and is refused rather than read as
    // infinity. In "1 234 " the last blank is trimmed although a blank is also the group sign.
    const Case cases[] = {
        {"3,5", kComma, false, 3.5L},
        {"3.5", kComma, false, std::nullopt},
        {" -3,5\t", kComma, false, -3.5L},
        {"+2", kPoint, false, 2.0L},
        {",5", kComma, false, 0.5L},
        {"5,", kComma, false, 5.0L},
        {"1e3", kPoint, false, 1000.0L},
        {"1,5E-1", kComma, false, 0.15L},
        {"1e", kPoint, false, std::nullopt},
        {"", kPoint, false, std::nullopt},
        {"   ", kPoint, false, std::nullopt},
        {"-", kPoint, false, std::nullopt},
        {",", kComma, false, std::nullopt},
        {"abc", kPoint, false, std::nullopt},
        {"12a", kPoint, false, std::nullopt},
        {"1,2,3", kComma, false, std::nullopt},
        {"1 234", kComma, false, std::nullopt},
        {"1e5000", kPoint, false, std::nullopt},
        // Grouped digits only where the field writes them so, and only in whole groups.
        {"1 234,5", kComma, true, 1234.5L},
        {"1\u00a0234\u00a0567,89", kCommaNbsp, true, 1234567.89L},
        {"12,345,678", kPoint, true, 12345678.0L},
        {"1 23", kComma, true, std::nullopt},
        {"1 2345", kComma, true, std::nullopt},
        {"1234 567", kComma, true, std::nullopt},
        {"1 234 ", kComma, true, 1234.0L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = parseLocaleNumber(c.text, c.locale, c.grouped);
        // Ends the case on a mismatch, so that the values below are compared only when both exist.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(static_cast<double>(*v), static_cast<double>(*c.value));
        }
    }
}

TEST(NumberText, FieldReadingFallsBackToPointAndComma)
{
    struct Case {
        const char *text;
        const char *measure;
        bool grouping;
        NumberLocale locale;
        std::optional<long double> value;
    };
    // In "1,5" with grouping the comma is the group sign, but a single digit is no whole group, so
    // it is read as a decimal sign and gives 1.5. The measure may follow without its blank, as in
    // "3,50m"; another unit, or a measure with no number, is refused.
    const Case cases[] = {
        {"3.5", "", false, kComma, 3.5L}, // a point typed on a decimal-comma desktop
        {"3,5", "", false, kPoint, 3.5L}, // a comma typed on a decimal-point desktop
        {"3,50 m", " m", false, kComma, 3.5L},
        {"3.50 m", " m", false, kComma, 3.5L},
        {"3,50m", " m", false, kPoint, 3.5L},
        {"3,50 cm", " m", false, kComma, std::nullopt},
        {" m", " m", false, kComma, std::nullopt},
        {"abc", "", false, kComma, std::nullopt},
        {"1,234.5", "", false, kPoint, std::nullopt}, // grouping is not read where not written
        {"1,234.50", "", true, kPoint, 1234.5L},
        {"1,5", "", true, kPoint, 1.5L},
        {"1.234,50 Ft", " Ft", true, kGerman, 1234.5L},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = parseFieldNumber(c.text, c.measure, c.grouping, c.locale);
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(static_cast<double>(*v), static_cast<double>(*c.value));
        }
    }
}

TEST(NumberText, WhatTheFieldWritesReadsBack)
{
    // None has more than two decimals, so writing with precision 2 loses nothing. 999.99 and 1000
    // stand on either side of the first group sign.
    const long double values[] = {0, 3.5L, -12.25L, 999.99L, 1000, 1234567.5L, -9876543.21L};
    for (const NumberLocale &locale : {kPoint, kComma, kCommaNbsp, kGerman})
        for (bool grouping : {false, true})
            for (long double v : values) {
                const std::string text = formatFieldNumber(v, 2, grouping, " m", locale);
                SCOPED_TRACE(text);
                const auto back = parseFieldNumber(text, " m", grouping, locale);
                ASSERT_TRUE(back.has_value());
                // The tolerance is half a unit of the last written decimal.
                EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(v), 0.005);
            }
}
