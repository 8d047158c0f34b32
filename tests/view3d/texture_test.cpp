// The textures as images: sizes rounded up to powers of two, the picture turned upside
// down, alpha from the masks, the set of ten with its failure marker, and the smoothing
// cycle that decides when the smoothed frame comes.
#include "view3d/scene_textures.h"
#include "view3d/smoothing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zwp::test
{
namespace
{

using namespace zwp::view3d;

RgbaImage filled(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t *p = image.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 7; // a picture's own alpha is not kept
        }
    return image;
}

TEST(Texture, SizesRoundUpToPowersOfTwo)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {100, 128}, {128, 128}, {129, 256}};
    for (auto [n, p] : cases)
        EXPECT_EQ(nextPowerOfTwo(n), p) << n;
}

TEST(Texture, APictureOfOddSizeIsPaddedAndTurnedUpsideDown)
{
    RgbaImage picture = filled(100, 3, 10, 20, 30);
    uint8_t *top = picture.pixel(5, 0);
    top[0] = 200, top[1] = 201, top[2] = 202;
    Texture t;
    t.loadColour(picture);
    ASSERT_EQ(t.width(), 128);
    ASSERT_EQ(t.height(), 4);
    EXPECT_EQ(t.rgba().size(), 128u * 4 * 4);
    // The picture's top row is the last row of the picture's part, its bottom row is row 0.
    EXPECT_EQ(t.texel(5, 2)[0], 200);
    EXPECT_EQ(t.texel(5, 0)[0], 10);
    EXPECT_EQ(t.texel(5, 0)[3], 255);
    // Outside the picture the image stays transparent black.
    EXPECT_EQ(t.texel(100, 0)[3], 0);
    EXPECT_EQ(t.texel(0, 3)[3], 0);
    EXPECT_EQ(t.texel(0, 3)[0], 0);
}

TEST(Texture, MasksGiveAlphaWhiteOpaqueBlackTransparent)
{
    Texture t;
    t.loadColour(filled(4, 2, 50, 60, 70));
    RgbaImage mask = filled(4, 2, 255, 255, 255);
    uint8_t *black = mask.pixel(1, 0);
    black[0] = black[1] = black[2] = 0;
    uint8_t *grey = mask.pixel(2, 1);
    grey[0] = 30, grey[1] = 60, grey[2] = 91; // (30 + 60 + 91) / 3 = 60
    const uint32_t before = t.revision();
    t.loadAlpha(mask);
    EXPECT_GT(t.revision(), before);
    EXPECT_EQ(t.texel(0, 0)[3], 255);
    EXPECT_EQ(t.texel(1, 1)[3], 0); // mask row 0 lies on texture row 1
    EXPECT_EQ(t.texel(2, 0)[3], 60);
    EXPECT_EQ(t.texel(1, 1)[0], 50); // the colour stays
}

TEST(Texture, NewTexturesRepeatAndMinifyNearest)
{
    Texture t;
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.wrapS(), Wrap::Repeat);
    EXPECT_EQ(t.wrapT(), Wrap::Repeat);
    EXPECT_FALSE(t.smoothMinification());
}

struct Pictures {
    std::map<std::string, RgbaImage, std::less<>> images;
    std::vector<std::string> asked;
    PictureSource source()
    {
        return [this](std::string_view name) -> std::optional<RgbaImage> {
            asked.emplace_back(name);
            auto it = images.find(name);
            if (it == images.end())
                return std::nullopt;
            return it->second;
        };
    }
};

Pictures everyPicture()
{
    Pictures p;
    for (std::string_view n : {kConcretePicture, kGrassPicture})
        p.images[std::string(n)] = filled(128, 128, 100, 100, 100);
    for (std::string_view n : kSkyPictures)
        p.images[std::string(n)] = filled(256, 256, 100, 150, 250);
    for (std::string_view n : kTreePictures)
        p.images[std::string(n)] = filled(128, 128, 40, 120, 30);
    for (std::string_view n : kTreeMasks)
        p.images[std::string(n)] = filled(128, 128, 0, 0, 0);
    return p;
}

TEST(SceneTextures, TheTenAreMadeInTheirOrder)
{
    Pictures p = everyPicture();
    const SceneTextures set = createSceneTextures(p.source());
    EXPECT_FALSE(set.failed);
    EXPECT_EQ(set.made, kSceneTextureCount);
    const std::vector<std::string> order = {"newconcr", "newgrass", "psky1", "psky2", "psky3", "psky4", "psky5",
                                            "fa1",      "fa1a",     "fa2",   "fa2a",  "fa3",   "fa3a"};
    EXPECT_EQ(p.asked, order);
    ASSERT_NE(set.find(TextureId::Sky5), nullptr);
    EXPECT_EQ(set.find(TextureId::Sky5)->width(), 256);
    EXPECT_EQ(set.find(TextureId::Tree2)->texel(3, 3)[3], 0); // black mask
    EXPECT_EQ(set.find(TextureId::Grass)->texel(3, 3)[3], 255);
    EXPECT_EQ(set.find(TextureId::None), nullptr);
}

TEST(SceneTextures, AMissingPictureStopsTheMakingAndMarksTheSet)
{
    for (const char *missing : {"newconcr", "psky3", "fa2a"}) {
        SCOPED_TRACE(missing);
        Pictures p = everyPicture();
        p.images.erase(missing);
        const SceneTextures set = createSceneTextures(p.source());
        EXPECT_TRUE(set.failed);
        EXPECT_EQ(p.asked.back(), missing); // nothing read after it
        EXPECT_EQ(set.find(TextureId::Tree3), nullptr);
    }
    Pictures p = everyPicture();
    p.images["psky3"] = RgbaImage(); // unreadable: no pixels
    const SceneTextures set = createSceneTextures(p.source());
    EXPECT_TRUE(set.failed);
    EXPECT_NE(set.find(TextureId::Sky2), nullptr);
    EXPECT_EQ(set.find(TextureId::Sky3), nullptr);
}

TEST(SmoothingCycle, OneSmoothedFrameFollowsEachBurstOfChanges)
{
    SmoothingCycle c;
    EXPECT_EQ(c.beginFrame(true), FrameKind::Plain);
    EXPECT_TRUE(c.timerRunning());
    EXPECT_EQ(c.beginFrame(true), FrameKind::Plain); // another change restarts the delay
    EXPECT_TRUE(c.timerRunning());
    c.timerFired();
    EXPECT_FALSE(c.timerRunning());
    EXPECT_TRUE(c.smoothRequested());
    EXPECT_EQ(c.beginFrame(true), FrameKind::Smoothed);
    EXPECT_FALSE(c.timerRunning()); // the smoothed frame does not start the timer again
    EXPECT_FALSE(c.smoothRequested());
    EXPECT_EQ(c.beginFrame(true), FrameKind::Plain);
}

TEST(SmoothingCycle, WithSmoothingOffTheTimerStops)
{
    SmoothingCycle c;
    c.beginFrame(true);
    EXPECT_EQ(c.beginFrame(false), FrameKind::Plain);
    EXPECT_FALSE(c.timerRunning());
}

} // namespace
} // namespace zwp::test
