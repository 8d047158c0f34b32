// The orbiting camera: look-at, lenses and the distance rule, the mouse drags, the
// reset of a new design; and the 3D settings' rules.
#include "scene_fixture.h"

#include <cmath>
#include <numbers>

namespace zwp::test
{
namespace
{

// Checks the camera's arithmetic and the settings' rules without a window, by feeding mouse
// positions and presets straight into a View3dState. The mouse functions and the lens choice
// change the camera's angles and distance, and ApplyCamera turns these into an eye, a centre and
// an up vector. Distances are in centimetres and angles in degrees, converted here only to work
// out expected values. The blocks of EdgeCases share one state and depend on their order.
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

TEST(Camera, LooksAtTheBuildingsCentreFromAzimuthAndElevation)
{
    Building b;
    b.width = 6;
    b.length = 10;
    b.eaves = 3;
    const Design d = designOf(b);
    CameraState c;
    c.azimuth = 90;
    c.elevation = 30;
    c.distance = 1000;
    const LookAt l = ApplyCamera(c, d.model);
    // The centre is half of each dimension in centimetres: 6 by 10 by 3 m gives (300, 500, 150).
    // At azimuth 90 the eye lies along +y, 1000 * cos 30° = 866 cm out and 1000 * sin 30° = 500 cm
    // up.
    EXPECT_EQ(l.centre, (Vec3{300, 500, 150}));
    EXPECT_NEAR(l.eye.x, 300, 1e-9);
    EXPECT_NEAR(l.eye.y, 500 + 1000 * std::cos(radians(30)), 1e-9);
    EXPECT_NEAR(l.eye.z, 150 + 500, 1e-9);
    EXPECT_NEAR(dot(l.up, l.eye - l.centre), 0, 1e-9); // up is square to the line of sight
    EXPECT_GT(l.up.z, 0);
}

TEST(Camera, EdgeCases)
{
    Building b;
    // Half of 20 m is the 1000 cm that stands in the distance rule further down.
    b.length = 20;
    const Design d = designOf(b);
    View3dState v;
    resetCamera(v, d.model);

    {
        SCOPED_TRACE("100 px of left drag to the right turn the view by 50 degrees");
        mouseDown(v, MouseButton::Left, 200, 100);
        EXPECT_TRUE(mouseMove(v, 300, 100));
        // The reset leaves the azimuth at 274 and half a degree per pixel adds 50; the sum of 324
        // is below a full turn, so wrapping does not come into it.
        EXPECT_DOUBLE_EQ(v.camera.azimuth, 274 + 50);
        EXPECT_DOUBLE_EQ(v.camera.elevation, -1);
        EXPECT_TRUE(mouseUp(v));
    }
    {
        SCOPED_TRACE("50 px of right drag upward come 500 cm nearer, through the centre");
        v.camera.distance = 300;
        mouseDown(v, MouseButton::Right, 10, 400);
        mouseMove(v, 99, 350);
        // 300 - 50 * 10 = -200: the distance is not stopped at zero, and the sideways movement
        // from 10 to 99 plays no part.
        EXPECT_DOUBLE_EQ(v.camera.distance, -200);
        mouseUp(v);
        const LookAt l = ApplyCamera(v.camera, d.model);
        const double az = radians(v.camera.azimuth);
        // A negative distance in the usual formula puts the eye on the opposite side of the
        // centre.
        EXPECT_NEAR(l.eye.x - l.centre.x, -200 * std::cos(radians(-1)) * std::cos(az), 1e-9); // the far side
    }
    {
        SCOPED_TRACE("beyond 90 degrees of elevation the up vector turns over; the eye stays 10 cm up");
        v.camera.distance = 1000;
        v.camera.elevation = 80;
        EXPECT_GT(ApplyCamera(v.camera, d.model).up.z, 0);
        v.camera.elevation = 100;
        // The up vector's height follows the cosine of the elevation, which turns negative past 90
        // degrees.
        EXPECT_LT(ApplyCamera(v.camera, d.model).up.z, 0);
        v.camera.elevation = -60; // below the slab
        // At -60 degrees the eye would be 866 cm below the centre, under the ground, so its height
        // is held at 10.
        EXPECT_DOUBLE_EQ(ApplyCamera(v.camera, d.model).eye.z, 10);
    }
    {
        SCOPED_TRACE("lenses and the distance rule on a 20 m building");
        const struct {
            FocalLength lens;
            double fov;
        } rows[] = {{FocalLength::Mm28, 65.47}, {FocalLength::Mm35, 54.432}, {FocalLength::Mm50, 39.598}};
        for (const auto &r : rows) {
            SetFocalLength(v.camera, r.lens, d.model);
            EXPECT_DOUBLE_EQ(v.camera.fieldOfView, r.fov);
            // A narrower view needs more distance to hold the same building: about 2065 cm for the
            // 28 mm lens and 3328 cm for the 50 mm one.
            EXPECT_NEAR(v.camera.distance, (r.fov * 0.005 + 1) * 1000 / std::tan(radians(r.fov / 2)), 1e-9);
        }
        EXPECT_NEAR(v.camera.distance, (39.598 * 0.005 + 1) * 1000 / std::tan(radians(19.799)), 1e-9);
        SetFocalLength(v.camera, FocalLength::None, d.model); // no button down: the lens stays
        EXPECT_DOUBLE_EQ(v.camera.fieldOfView, 39.598);
    }
}

TEST(Camera, DraggingSimplifiesTheSceneOnlyWhenTheFullStructureIsNotWanted)
{
    View3dState v;
    // A button that is neither left nor right starts no drag, so the move that follows reports no
    // change either.
    EXPECT_FALSE(mouseDown(v, MouseButton::Other, 0, 0));
    EXPECT_FALSE(v.drag.orbiting || v.drag.zooming);
    EXPECT_FALSE(mouseMove(v, 50, 50));
    mouseDown(v, MouseButton::Left, 0, 0);
    // By default the full structure stays while moving, so a press alone does not simplify the
    // scene.
    EXPECT_FALSE(v.dragSimplified);
    mouseUp(v);
    applyQualityPreset(v.settings, 0); // the software preset unchecks it
    EXPECT_FALSE(v.settings.fullStructureWhileMoving.checked);
    mouseDown(v, MouseButton::Right, 0, 0);
    EXPECT_TRUE(v.dragSimplified);
    EXPECT_TRUE(mouseUp(v));
    EXPECT_FALSE(v.dragSimplified);
    EXPECT_FALSE(mouseUp(v)); // nothing was held
}

TEST(Camera, ANewDesignResetsTheCameraThroughItsHook)
{
    setLanguageIndex(1);
    Design d;
    View3dState v;
    // Values unlike those of a reset, so that each check below fails if the hook does not run.
    v.camera = {12, 34, 56, 78};
    v.settings.lens = FocalLength::Mm28;
    PanelEnv env;
    attachCamera(env.hooks, v);
    NewDesign(d, env);
    EXPECT_DOUBLE_EQ(v.camera.azimuth, 274);
    EXPECT_DOUBLE_EQ(v.camera.elevation, -1);
    EXPECT_EQ(v.settings.lens, FocalLength::Mm35);
    EXPECT_DOUBLE_EQ(v.camera.fieldOfView, 54.432);
    // The 350 is half the length of a new design, 7 m, in centimetres.
    EXPECT_NEAR(v.camera.distance, (54.432 * 0.005 + 1) * 350 / std::tan(radians(54.432 / 2)), 1e-9);
}

TEST(Settings, PresetsDelayAndMissingTextures)
{
    View3dSettings s;
    applyQualityPreset(s, 1);
    for (const CheckBox *box : {&s.trees, &s.fullStructureWhileMoving, &s.groundTextures, &s.betterTextures, &s.sky})
        EXPECT_TRUE(box->checked);
    // Smoothing is left out of the presets and stays as it was.
    EXPECT_FALSE(s.smoothing.checked);
    applyQualityPreset(s, 0);
    for (const CheckBox *box : {&s.trees, &s.fullStructureWhileMoving, &s.groundTextures, &s.betterTextures, &s.sky})
        EXPECT_FALSE(box->checked);

    // Disabling outlasts a later preset: the hardware preset then leaves the ground textures, sky
    // and trees off, but still checks the better textures.
    disableTextureOptions(s); // no texture can then be switched on
    applyQualityPreset(s, 1);
    EXPECT_FALSE(isOn(s.groundTextures) || isOn(s.sky) || isOn(s.trees));
    EXPECT_TRUE(s.betterTextures.checked);

    // The delay is kept within 2 to 1000 seconds: asking for 1 gives 2000 ms, and 1001 gives
    // 1000000 ms.
    const struct {
        int asked, kept;
    } delays[] = {{1, 2}, {2, 2}, {10, 10}, {1000, 1000}, {1001, 1000}};
    for (const auto &r : delays) {
        setSmoothingDelay(s, r.asked);
        EXPECT_EQ(smoothingIntervalMs(s), r.kept * 1000) << r.asked;
    }
}

TEST(Frame, LightsClearColourAndProjection)
{
    const Design d = designOf({});
    View3dState v;
    resetCamera(v, d.model);
    const FrameSetup f = frameSetup(d, v);
    EXPECT_EQ(f.clearColour, (Rgba{0.3f, 0.5f, 1.0f, 1.0f}));
    // A fourth component of 0 makes this a directional light in OpenGL: the numbers give a
    // direction, not a place.
    EXPECT_EQ(f.lights[0].position, (std::array<float, 4>{-2000, 2000, 5000, 0}));
    EXPECT_EQ(f.lights[1].specular, (Rgba{0, 0, 0, 1}));
    EXPECT_EQ(smoothingJitter()[5], (Vec3{0.5, -0.5, 0.5}));
    // The view matrix takes the eye to the origin; the projection maps the near plane to -1.
    EXPECT_NEAR(length(f.view.point(f.camera.eye)), 0, 1e-9);
    const Mat4 p = f.projection(4.0 / 3);
    // A point on the near plane has z = -kNearPlane in eye space. Its clip z and w come from the
    // matrix's third and fourth rows, and dividing them gives the depth; the aspect ratio has no
    // part in it.
    const double zc = p.at(2, 2) * -kNearPlane + p.at(2, 3), wc = p.at(3, 2) * -kNearPlane;
    EXPECT_NEAR(zc / wc, -1, 1e-9);
}

} // namespace
} // namespace zwp::test
