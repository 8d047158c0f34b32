/*
 * Turns a tick into a position along half a cosine wave, slow at both ends and exactly halfway at
 * the middle tick.
 */
#include "screen/ease.h"

#include "base/numeric.h"

#include <cmath>
#include <numbers>

namespace zwp::screen
{

double easeFraction(int b, int d, int tick)
{
    // A move of no length would divide by zero; it jumps to the target at its tick.
    if (d == b)
        return tick >= d ? 1.0 : 0.0;
    return (1.0 - std::cos(std::numbers::pi * (tick - b) / double(d - b))) / 2.0;
}

std::optional<int> easeAt(int start, int target, int b, int d, int tick)
{
    if (tick < b || tick > d)
        return std::nullopt;
    return int(roundHalfEven(start + (target - start) * easeFraction(b, d, tick)));
}

} // namespace zwp::screen
