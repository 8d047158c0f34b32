/*
 * Holds the selection logic of the panel's list controls, their fixed item lists and the lookup
 * from a PanelBox value to its control. A selection is an index, but it is carried over by text
 * when a list is replaced, so the choice follows the item and not its position.
 */
#include "model/panel.h"

#include "base/strings.h"
#include "model/colour_tables.h"

#include <charconv>

namespace zwp
{

std::string ComboBox::text() const
{
    return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[itemIndex] : std::string();
}

void ComboBox::selectText(const std::string &t)
{
    itemIndex = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == t) {
            itemIndex = static_cast<int>(i);
            return;
        }
}

int overhangNumber(std::string_view text)
{
    const std::string s = trim(text);
    const char *first = s.data(), *last = s.data() + s.size();
    // std::from_chars does not accept a leading plus, so it is skipped here: "+300" gives 300,
    // while "300 mm" gives 0 because the whole text must be a number.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    return first != last && ec == std::errc() && end == last ? value : 0;
}

void ComboBox::select(int index) { itemIndex = index >= 0 && index < static_cast<int>(items.size()) ? index : -1; }

void ComboBox::refill(std::vector<std::string> newItems)
{
    // Read before the items change, because the old index could name a different item in the new
    // list. If the text is no longer offered, nothing is selected.
    const std::string shown = text();
    items = std::move(newItems);
    selectText(shown);
}

std::vector<std::string> endWallVariantItems()
{
    // The order matters: other code works from the index, taking 0 as the normal end wall and
    // passing the index to endWallDepth.
    return {"normál",        "nyitott szín 2", "nyitott szín 3", "nyitott szín 4",
            "hátrahúzott 1", "hátrahúzott 2",  "hátrahúzott 3",  "hátrahúzott 4"};
}

std::vector<std::string> wallProfileItems() { return {"WQX 20 design", "WQX 20"}; }
std::vector<std::string> gutterSizeItems() { return {"125/87", "150/100"}; }
std::vector<std::string> downpipeItems() { return {"1", "2", "3", "4"}; }

std::vector<std::string> coatingItems()
{
    const auto &names = coatingNames();
    return {names.begin(), names.end()};
}

std::vector<std::string> gutterColourItems() { return gutterColours(); }

// Forwards to the const overload so that the switch exists once; the cast is legal because this
// Panel is not const.
ComboBox &Panel::box(PanelBox which) { return const_cast<ComboBox &>(static_cast<const Panel &>(*this).box(which)); }

const ComboBox &Panel::box(PanelBox which) const
{
    switch (which) {
    case PanelBox::FrontVariant:
        return elol;
    case PanelBox::BackVariant:
        return hatul;
    case PanelBox::EavesOverhang:
        return ereszcombo;
    case PanelBox::WallProfile:
        return oldalfal;
    case PanelBox::RoofCoating:
        return bevonat1;
    case PanelBox::RoofColour:
        return tetoszin;
    case PanelBox::WallCoating:
        return bevonat2;
    case PanelBox::WallColour:
        return oldalszin;
    case PanelBox::RidgeCoating:
        return bevonat3;
    case PanelBox::RidgeColour:
        return gerincszin;
    case PanelBox::FlashingCoating1:
        return szegbev1;
    case PanelBox::FlashingColour1:
        return szeg1;
    case PanelBox::FlashingCoating2:
        return szegbev2;
    case PanelBox::FlashingColour2:
        return szeg2;
    case PanelBox::FlashingCoating3:
        return szegbev3;
    case PanelBox::FlashingColour3:
        return szeg3;
    case PanelBox::GutterSize:
        return meret;
    case PanelBox::Downpipes:
        return LefDB;
    case PanelBox::GutterColour:
        return ereszszin;
    }
    return elol;
}

} // namespace zwp
