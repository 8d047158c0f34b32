// Colours given as Windows colour values: 0xFFBBGGRR, the high byte a palette flag.
#pragma once

#include "screen/geometry.h"

#include <cstdint>

namespace zwp::screen
{

constexpr Rgb windowsColour(uint32_t value)
{
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

} // namespace zwp::screen
