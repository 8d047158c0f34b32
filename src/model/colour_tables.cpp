/*
 * Holds the colour and coating tables and answers which of them a surface may have.
 * coatingsOffered gives the coating names for a surface, coatingNamed turns a chosen name back
 * into a Coating, and coloursOffered lists the codes for it. The roof type matters throughout,
 * because tile-effect roof and ridge sheets have ranges of their own.
 */
#include "model/colour_tables.h"

#include <algorithm>

namespace zwp
{

namespace
{

using Codes = std::vector<std::string>;

// These lists are built at program start, so coloursOffered must not be called from another file's
// static initialiser. The tables inside functions are built on first use.
const Codes kPolyester{"001", "022", "087", "015", "113", "152", "742",
                       "434", "412", "754", "874", "502", "542", "524"};
const Codes kZentacoat{"087", "015", "742", "434", "754", "116", "975"};
const Codes kZentacoatTile{"015", "742", "434", "754", "116", "975"};
const Codes kMatt{"900", "901", "902"};
// Ridge sheets for tile-effect roofs come in fewer colours.
const Codes kTileRidgePolyester{"087", "015", "742", "434", "412", "754", "874", "542"};

// Takes the list by value, so the shared table stays unchanged.
Codes plus(Codes codes, const char *extra)
{
    codes.push_back(extra);
    return codes;
}

} // namespace

const std::array<ColourCode, 21> &colourCodes()
{
    // The size must match the number of entries: a missing one would leave a null code for
    // colourValue to compare.
    static const std::array<ColourCode, 21> codes{{
        {"001", 0x02FFFFFF}, {"022", 0x02D8D8D8}, {"087", 0x02222222}, {"015", 0x02000000}, {"113", 0x02C7F4FF},
        {"116", 0x023DA6FF}, {"152", 0x0241D0FF}, {"434", 0x02002A5A}, {"742", 0x020E28B4}, {"412", 0x021E29FF},
        {"754", 0x021E28B0}, {"975", 0x02859575}, {"874", 0x02006000}, {"502", 0x029B8344}, {"542", 0x028C0000},
        {"524", 0x025A0000}, {"900", 0x02105E0A}, {"901", 0x02654E4D}, {"902", 0x020013CC}, {"045", 0x02E0E0E0},
        {"778", 0x023A75E0},
    }};
    return codes;
}

// Needs an exact match; an unknown code gives no value rather than a default colour.
std::optional<uint32_t> colourValue(std::string_view code)
{
    for (const ColourCode &c : colourCodes())
        if (code == c.code)
            return c.value;
    return std::nullopt;
}

const std::array<std::string, 3> &coatingNames()
{
    // The order must follow the Coating values, because coatingNamed casts the index found here:
    // "Zentacoat 50" at index 1 becomes Zentacoat50, and an unlisted name becomes None.
    static const std::array<std::string, 3> names{"Poliészter", "Zentacoat 50", "Matt poliészter"};
    return names;
}

Coating coatingNamed(std::string_view name)
{
    const auto &names = coatingNames();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? Coating::None : static_cast<Coating>(it - names.begin());
}

std::vector<std::string> coatingsOffered(CoatedSurface surface, RoofType roof)
{
    const auto &n = coatingNames();
    const std::vector<std::string> all{n.begin(), n.end()}, firstTwo{n[0], n[1]};
    switch (surface) {
    case CoatedSurface::Flashing:
        return all;
    case CoatedSurface::Wall:
        return firstTwo;
    case CoatedSurface::Roof:
        // A tile roof reverses the offer: the roof gains the matt coating and the ridge loses it.
        return roof == RoofType::Tile ? all : firstTwo;
    case CoatedSurface::Ridge:
        return roof == RoofType::Tile ? firstTwo : all;
    }
    return {};
}

std::vector<std::string> coloursOffered(CoatedSurface surface, Coating coating, RoofType roof)
{
    const bool tile = roof == RoofType::Tile;
    // Walls and flashings keep the ordinary range, including "045", even under a tile roof.
    const bool tileSheet = tile && (surface == CoatedSurface::Roof || surface == CoatedSurface::Ridge);
    if (surface == CoatedSurface::Ridge && tile) {
        switch (coating) {
        case Coating::Polyester:
            return kTileRidgePolyester;
        case Coating::Zentacoat50:
            // The same codes as kZentacoat, but with "087" last.
            return plus(kZentacoatTile, "087");
        default:
            return {};
        }
    }
    switch (coating) {
    case Coating::Polyester:
        return tileSheet ? kPolyester : plus(kPolyester, "045");
    case Coating::Zentacoat50:
        return tileSheet ? kZentacoatTile : kZentacoat;
    case Coating::MattPolyester:
        return kMatt;
    case Coating::None:
        break;
    }
    return {};
}

const std::vector<std::string> &gutterColours()
{
    static const std::vector<std::string> codes{"001", "434", "742", "045", "087", "778"};
    return codes;
}

} // namespace zwp
