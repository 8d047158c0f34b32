/*
 * Tracks the idle timer as a flag; a request from timerFired() wins over smoothingOn once, then is
 * cleared.
 */
#include "view3d/smoothing.h"

namespace zwp::view3d
{

FrameKind SmoothingCycle::beginFrame(bool smoothingOn)
{
    if (smoothRequested_) {
        smoothRequested_ = false;
        return FrameKind::Smoothed;
    }
    timerRunning_ = smoothingOn;
    return FrameKind::Plain;
}

void SmoothingCycle::timerFired()
{
    timerRunning_ = false;
    smoothRequested_ = true;
}

} // namespace zwp::view3d
