/*
 * Plays an animation as numbered ticks: each step asks for the current geometry, looks up the
 * frame and hands it to the callback.
 */
#include "ui/app/animation_driver.h"

namespace zwp::ui
{

AnimationDriver::AnimationDriver(GeometryFn geometry, ApplyFn apply, QObject *parent)
    : QObject(parent), geometry_(std::move(geometry)), apply_(std::move(apply))
{
    timer_.setInterval(screen::kAnimationIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimationDriver::step);
}

void AnimationDriver::start(int tick)
{
    tick_ = tick;
    timer_.start();
}

void AnimationDriver::step()
{
    const auto frame = screen::animationFrame(tick_, geometry_());
    // The timer stops before apply_ runs, so on the end frame the callback sees running() as
    // false.
    if (frame.end != screen::AnimationEnd::None)
        timer_.stop();
    else
        ++tick_;
    apply_(frame);
}

void AnimationDriver::finish()
{
    while (timer_.isActive())
        step();
}

} // namespace zwp::ui
