// Designs and a bill-of-materials run for the structure tests: the panel set as a user
// would leave it, openings placed on whole fields, and the shipped price lists and
// joint data of the runnable tree.
#pragma once

#include "bom/bom_run.h"
#include "bom_test_support.h"
#include "lang/language.h"
#include "model/design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zwp::test
{

struct Building {
    double width = 5.0, length = 7.0, eaves = 3.0;
    int front = 0, back = 0; // end-wall variant items
    bool clad = false;       // open or recessed end bays clad
    bool eavesOverhang = true;
    const char *overhang = "250";
    bool insulated = false;
    int roof = 1; // 0 none, 1 trapezoid, 2 tile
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

enum class Kind { Door, Window, Gate };

// An opening on fields [first, end) of `wall`, `left` mm from the first field's left
// edge; windows sit on a parapet, doors and gates on the floor.
inline tmodul openingOf(const Design &d, int wall, int first, int end, Kind kind, int width, int height,
                        int parapet = 0, int left = 100)
{
    tmodul o;
    o.wall = wall;
    o.door = kind == Kind::Door;
    o.window = kind == Kind::Window;
    o.gate = kind == Kind::Gate;
    o.first = first;
    o.end = end;
    o.fields = end - first;
    o.width = width;
    o.height = height;
    o.parapet = o.window ? parapet : 0;
    o.lintel = o.parapet + height;
    o.left = left;
    o.right = o.fields * 1000 - left - width;
    const bool endWall = wall == kFrontWall || wall == kBackWall;
    o.xLeft = first * 1000 + left - 1000 + (endWall ? d.model.endFieldOffset : 0);
    o.xRight = o.xLeft + width;
    return o;
}

// Places the openings and recalculates as the wall-module dialog would.
inline void place(Design &d, std::vector<tmodul> openings)
{
    d.model.openings = std::move(openings);
    Recalculate(d, false, true);
}

// The shipped lists, a private copy in memory: missing codes are recorded, never written.
inline PriceBook shippedPrices(const std::string &file = "prices.huf")
{
    PriceBook book;
    book.programDir = ZWP_STAGE_DIR;
    book.writeBackMissing = false;
    listPriceLists(book);
    std::string title;
    for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2)
        if (book.priceListIndex[i + 1] == file)
            title = book.priceListIndex[i];
    selectPriceList(book, title);
    return book;
}

struct BomRun {
    PriceBook prices = shippedPrices();
    JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", noMessageBoxes());
    Messages messages;
    BillOfMaterials bom;

    bool run(Design &d, CladdingStep cladding = {})
    {
        BomServices services{prices, joints, messages.sink(), std::move(cladding)};
        return buildStructureBom(d, services, bom);
    }
};

} // namespace zwp::test
