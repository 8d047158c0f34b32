/*
 * Turns a design into uploaded geometry and a frame setup, then draws that frame into the
 * offscreen target as often as asked.
 */
#include "view3d/gl/offscreen_view.h"

#include "view3d/gl/gl_api.h"

namespace zwp::view3d::gl
{

// context_ is declared before target_ and renderer_, so a context is current before either makes
// its first GL call, and it is destroyed after both.
OffscreenView::OffscreenView(int width, int height) : target_(width, height) {}

void OffscreenView::show(const Design &design, const View3dState &view, const std::function<bool(Group)> &keep)
{
    RecordedScene scene = RecordScene(design, view);
    if (keep)
        keepGroups(scene.geometry, keep);
    renderer_.upload(scene.geometry);
    // Kept for the draws that follow; they use this camera until the next show().
    frame_ = scene.frame;
}

RgbaImage OffscreenView::render(FrameKind kind)
{
    renderer_.renderFrame(frame_, target_.target(), kind);
    return target_.read();
}

RgbaImage OffscreenView::renderPass(Vec3 offset)
{
    renderer_.renderPass(frame_, target_.target(), offset);
    return target_.read();
}

void OffscreenView::draw(FrameKind kind)
{
    renderer_.renderFrame(frame_, target_.target(), kind);
    // Blocks until the drawing is done, so a time measured around draw() includes it.
    glFinish();
}

} // namespace zwp::view3d::gl
