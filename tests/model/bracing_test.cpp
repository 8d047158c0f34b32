#include "model/bracing.h"

#include "cladding_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace zwp
{
namespace
{

using test::opening;
using test::setBack;
using test::setFront;

const double kCos = std::cos(kRoofPitchRad);

std::map<int, int> countByKind(const BuildingModel &m)
{
    std::map<int, int> counts;
    for (const tRacs2 &b : m.bracing)
        ++counts[b.kind];
    return counts;
}

std::vector<const tRacs2 *> ofKind(const BuildingModel &m, int kind)
{
    std::vector<const tRacs2 *> out;
    for (const tRacs2 &b : m.bracing)
        if (b.kind == kind)
            out.push_back(&b);
    return out;
}

// Middle of a member along the second axis; fitting moves both ends alike, so it stays.
double middleV(const tRacs2 &b)
{
    return b.startV + (b.length + 2 * b.endAllowance) * std::cos(b.angle * std::numbers::pi / 180) / 2;
}

// A building of the given size with the 5 m frame values (the rules read only these).
BuildingModel building(double width, double length, double eaves)
{
    BuildingModel m = test::model5x7();
    m.buildingWidth = width;
    m.buildingLength = length;
    m.eavesHeight = eaves;
    return m;
}

// The plain stud grid of an end wall with its corner studs.
std::vector<Tfalvaz> studGrid(int width, int offset)
{
    std::vector<Tfalvaz> studs;
    auto add = [&](int x, uint8_t kind) {
        Tfalvaz s;
        s.x = x;
        s.kind = kind;
        studs.push_back(s);
    };
    add(0, 1);
    for (int x = offset; x < width; x += 1000)
        if (x > 0)
            add(x, 0);
    add(width, 1);
    return studs;
}

TEST(Bracing, SixBySixIsLightFrontBracedOnlyAndTall)
{
    BuildingModel m = building(6.0, 6.0, 3.0);
    m.studs[0] = studGrid(6000, 0);
    m.studs[1] = studGrid(6000, 0);
    buildBracing(m);
    ASSERT_FALSE(m.bracing.empty());
    for (const tRacs2 &b : m.bracing)
        EXPECT_EQ(b.profile, "C70-1.5");
    const auto counts = countByKind(m);
    for (int kind : {7, 9, 11, 13})
        EXPECT_EQ(counts.count(kind), 0u) << kind;
    EXPECT_EQ(counts.at(10), 2); // tall: two members up the wall
    EXPECT_EQ(counts.at(12), 2);
    EXPECT_GE(counts.at(8), 1);
    EXPECT_GE(counts.at(6), 1);
}

struct TallCase {
    double eaves, width;
    bool tall;
};

class BracingTall : public ::testing::TestWithParam<TallCase>
{
};

TEST_P(BracingTall, DecidesTheWallBracing)
{
    const TallCase &c = GetParam();
    BuildingModel m = building(c.width, 5.0, c.eaves);
    buildBracing(m);
    const auto wall = ofKind(m, 10);
    ASSERT_EQ(wall.size(), c.tall ? 2u : 1u);
    // Tall walls start on side -1 (upper end at the bay's near frame), others on +1.
    EXPECT_EQ(wall[0]->angle < 0, c.tall);
}

INSTANTIATE_TEST_SUITE_P(Bracing, BracingTall,
                         ::testing::Values(TallCase{2.5, 6.0, false}, TallCase{3.0, 5.5, false},
                                           TallCase{3.0, 6.0, true}, TallCase{3.5, 4.0, true},
                                           TallCase{4.0, 12.0, true}, TallCase{2.5, 9.0, false}));

struct EndsCase {
    double width, length;
    bool back;
};

class BracedEnds : public ::testing::TestWithParam<EndsCase>
{
};

TEST_P(BracedEnds, BackIsBracedOnWideOrLongBuildings)
{
    const EndsCase &c = GetParam();
    BuildingModel m = building(c.width, c.length, 3.0);
    buildBracing(m);
    const auto counts = countByKind(m);
    EXPECT_EQ(counts.count(11) == 1, c.back);
    EXPECT_EQ(counts.count(13) == 1, c.back);
    EXPECT_EQ(counts.count(10), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bracing, BracedEnds,
                         ::testing::Values(EndsCase{6.0, 6.0, false}, EndsCase{7.5, 6.0, false},
                                           EndsCase{8.0, 3.0, true}, EndsCase{5.0, 7.0, true},
                                           EndsCase{3.0, 20.0, true}));

TEST(Bracing, ProfileFollowsTheWidth)
{
    BuildingModel narrow = building(6.0, 7.0, 3.0);
    BuildingModel wide = building(6.5, 7.0, 3.0);
    buildBracing(narrow);
    buildBracing(wide);
    EXPECT_EQ(narrow.bracing.front().profile, "C70-1.5");
    EXPECT_EQ(wide.bracing.front().profile, "C100-1.5");
}

TEST(Bracing, WallBracingSpansTheBraceBayUpToTheColumnTop)
{
    BuildingModel m = building(5.0, 7.0, 3.0);
    buildBracing(m);
    const auto front = ofKind(m, 10);
    ASSERT_EQ(front.size(), 1u);
    // Not tall: one member from (uA = P, 50) up to (uB = 1000 - B/2, E - d / cos - 50).
    EXPECT_DOUBLE_EQ(front[0]->startU, 100);
    EXPECT_GT(front[0]->angle, 0);
    EXPECT_NEAR(middleV(*front[0]), (50 / kCos + 3000 - 200 / kCos - 50) / 2, 1e-6);
    // The back brace bay counts from the back the same way; with a recessed back of 2 m
    // it moves two bays in.
    setBack(m, 2, false);
    buildBracing(m);
    const auto back = ofKind(m, 11);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_DOUBLE_EQ(back[0]->startU, 2000 + 37);
}

TEST(Bracing, RoofRunOfAPlainEndWallEndsAtTheLastStudBeforeTheRidge)
{
    BuildingModel m = building(5.0, 7.0, 3.0);
    m.studs[0] = studGrid(5000, 0);
    buildBracing(m);
    // Studs 0..5000 every metre; the ridge at 2500: one run from S = 300 to 2000 (2 m:
    // one member) on each roof half, mirrored for the second.
    const auto first = ofKind(m, 8), second = ofKind(m, 6);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(middleV(*first[0]), (300 + 2000) / 2 / kCos, 1e-6);
    EXPECT_NEAR(middleV(*second[0]), (300 + 2000) / 2 / kCos, 1e-6);
    // The first run starts on side -1: its upper end lies at uA = P + B + 15.
    EXPECT_LT(first[0]->angle, 0);
    EXPECT_DOUBLE_EQ(first[0]->startU, 1000 + 37);
}

TEST(Bracing, DoubledKingStudsBreakTheRoofRuns)
{
    BuildingModel m = building(10.0, 7.0, 3.5);
    m.frameDepth = 300;
    m.frameClassB = 90;
    m.purlinClass = 15;
    std::vector<Tfalvaz> studs = studGrid(10000, 500);
    for (Tfalvaz &s : studs)
        if (s.x == 1500 || s.x == 7500)
            s.kind = 4;
    m.studs[0] = studs;
    buildBracing(m);
    // First half: S = 400 .. 1500 (1 m from side -1 to +1: one member), then
    // 1500 .. 4500 (3 m from side +1, end side automatic +1: two members).
    const auto first = ofKind(m, 8);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NEAR(middleV(*first[0]), (400 + 1500) / 2 / kCos, 1e-6);
    EXPECT_NEAR(middleV(*first[1]), (1500 + 750) / kCos, 1e-6);
    EXPECT_NEAR(middleV(*first[2]), (1500 + 2250) / kCos, 1e-6);
    EXPECT_LT(first[0]->angle, 0);
    EXPECT_GT(first[1]->angle, 0); // the run after a break starts on side +1
    // Second half from the last stud: the king stud at 7500 lies 2500 from that eaves;
    // 400 .. 2500 and 2500 .. 4500 (the stud at 5500), one member each.
    const auto second = ofKind(m, 6);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(middleV(*second[0]), (400 + 2500) / 2 / kCos, 1e-6);
    EXPECT_NEAR(middleV(*second[1]), (2500 + 4500) / 2 / kCos, 1e-6);
}

TEST(Bracing, StudAtTheRidgeEndsTheRunsOfBothHalves)
{
    BuildingModel m = building(10.0, 7.0, 3.5);
    m.studs[0] = studGrid(10000, 0); // 0, 1000, ..., 10000: 5000 lies on the ridge
    buildBracing(m);
    for (int kind : {8, 6}) {
        const auto run = ofKind(m, kind);
        ASSERT_EQ(run.size(), 3u) << kind; // S = 300 .. 5000: 4.7 m → 5 m, three members
        EXPECT_NEAR(middleV(*run.back()), (300 + (5000 - 300) * 5.0 / 6) / kCos, 1e-6) << kind;
    }
}

TEST(Bracing, NoStudsNoRoofRuns)
{
    BuildingModel m = building(5.0, 7.0, 3.0);
    buildBracing(m);
    const auto counts = countByKind(m);
    EXPECT_EQ(counts.count(8) + counts.count(6) + counts.count(9) + counts.count(7), 0u);
    EXPECT_EQ(counts.at(10), 1);
}

TEST(Bracing, TrimmedOpeningBaysOfTheFirstSideWall)
{
    BuildingModel m = building(6.0, 10.0, 3.0);
    m.openings.push_back(opening(kSideWall, 'g', 4, 7, 2600, 200, 2000));
    m.openings.push_back(opening(kSideWall, 'd', 9, 10, 900, 50, 2000)); // one field: no trimmer
    buildBracing(m);
    const auto members = ofKind(m, 18);
    // Bays first - 1 .. end = 3..7, two members each; side -1 first puts the first lower
    // end at uB = j * 1000 + B/2, the second at uA = (j - 1) * 1000 + 1.5B + 15.
    ASSERT_EQ(members.size(), 10u);
    std::multiset<double> ends;
    for (const tRacs2 *b : members)
        ends.insert(b->startU);
    EXPECT_EQ(ends, (std::multiset<double>{3037, 2126, 4037, 3126, 5037, 4126, 6037, 5126, 7037, 6126}));
    EXPECT_EQ(countByKind(m).count(19), 0u);
}

TEST(Bracing, TrimmedOpeningBaysOfTheOtherSideWallCountFromTheBack)
{
    BuildingModel m = building(6.0, 10.0, 3.0);
    setFront(m, 2, false);
    m.openings.push_back(opening(kOtherSideWall, 'w', 6, 8, 1600, 200, 1900, 900));
    buildBracing(m);
    // Bays 5..8 lie within 2 .. 10 - 2 - 1 = 7: bays 5, 6, 7.
    const auto members = ofKind(m, 19);
    ASSERT_EQ(members.size(), 6u);
    std::set<double> ends;
    for (const tRacs2 *b : members)
        ends.insert(b->startU);
    // Start side +1: the lower end at uA = (k - 1) * 1000 - B/2 first, then at uB.
    EXPECT_EQ(ends, (std::set<double>{3963, 4874, 4963, 5874, 5963, 6874}));
    for (const tRacs2 *b : members)
        EXPECT_EQ(b->plateLength, 350);
}

TEST(Bracing, ShortBuildingHasNoMiddleBay)
{
    BuildingModel m = building(6.0, 12.0, 3.0);
    buildBracing(m);
    const auto counts = countByKind(m);
    for (int kind : {14, 15, 16, 17})
        EXPECT_EQ(counts.count(kind), 0u) << kind;
}

TEST(Bracing, ThirteenMetreBuildingGetsTheMiddleBay)
{
    BuildingModel m = building(6.0, 13.0, 3.0);
    buildBracing(m);
    const auto counts = countByKind(m);
    for (int kind : {14, 15, 16, 17})
        EXPECT_GE(counts.count(kind), 1u) << kind;
    EXPECT_EQ(counts.at(15), counts.at(14));
    EXPECT_EQ(counts.at(17), 2); // tall: two members up each wall
    EXPECT_EQ(counts.at(16), 2);
}

TEST(Bracing, MiddleBayMovesToTheFirstFreeFieldAndIsLeftOutOfTheOpeningBays)
{
    // 16 m: candidates 9, 8, 10, 7 of wall 2. [8, 10) covers 8 and 9; the window on wall 4
    // covers its field 7, which faces field 10; so the middle bay is field 7.
    BuildingModel m = building(6.0, 16.0, 3.0);
    m.openings.push_back(opening(kSideWall, 'g', 8, 10, 1600, 200, 2000));
    m.openings.push_back(opening(kOtherSideWall, 'w', 6, 8, 1600, 200, 1900, 900));
    buildBracing(m);
    const auto roof = ofKind(m, 15);
    ASSERT_EQ(roof.size(), 1u); // S = 300 .. 2500: one member from side -1
    EXPECT_DOUBLE_EQ(roof[0]->startU, 7000 + 37);
    EXPECT_EQ(ofKind(m, 14).front()->startU, roof[0]->startU);
    const auto wall = ofKind(m, 17);
    ASSERT_EQ(wall.size(), 2u);
    EXPECT_DOUBLE_EQ(wall[0]->startU, 7000 - 37);
    EXPECT_DOUBLE_EQ(wall[1]->startU, 6000 + 37);
    // Bays 7..10 lie by the gate; bay 7 is the middle bay.
    std::multiset<double> ends;
    for (const tRacs2 *b : ofKind(m, 18))
        ends.insert(b->startU);
    EXPECT_EQ(ends, (std::multiset<double>{8037, 7126, 9037, 8126, 10037, 9126}));
    // Wall 4's middle bay is 16 - 7 + 1 = 10; the window braces its bays 5..8.
    EXPECT_EQ(ofKind(m, 19).size(), 8u);
}

TEST(Bracing, OpenFrontBayWallDiagonalsAreMirroredAtTheRidge)
{
    BuildingModel m = building(6.0, 10.0, 3.0);
    setFront(m, 2, true);
    buildBracing(m);
    const auto wall = ofKind(m, 0);
    // Posts 400, 1500, 4500, 5600: three diagonals and two longitudinal members.
    ASSERT_EQ(wall.size(), 5u);
    EXPECT_GT(wall[0]->angle, 0);
    EXPECT_LT(wall[1]->angle, 0);
    EXPECT_LT(wall[2]->angle, 0);
    EXPECT_NEAR(wall[0]->angle, -wall[2]->angle, 1e-9);
    EXPECT_NEAR(wall[0]->length, wall[2]->length, 1e-9);
    EXPECT_DOUBLE_EQ(wall[0]->startV, 470);  // post + 70
    EXPECT_DOUBLE_EQ(wall[1]->startV, 1570); // post + 70
    EXPECT_DOUBLE_EQ(wall[2]->startV, 4670); // post right of the ridge + 170
    for (int i : {0, 1, 2})
        EXPECT_EQ(wall[i]->fitted, 0);
    // Longitudinal members beside the inner posts, from the end to the bay's frame.
    for (int i : {3, 4}) {
        EXPECT_EQ(wall[i]->angle, 90);
        EXPECT_EQ(wall[i]->startU, 0);
        EXPECT_DOUBLE_EQ(wall[i]->length, 2000 + 37 - 100);
    }
    EXPECT_EQ(wall[3]->startV, 1400);
    EXPECT_EQ(wall[4]->startV, 4600);
    EXPECT_EQ(countByKind(m).count(1), 0u);
}

TEST(Bracing, OpenBayWithoutInnerPostsGetsLongitudinalMembersAtItsEndPosts)
{
    BuildingModel m = building(5.0, 10.0, 3.0);
    setBack(m, 3, true);
    buildBracing(m);
    const auto wall = ofKind(m, 1);
    ASSERT_EQ(wall.size(), 3u); // posts 400, 4600: one diagonal, two longitudinal
    EXPECT_EQ(wall[1]->startV, 300);
    EXPECT_EQ(wall[2]->startV, 4700);
    EXPECT_DOUBLE_EQ(wall[1]->length, 3000 + 37 - 100);
    EXPECT_EQ(countByKind(m).count(0), 0u);
}

TEST(Bracing, OpenBayRoofMembersComeInMirroredPairsLeftOfTheRidge)
{
    BuildingModel m = building(6.0, 10.0, 3.0);
    setFront(m, 2, true);
    setBack(m, 2, true);
    buildBracing(m);
    for (auto [kind, mirror] : {std::pair{2, 4}, std::pair{3, 5}}) {
        const auto a = ofKind(m, kind), b = ofKind(m, mirror);
        // Pairs (400, 1500) and (1500, 4500 → 3000 - 200 - 50): two members per kind.
        ASSERT_EQ(a.size(), 2u) << kind;
        ASSERT_EQ(b.size(), 2u) << mirror;
        for (int i : {0, 1}) {
            EXPECT_EQ(a[i]->startU, b[i]->startU);
            EXPECT_EQ(a[i]->length, b[i]->length);
            EXPECT_EQ(a[i]->fitted, 1);
        }
        EXPECT_NEAR(middleV(*a[0]), (400 / kCos + 100 + 1500 / kCos - 100) / 2, 1e-6);
        EXPECT_NEAR(middleV(*a[1]), (1500 / kCos + 100 + 2750 / kCos - 100) / 2, 1e-6);
        EXPECT_DOUBLE_EQ(a[0]->startU, 100 + 74 + 15);
        EXPECT_DOUBLE_EQ(a[1]->startU, 1000 + 37);
    }
    // The list keeps the order of the rules: the end-bay members come last, wall before roof.
    const auto firstOpenBay =
        std::find_if(m.bracing.begin(), m.bracing.end(), [](const tRacs2 &b) { return b.kind <= 5; });
    ASSERT_NE(firstOpenBay, m.bracing.end());
    EXPECT_EQ(firstOpenBay->kind, 0);
    EXPECT_TRUE(std::all_of(firstOpenBay, m.bracing.end(), [](const tRacs2 &b) { return b.kind <= 5; }));
    EXPECT_EQ(m.bracing.back().kind, 5);
}

TEST(Bracing, RebuildReplacesThePreviousMembers)
{
    BuildingModel m = building(5.0, 7.0, 3.0);
    buildBracing(m);
    const size_t once = m.bracing.size();
    buildBracing(m);
    EXPECT_EQ(m.bracing.size(), once);
}

} // namespace
} // namespace zwp
