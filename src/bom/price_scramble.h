// The scrambled line format of price list files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// Every price list is scrambled with this generator (zwp::Random) and seed; files written
// with another seed cannot be read. The seed spells "ZWP2".
inline constexpr uint32_t kPriceListSeed = 0x5A575032u;

// File bytes (Windows-1250, CR LF lines) to the descrambled lines as UTF-8.
std::vector<std::string> unscrambleLines(std::string_view fileBytes);
// UTF-8 lines to the scrambled file bytes; every line ends in CR LF.
std::string scrambleLines(const std::vector<std::string> &lines);

} // namespace zwp
