// The raster canvas: a QImage painted with QPainter. It is what the program shows and
// prints, and what the zwp tool writes as PNG or BMP; it needs no display.
#pragma once

#include "canvas/canvas.h"
#include "canvas/qt/painter_canvas.h"

#include <QFont>
#include <QImage>

#include <string>

namespace zwp
{

// The resolution a picture states, in dots per inch; 0 when it states none.
double imageDotsPerInch(const QImage &image);

// What a raster canvas keeps of each pixel: its colour, or one byte of grey. A grey
// canvas takes a quarter of the memory and is shown and printed as it stands; colours
// drawn on it become their grey.
enum class RasterPixels { Colour, Grey };

class QtCanvas final : public Canvas
{
  public:
    // Makes a GUI application object when none exists (see gui_app.h).
    explicit QtCanvas(int width = 1, int height = 1, Colour fill = kWhite, RasterPixels pixels = RasterPixels::Colour);
    explicit QtCanvas(RasterPixels pixels) : QtCanvas(1, 1, kWhite, pixels) {}

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }

    void reset(int width, int height, Colour fill) override;
    bool loadPicture(const std::string &path) override;

    void line(Point a, Point b, const Pen &pen) override;
    void polyline(std::span<const Point> points, const Pen &pen) override;
    void polygon(std::span<const Point> points, const Pen &pen, const Brush &brush) override;
    void rectangle(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void fillRect(Point a, Point b, Colour colour) override;
    void ellipse(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align = {}) override;
    TextMetrics measureText(std::string_view utf8, const FontSpec &font) const override;

    const QImage &image() const { return image_; }
    // The resolution the surface's picture states (a loaded form: its own); 0 when none.
    double dotsPerInch() const { return imageDotsPerInch(image_); }
    Colour pixel(int x, int y) const;

    // The picture as a file (saveImage below).
    bool save(const std::string &path, std::string *error = nullptr) const;

  private:
    QImage::Format format_;
    QImage image_;
};

// Writes a picture as PNG or BMP by the file name's extension (either letter case),
// atomically. False, with a description in `error`, when the file cannot be written or
// the extension is neither.
bool saveImage(const QImage &image, const std::string &path, std::string *error = nullptr);

} // namespace zwp
