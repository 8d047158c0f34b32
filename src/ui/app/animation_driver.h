// The main window's one animation timer: every 30 ms it applies the frame of the current
// tick from the engine's table and steps the counter, until the table says the animation
// ends.
#pragma once

#include "screen/shell_animation.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace zwp::ui
{

class AnimationDriver : public QObject
{
    Q_OBJECT
  public:
    using GeometryFn = std::function<screen::AnimationGeometry()>;
    using ApplyFn = std::function<void(const screen::AnimationFrame &)>;

    AnimationDriver(GeometryFn geometry, ApplyFn apply, QObject *parent = nullptr);

    // Sets the counter and starts the timer.
    void start(int tick);
    void stop() { timer_.stop(); }
    bool running() const { return timer_.isActive(); }
    int tick() const { return tick_; }
    // One timer tick (also for tests, which need not wait for the timer).
    void step();
    // Steps until the running animation ends.
    void finish();

  private:
    QTimer timer_;
    int tick_ = 0;
    GeometryFn geometry_;
    ApplyFn apply_;
};

} // namespace zwp::ui
