// The textures of the 3D view as images: a picture rounded up to powers of two and
// turned upside down (t = 0 at its bottom), alpha taken from a grey-scale mask, and the
// wrap and filter choices that a renderer applies when it binds the texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zwp::view3d
{

// A picture as decoders hand it over: rows from the top, four bytes (R, G, B, A) a pixel.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {}
    uint8_t *pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t *pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    bool empty() const { return width <= 0 || height <= 0; }

    bool operator==(const RgbaImage &) const = default;
};

// The smallest power of two not below n (1 for n <= 1).
int nextPowerOfTwo(int n);

enum class Wrap : uint8_t { Repeat, Clamp };

class Texture
{
  public:
    // Colour from a picture: the image takes the next powers of two of its size; every
    // picture pixel is copied with alpha 255, its bottom row becoming image row 0. The
    // rest of a larger image stays transparent black.
    void loadColour(const RgbaImage &picture);
    // Alpha from a mask picture, pixel by pixel at the same places: (R + G + B) / 3, so
    // white is opaque and black transparent.
    void loadAlpha(const RgbaImage &mask);

    void setWrap(Wrap s, Wrap t) { wrapS_ = s, wrapT_ = t; }
    void setSmoothMinification(bool on) { smoothMin_ = on; }
    void setSmoothMagnification(bool on) { smoothMag_ = on; }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }
    // Rows from the bottom, RGBA, as OpenGL takes them.
    const std::vector<uint8_t> &rgba() const { return rgba_; }
    const uint8_t *texel(int x, int row) const { return &rgba_[(static_cast<size_t>(row) * width_ + x) * 4]; }
    Wrap wrapS() const { return wrapS_; }
    Wrap wrapT() const { return wrapT_; }
    bool smoothMinification() const { return smoothMin_; }
    bool smoothMagnification() const { return smoothMag_; }
    // Grows with every change of the image, so that a renderer knows when to upload it.
    uint32_t revision() const { return revision_; }

  private:
    int width_ = 0, height_ = 0;
    int pictureHeight_ = 0;
    std::vector<uint8_t> rgba_;
    Wrap wrapS_ = Wrap::Repeat, wrapT_ = Wrap::Repeat;
    bool smoothMin_ = false; // nearest
    bool smoothMag_ = true;  // a new texture magnifies smoothly
    uint32_t revision_ = 0;
};

} // namespace zwp::view3d
