// Small builders of designs for the model tests: the panel set as a user would leave it.
#pragma once

#include "model/design.h"

namespace zwp::test
{

struct Building {
    double width = 5.0, length = 7.0, eaves = 3.0;
    int front = 0, back = 0; // end-wall variant items
    bool clad = true;
    bool eavesOverhang = true;
    const char *overhang = "250";
    bool insulated = false;
    int roof = 0; // 0 none, 1 trapezoid, 2 tile
};

inline Design designOf(const Building &b)
{
    Design d;
    Panel &p = d.panel;
    p.szel1 = b.width;
    p.szel2 = b.length;
    p.mag = b.eaves;
    p.elol.itemIndex = b.front;
    p.hatul.itemIndex = b.back;
    p.burkolt.checked = b.clad;
    p.radio[kEaves].checked = b.eavesOverhang;
    p.radio[kNoEaves].checked = !b.eavesOverhang;
    p.ereszcombo.items = {b.overhang};
    p.ereszcombo.itemIndex = 0;
    p.radio[kInsulated].checked = b.insulated;
    p.radio[kUninsulated].checked = !b.insulated;
    p.radio[kTrapezoidRoof].checked = b.roof == 1;
    p.radio[kTileRoof].checked = b.roof == 2;
    d.model.previousDimensions = {b.eaves, b.width, b.length, b.front, b.back};
    Recalculate(d, true, true);
    return d;
}

} // namespace zwp::test
