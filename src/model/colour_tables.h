// The colour codes of the sheets with their swatch colours, the coatings, and which
// colours each coating offers on each surface.
#pragma once

#include "model/purlins.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

struct ColourCode {
    const char *code;
    uint32_t value; // Windows colour value, palette-relative (0x02BBGGRR)
};

// The 21 codes in the order of the colour-name table.
const std::array<ColourCode, 21> &colourCodes();
std::optional<uint32_t> colourValue(std::string_view code);

// Coatings in their fixed order; the names are the Hungarian texts kept in the lists.
enum class Coating { None = -1, Polyester = 0, Zentacoat50 = 1, MattPolyester = 2 };
const std::array<std::string, 3> &coatingNames();
Coating coatingNamed(std::string_view name);

// The sheets that carry a coating and a colour.
enum class CoatedSurface { Roof, Wall, Ridge, Flashing };

// Coatings offered for a surface under a roof covering.
std::vector<std::string> coatingsOffered(CoatedSurface surface, RoofType roof);
// Colour codes offered for a surface, its coating and the roof covering.
std::vector<std::string> coloursOffered(CoatedSurface surface, Coating coating, RoofType roof);

// The gutter colours (no coating choice).
const std::vector<std::string> &gutterColours();

} // namespace zwp
