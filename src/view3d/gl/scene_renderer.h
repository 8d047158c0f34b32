// Draws the recorded scene of the 3D view with the fixed-function pipeline. The scene
// goes into one vertex and one index buffer when it is recorded; a frame only sets the
// projection, the lights and the camera and draws the batches in their order. A smoothed
// frame draws eight passes shifted in world space and averages them in a floating-point
// framebuffer, the way an accumulation buffer would.
#pragma once

#include "view3d/gl/frame_target.h"
#include "view3d/gl/gl_textures.h"
#include "view3d/scene.h"
#include "view3d/smoothing.h"

#include <vector>

namespace zwp::view3d::gl
{

class SceneRenderer
{
  public:
    // A context must be current, here and in every call; the same one when destroyed.
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer &) = delete;
    SceneRenderer &operator=(const SceneRenderer &) = delete;

    // The textures to bind (not owned; null draws everything untextured).
    void setTextures(const SceneTextures *textures) { textures_.setSource(textures); }

    // Replaces the drawn scene.
    void upload(const RecordedGeometry &geometry);
    size_t batchCount() const { return batches_.size(); }

    // One frame into `target`: a plain one, or the average of the eight jittered passes.
    void renderFrame(const FrameSetup &frame, const FrameTarget &target, FrameKind kind);
    // One pass of a smoothed frame alone, the world shifted by `offset` (cm).
    void renderPass(const FrameSetup &frame, const FrameTarget &target, Vec3 offset);

  private:
    struct Buffers {
        unsigned framebuffer = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };

    void beginFrame(const FrameSetup &frame, int width, int height);
    void drawScene(const FrameSetup &frame, Vec3 offset);
    void applyState(const RenderState &state, bool first);
    void resetState();
    void renderSmoothed(const FrameSetup &frame, const FrameTarget &target);
    void ensureBuffers(Buffers &b, int width, int height, bool floating);
    void releaseBuffers(Buffers &b);

    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Batch> batches_;
    GlTextures textures_;
    RenderState current_;
    Buffers pass_, sum_;
};

} // namespace zwp::view3d::gl
