// The renderer drawing offscreen: repeatable frames, the smoothed frame as the average of
// its eight passes, the clear colour, the layer gates, the textures and their failure.
#include "view3d/gl/design_render.h"
#include "view3d/gl/offscreen_view.h"
#include "view3d/gl/pictures.h"
#include "view3d/scene_fixture.h"

#include <cstdlib>

namespace zwp::test
{
namespace
{

// Limits on differing pixels in the tests below are counts out of 160 * 100 = 16000.
constexpr int kW = 160, kH = 100;

// Pixels whose colour differs by more than `tolerance` in some channel.
int differing(const RgbaImage &a, const RgbaImage &b, int tolerance = 0)
{
    int n = 0;
    // Steps by whole RGBA pixels and leaves alpha out of the comparison. The length comes from `a`
    // alone, so `b` must be at least as large.
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) {
                ++n;
                // A pixel counts once, however many of its channels differ.
                break;
            }
    return n;
}

// GoogleTest builds a new fixture for each test, so changes to the view or the textures do not
// reach the next one. The order of the members matters: the view is derived from the design above
// it.
struct Renderer : testing::Test {
    Design design = loadExample("plain-5x7.ZWP");
    View3dState view = defaultView(design);
    gl::OffscreenView out{kW, kH};
};

// Compares exactly, with textures on, first for two renders of one show() and then after a second
// show(). Other tests here rely on this: they read a difference between two frames as the effect
// of one setting.
TEST_F(Renderer, TwoFramesOfTheSameDesignAreIdentical)
{
    const SceneTextures textures = gl::builtinSceneTextures();
    applyQualityPreset(view.settings, 1);
    out.setTextures(&textures);
    out.show(design, view);
    const RgbaImage first = out.render();
    const RgbaImage second = out.render();
    EXPECT_EQ(first, second);
    // A new recording of the same design draws the same picture too.
    out.show(design, view);
    EXPECT_EQ(out.render(), first);
}

// Rebuilds the smoothed frame by hand: each jitter offset is rendered as a pass of its own and
// added with the common weight, in doubles so that nothing is rounded before the end.
TEST_F(Renderer, TheSmoothedFrameIsTheAverageOfTheEightShiftedPasses)
{
    out.show(design, view);
    std::vector<double> sum(static_cast<size_t>(kW) * kH * 4, 0.0);
    RgbaImage plain = out.render();
    int passesThatMoved = 0;
    for (const Vec3 &offset : smoothingJitter()) {
        const RgbaImage pass = out.renderPass(offset);
        // Adds 1 for a pass with at least one pixel unlike the plain frame. Without this check,
        // eight equal passes would also average to the right picture and the test would prove
        // nothing.
        passesThatMoved += differing(pass, plain) > 0;
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += pass.pixels[i] * kSmoothingWeight;
    }
    EXPECT_GT(passesThatMoved, 0); // the shift is in the world: edges move
    const RgbaImage smoothed = out.render(FrameKind::Smoothed);
    int worst = 0;
    // Every fourth byte is alpha and is skipped. One level of difference is allowed below, because
    // the renderer may round differently from lround.
    for (size_t i = 0; i < sum.size(); ++i)
        if (i % 4 != 3)
            worst = std::max(worst, std::abs(int(smoothed.pixels[i]) - int(std::lround(sum[i]))));
    EXPECT_LE(worst, 1);
    EXPECT_GT(differing(smoothed, plain), 0);
}

// The colour parts scale to bytes as 0.3 * 255 = 76.5 and 0.5 * 255 = 127.5. Both lie halfway
// between two levels, hence the tolerance of 1, while 1.0 gives exactly 255.
TEST_F(Renderer, TheSkyIsTheClearColourWithoutTheSkyBox)
{
    out.show(design, view);
    const RgbaImage frame = out.render();
    const uint8_t *corner = frame.pixel(2, 2);
    EXPECT_NEAR(corner[0], 77, 1); // 0.3, 0.5, 1.0
    EXPECT_NEAR(corner[1], 128, 1);
    EXPECT_EQ(corner[2], 255);
    // The grass fills the bottom of the picture.
    const uint8_t *grass = frame.pixel(2, kH - 3);
    // Only the order of the channels is checked, green above red and blue, so the shade of the
    // grass may change without breaking the test.
    EXPECT_GT(grass[1], grass[2]);
    EXPECT_GT(grass[1], grass[0]);
}

// Shows the design again before rendering, so that settings changed since the last frame take
// effect.
RgbaImage frameOf(gl::OffscreenView &out, const Design &d, const View3dState &v)
{
    out.show(d, v);
    return out.render();
}

// The frame of the scene, and of the ground alone.
struct Frames {
    RgbaImage scene, groundOnly;
};

// Draws the same view twice, the second time with a filter that lets only the ground group
// through. The difference between the two frames is then what stands on the ground. The filtered
// scene is the last one shown, so `out` needs another show() before it can draw the whole design.
Frames framesOf(gl::OffscreenView &out, const Design &d, const View3dState &v)
{
    out.show(d, v);
    Frames f;
    f.scene = out.render();
    out.show(d, v, [](Group g) { return g == Group::Ground; });
    f.groundOnly = out.render();
    return f;
}

// The first pair proves that the steel is visible from this camera, with more than 100 pixels
// changed. Only then does the zero for the second pair mean that the structure switch removed it.
TEST_F(Renderer, WithoutStructureAndCladdingsOnlyTheGroundIsDrawn)
{
    view.settings.outerWall = view.settings.innerWall = view.settings.roof = view.settings.trims = 0;
    const Frames withStructure = framesOf(out, design, view);
    EXPECT_GT(differing(withStructure.scene, withStructure.groundOnly), 100);
    view.settings.structure.checked = false;
    const Frames without = framesOf(out, design, view);
    EXPECT_EQ(differing(without.scene, without.groundOnly), 0);
}

TEST_F(Renderer, TransparentWallsShowTheFramesBehindThem)
{
    // How much of the picture the steel makes, with the claddings at a slider position.
    auto steelShown = [&](int position) {
        // Renders with and without the structure at the same slider position, so the claddings
        // cancel out and the steel remains. The structure is left switched off, which is why each
        // call first switches it on again.
        view.settings.outerWall = view.settings.innerWall = view.settings.roof = position;
        view.settings.structure.checked = true;
        const RgbaImage with = frameOf(out, design, view);
        view.settings.structure.checked = false;
        return differing(with, frameOf(out, design, view), 2);
    };
    const int opaque = steelShown(10); // only what stands outside the sheets (the eaves)
    const int glass = steelShown(5);
    // Some steel is visible even at position 10, so glass is measured against that count and not
    // against zero.
    EXPECT_GT(glass, opaque + 200) << opaque;
}

// Asks for more than a tenth of the picture, 1600 of 16000 pixels, to change by over 4 levels, so
// a few altered edges are not enough.
TEST_F(Renderer, TexturedGroundDiffersFromThePlainColours)
{
    const SceneTextures textures = gl::builtinSceneTextures();
    ASSERT_FALSE(textures.failed);
    out.setTextures(&textures);
    out.show(design, view);
    const RgbaImage plain = out.render();
    view.settings.groundTextures.checked = true;
    out.show(design, view);
    const RgbaImage textured = out.render();
    EXPECT_GT(differing(plain, textured, 4), kW * kH / 10);
}

// The reference frame is taken before any textures are set and with the default settings. The
// later frame has the failed set attached and must match it exactly, although that set still holds
// the pictures made before the first sky picture.
TEST_F(Renderer, FailedTexturesFallBackToThePlainColours)
{
    // Only the slab and the grass could be made: the sky pictures were missing.
    const SceneTextures textures = createSceneTextures([](std::string_view name) -> std::optional<RgbaImage> {
        if (name.starts_with("psky"))
            return std::nullopt;
        return gl::builtinPicture(name);
    });
    ASSERT_TRUE(textures.failed);
    out.show(design, view);
    const RgbaImage untextured = out.render();
    applyQualityPreset(view.settings, 1);
    // Has to follow the preset: the preset writes the settings too, and run afterwards it could
    // switch texture options on again.
    disableTextureOptions(view.settings);
    view.settings.fullStructureWhileMoving.checked = true;
    out.setTextures(&textures);
    out.show(design, view);
    EXPECT_EQ(differing(out.render(), untextured), 0);
}

TEST_F(Renderer, TheSkyBoxAndTheTreesAreDrawnFromTheirPictures)
{
    const SceneTextures textures = gl::builtinSceneTextures();
    out.setTextures(&textures);
    view.settings.sky.checked = true;
    out.show(design, view);
    const RgbaImage sky = out.render();
    const uint8_t *top = sky.pixel(kW / 2, 1);
    EXPECT_GT(top[2], top[0]);                                    // blue above
    // The clear colour is blue as well, so the check above would pass without a sky box. This one
    // rules out the plain background.
    EXPECT_FALSE(top[0] <= 77 && top[1] <= 128 && top[2] == 255); // not the clear colour
    view.settings.trees.checked = true;
    out.show(design, view);
    // The sky frame is the baseline, so the trees alone account for the changed pixels.
    EXPECT_GT(differing(out.render(), sky), 20);
}

// Two comparisons are needed: against the ground alone, to show that something is still drawn, and
// against the full view, to show that much is left out.
TEST_F(Renderer, DraggingSimplifiedDrawsTheFramesWithoutCladding)
{
    view.dragSimplified = true;
    const Frames simplified = framesOf(out, design, view);
    view.dragSimplified = false;
    const RgbaImage full = frameOf(out, design, view);
    EXPECT_GT(differing(simplified.scene, simplified.groundOnly), 100); // the frames
    EXPECT_GT(differing(simplified.scene, full), 1000);                 // but no walls
}

// Checks the view state only, so no drawing context is needed. The elevation is not set in the
// options and comes out as -1, while azimuth and distance pass through as given.
TEST(DesignRender, TheToolViewFollowsTheOptions)
{
    const Design d = loadExample("whole-width-3x3.ZWP");
    gl::RenderOptions o;
    o.lens = FocalLength::Mm50;
    o.azimuth = 30;
    const View3dState v = gl::renderView(d, o);
    EXPECT_EQ(v.camera.azimuth, 30);
    EXPECT_EQ(v.camera.elevation, -1);
    EXPECT_NEAR(v.camera.fieldOfView, 39.598, 1e-9);
    EXPECT_TRUE(isOn(v.settings.sky));
    // Switching off the ground takes the sky and the trees with it, though neither is named in the
    // options.
    o.ground = false;
    o.distance = 1234;
    const View3dState bare = gl::renderView(d, o);
    EXPECT_FALSE(isOn(bare.settings.sky));
    EXPECT_FALSE(isOn(bare.settings.trees));
    EXPECT_EQ(bare.camera.distance, 1234);
}

} // namespace
} // namespace zwp::test
