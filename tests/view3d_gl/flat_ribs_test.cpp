// Ribbed sheets drawn as flat faces whose pixels mix the profile's faces: from outside and
// inside, near and far, they look like the sheets' own triangles drawn at four times the
// resolution and averaged down, which is what the eye would make of the ribs.
#include "view3d/gl/offscreen_view.h"
#include "view3d/scene_fixture.h"

#include <algorithm>

namespace zwp::test
{
namespace
{

constexpr int kW = 160, kH = 100, kFine = 4, kBlock = 4;

// The mean of each channel over each `block` × `block` square.
std::vector<double> blockMeans(const RgbaImage &img, int block)
{
    std::vector<double> means;
    for (int by = 0; by + block <= img.height; by += block)
        for (int bx = 0; bx + block <= img.width; bx += block)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int y = by; y < by + block; ++y)
                    for (int x = bx; x < bx + block; ++x)
                        sum += img.pixel(x, y)[c];
                means.push_back(sum / (block * block));
            }
    return means;
}

struct Camera {
    double azimuth, elevation, distance; // distance as a share of the default one
};

TEST(FlatRibs, LookLikeTheirTrianglesAtFourTimesTheResolution)
{
    // The default view, around and above, low and near, and inside the building.
    const Camera cameras[] = {{-1, -1, 1}, {30, 25, 0.8}, {200, 10, 0.6}, {90, 40, 1.2}, {300, 5, 0.45}};
    for (const char *name : kExamples) {
        const Design d = loadExample(name);
        for (const Camera &c : cameras) {
            View3dState v = defaultView(d);
            if (c.azimuth >= 0) {
                v.camera.azimuth = c.azimuth;
                v.camera.elevation = c.elevation;
            }
            v.camera.distance *= c.distance;
            // One view at a time: each has a context of its own, current from its making.
            auto frame = [&](int scale, bool flat) {
                gl::OffscreenView out(kW * scale, kH * scale);
                out.renderer().setRibsShadedFlat(flat);
                out.show(d, v);
                EXPECT_EQ(out.renderer().ribsShadedFlat(), flat);
                return out.render();
            };
            const std::vector<double> flat = blockMeans(frame(1, true), kBlock);
            const std::vector<double> fine = blockMeans(frame(kFine, false), kBlock * kFine);
            std::vector<double> diff(flat.size());
            double sum = 0;
            for (size_t i = 0; i < flat.size(); ++i) {
                diff[i] = std::abs(flat[i] - fine[i]);
                sum += diff[i];
            }
            std::sort(diff.begin(), diff.end());
            const std::string where = std::string(name) + " at " + std::to_string(c.azimuth) + "/" +
                                      std::to_string(c.elevation) + "/" + std::to_string(c.distance);
            EXPECT_LT(sum / static_cast<double>(diff.size()), 5) << where; // levels of 255
            EXPECT_LT(diff[diff.size() * 98 / 100], 30) << where;
        }
    }
}

} // namespace
} // namespace zwp::test
