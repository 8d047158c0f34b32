/*
 * Places the title bar's pictures from its right edge and maps a scroll position back to a tab.
 */
#include "screen/editing_frame.h"

namespace zwp::screen
{

TitleBarLayout editingTitleBar(int barWidth, Size tab, Size close, int barHeight)
{
    TitleBarLayout l;
    l.close = {barWidth - 2 - close.width, (barHeight - close.height) / 2, close.width, close.height};
    // In an 800 px bar the tabs start at 450, 560 and 670; the last ends at 780, where the close
    // picture begins.
    for (int i = 0; i < 3; ++i)
        l.tabs[i] = {barWidth - (3 - i) * tab.width - 20, (barHeight - tab.height) / 2, tab.width, tab.height};
    return l;
}

int tabAtScroll(int x)
{
    int tab = 0;
    for (int i = 1; i < 3; ++i)
        if (x >= kPanelBlockLeft[i])
            tab = i;
    return tab;
}

} // namespace zwp::screen
