// Where a frame is drawn: a framebuffer object of the current context (0 for the
// window's own) and its size in pixels.
#pragma once

namespace zwp::view3d::gl
{

struct FrameTarget {
    unsigned framebuffer = 0;
    int width = 0, height = 0;
};

} // namespace zwp::view3d::gl
