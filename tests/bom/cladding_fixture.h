// Designs for the cladding and gutter tests, entered through the panel's handlers as a
// user would, and a small price list of round prices so that expected amounts can be
// worked out by hand.
#pragma once

#include "base/strings.h"
#include "bom/cladding_bom.h"
#include "bom/cladding_bom_steps.h"
#include "bom/price_list.h"
#include "bom/structure_bom.h"
#include "bom_test_support.h"
#include "lang/language.h"
#include "model/panel_handlers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zwp::test
{

// The defaults give an uninsulated 6 × 8 m building with a trapezoid roof and eaves, so a test
// sets only what it varies.
struct Choice {
    double width = 6, length = 8, eaves = 3;
    int front = 0, back = 0; // end-wall variant items
    bool clad = true;
    bool tile = false;
    const char *overhang = "250"; // nullptr: without eaves
    bool insulated = false;
    int wallProfile = 0;
    int coating = 0; // item of every coating list
    const char *colour = "742";
    // Keyed by the colour box, not the coating box; if a box is listed twice, the later entry
    // wins.
    std::vector<std::pair<PanelBox, const char *>> colours; // colours that differ from `colour`
    const char *gutterSize = nullptr;                       // nullptr: no gutter system
    // Read, like the gutter colour, only when gutterSize is set.
    int downpipes = 2;
    const char *gutterColour = "742";
};

// Finds the text among the items the box holds at this moment, so whatever fills the box must have
// run before. A failed assertion leaves only this helper: designOf carries on without that choice,
// with the test already marked as failed.
inline void chooseText(Design &d, const PanelEnv &env, PanelBox box, const std::string &text)
{
    const ComboBox &c = d.panel.box(box);
    const auto it = std::find(c.items.begin(), c.items.end(), text);
    ASSERT_NE(it, c.items.end()) << text << " is not offered";
    selectItem(d, env, box, static_cast<int>(it - c.items.begin()));
}

inline Design designOf(const Choice &ch)
{
    setLanguageIndex(1);
    Design d;
    const PanelEnv env;
    NewDesign(d, env);
    Panel &p = d.panel;
    // Each size goes into its panel field first, because the handler after it is passed only the
    // design and the environment.
    p.szel1 = ch.width;
    szel1Entered(d, env);
    p.szel2 = ch.length;
    szel2Entered(d, env);
    p.mag = ch.eaves;
    magEntered(d, env);
    selectItem(d, env, PanelBox::FrontVariant, ch.front);
    selectItem(d, env, PanelBox::BackVariant, ch.back);
    // The handler is told the new state, so it is called only when the box does not already show
    // it.
    if (p.burkolt.checked != ch.clad)
        burkoltClicked(d, env, ch.clad);
    radioClicked(d, env, ch.tile ? kTileRoof : kTrapezoidRoof);
    if (ch.overhang) {
        radioClicked(d, env, kEaves);
        chooseText(d, env, PanelBox::EavesOverhang, ch.overhang);
    } else {
        radioClicked(d, env, kNoEaves);
    }
    radioClicked(d, env, ch.insulated ? kInsulated : kUninsulated);
    selectItem(d, env, PanelBox::WallProfile, ch.wallProfile);
    // For each pair the coating is selected before the colour is looked up by its text. All pairs
    // get the same coating item, while the colour can be replaced per box.
    for (auto [coating, colour] : {std::pair{PanelBox::RoofCoating, PanelBox::RoofColour},
                                   {PanelBox::WallCoating, PanelBox::WallColour},
                                   {PanelBox::RidgeCoating, PanelBox::RidgeColour},
                                   {PanelBox::FlashingCoating1, PanelBox::FlashingColour1},
                                   {PanelBox::FlashingCoating2, PanelBox::FlashingColour2},
                                   {PanelBox::FlashingCoating3, PanelBox::FlashingColour3}}) {
        selectItem(d, env, coating, ch.coating);
        const char *code = ch.colour;
        for (const auto &[box, other] : ch.colours)
            if (box == colour)
                code = other;
        chooseText(d, env, colour, code);
    }
    if (ch.gutterSize) {
        // The gutter box is ticked before size, downpipes and colour are chosen, in the order a
        // user would work.
        KellEreszClicked(d, env, true);
        chooseText(d, env, PanelBox::GutterSize, ch.gutterSize);
        chooseText(d, env, PanelBox::Downpipes, std::to_string(ch.downpipes));
        chooseText(d, env, PanelBox::GutterColour, ch.gutterColour);
    }
    return d;
}

// A price list held in memory: title, currency, then (free text, code, price) entries.
inline PriceBook priceBook(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    // Two header strings come first, then three strings per entry with the free text left empty: a
    // single entry {"T1 P", "1000"} makes a list of five strings.
    PriceBook book;
    book.activePriceList = {"Test prices", "Ft"};
    for (const auto &[code, price] : entries) {
        book.activePriceList.emplace_back();
        book.activePriceList.emplace_back(code);
        book.activePriceList.emplace_back(price);
    }
    book.priceListTitles = {"Test prices"};
    book.selectedPriceTitle = "Test prices";
    book.selectedIndex = 0;
    book.writeBackMissing = false;
    return book;
}

// The inputs the structure run hands on, worked out from the design as it does.
inline CladdingBomInput inputOf(const Design &d)
{
    const BuildingModel &m = d.model;
    CladdingBomInput in{d};
    in.eaves = static_cast<int>(std::lround(m.eavesHeight * 1000));
    in.width = static_cast<int>(std::lround(m.buildingWidth * 1000));
    // Unlike the other sizes this one stays in whole metres, so 8 m gives 8 and not 8000.
    in.lengthMetres = static_cast<int>(std::lround(m.buildingLength));
    // Half the width times the slope, on top of the eaves height; it reads in.width and in.eaves,
    // which must be set by now.
    in.ridgeHeight = static_cast<int>(std::lround(std::tan(kRoofPitchRad) * in.width / 2 + in.eaves));
    // The text is empty when no overhang is chosen; std::stoi would throw on it, so 0 is passed
    // instead.
    const std::string overhang = d.panel.ereszcombo.text();
    in.rafterLength = rafterLengthFor(m, d.panel.withEaves(), overhang.empty() ? 0 : std::stoi(overhang));
    return in;
}

struct CladdingRunResult {
    CladdingBomResult result;
    OpeningFramePrices frames;
    PriceBook prices;
    Messages messages;
};

// The price book is taken by value, so codes noted as missing in one run do not leak into the
// next. The frame prices passed in are the starting amounts to which the run adds the opening
// covers.
inline CladdingRunResult runCladding(const Design &d, PriceBook prices, OpeningFramePrices frames = {})
{
    CladdingRunResult r;
    r.prices = std::move(prices);
    r.frames = frames;
    r.result = buildCladdingBom(inputOf(d), r.prices, r.frames, r.messages.sink());
    return r;
}

// The lines whose code is `code`, in order.
inline std::vector<CladdingCells> linesWithCode(const std::vector<CladdingCells> &lines, const std::string &code)
{
    std::vector<CladdingCells> out;
    for (const CladdingCells &c : lines)
        if (c[CladCode] == code)
            out.push_back(c);
    return out;
}

// Returns the first match, or nullptr if there is none. The pointer refers into `lines`, so it
// must not outlive that vector. Codes are compared exactly, including trailing blanks as in "G1 ".
inline const CladdingCells *lineWithCode(const std::vector<CladdingCells> &lines, const std::string &code)
{
    for (const CladdingCells &c : lines)
        if (c[CladCode] == code)
            return &c;
    return nullptr;
}

} // namespace zwp::test
