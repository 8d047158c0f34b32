// The tests' one builder of designs: the panel set directly as a user would leave it,
// then recalculated. Each fixture names the defaults of the choices a test leaves open.
#pragma once

#include "model/design.h"

#include <optional>

namespace zwp::test
{

struct Building {
    double width = 5.0, length = 7.0, eaves = 3.0;
    int front = 0, back = 0;                 // end-wall variant items
    std::optional<bool> clad = std::nullopt; // open or recessed end bays clad
    bool eavesOverhang = true;
    const char *overhang = "250";
    bool insulated = false;
    std::optional<int> roof = std::nullopt; // 0 none, 1 trapezoid, 2 tile
};

// What a fixture's designs have where a test does not say.
struct BuildingDefaults {
    bool clad;
    int roof;
};

inline Design buildDesign(const Building &b, BuildingDefaults defaults)
{
    const bool clad = b.clad.value_or(defaults.clad);
    const int roof = b.roof.value_or(defaults.roof);
    Design d;
    Panel &p = d.panel;
    p.szel1 = b.width;
    p.szel2 = b.length;
    p.mag = b.eaves;
    p.elol.itemIndex = b.front;
    p.hatul.itemIndex = b.back;
    p.burkolt.checked = clad;
    p.radio[kEaves].checked = b.eavesOverhang;
    p.radio[kNoEaves].checked = !b.eavesOverhang;
    p.ereszcombo.items = {b.overhang};
    p.ereszcombo.itemIndex = 0;
    p.radio[kInsulated].checked = b.insulated;
    p.radio[kUninsulated].checked = !b.insulated;
    p.radio[kTrapezoidRoof].checked = roof == 1;
    p.radio[kTileRoof].checked = roof == 2;
    d.model.previousDimensions = {b.eaves, b.width, b.length, b.front, b.back};
    Recalculate(d, true, true);
    return d;
}

} // namespace zwp::test
