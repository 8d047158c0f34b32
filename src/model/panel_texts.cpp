/*
 * Turns the panel's Hungarian items into the text the user sees. End-wall variants and coatings go
 * through Translate, while the items of other lists come back unchanged.
 */
#include "model/panel_texts.h"

#include "lang/dictionary.h"

#include <cctype>

namespace zwp
{

std::string shownItemText(PanelBox box, const std::string &item)
{
    switch (box) {
    case PanelBox::FrontVariant:
    case PanelBox::BackVariant: {
        // "nyitott szín 2": the word is translated, the depth follows it.
        const size_t blank = item.rfind(' ');
        // Only a single digit after the last blank is split off; a text with a longer ending is
        // looked up whole.
        if (blank != std::string::npos && blank + 2 == item.size() &&
            std::isdigit(static_cast<unsigned char>(item.back())))
            return Translate(item.substr(0, blank)) + item.substr(blank);
        return Translate(item);
    }
    case PanelBox::RoofCoating:
    case PanelBox::WallCoating:
    case PanelBox::RidgeCoating:
    case PanelBox::FlashingCoating1:
    case PanelBox::FlashingCoating2:
    case PanelBox::FlashingCoating3:
        return Translate(item);
    default:
        return item;
    }
}

std::string shownRoofProfile(const Panel &panel)
{
    return panel.tetoburk.empty() ? std::string() : Translate(panel.tetoburk);
}

} // namespace zwp
