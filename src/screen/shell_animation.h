// The main window's animations as a pure table: for each value of the tick counter, where
// the animated controls stand and whether the animation ends there. A 30 ms timer steps
// the counter; the widget only applies the frame of each tick.
//
//   0-95     opening: logos, navigation, the 3D panel's fade, the editing frame sliding up
//   85-95    the editing frame slides in (the counter is set to 85)
//   200-210  the six File panels drop
//   300-310  they rise again and hide
//   400-410  the editing frame slides out
#pragma once

#include "screen/geometry.h"

#include <array>
#include <optional>

namespace zwp::screen
{

inline constexpr int kAnimationIntervalMs = 30;
inline constexpr int kOpeningStart = 0;
inline constexpr int kFrameInStart = 85;
inline constexpr int kMenuDropStart = 200;
inline constexpr int kMenuRiseStart = 300;
inline constexpr int kFrameOutStart = 400;

inline constexpr int kFilePanelCount = 6;
inline constexpr int kFilePanelClosedTop = 38;
inline constexpr int kFilePanelStep = 20; // height of a panel and the distance between two
inline constexpr Rgb kPanelStartColour{121, 122, 167};
inline constexpr Rgb kPanelColour{78, 128, 255};

// The window as the animations see it.
struct AnimationGeometry {
    int panel1Width = 0;  // the logos start right of the caption bar
    int clientWidth = 0;  // the navigation starts at the right window edge
    int clientHeight = 0; // the editing frame lies just below the client area when closed
    int frameHeight = 0;
};

// The top of the editing frame, open or closed.
int editFrameOpenTop(const AnimationGeometry &g);
int editFrameClosedTop(const AnimationGeometry &g);
// Where File panel i (0..5) stands when the menu is dropped.
int filePanelDroppedTop(int i);

enum class AnimationEnd {
    None,        // keep ticking
    FrameOpened, // tick 95: frame open, 3D drawing on, File panels aligned
    MenuDropped, // tick 210
    MenuRisen,   // tick 310: the panels are hidden
    FrameClosed, // tick 410
};

// What one tick moves; an empty value stays as it is.
struct AnimationFrame {
    std::optional<int> logo2Left, logo3Left;
    std::array<std::optional<int>, 10> linkLeft;
    std::optional<Rgb> panelColour; // the 3D panel's colour; it is made visible with it
    std::optional<int> editFrameTop;
    std::array<std::optional<int>, kFilePanelCount> filePanelTop;
    AnimationEnd end = AnimationEnd::None;
};

AnimationFrame animationFrame(int tick, const AnimationGeometry &g);

// The File panels rise when the menu is fully dropped and the pointer (main window
// coordinates) is below y = 178 or left of the panels.
bool fileMenuShouldRise(int lastPanelTop, Point pointer, int panelsLeft);

} // namespace zwp::screen
