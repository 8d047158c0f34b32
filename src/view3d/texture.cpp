/*
 * Turns top-down pictures into bottom-up RGBA images. loadColour() has to run before loadAlpha(),
 * because it sets the padded size and the picture height by which the mask is clipped and placed.
 */
#include "view3d/texture.h"

#include <algorithm>

namespace zwp::view3d
{

int nextPowerOfTwo(int n)
{
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

void Texture::loadColour(const RgbaImage &picture)
{
    width_ = nextPowerOfTwo(picture.width);
    height_ = nextPowerOfTwo(picture.height);
    pictureHeight_ = picture.height;
    rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t *p = picture.pixel(x, y);
            // A 100 by 60 picture makes a 128 by 64 image: picture row 59 goes to image row 0, and
            // image rows 60 to 63 stay zero.
            uint8_t *t = &rgba_[(static_cast<size_t>(picture.height - 1 - y) * width_ + x) * 4];
            t[0] = p[0], t[1] = p[1], t[2] = p[2], t[3] = 255;
        }
    ++revision_;
}

void Texture::loadAlpha(const RgbaImage &mask)
{
    // The mask lies over the colour picture as it was loaded, bottom rows together.
    const int w = std::min(mask.width, width_), h = std::min(mask.height, pictureHeight_);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t *m = mask.pixel(x, y);
            rgba_[(static_cast<size_t>(pictureHeight_ - 1 - y) * width_ + x) * 4 + 3] =
                static_cast<uint8_t>((m[0] + m[1] + m[2]) / 3);
        }
    ++revision_;
}

} // namespace zwp::view3d
