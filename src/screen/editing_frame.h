// The editing frame along the bottom of the main window: its title bar with the close
// picture and the three tab buttons, and the blocks of the parameter panel they scroll to.
#pragma once

#include "screen/geometry.h"

#include <array>

namespace zwp::screen
{

inline constexpr int kEditingTitleHeight = 28;
inline constexpr Size kTabButtonSize{110, 18};
inline constexpr Size kCloseImageSize{18, 18};

// Where the main data, the claddings and the openings picture begin in the panel,
// pixels from its left end: the scroll positions of the three tab buttons.
inline constexpr std::array<int, 3> kPanelBlockLeft{0, 435, 920};

struct TitleBarLayout {
    Rect close;
    std::array<Rect, 3> tabs;
};

// The close picture 2 px from the right edge; the buttons 3, 2 and 1 button widths and
// 20 px left of it, all centred in the bar's height.
TitleBarLayout editingTitleBar(int barWidth, Size tab = kTabButtonSize, Size close = kCloseImageSize,
                               int barHeight = kEditingTitleHeight);

// The tab whose block holds the panel's scroll position `x`.
int tabAtScroll(int x);

} // namespace zwp::screen
