/*
 * Derives every rectangle from the client size and the picture sizes, working from the right edge
 * inwards. The order matters: the File button fixes where the strip's buttons end, and the editing
 * frame's top fixes the height of the 3D panel.
 */
#include "screen/main_layout.h"

#include <algorithm>

namespace zwp::screen
{

MainLayout mainLayout(const MainLayoutInput &in)
{
    MainLayout l;
    const int w = in.clientWidth;
    l.logo1 = {w - in.logo1.width, 0, in.logo1.width, in.logo1.height};
    l.panel1 = {0, 0, std::max(0, l.logo1.left), kCaptionBarHeight};
    l.panel2 = {0, kMenuStripTop, w, kMenuStripHeight};
    l.fileButton = {w - kFileButtonRightGap - kFileButtonSize.width, kFileButtonTop, kFileButtonSize.width,
                    kFileButtonSize.height};
    // The strip's buttons end where the File button begins, so it never covers them.
    const int stripEnd = l.fileButton.left - 6;
    l.menu2 = {stripEnd - in.menu2.width, 0, in.menu2.width, in.menu2.height};
    l.menu1 = {l.menu2.left - in.menu1.width, 0, in.menu1.width, in.menu1.height};
    // A sliding top wins over the open flag. At rest the frame stands on the bottom edge when open
    // and one pixel below the client area when closed.
    const int frameTop = in.frameTop    ? *in.frameTop
                         : in.frameOpen ? in.clientHeight - in.frameHeight
                                        : in.clientHeight + 1;
    l.editFrame = {0, frameTop, w, in.frameHeight};
    // The panel ends where the frame begins, so it grows and shrinks as the frame slides; a small
    // window gives zero, not a negative size.
    l.glPanel = {kGlPanelLeft, kGlPanelTop, std::max(0, w - kGlPanelLeft), std::max(0, frameTop - kGlPanelTop)};
    l.filePanelsLeft = l.fileButton.left;
    l.filePanelsWidth = l.fileButton.width;
    return l;
}

WorkAreaLayout workAreaLayout(int panelWidth, int panelHeight)
{
    WorkAreaLayout l;
    const int columnLeft = panelWidth - kSideColumnWidth;
    l.zoom = {columnLeft, 0, kSideColumnWidth, kZoomBarHeight};
    l.sideColumn = {columnLeft, kZoomBarHeight, kSideColumnWidth, std::max(0, panelHeight - kZoomBarHeight)};
    // Preview and side column share the panel's width, while `whole` overlaps both.
    l.preview = {0, 0, std::max(0, columnLeft), panelHeight};
    l.whole = {0, 0, panelWidth, panelHeight};
    return l;
}

} // namespace zwp::screen
