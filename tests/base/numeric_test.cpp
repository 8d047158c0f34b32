/*
 * Fixes the rounding, comparison and formatting rules of the numeric helpers with small tables and
 * single calls. Halves go to the even neighbour, and a tie is judged on the binary value of the
 * double, not on its decimal spelling.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(Numeric, SameValueWithinATenth)
{
    EXPECT_TRUE(sameValue(3.0, 3.05));
    EXPECT_TRUE(sameValue(3.0999, 3.0));
    // A difference of 0.1 itself still counts as the same value.
    EXPECT_TRUE(sameValue(0.0, 0.1));
    EXPECT_FALSE(sameValue(3.0, 3.1001));
    EXPECT_FALSE(sameValue(-1.0, 1.0));
}

TEST(Numeric, IntegerConversions)
{
    struct Case {
        double x;
        int64_t round, trunc, floor, ceil;
    };
    // Columns are x, round, trunc, floor, ceil. For -2.5 they part into -2, -2, -3, -2; 1e300 is
    // beyond int64_t and saturates instead of overflowing.
    const Case cases[] = {
        {2.5, 2, 2, 2, 3},      {3.5, 4, 3, 3, 4},    {-2.5, -2, -2, -3, -2},
        {-0.5, 0, 0, -1, 0},    {1.4999, 1, 1, 1, 2}, {7.0, 7, 7, 7, 7},
        {-7.2, -7, -7, -8, -7}, {0.5, 0, 0, 0, 1},    {1e300, INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundHalfEven(c.x), c.round);
        EXPECT_EQ(truncToInt(c.x), c.trunc);
        EXPECT_EQ(floorToInt(c.x), c.floor);
        EXPECT_EQ(ceilToInt(c.x), c.ceil);
    }
}

TEST(Numeric, MultiplesOfFive)
{
    EXPECT_EQ(ceil5(101), 105);
    EXPECT_EQ(ceil5(100), 100);
    EXPECT_EQ(ceil5(100.01), 105);
    EXPECT_EQ(floor5(104.9), 100);
    EXPECT_EQ(floor5(105), 105);
    // Rounding goes down the number line, not toward zero, so -1 gives -5 here and 0 from ceil5.
    EXPECT_EQ(floor5(-1), -5);
    EXPECT_EQ(ceil5(-1), 0);
}

TEST(Numeric, FormatsTieToEvenOnTheComputedValue)
{
    EXPECT_EQ(format0_00(2.125), "2.12");
    EXPECT_EQ(format0_00(2.375), "2.38");
    EXPECT_EQ(format0_00(0.1 + 0.2), "0.30");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(format0_00(-0.001), "0.00");
    EXPECT_EQ(format0(2.5), "2");
    EXPECT_EQ(format0(3.5), "4");
    EXPECT_EQ(format0(-0.4), "0");
    EXPECT_EQ(formatFixed(1234.5, 2, ',', ' '), "1 234,50");
}

TEST(Numeric, FixedIntoABuffer)
{
    char buf[8];
    EXPECT_EQ(formatFixedInto(buf, -12.345, 2), "-12.35"); // the binary value lies above the tie
    EXPECT_EQ(formatFixedInto(buf, -0.00004, 4), "0.0000");
    EXPECT_EQ(formatFixedInto(buf, 1234.5, 0), "1234");
    EXPECT_EQ(formatFixedInto(buf, 123456.78, 2), ""); // nine characters do not fit
    // The eight characters fill the buffer completely, so there is no room for a terminator and
    // none is needed.
    EXPECT_EQ(formatFixedInto(buf, 12345.678, 2), "12345.68");
}

TEST(Numeric, DigitGrouping)
{
    struct Case {
        double x;
        char sep;
        const char *text;
    };
    const Case cases[] = {
        {0, ' ', "0"},
        {999, ' ', "999"},
        {1000, ' ', "1 000"},
        {1234567.5, '.', "1.234.568"},
        {-1234567, ',', "-1,234,567"},
        {123456789012.0, ' ', "123 456 789 012"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatGrouped(c.x, c.sep), c.text) << c.x;
}

TEST(Numeric, RoundToDecimals)
{
    EXPECT_DOUBLE_EQ(roundTo(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(roundTo(1.25, 1), 1.2);
    // 1.35 is stored slightly above the tie and goes up, while 1.25 is exact and goes to the even
    // 1.2.
    EXPECT_DOUBLE_EQ(roundTo(1.35, 1), 1.4);
}
