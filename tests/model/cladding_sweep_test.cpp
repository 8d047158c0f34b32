// Every buildable combination of width, length, eaves height and end-wall variants goes
// through the recalculation; the cladding and bracing must come out sound for each.
#include "cladding_checks.h"
#include "cladding_fixture.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zwp
{
namespace
{

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZWP_SWEEP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZWP_SWEEP_SANITIZED)
// Under the sanitizers every fifth combination, chosen by its place in the sweep.
constexpr int kStride = 5;
#else
constexpr int kStride = 1;
#endif

// Eaves heights the panel allows for a width (tenths of a metre).
std::vector<double> eavesFor(int width10)
{
    if (width10 <= 40)
        return {2.5, 3.0};
    if (width10 <= 95)
        return {2.5, 3.0, 3.5};
    if (width10 <= 120)
        return {3.0, 3.5, 4.0};
    return {3.5, 4.0};
}

int variantDepth(int item) { return item == 0 ? 0 : item <= 3 ? item + 1 : item - 3; }

// Calls `visit` for every design the panel lets the user make (at least 3 m closed).
void forEachBuilding(const std::function<void(const test::Building &)> &visit)
{
    int index = 0;
    for (int width10 = 30; width10 <= 130; width10 += 5)
        for (int length = 3; length <= 20; ++length)
            for (double eaves : eavesFor(width10))
                for (int front = 0; front < 8; ++front)
                    for (int back = 0; back < 8; ++back) {
                        if (length - variantDepth(front) - variantDepth(back) < 3)
                            continue;
                        if (index++ % kStride != 0)
                            continue;
                        test::Building b;
                        b.width = width10 / 10.0;
                        b.length = length;
                        b.eaves = eaves;
                        b.front = front;
                        b.back = back;
                        b.overhang = width10 >= 100 ? "300" : "250";
                        visit(b);
                    }
}

::testing::AssertionResult designIsSound(const Design &d)
{
    if (auto r = test::piecesAreSound(d.model); !r)
        return r;
    if (auto r = test::openingsAreCut(d.model); !r)
        return r;
    return test::bracingIsSound(d.model);
}

std::string describe(const test::Building &b)
{
    return std::to_string(b.width) + " x " + std::to_string(b.length) + " eaves " + std::to_string(b.eaves) +
           " front " + std::to_string(b.front) + " back " + std::to_string(b.back) +
           (b.clad.value_or(true) ? " clad" : "") + (b.insulated ? " insulated" : "");
}

TEST(CladdingSweep, EveryBuildingCladAndBracedSoundly)
{
    int designs = 0, failures = 0;
    forEachBuilding([&](test::Building b) {
        // End-bay cladding and insulation take turns, so each is seen with every variant pair.
        b.clad = designs % 2 == 0;
        b.insulated = designs / 2 % 2 == 0;
        const Design d = test::designOf(b);
        ++designs;
        const auto sound = designIsSound(d);
        if (!sound && ++failures <= 5)
            ADD_FAILURE() << describe(b) << ": " << sound.message();
        // Every building has its side walls, its gables and its wall bracing.
        if ((d.model.cladding.size() < 6 || d.model.bracing.size() < 2) && ++failures <= 5)
            ADD_FAILURE() << describe(b) << ": " << d.model.cladding.size() << " pieces, " << d.model.bracing.size()
                          << " members";
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(designs, (49184 + kStride - 1) / kStride);
}

// The same buildings at their lowest eaves, each with a trimmed gate and a window on the
// side walls and a door and a window on the end walls wherever the fields allow them.
std::vector<tmodul> openingsFor(const Design &d)
{
    const BuildingModel &m = d.model;
    const int length = static_cast<int>(m.buildingLength + 0.5);
    const int eaves = static_cast<int>(m.eavesHeight * 1000 + 0.5);
    const int width10 = static_cast<int>(m.buildingWidth * 10 + 0.5);
    std::vector<tmodul> out;
    // Side walls: fields near + 2 onwards, up to the field before the far bay.
    const int near2 = m.frontEndDepth, far2 = m.backEndDepth;
    if (near2 + 5 <= length - far2)
        out.push_back(test::opening(kSideWall, 'g', near2 + 2, near2 + 5, 2600, 200, std::min(2000, eaves - 700)));
    if (far2 + 3 <= length - near2)
        out.push_back(test::opening(kOtherSideWall, 'w', far2 + 2, far2 + 3, 800, 100, eaves - 800, 900));
    // End walls: a two-field door (the whole width of a 3 m building) and a window in field 2.
    const int offset = m.endFieldOffset;
    if (width10 == 30)
        out.push_back(test::opening(kFrontWall, 'd', 1, 4, 2500, 250, 2000, 0, offset));
    else if (width10 >= 50)
        out.push_back(test::opening(kFrontWall, 'd', 2, 4, 1800, 100, 2000, 0, offset));
    out.push_back(test::opening(kBackWall, 'w', 2, 3, 800, 100, 1900, 1000, offset));
    return out;
}

TEST(CladdingSweep, EveryBuildingWithOpeningsCutsThemOut)
{
    int designs = 0, failures = 0;
    forEachBuilding([&](test::Building b) {
        if (b.eaves != eavesFor(static_cast<int>(b.width * 10 + 0.5)).front())
            return;
        b.clad = (b.front + b.back) % 2 == 0;
        b.insulated = true;
        Design d = test::designOf(b);
        d.model.openings = openingsFor(d);
        Recalculate(d, true, true);
        ++designs;
        const auto sound = designIsSound(d);
        if (!sound && ++failures <= 5)
            ADD_FAILURE() << describe(b) << ": " << sound.message();
    });
    EXPECT_EQ(failures, 0);
    if (kStride == 1)
        EXPECT_EQ(designs, 17808);
    else
        EXPECT_GT(designs, 0);
}

} // namespace
} // namespace zwp
