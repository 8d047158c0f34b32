#include "model/bracing_members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zwp
{
namespace
{

const double kCos = std::cos(kRoofPitchRad);

TEST(BracingMembers, MemberAlongTheFirstAxisGetsRightAngleAndNoAllowance)
{
    std::vector<tRacs2> list;
    AddBrace(list, "C100-1.5", true, 0, 1937, 1400, 0, 1400);
    AddBrace(list, "C100-1.5", true, 0, 0, 1400.05, 1937, 1400);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].angle, 90);
    EXPECT_EQ(list[0].startU, 0);
    EXPECT_EQ(list[0].startV, 1400);
    EXPECT_EQ(list[0].endAllowance, 0);
    EXPECT_DOUBLE_EQ(list[0].length, 1937);
    EXPECT_EQ(list[0].plateLength, 0);
    EXPECT_EQ(list[0].platePosition, 0);
    EXPECT_EQ(list[0].fitted, 1);
    EXPECT_EQ(list[0].kind, 0);
    EXPECT_EQ(list[1].angle, -90); // upper end (first given) at the smaller first coordinate
    EXPECT_EQ(list[1].startU, 1937);
}

TEST(BracingMembers, PlainCutMovesTheEndsApartUntilTheProfileClears)
{
    // C70 from (0, 0) up to (1000, 1000): the ends move 10 mm apart a step; after six
    // steps the offset q = 60 satisfies 35 <= cos(a) * q with tan(a) = 1120 / 1000.
    std::vector<tRacs2> list;
    AddBrace(list, "C70-1.5", false, 0, 0, 0, 1000, 1000);
    ASSERT_EQ(list.size(), 1u);
    const tRacs2 &b = list[0];
    const double span = std::hypot(1120.0, 1000.0);
    EXPECT_DOUBLE_EQ(b.startU, -60);
    EXPECT_DOUBLE_EQ(b.startV, 0);
    EXPECT_NEAR(b.endAllowance, 1120.0 / span * 60, 1e-9);
    EXPECT_NEAR(b.length, span - 2 * 1120.0 / span * 60, 1e-9);
    EXPECT_NEAR(b.angle, std::atan(1.12) * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(b.fitted, 0);
    EXPECT_EQ(b.plateLength, 0);
    EXPECT_EQ(b.profile, "C70-1.5");
}

TEST(BracingMembers, PlainCutOfAMemberFallingToTheOtherSideHasANegativeAngle)
{
    std::vector<tRacs2> list;
    AddBrace(list, "C100-1.5", false, 1, 150, 1330, 1037, 470);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LT(list[0].angle, 0);
    EXPECT_GT(list[0].startU, 1037); // the lower end moved away from the upper one
    EXPECT_EQ(list[0].startV, 470);
}

TEST(BracingMembers, PlainCutOfAMemberFlatterThanItsProfileStops)
{
    // Less than the profile depth across the second axis: the allowance can never clear,
    // and the walk still ends.
    std::vector<tRacs2> list;
    AddBrace(list, "C100-1.5", false, 0, 500, 60, 0, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(std::isfinite(list[0].length));
}

TEST(BracingMembers, FittedShallowMemberIsShortenedSymmetricallyWithLightPlates)
{
    std::vector<tRacs2> list;
    AddBrace(list, "C70-1.5", true, 8, 189, 2107.5, 1037, 316.1);
    ASSERT_EQ(list.size(), 1u);
    const tRacs2 &b = list[0];
    EXPECT_EQ(b.plateLength, 350);
    EXPECT_EQ(b.platePosition, 160);
    EXPECT_EQ(b.fitted, 1);
    EXPECT_DOUBLE_EQ(b.startU, 1037);
    EXPECT_NEAR(b.startV, 446.1, 1e-9); // 26 steps of 5 mm inward at each end
    EXPECT_NEAR(b.endAllowance, 63.2063679, 1e-6);
    EXPECT_NEAR(b.length, 1624.0986066, 1e-6);
    EXPECT_NEAR(b.angle, -28.9751265, 1e-6);
    // The moves keep the member's middle where it was.
    const double rise = (b.length + 2 * b.endAllowance) * std::cos(b.angle * std::numbers::pi / 180);
    EXPECT_NEAR(b.startV + rise / 2, (2107.5 + 316.1) / 2, 1e-6);
    // End allowance = half the depth over tan(angle).
    EXPECT_NEAR(b.endAllowance, 35 / std::fabs(std::tan(b.angle * std::numbers::pi / 180)), 1e-9);
}

TEST(BracingMembers, FittedSteepMemberTakesHeavyPlatesUnlessItIsLight)
{
    std::vector<tRacs2> list;
    AddBrace(list, "C100-1.5", true, 8, 1000, 3000, 0, 0);
    AddBrace(list, "C70-1.5", true, 8, 1000, 3000, 0, 0);
    AddBrace(list, "C100-1.5", true, 8, 1000, 2000, 0, 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].plateLength, 500);
    EXPECT_EQ(list[0].platePosition, 150);
    EXPECT_NEAR(list[0].startV, 230, 1e-9);
    EXPECT_NEAR(list[0].endAllowance, 127, 1e-9);
    EXPECT_NEAR(list[0].length, 2475.7618944, 1e-6);
    EXPECT_EQ(list[1].plateLength, 350);
    EXPECT_EQ(list[1].platePosition, 160);
    EXPECT_EQ(list[2].plateLength, 350); // slope 2 < 2.5
}

TEST(BracingMembers, FittingEndsWithinItsStepLimit)
{
    // A steep member whose fit never settles stops after 101 steps of 5 mm.
    std::vector<tRacs2> list;
    AddBrace(list, "C100-1.5", true, 8, 0, 3000, 400, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(list[0].startV, -25, 1e-9);
    EXPECT_NEAR(list[0].endAllowance, 380, 1e-9);
    EXPECT_LT(list[0].angle, 0);
}

TEST(BracingMembers, RunShorterThanHalfAMetreAddsNothing)
{
    std::vector<tRacs2> list;
    AddBraceRun(list, "C70-1.5", -1, 0, 8, 0, 189, 1037, 799, 300);
    AddBraceRun(list, "C70-1.5", -1, 0, 8, 0, 189, 1037, 300, 2000); // runs backwards
    EXPECT_TRUE(list.empty());
}

// Run length in metres → number of members when start and end side are left to the
// run (start side -1), and when the end side is given equal to or opposite the start.
struct RunCase {
    int metres;
    int automatic, sameSide, otherSide;
};

class BraceRunCount : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(BraceRunCount, FollowsTheRunLength)
{
    const RunCase &c = GetParam();
    const double bottom = 300, top = bottom + c.metres * 1000;
    std::vector<tRacs2> list;
    AddBraceRun(list, "C100-1.5", -1, 0, 8, 0, 189, 1037, top, bottom);
    EXPECT_EQ(static_cast<int>(list.size()), c.automatic);
    list.clear();
    AddBraceRun(list, "C100-1.5", 1, 1, 8, 0, 189, 1037, top, bottom);
    EXPECT_EQ(static_cast<int>(list.size()), c.sameSide);
    list.clear();
    AddBraceRun(list, "C100-1.5", 1, -1, 8, 0, 189, 1037, top, bottom);
    EXPECT_EQ(static_cast<int>(list.size()), c.otherSide);
}

INSTANTIATE_TEST_SUITE_P(BracingMembers, BraceRunCount,
                         ::testing::Values(RunCase{1, 1, 2, 1}, RunCase{2, 1, 2, 1}, RunCase{3, 2, 2, 3},
                                           RunCase{4, 2, 2, 3}, RunCase{5, 3, 4, 3}, RunCase{6, 3, 4, 3},
                                           RunCase{7, 4, 4, 5}, RunCase{8, 4, 4, 5}));

TEST(BracingMembers, RunMembersAlternateAndFillTheRunAlongTheSlope)
{
    std::vector<tRacs2> list;
    const double bottom = 300, top = 5300;
    AddBraceRun(list, "C100-1.5", -1, 1, 8, 3, 189, 1037, top, bottom);
    ASSERT_EQ(list.size(), 3u);
    const double step = (top - bottom) / kCos / 3;
    for (int i = 0; i < 3; ++i) {
        const tRacs2 &b = list[i];
        // Side -1 puts the upper end at uA (the smaller first coordinate).
        EXPECT_EQ(b.angle < 0, i % 2 == 0) << i;
        EXPECT_DOUBLE_EQ(b.startU, i % 2 == 0 ? 1037 : 189) << i;
        EXPECT_EQ(b.fitted, 1);
        const double rise = (b.length + 2 * b.endAllowance) * std::cos(b.angle * std::numbers::pi / 180);
        EXPECT_NEAR(b.startV + rise / 2, bottom / kCos + step * (i + 0.5), 1e-6) << i;
    }
}

TEST(BracingMembers, OpenBayPostsLieEveryThreeMetresAroundTheRidge)
{
    EXPECT_EQ(OpenBayPosts(3000, 150), (std::vector<int>{350, 2650}));
    EXPECT_EQ(OpenBayPosts(5000, 200), (std::vector<int>{400, 4600}));
    EXPECT_EQ(OpenBayPosts(5500, 200), (std::vector<int>{400, 1250, 4250, 5100}));
    EXPECT_EQ(OpenBayPosts(6000, 200), (std::vector<int>{400, 1500, 4500, 5600}));
    EXPECT_EQ(OpenBayPosts(10500, 300), (std::vector<int>{500, 3750, 6750, 10000}));
    EXPECT_EQ(OpenBayPosts(13000, 300), (std::vector<int>{500, 2000, 5000, 8000, 11000, 12500}));
}

} // namespace
} // namespace zwp
