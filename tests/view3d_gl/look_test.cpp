/*
 * Draws one example design into a 1280 by 800 picture and saves it to the path in OUT, so that a
 * person can judge its look; nothing is asserted. Environment variables choose the design, the
 * camera and the layers to leave out, and the test is skipped unless AZ is set. The settings must
 * all be in the view state before show() hands it to the offscreen view.
 */
#include "view3d/scene_fixture.h"
#include "view3d/gl/offscreen_view.h"
#include "view3d/gl/pictures.h"
#include "canvas/qt_canvas.h"
#include <cstdlib>

namespace zwp::test {
TEST(Look, Scratch)
{
    const char *az = std::getenv("AZ");
    if (!az) GTEST_SKIP();
    const Design d = loadExample(std::getenv("EX") ? std::getenv("EX") : "plain-5x7.ZWP");
    View3dState v = defaultView(d);
    applyQualityPreset(v.settings, 1);
    v.camera.azimuth = std::atof(az);
    if (auto e = std::getenv("EL")) v.camera.elevation = std::atof(e);
    if (auto e = std::getenv("DIST")) v.camera.distance = std::atof(e);
    if (std::getenv("NOTREES")) v.settings.trees.checked = false;
    if (std::getenv("NOSKY")) v.settings.sky.checked = false;
    if (std::getenv("NOCLAD")) v.settings.outerWall = v.settings.innerWall = v.settings.roof = v.settings.trims = 0;
    {
        // Prints where an upright line at one ground corner falls across the picture. Dividing by
        // cw gives -1..1, which (v + 1) * 640 maps to 0..1280, so 0 lands on pixel 640; 1.6 is
        // 1280 / 800.
        const FrameSetup f = frameSetup(d, v);
        const Mat4 pv = f.projection(1.6) * f.view;
        for (double z : {0.0, 3000.0}) {
            const double X = -10000, Y = d.model.buildingLength * 100 + 10000;
            const double cx = pv.at(0,0)*X + pv.at(0,1)*Y + pv.at(0,2)*z + pv.at(0,3);
            const double cw = pv.at(3,0)*X + pv.at(3,1)*Y + pv.at(3,2)*z + pv.at(3,3);
            printf("corner x pixel %f\n", (cx / cw + 1) * 640);
        }
    }
    const SceneTextures tex = gl::builtinSceneTextures();
    gl::OffscreenView view(1280, 800);
    view.setTextures(&tex);
    view.show(d, v);
    saveImage(gl::qImageOf(view.render(std::getenv("SMOOTH") ? FrameKind::Smoothed : FrameKind::Plain)), std::getenv("OUT"));
}
}
