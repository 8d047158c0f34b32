/*
 * Builds a view state from the render options and draws the design with it into an offscreen
 * picture, dropping texture options when the built-in textures failed to load.
 */
#include "view3d/gl/design_render.h"

#include "view3d/gl/offscreen_view.h"
#include "view3d/gl/pictures.h"

namespace zwp::view3d::gl
{

View3dState renderView(const Design &design, const RenderOptions &o)
{
    View3dState view;
    resetCamera(view, design.model);
    view.settings.lens = o.lens;
    // Goes before the overrides below, since the lens sets a fitting distance that an explicit one
    // must replace.
    SetFocalLength(view.camera, o.lens, design.model);
    if (o.azimuth)
        view.camera.azimuth = *o.azimuth;
    if (o.elevation)
        view.camera.elevation = *o.elevation;
    if (o.distance)
        view.camera.distance = *o.distance;
    applyQualityPreset(view.settings, 1);
    if (!o.ground)
        view.settings.sky.checked = view.settings.trees.checked = false;
    return view;
}

RgbaImage renderDesign(const Design &design, const RenderOptions &o)
{
    // Declared before the offscreen view, which is handed its address, so that the textures are
    // destroyed after it.
    const SceneTextures textures = builtinSceneTextures();
    View3dState view = renderView(design, o);
    if (textures.failed)
        disableTextureOptions(view.settings);
    OffscreenView offscreen(o.width, o.height);
    offscreen.setTextures(&textures);
    offscreen.show(design, view, [&](Group g) { return o.ground || g != Group::Ground; });
    return offscreen.render(o.smooth ? FrameKind::Smoothed : FrameKind::Plain);
}

} // namespace zwp::view3d::gl
