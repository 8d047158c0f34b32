// Checks that hold for the cladding pieces and bracing members of every design.
#pragma once

#include "model/building_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zwp::test
{

// No piece without width or with a top below its bottom; groups, layers and codes in range.
inline ::testing::AssertionResult piecesAreSound(const BuildingModel &m)
{
    for (size_t i = 0; i < m.cladding.size(); ++i) {
        const TOldalTrap &p = m.cladding[i];
        // A zero-width piece fails, but a top level with y1 passes, so a triangular piece with one
        // top at its bottom edge is accepted.
        if (p.x1 >= p.x2 || p.topStart < p.y1 || p.topEnd < p.y1)
            return ::testing::AssertionFailure() << "piece " << i << " (" << p.label << ") x " << p.x1 << ".." << p.x2
                                                 << " y1 " << p.y1 << " tops " << p.topStart << "/" << p.topEnd;
        if (p.group < 1 || p.group > 17 || p.placement > 15 || p.layer > 1)
            return ::testing::AssertionFailure() << "piece " << i << " group " << p.group << " code "
                                                 << int(p.placement) << " layer " << int(p.layer);
        // Layer 0 is the lining, which may exist only when the building is insulated.
        if (p.layer == 0 && !m.insulated)
            return ::testing::AssertionFailure() << "lining piece " << i << " in an uninsulated building";
    }
    return ::testing::AssertionSuccess();
}

// Whether a cuttable piece of the surface still reaches into the opening xl..xr.
inline bool cuttableOverlap(const BuildingModel &m, int placement, int layer, int wall, int xl, int xr,
                            std::string &where)
{
    // Strict comparisons let a piece end exactly at xl or start at xr. Heights are not compared,
    // so a cuttable piece wholly above or below the opening counts too. Wall 0 matches pieces of
    // any wall, and where is written only on a hit.
    for (const TOldalTrap &p : m.cladding)
        if (p.cuttable && p.placement == placement && p.layer == layer && (wall == 0 || p.wall == wall) && p.x1 < xr &&
            xl < p.x2) {
            where = p.label + " " + std::to_string(p.x1) + ".." + std::to_string(p.x2) + " opening " +
                    std::to_string(xl) + ".." + std::to_string(xr);
            return true;
        }
    return false;
}

// Every opening is cut out of the outer surface of its wall and, when lined, of the lining.
inline ::testing::AssertionResult openingsAreCut(const BuildingModel &m)
{
    const int W = static_cast<int>(std::lround(m.buildingWidth * 1000));
    // Length is rounded to whole metres before scaling, whereas the width keeps its millimetres:
    // 10.5 m gives W = 10500.
    const int L = static_cast<int>(std::lround(m.buildingLength)) * 1000;
    std::string where;
    for (const tmodul &o : m.openings) {
        const bool side = o.wall == kSideWall || o.wall == kOtherSideWall;
        if (side) {
            // Fields count from 1, hence the - 1000: first 4, left 200 and width 2600 give
            // 3200..5800.
            const int xl = o.first * 1000 + o.left - 1000, xr = xl + o.width;
            // Linings run in the opposite direction, so the span is mirrored: with L = 10000,
            // 3200..5800 becomes 4200..6800.
            if (cuttableOverlap(m, o.wall == kSideWall ? 0 : 1, 1, o.wall, xl, xr, where) ||
                (m.insulated && cuttableOverlap(m, o.wall == kSideWall ? 6 : 7, 0, 0, L - xr, L - xl, where)))
                return ::testing::AssertionFailure() << where;
        } else {
            const bool front = o.wall == kFrontWall;
            // xLeft and xRight already include the end-field offset, so they are used directly;
            // the lining is mirrored about W.
            if (cuttableOverlap(m, front ? 4 : 5, 1, 0, o.xLeft, o.xRight, where) ||
                (m.insulated && cuttableOverlap(m, front ? 10 : 11, 0, 0, W - o.xRight, W - o.xLeft, where)))
                return ::testing::AssertionFailure() << where;
        }
    }
    return ::testing::AssertionSuccess();
}

// Stops at the first bad member; an empty list passes.
inline ::testing::AssertionResult bracingIsSound(const BuildingModel &m)
{
    for (size_t i = 0; i < m.bracing.size(); ++i) {
        const tRacs2 &b = m.bracing[i];
        // Tested separately because comparisons with NaN are false, so a NaN would slip through
        // the range checks below.
        const bool finite = std::isfinite(b.startU) && std::isfinite(b.startV) && std::isfinite(b.length) &&
                            std::isfinite(b.endAllowance) && std::isfinite(b.angle);
        // Exactly 90 degrees must pass, since longitudinal members have that angle.
        if (!finite || b.kind > 19 || b.length <= 0 || std::fabs(b.angle) > 90 || b.endAllowance < 0)
            return ::testing::AssertionFailure() << "member " << i << " kind " << int(b.kind) << " length " << b.length
                                                 << " angle " << b.angle << " allowance " << b.endAllowance;
        if (b.profile != "C70-1.5" && b.profile != "C100-1.5")
            return ::testing::AssertionFailure() << "member " << i << " profile " << b.profile;
    }
    return ::testing::AssertionSuccess();
}

} // namespace zwp::test
