// A design's 3D view drawn offscreen at a given size, read back as a picture: what the
// zwp tool renders, and what the tests and benchmarks measure.
#pragma once

#include "view3d/gl/offscreen.h"
#include "view3d/gl/scene_renderer.h"

#include <functional>

namespace zwp::view3d::gl
{

class OffscreenView
{
  public:
    // Throws GlUnavailable when no context or framebuffer can be made.
    OffscreenView(int width, int height);

    // Textures to draw with (not owned; null: untextured).
    void setTextures(const SceneTextures *textures) { renderer_.setTextures(textures); }
    // Records the scene of the design as `view` sees it and uploads it; `keep` (when
    // given) chooses the groups that are drawn.
    void show(const Design &design, const View3dState &view, const std::function<bool(Group)> &keep = {});

    // Draws a frame and reads it back.
    RgbaImage render(FrameKind kind = FrameKind::Plain);
    // One pass of a smoothed frame alone.
    RgbaImage renderPass(Vec3 offset);
    // Draws a frame and waits until it is finished, without reading it back.
    void draw(FrameKind kind);

    std::string rendererName() const { return context_.rendererName(); }
    size_t drawCount() const { return renderer_.drawCount(); }
    SceneRenderer &renderer() { return renderer_; }

  private:
    OffscreenContext context_;
    OffscreenTarget target_;
    SceneRenderer renderer_;
    FrameSetup frame_;
};

} // namespace zwp::view3d::gl
