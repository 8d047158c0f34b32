// The largest design the benchmarks measure: 13 × 20 m, 4 m high, insulated, trapezoid
// roof with the wider eaves overhang, every cladding and a gutter system, set through the
// panel's own handlers as a user would.
#pragma once

#include "bom/price_list.h"
#include "lang/language.h"
#include "model/panel_handlers.h"

#include <string>

namespace zwp::bench
{

inline void chooseFirst(Design &d, const PanelEnv &env, PanelBox box)
{
    if (!d.panel.box(box).items.empty())
        selectItem(d, env, box, 0);
}

inline Design largestPanel()
{
    setLanguageIndex(1);
    Design d;
    const PanelEnv env;
    NewDesign(d, env);
    d.panel.szel1 = 13;
    szel1Entered(d, env);
    d.panel.szel2 = 20;
    szel2Entered(d, env);
    d.panel.mag = 4;
    magEntered(d, env);
    radioClicked(d, env, kTrapezoidRoof);
    radioClicked(d, env, kEaves);
    selectItem(d, env, PanelBox::EavesOverhang, 1);
    radioClicked(d, env, kInsulated);
    for (PanelBox box : {PanelBox::WallProfile, PanelBox::RoofCoating, PanelBox::RoofColour, PanelBox::WallCoating,
                         PanelBox::WallColour, PanelBox::RidgeCoating, PanelBox::RidgeColour,
                         PanelBox::FlashingCoating1, PanelBox::FlashingColour1, PanelBox::FlashingCoating2,
                         PanelBox::FlashingColour2, PanelBox::FlashingCoating3, PanelBox::FlashingColour3})
        chooseFirst(d, env, box);
    KellEreszClicked(d, env, true);
    for (PanelBox box : {PanelBox::GutterSize, PanelBox::Downpipes, PanelBox::GutterColour})
        chooseFirst(d, env, box);
    return d;
}

// An opening on fields [first, end) of `wall`, 100 mm in from both ends: a gate unless a
// door or a window.
inline tmodul openingOf(const Design &d, int wall, int first, int end, bool door, bool window)
{
    tmodul o;
    o.wall = wall;
    o.door = door;
    o.window = window;
    o.gate = !door && !window;
    o.first = first;
    o.end = end;
    o.fields = end - first;
    o.width = o.fields * 1000 - 200;
    o.height = window ? 1000 : 2200;
    o.parapet = window ? 900 : 0;
    o.lintel = o.parapet + o.height;
    o.left = 100;
    o.right = 100;
    const bool endWall = wall == kFrontWall || wall == kBackWall;
    o.xLeft = first * 1000 + o.left - 1000 + (endWall ? d.model.endFieldOffset : 0);
    o.xRight = o.xLeft + o.width;
    return o;
}

// The panel above with openings on every wall: the most rows a bill of materials gives.
inline Design largestDesign()
{
    Design d = largestPanel();
    d.model.openings = {
        openingOf(d, kSideWall, 2, 5, false, false),     openingOf(d, kSideWall, 7, 8, true, false),
        openingOf(d, kSideWall, 10, 14, false, true),    openingOf(d, kSideWall, 17, 18, false, true),
        openingOf(d, kOtherSideWall, 2, 3, false, true), openingOf(d, kOtherSideWall, 8, 9, true, false),
        openingOf(d, kFrontWall, 2, 7, false, false),    openingOf(d, kFrontWall, 9, 10, true, false),
        openingOf(d, kBackWall, 2, 6, false, true),      openingOf(d, kBackWall, 8, 10, true, false),
    };
    Recalculate(d, false, true);
    return d;
}

// The shipped forint list, priced against a private copy.
inline PriceBook forintList()
{
    PriceBook book;
    book.programDir = ZWP_STAGE_DIR;
    book.writeBackMissing = false;
    listPriceLists(book);
    for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2)
        if (book.priceListIndex[i + 1] == "prices.huf")
            selectPriceList(book, book.priceListIndex[i]);
    return book;
}

} // namespace zwp::bench
