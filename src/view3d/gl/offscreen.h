// Drawing without a window: an OpenGL context of its own (EGL, with no surface, so no
// display is needed) and a framebuffer object to draw into and read back. The zwp tool,
// the tests and the benchmarks draw through the same renderer as the program.
#pragma once

#include "view3d/gl/frame_target.h"
#include "view3d/texture.h"

#include <stdexcept>
#include <string>

namespace zwp::view3d::gl
{

struct GlUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A compatibility-profile context, current from its creation on. Throws GlUnavailable
// when no context can be made.
class OffscreenContext
{
  public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext &) = delete;
    OffscreenContext &operator=(const OffscreenContext &) = delete;

    void makeCurrent();
    // The renderer's name as the driver gives it ("llvmpipe (LLVM …)").
    std::string rendererName() const;

  private:
    void *display_ = nullptr;
    void *context_ = nullptr;
};

// A colour and depth framebuffer of the current context.
class OffscreenTarget
{
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget &) = delete;
    OffscreenTarget &operator=(const OffscreenTarget &) = delete;

    FrameTarget target() const { return {framebuffer_, width_, height_}; }
    // The drawn picture, rows from the top, opaque.
    RgbaImage read() const;

  private:
    int width_, height_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

} // namespace zwp::view3d::gl
