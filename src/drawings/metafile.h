// Windows metafiles (the statics sheets and the joint pictures of wide buildings), read
// and played by libwmf and drawn through the canvas interface, so the same picture lands
// in the program's raster, in a test's recording canvas or wherever a canvas draws.
#pragma once

#include "canvas/canvas.h"

#include <memory>
#include <string>

namespace zwp
{

class Metafile
{
  public:
    // The metafile in `bytes`, read through once to check it; nothing, with a reason in
    // `error`, when libwmf cannot play it (not a metafile, cut short, an enhanced metafile).
    static std::unique_ptr<Metafile> read(std::string bytes, std::string *error = nullptr);
    ~Metafile();
    Metafile(const Metafile &) = delete;
    Metafile &operator=(const Metafile &) = delete;

    // The picture's size in pixels of a 96 dpi screen, from its frame and resolution.
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the whole picture stretched over (0, 0)-(width, height) of the canvas. False
    // when libwmf stops with an error on the way.
    bool draw(Canvas &canvas, int width, int height, std::string *error = nullptr);

  private:
    struct Player;
    explicit Metafile(std::unique_ptr<Player> player);

    std::unique_ptr<Player> player_;
    int width_ = 0, height_ = 0;
};

} // namespace zwp
