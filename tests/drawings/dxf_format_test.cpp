/*
 * Checks the exact text of the numbers written to a DXF file: coordinates divided by the drawing
 * scale, hexadecimal handles and text heights.
 */
#include "drawings/dxf_format.h"

#include <gtest/gtest.h>

namespace zwp
{
namespace
{

TEST(DxfFormat, CoordinatesHaveOneToFourDecimals)
{
    struct Case {
        long long value, origin;
        int scale;
        const char *text;
    };
    // The value and origin are added, then divided by the scale: (123456 + 2000) / 50 gives
    // 2509.12. Trailing zeros are dropped, but one decimal stays.
    const Case cases[] = {
        {5000, 0, 100, "50.0"},   // divides exactly: one decimal, never an integer
        {1234, 0, 50, "24.68"},   //
        {7, 0, 25, "0.28"},       //
        {0, 0, 100, "0.0"},       //
        {-1, 0, 100, "-0.01"},    //
        {-250, 0, 100, "-2.5"},   //
        {100, -600, 100, "-5.0"}, // the sheet origin is added before dividing
        {123456, 2000, 50, "2509.12"},
        {1, 0, 3, "0.3333"},   // at most four decimals
        {2, 0, 3, "0.6667"},   //
        {-2, 0, 3, "-0.6667"}, //
        {1, 0, 30000, "0.0"},  // rounds to nothing: no "-0.0" either
        {-1, 0, 30000, "0.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDxfCoordinate(c.value, c.origin, c.scale), c.text) << c.value << " 1:" << c.scale;
}

TEST(DxfFormat, HandlesAreUpperCaseHexWithAtLeastFourDigits)
{
    // Four digits is a minimum, not a limit: 255 is padded to 00FF, while 65536 grows to five
    // digits.
    EXPECT_EQ(formatDxfHandle(5001), "1389");
    EXPECT_EQ(formatDxfHandle(0), "0000");
    EXPECT_EQ(formatDxfHandle(255), "00FF");
    EXPECT_EQ(formatDxfHandle(65535), "FFFF");
    EXPECT_EQ(formatDxfHandle(65536), "10000");
    EXPECT_EQ(formatDxfHandle(0xABCDE), "ABCDE");
}

TEST(DxfFormat, TextHeightsHaveTwoDecimals)
{
    // The height is 0.8 times the size, so 2.5 gives 2.00, with trailing zeros kept.
    EXPECT_EQ(formatDxfTextHeight(2), "1.60");
    EXPECT_EQ(formatDxfTextHeight(3), "2.40");
    EXPECT_EQ(formatDxfTextHeight(4), "3.20");
    EXPECT_EQ(formatDxfTextHeight(2.5), "2.00");
}

} // namespace
} // namespace zwp
