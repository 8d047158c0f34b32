// What the panel's lists show. The engine keeps their items in Hungarian; the user sees
// the end-wall variants and the coatings in the run's language, and the codes, sizes and
// counts as they are.
#pragma once

#include "model/panel.h"

#include <string>

namespace zwp
{

std::string shownItemText(PanelBox box, const std::string &item);

// The roof-profile caption: "RQX 20", or the tile-effect word in the run's language.
std::string shownRoofProfile(const Panel &panel);

} // namespace zwp
