/*
 * Checks that addToTally merges keys differing only in case, accented É included, and keeps the
 * first spelling and position; 3 and -1 leave 2.
 */
#include "bom/tally.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(Tally, SumsUnderKeysIgnoringCaseInFirstSeenOrder)
{
    TallyList list;
    addToTally(list, 8, "RAL 9002 Fehér");
    addToTally(list, 3, "G3 2000");
    addToTally(list, 4, "ral 9002 FEHÉR");
    addToTally(list, -1, "g3 2000");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].key, "RAL 9002 Fehér");
    EXPECT_EQ(list[0].amount, 12);
    EXPECT_EQ(list[1].key, "G3 2000");
    EXPECT_EQ(list[1].amount, 2);
}
