/*
 * Maps a tick of the window's animation clock to the positions due at that moment. Each movement
 * owns a range of ticks: the opening, the File menu dropping, the menu rising and the frame
 * sliding out. Nothing is remembered between calls, so a movement is started by setting the tick
 * to its range, and values without a move at that tick stay unset.
 */
#include "screen/shell_animation.h"

#include "screen/ease.h"
#include "screen/navigation.h"

namespace zwp::screen
{

namespace
{

constexpr int kLogo2Left = 3;
constexpr int kLogo3Left = 35;
constexpr int kFirstLinkTick = 15;
constexpr int kLinkEvery = 5;
constexpr int kLinkTicks = 10;
constexpr int kFadeStart = 70;
constexpr int kFadeEnd = 85;
constexpr int kOpeningEnd = 95;
constexpr int kMenuBelow = 178;

// Outside the fade the ease gives nothing and the channel falls back to its starting colour, so
// the caller checks the range first.
int fadeChannel(int from, int to, int tick) { return easeAt(from, to, kFadeStart, kFadeEnd, tick).value_or(from); }

} // namespace

int editFrameOpenTop(const AnimationGeometry &g) { return g.clientHeight - g.frameHeight; }
int editFrameClosedTop(const AnimationGeometry &g) { return g.clientHeight + 1; }
// Panel 0 drops one step and each further panel one more, so they end up stacked while sharing the
// same ten ticks.
int filePanelDroppedTop(int i) { return kFilePanelClosedTop + kFilePanelStep * (i + 1); }

AnimationFrame animationFrame(int tick, const AnimationGeometry &g)
{
    AnimationFrame f;
    // The first range that holds the tick wins, so the ranges must stay apart.
    if (tick >= kOpeningStart && tick <= kOpeningEnd) {
        f.logo2Left = easeAt(g.panel1Width, kLogo2Left, 0, 10, tick);
        f.logo3Left = easeAt(g.panel1Width, kLogo3Left, 5, 15, tick);
        for (int i = 0; i < kNavCount; ++i) {
            // Links start five ticks apart and travel for ten, so two neighbours overlap. The last
            // starts at 15 + 5 * 9 = 60 and arrives at 70, as the colour fade begins.
            const int b = kFirstLinkTick + kLinkEvery * i;
            f.linkLeft[i] = easeAt(g.clientWidth, navLinks()[i].left, b, b + kLinkTicks, tick);
        }
        if (tick >= kFadeStart && tick <= kFadeEnd)
            f.panelColour = Rgb{fadeChannel(kPanelStartColour.r, kPanelColour.r, tick),
                                fadeChannel(kPanelStartColour.g, kPanelColour.g, tick),
                                fadeChannel(kPanelStartColour.b, kPanelColour.b, tick)};
        f.editFrameTop = easeAt(editFrameClosedTop(g), editFrameOpenTop(g), kFrameInStart, kOpeningEnd, tick);
        // The end is reported on this one tick. A caller that jumps over it misses both the signal
        // and the final positions, since later ticks set nothing here.
        if (tick == kOpeningEnd)
            f.end = AnimationEnd::FrameOpened;
    } else if (tick >= kMenuDropStart && tick <= kMenuDropStart + 10) {
        for (int i = 0; i < kFilePanelCount; ++i)
            f.filePanelTop[i] =
                easeAt(kFilePanelClosedTop, filePanelDroppedTop(i), kMenuDropStart, kMenuDropStart + 10, tick);
        if (tick == kMenuDropStart + 10)
            f.end = AnimationEnd::MenuDropped;
    } else if (tick >= kMenuRiseStart && tick <= kMenuRiseStart + 10) {
        for (int i = 0; i < kFilePanelCount; ++i)
            f.filePanelTop[i] =
                easeAt(filePanelDroppedTop(i), kFilePanelClosedTop, kMenuRiseStart, kMenuRiseStart + 10, tick);
        if (tick == kMenuRiseStart + 10)
            f.end = AnimationEnd::MenuRisen;
    } else if (tick >= kFrameOutStart && tick <= kFrameOutStart + 10) {
        // The opening's slide with its ends swapped; it stops one pixel below the client area.
        f.editFrameTop = easeAt(editFrameOpenTop(g), editFrameClosedTop(g), kFrameOutStart, kFrameOutStart + 10, tick);
        if (tick == kFrameOutStart + 10)
            f.end = AnimationEnd::FrameClosed;
    }
    return f;
}

bool fileMenuShouldRise(int lastPanelTop, Point pointer, int panelsLeft)
{
    // Exact equality with the dropped position keeps the menu from being sent back while it is
    // still moving. The pointer must be below y 178 or left of the panels; being right of them
    // does not count.
    return lastPanelTop == filePanelDroppedTop(kFilePanelCount - 1) &&
           (pointer.y > kMenuBelow || pointer.x < panelsLeft);
}

} // namespace zwp::screen
