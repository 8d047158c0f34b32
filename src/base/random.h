// The pseudo-random generator of the 3D scene: a linear congruential sequence whose
// fixed seeds make every drawn frame identical.
#pragma once

#include <cstdint>

namespace zwp {

struct Random {
    uint32_t seed = 0;

    // Advances the seed and returns a value in [0, n).
    uint32_t next(uint32_t n)
    {
        seed = seed * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
    }
};

} // namespace zwp
