// Draws the recorded scene of the 3D view with the fixed-function pipeline. The scene
// goes into one vertex and one index buffer when it is recorded, its triangles in the
// order of the draw list; a frame only sets the projection, the lights and the camera
// and draws the list. A smoothed
// frame draws eight passes shifted in world space into pictures of their own and
// averages them, the way an accumulation buffer would.
#pragma once

#include "view3d/draw_order.h"
#include "view3d/gl/flat_sheets_draw.h"
#include "view3d/gl/frame_target.h"
#include "view3d/gl/gl_textures.h"
#include "view3d/gl/pass_average.h"
#include "view3d/scene.h"
#include "view3d/smoothing.h"

#include <array>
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
    size_t drawCount() const { return draws_.size(); }
    // Ribbed sheets drawn flat with their ribs shaded (the default where the context
    // runs the program), or as their triangles.
    void setRibsShadedFlat(bool on) { ribsShadedFlat_ = on; }
    bool ribsShadedFlat() { return ribsShadedFlat_ && !flatSheets_.empty() && flatDraw_.ready(); }

    // One frame into `target`: a plain one, or the average of the eight jittered passes.
    void renderFrame(const FrameSetup &frame, const FrameTarget &target, FrameKind kind);
    // One pass of a smoothed frame alone, the world shifted by `offset` (cm).
    void renderPass(const FrameSetup &frame, const FrameTarget &target, Vec3 offset);

  private:
    // The pictures of the eight passes of a smoothed frame, drawn one after the other
    // through one framebuffer with one depth buffer.
    struct PassBuffers {
        unsigned framebuffer = 0, depth = 0;
        std::array<unsigned, 8> colours{};
        int width = 0, height = 0;
    };

    void beginFrame(const FrameSetup &frame, int width, int height);
    void drawScene(const FrameSetup &frame, Vec3 offset);
    void applyState(const RenderState &state, bool first);
    void resetState();
    void renderSmoothed(const FrameSetup &frame, const FrameTarget &target);
    void ensurePassBuffers(int width, int height);
    void releasePassBuffers();

    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<DrawRange> draws_;
    FlatSheets flatSheets_{RecordedGeometry{}};
    FlatSheetsDraw flatDraw_;
    bool ribsShadedFlat_ = true;
    GlTextures textures_;
    RenderState current_;
    PassBuffers passes_;
    PassAverage average_;
};

} // namespace zwp::view3d::gl
