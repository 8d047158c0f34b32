// The average of the eight passes of a smoothed frame, drawn over the whole target in one
// pass that reads all eight pictures: what an accumulation buffer would hold, with a
// single rounding at the end.
#pragma once

#include <array>

namespace zwp::view3d::gl
{

class PassAverage
{
  public:
    PassAverage() = default;
    PassAverage(const PassAverage &) = delete;
    PassAverage &operator=(const PassAverage &) = delete;
    ~PassAverage(); // the context must be current

    // Whether the context can draw the average (its shading program builds).
    bool ready();
    // Draws the average of the eight colour textures over the bound framebuffer's
    // viewport; depth test, lighting and blending must be off.
    void draw(const std::array<unsigned, 8> &passes);

  private:
    unsigned program_ = 0;
    bool tried_ = false;
};

} // namespace zwp::view3d::gl
