// Where the main window's controls stand for a client size, and how the work areas share
// the 3D panel. Applied on every resize and during the animations.
#pragma once

#include "screen/geometry.h"

#include <optional>

namespace zwp::screen
{

inline constexpr int kCaptionBarHeight = 35; // Panel1
inline constexpr int kMenuStripTop = 35;     // Panel2
inline constexpr int kMenuStripHeight = 15;
inline constexpr int kGlPanelLeft = 140;
inline constexpr int kGlPanelTop = 50;
inline constexpr int kFileButtonRightGap = 7;
inline constexpr int kFileButtonTop = 38;
inline constexpr Size kFileButtonSize{130, 20};

struct MainLayoutInput {
    int clientWidth = 0;
    int clientHeight = 0;
    Size logo1;
    Size menu1, menu2; // the buttons of the menu strip
    int frameHeight = 0;
    bool frameOpen = false;
    std::optional<int> frameTop; // while the frame slides: its current top
};

struct MainLayout {
    Rect logo1, panel1, panel2, menu1, menu2, fileButton, editFrame, glPanel;
    int filePanelsLeft = 0; // the six File panels hang under the File button, as wide as it
    int filePanelsWidth = 0;
};

MainLayout mainLayout(const MainLayoutInput &in);

// The work areas inside the 3D panel.
inline constexpr int kSideColumnWidth = 265;
inline constexpr int kZoomBarHeight = 50;

struct WorkAreaLayout {
    Rect zoom;       // zoom frame, top right
    Rect sideColumn; // quotation, order, joints and plan frames, below the zoom frame
    Rect preview;    // document preview, left of the column, full height
    Rect whole;      // the bill-of-materials grid
};

WorkAreaLayout workAreaLayout(int panelWidth, int panelHeight);

} // namespace zwp::screen
