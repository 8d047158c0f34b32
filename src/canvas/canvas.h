// The one drawing interface of the program: the openings picture, the plan previews and
// the document pages are drawn through it, into a recording canvas in tests and into a
// raster image in the program and in the zwp tool.
//
// Coordinates are integer pixels, x to the right and y down. Every call carries its own
// pen, brush and font, so a call means the same thing whatever was drawn before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zwp
{

struct Colour {
    uint8_t r = 0, g = 0, b = 0;

    static constexpr Colour fromRgb(uint32_t rgb)
    {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    constexpr uint32_t rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct Pen {
    Colour colour = kBlack;
    int width = 1; // pixels; 0 is the thinnest line the surface draws (one pixel)
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen &, const Pen &) = default;
};

enum class BrushStyle { Solid, None };

struct Brush {
    Colour colour = kWhite;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush &, const Brush &) = default;

    static constexpr Brush none() { return {kWhite, BrushStyle::None}; }
};

// How FontSpec::height is meant: the height of the characters themselves (the em size; a
// font asked for by point size) or of the whole character cell (ascent + descent).
enum class FontHeight { Character, Cell };

struct FontSpec {
    std::string family = "Arial"; // "Arial" and "Times New Roman" resolve to metric-compatible fonts
    int height = 16;              // pixels, see heightKind
    FontHeight heightKind = FontHeight::Character;
    bool bold = false;
    bool italic = false;
    double rotation = 0; // degrees, counter-clockwise as seen on the picture
    int charset = 0;     // character set number of the text's language; texts are UTF-8 anyway
    Colour colour = kBlack;
    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

enum class HAlign { Left, Centre, Right };
// Top: the top of the character cell is at the point; Bottom: its bottom (below the descenders).
enum class VAlign { Top, Baseline, Bottom };

struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    friend bool operator==(TextAlign, TextAlign) = default;
};

// Extent of an unrotated text: width is the advance, height the cell (ascent + descent).
struct TextMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
};

// Pixel height of a font asked for in points on a surface of `dpi` dots per inch, rounded
// half away from zero (38 pt at 96 dpi is 51 pixels).
int pointSizeToPixels(int points, int dpi = 96);

// The installed family that stands in for a family named in a design or a document:
// "Arial" and "Times New Roman" (any letter case) become the metric-compatible Liberation
// families; other names pass unchanged.
std::string resolveFontFamily(std::string_view family);

class Canvas
{
  public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // A blank surface of the given size, filled with `fill`.
    virtual void reset(int width, int height, Colour fill) = 0;
    // The surface becomes the picture in the file (BMP or PNG) and takes its size. False,
    // with the surface unchanged, when the file cannot be read as a picture.
    virtual bool loadPicture(const std::string &path) = 0;

    // Both end points are drawn.
    virtual void line(Point a, Point b, const Pen &pen) = 0;
    // Consecutive points joined; open unless the caller repeats the first point.
    virtual void polyline(std::span<const Point> points, const Pen &pen) = 0;
    // Closed outline, interior filled (alternate rule) with the brush.
    virtual void polygon(std::span<const Point> points, const Pen &pen, const Brush &brush) = 0;
    // Axis-parallel rectangle between two corners in any order; it covers the pixels from
    // the smaller coordinates up to but not including the larger ones. Filled with the
    // brush, outlined with the pen.
    virtual void rectangle(Point a, Point b, const Pen &pen, const Brush &brush) = 0;
    // The same area as rectangle(), filled with a colour and no outline.
    virtual void fillRect(Point a, Point b, Colour colour) = 0;
    // The ellipse inscribed in the rectangle between two corners, filled with the brush
    // and outlined with the pen. Surfaces without ellipses draw it as a polygon.
    virtual void ellipse(Point a, Point b, const Pen &pen, const Brush &brush);

    // Text on a transparent background; the alignment is taken along the rotated baseline.
    virtual void text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align = {}) = 0;
    virtual TextMetrics measureText(std::string_view utf8, const FontSpec &font) const = 0;
};

} // namespace zwp
