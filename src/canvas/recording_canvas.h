// A canvas that keeps every call as plain data, so tests can ask what was drawn where.
// Its text metrics are a fixed approximation of a proportional sans-serif font: the same
// text and font always measure the same, on every machine, without a font system.
#pragma once

#include "canvas/canvas.h"

#include <string>
#include <vector>

namespace zwp
{

enum class DrawKind { Reset, LoadPicture, Line, Polyline, Polygon, Rectangle, FillRect, Text, Ellipse };

struct DrawCall {
    DrawKind kind = DrawKind::Line;
    std::vector<Point> points; // line: the two ends; rectangle, fillRect, ellipse: the corners as given
    Pen pen;
    Brush brush;
    Colour colour;    // fillRect colour, reset fill
    std::string text; // text, or the picture's path
    FontSpec font;
    TextAlign align;
    int width = 0, height = 0; // reset and loaded picture size
};

class RecordingCanvas final : public Canvas
{
  public:
    explicit RecordingCanvas(int width = 800, int height = 600) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    void reset(int width, int height, Colour fill) override;
    // Takes the picture's size from a BMP or PNG header; any other file is unreadable.
    bool loadPicture(const std::string &path) override;

    void line(Point a, Point b, const Pen &pen) override;
    void polyline(std::span<const Point> points, const Pen &pen) override;
    void polygon(std::span<const Point> points, const Pen &pen, const Brush &brush) override;
    void rectangle(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void fillRect(Point a, Point b, Colour colour) override;
    void ellipse(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align = {}) override;
    TextMetrics measureText(std::string_view utf8, const FontSpec &font) const override;

    const std::vector<DrawCall> &calls() const { return calls_; }
    std::vector<const DrawCall *> callsOf(DrawKind kind) const;
    // The first text call with exactly this text, or null.
    const DrawCall *findText(std::string_view utf8) const;
    void clear() { calls_.clear(); }

  private:
    DrawCall &record(DrawKind kind);

    std::vector<DrawCall> calls_;
    int width_, height_;
};

} // namespace zwp
