// A canvas that writes a Windows metafile: the same drawing code that paints the bitmap
// sheets records the metafile ones. One unit of the metafile is one pixel of the canvas.
#pragma once

#include "canvas/canvas.h"
#include "wmf_writer.h"

#include <memory>
#include <optional>
#include <string>

namespace zwp::sheets
{

class WmfCanvas final : public Canvas
{
  public:
    // `metrics` measures the text (it is drawn with the same fonts when played back).
    WmfCanvas(int width, int height, int unitsPerInch, const Canvas &metrics);

    int width() const override { return writer_->width(); }
    int height() const override { return writer_->height(); }

    void reset(int width, int height, Colour fill) override;
    bool loadPicture(const std::string &path) override; // a metafile holds no pictures here

    void line(Point a, Point b, const Pen &pen) override;
    void polyline(std::span<const Point> points, const Pen &pen) override;
    void polygon(std::span<const Point> points, const Pen &pen, const Brush &brush) override;
    void rectangle(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void fillRect(Point a, Point b, Colour colour) override;
    void ellipse(Point a, Point b, const Pen &pen, const Brush &brush) override;
    void text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align = {}) override;
    TextMetrics measureText(std::string_view utf8, const FontSpec &font) const override;

    std::string bytes() const { return writer_->finish(); }

  private:
    void usePen(const Pen &pen);
    void useBrush(const Brush &brush);
    void useFont(const FontSpec &font, int charset);

    int unitsPerInch_;
    const Canvas &metrics_;
    std::unique_ptr<WmfWriter> writer_;
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
    std::optional<FontSpec> font_;
    int penSlot_ = -1, brushSlot_ = -1, fontSlot_ = -1;
    std::optional<Colour> textColour_;
};

} // namespace zwp::sheets
