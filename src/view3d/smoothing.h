// When the smoothed frame comes. A normal frame stops the idle timer and starts it again
// while smoothing is on; when the timer fires, the next frame is the smoothed one, and it
// does not start the timer again: one smoothed frame follows each burst of changes.
#pragma once

namespace zwp::view3d
{

enum class FrameKind { Plain, Smoothed };

class SmoothingCycle
{
  public:
    // The kind of the frame being drawn now; the timer runs after it as timerRunning() says.
    FrameKind beginFrame(bool smoothingOn);
    // The idle delay passed: the timer stops and the next frame is smoothed.
    void timerFired();

    bool timerRunning() const { return timerRunning_; }
    bool smoothRequested() const { return smoothRequested_; }

  private:
    bool timerRunning_ = false;
    bool smoothRequested_ = false;
};

} // namespace zwp::view3d
