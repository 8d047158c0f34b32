// The canvas on any Qt paint device through a painter the caller owns: the raster canvas
// draws through it onto its image, and a page is drawn through it once more onto a PDF
// writer, where its texts and lines stay text and lines.
#pragma once

#include "canvas/canvas.h"

#include <QFont>

class QPainter;

namespace zwp
{

class PainterCanvas final : public Canvas
{
  public:
    // The surface is `width` x `height` device pixels of the painter.
    PainterCanvas(QPainter &painter, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    // Paints the area with `fill`; the device itself keeps its size.
    void reset(int width, int height, Colour fill) override;
    // Paints the picture at the origin, one picture pixel on one device pixel.
    bool loadPicture(const std::string &path) override;

    void line(Point a, Point b, const Pen &pen) override;
    void polyline(std::span<const Point> points, const Pen &pen) override;
    void polygon(std::span<const Point> points, const Pen &pen, const Brush &brush) override;
    void rectangle(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void fillRect(Point a, Point b, Colour colour) override;
    void ellipse(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align = {}) override;
    TextMetrics measureText(std::string_view utf8, const FontSpec &font) const override;

  private:
    QPainter &painter_;
    int width_;
    int height_;
};

// The Qt font for a font description: family resolved, size in pixels.
QFont qtFont(const FontSpec &font);
// The extent of a text in that font.
TextMetrics qtTextMetrics(std::string_view utf8, const FontSpec &font);

} // namespace zwp
