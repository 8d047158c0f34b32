/*
 * Draws a design's scene layer by layer into the sink its DrawContext carries, and pairs a
 * recording of it with the camera and lights of its frame. RecordScene puts a SceneRecorder behind
 * the context, lets DrawScene fill it, then takes the geometry out. The layers share the sink's
 * group and state and the context's random seed, so their order matters to batching and to shades.
 */
#include "view3d/scene.h"

#include "view3d/building_parts.h"
#include "view3d/materials.h"
#include "view3d/surroundings.h"

namespace zwp::view3d
{

const std::array<Light, 2> &sceneLights()
{
    static const std::array<Light, 2> lights{{
        {{0.3f, 0.3f, 0.3f, 1}, {0.7f, 0.7f, 0.7f, 1}, {1, 1, 1, 1}, {-2000, 2000, 5000, 0}},
        {{0.3f, 0.3f, 0.3f, 1}, {0.7f, 0.7f, 0.7f, 1}, {0, 0, 0, 1}, {2000, -2000, -5000, 0}},
    }};
    return lights;
}

const std::array<Vec3, 8> &smoothingJitter()
{
    // The offsets sum to zero on each axis, so eight passes weighted 0.125 average to a picture
    // centred on the unshifted view.
    static const std::array<Vec3, 8> offsets{{{-0.5, 0, -0.5},
                                              {0.5, 0, 0.5},
                                              {0, -0.5, -0.5},
                                              {0, 0.5, 0.5},
                                              {-0.5, -0.5, -0.5},
                                              {0.5, -0.5, 0.5},
                                              {-0.5, 0.5, -0.5},
                                              {0.5, 0.5, 0.5}}};
    return offsets;
}

FrameSetup frameSetup(const Design &design, const View3dState &view)
{
    FrameSetup f;
    f.fieldOfView = view.camera.fieldOfView;
    f.camera = ApplyCamera(view.camera, design.model);
    f.view = lookAtMatrix(f.camera.eye, f.camera.centre, f.camera.up);
    f.lights = sceneLights();
    return f;
}

bool claddingsChosen(const Panel &p)
{
    const auto &r = p.radio;
    return (r[kEaves].checked || r[kNoEaves].checked) && (r[kInsulated].checked || r[kUninsulated].checked) &&
           (r[kTrapezoidRoof].checked || r[kTileRoof].checked);
}

void DrawScene(DrawContext &ctx)
{
    GeometrySink &g = ctx.sink;
    const View3dSettings &s = ctx.view.settings;
    const bool dragging = ctx.view.dragSimplified;
    DrawGround(ctx);

    // Set after the ground, so the steel starts from the same seed whatever the ground did with
    // the generator.
    ctx.rng.seed = 123;
    SetMaterial(ctx, kSteel, 1);
    // Dragging overrides the structure setting: frames and opening framing are drawn even when it
    // is off, and the return below then skips every later layer, claddings and trees included.
    if (s.structure.checked || dragging) {
        g.setGroup(Group::Frames);
        DrawFrames(ctx);
        g.setGroup(Group::OpeningFraming);
        DrawOpeningFraming(ctx);
        if (dragging)
            return;
        g.setGroup(Group::Bracing);
        DrawBracing(ctx);
        g.setGroup(Group::LongitudinalMembers);
        DrawLongitudinalMembers(ctx);
        g.setGroup(Group::WallFraming);
        DrawWallFrames(ctx);
        g.setGroup(Group::Purlins);
        DrawPurlins(ctx);
    }
    if (claddingsChosen(ctx.panel)) {
        if (s.roof > 0)
            DrawRoofCladding(ctx);
        DrawWallCladding(ctx);
        if (s.trims > 0) {
            DrawTrims(ctx);
            DrawGutters(ctx);
        }
    }
    if (isOn(s.trees))
        DrawTrees(ctx);
}

RecordedScene RecordScene(const Design &design, const View3dState &view)
{
    SceneRecorder recorder;
    recorder.reserve(1 << 16, 1 << 17);
    DrawContext ctx(design, view, recorder);
    DrawScene(ctx);
    return {recorder.take(), frameSetup(design, view)};
}

} // namespace zwp::view3d
