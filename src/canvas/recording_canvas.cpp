/*
 * Appends every drawing request to a list of DrawCall records instead of painting it, and answers
 * questions about that list afterwards. Drawing methods take a fresh record from record() and fill
 * just the fields their kind uses, leaving the rest at their defaults. reset and loadPicture also
 * change the reported size, the latter from header bytes alone, without decoding pixels.
 * measureText records nothing and works from a fixed table of widths. callsOf and findText return
 * pointers into the list, which a later drawing call or clear() can invalidate.
 */
#include "canvas/recording_canvas.h"

#include "base/files.h"
#include "base/numeric.h"

#include <cstring>

namespace zwp
{

namespace
{

// Advance widths in ems, near those of the common sans-serif faces.
double advance(unsigned char c)
{
    // The order of the tests matters: narrow and wide letters have to be caught before the letter
    // ranges, which would give i 0.54 and W 0.667.
    if (c == ' ')
        return 0.278;
    if (std::strchr("iljI.,:;'!|", c))
        return 0.25;
    if (std::strchr("ftr()[]-/", c))
        return 0.33;
    if (std::strchr("mwMW", c))
        return 0.85;
    if (c >= '0' && c <= '9')
        return 0.556;
    if (c >= 'A' && c <= 'Z')
        return 0.667;
    if (c >= 'a' && c <= 'z')
        return 0.54;
    // Lead bytes of multi-byte characters end up here, so an accented letter counts 0.6 whatever
    // its base letter.
    return 0.6;
}

// Vertical proportions of the cell, in ems.
constexpr double kAscent = 0.905;
constexpr double kDescent = 0.212;

uint32_t readLe32(const std::string &b, size_t at)
{
    // Each byte passes through uint8_t because a signed char of 0x80 or more would spread ones
    // over the higher bytes. The caller makes sure that four bytes exist from `at` on.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint32_t readBe32(const std::string &b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

} // namespace

DrawCall &RecordingCanvas::record(DrawKind kind)
{
    // The reference holds until the next record(), when the vector may move its elements; callers
    // fill it at once.
    calls_.emplace_back().kind = kind;
    return calls_.back();
}

void RecordingCanvas::reset(int width, int height, Colour fill)
{
    width_ = width;
    height_ = height;
    DrawCall &c = record(DrawKind::Reset);
    c.colour = fill;
    c.width = width;
    c.height = height;
}

bool RecordingCanvas::loadPicture(const std::string &path)
{
    auto bytes = readFile(path);
    if (!bytes)
        return false;
    const std::string &b = *bytes;
    int w = 0, h = 0;
    // A BMP keeps its width at byte 18 and its height at byte 22, little-endian, so 26 bytes cover
    // both.
    if (b.size() >= 26 && b.compare(0, 2, "BM") == 0) {
        w = static_cast<int32_t>(readLe32(b, 18));
        h = static_cast<int32_t>(readLe32(b, 22));
        if (h < 0)
            h = -h; // top-down bitmap
    } else if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        // After the eight signature bytes come the length and type of the first chunk, which puts
        // the width at 16 and the height at 20, big-endian.
        w = static_cast<int32_t>(readBe32(b, 16));
        h = static_cast<int32_t>(readBe32(b, 20));
    }
    // A file with neither signature also leaves here, its sizes still 0; the old size stays and no
    // call is recorded.
    if (w <= 0 || h <= 0)
        return false;
    width_ = w;
    height_ = h;
    DrawCall &c = record(DrawKind::LoadPicture);
    c.text = path;
    c.width = w;
    c.height = h;
    return true;
}

void RecordingCanvas::line(Point a, Point b, const Pen &pen)
{
    DrawCall &c = record(DrawKind::Line);
    c.points = {a, b};
    c.pen = pen;
}

void RecordingCanvas::polyline(std::span<const Point> points, const Pen &pen)
{
    DrawCall &c = record(DrawKind::Polyline);
    c.points.assign(points.begin(), points.end());
    c.pen = pen;
}

void RecordingCanvas::polygon(std::span<const Point> points, const Pen &pen, const Brush &brush)
{
    DrawCall &c = record(DrawKind::Polygon);
    c.points.assign(points.begin(), points.end());
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::rectangle(Point a, Point b, const Pen &pen, const Brush &brush)
{
    DrawCall &c = record(DrawKind::Rectangle);
    c.points = {a, b};
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::fillRect(Point a, Point b, Colour colour)
{
    DrawCall &c = record(DrawKind::FillRect);
    c.points = {a, b};
    c.colour = colour;
}

void RecordingCanvas::ellipse(Point a, Point b, const Pen &pen, const Brush &brush)
{
    DrawCall &c = record(DrawKind::Ellipse);
    c.points = {a, b};
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align)
{
    DrawCall &c = record(DrawKind::Text);
    c.points = {at};
    c.text = utf8;
    c.font = font;
    c.align = align;
}

TextMetrics RecordingCanvas::measureText(std::string_view utf8, const FontSpec &font) const
{
    double em = font.heightKind == FontHeight::Cell ? font.height / (kAscent + kDescent) : font.height;
    double ems = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) // one advance per character, not per byte
            ems += advance(c);
    if (font.bold)
        ems *= 1.1;
    TextMetrics m;
    // "iW" at an em of 20 is (0.25 + 0.85) * 20 = 22 wide; bold makes it 24.2, rounded to 24.
    m.width = static_cast<int>(roundHalfEven(ems * em));
    m.ascent = static_cast<int>(roundHalfEven(em * kAscent));
    m.descent = static_cast<int>(roundHalfEven(em * kDescent));
    // Giving the descent the rest of the cell makes both parts add up to the requested height: 20
    // gives an em of about 17.9, an ascent of 16 and a descent of 4.
    if (font.heightKind == FontHeight::Cell)
        m.descent = font.height - m.ascent;
    m.height = m.ascent + m.descent;
    return m;
}

std::vector<const DrawCall *> RecordingCanvas::callsOf(DrawKind kind) const
{
    std::vector<const DrawCall *> out;
    for (const DrawCall &c : calls_)
        if (c.kind == kind)
            out.push_back(&c);
    return out;
}

const DrawCall *RecordingCanvas::findText(std::string_view utf8) const
{
    for (const DrawCall &c : calls_)
        if (c.kind == DrawKind::Text && c.text == utf8)
            return &c;
    return nullptr;
}

} // namespace zwp
