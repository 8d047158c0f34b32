#include "canvas/qt/qt_canvas.h"

#include "base/files.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "canvas/qt/gui_app.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace zwp
{

namespace
{

QColor qtColour(Colour c) { return QColor(c.r, c.g, c.b); }

QString qtString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

Qt::PenStyle qtPenStyle(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::None:
        break;
    }
    return Qt::NoPen;
}

QPen qtPen(const Pen &pen)
{
    QPen p(qtColour(pen.colour));
    p.setStyle(qtPenStyle(pen.style));
    p.setWidth(std::max(pen.width, 0));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush qtBrush(const Brush &brush)
{
    return brush.style == BrushStyle::None ? QBrush(Qt::NoBrush) : QBrush(qtColour(brush.colour));
}

QPolygon qtPolygon(std::span<const Point> points)
{
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (Point p : points)
        poly << QPoint(p.x, p.y);
    return poly;
}

// Lines and outlines are drawn without smoothing, like the pixel pictures the positions
// were laid out for; text keeps its smoothing.
struct Painter : QPainter {
    explicit Painter(QImage *image) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, true);
    }
};

} // namespace

QFont qtFont(const FontSpec &font)
{
    QFont f(qtString(resolveFontFamily(font.family)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    int pixels = std::max(font.height, 1);
    if (font.heightKind == FontHeight::Cell) {
        // The cell is ascent + descent; find the character size that gives it.
        constexpr int kProbe = 1000;
        f.setPixelSize(kProbe);
        QFontMetricsF fm(f);
        double cellPerEm = (fm.ascent() + fm.descent()) / kProbe;
        if (cellPerEm > 0)
            pixels = std::max(1, static_cast<int>(roundHalfEven(pixels / cellPerEm)));
    }
    f.setPixelSize(pixels);
    return f;
}

QtCanvas::QtCanvas(int width, int height, Colour fill)
{
    ensureGuiApplication();
    reset(width, height, fill);
}

void QtCanvas::reset(int width, int height, Colour fill)
{
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image_.fill(qtColour(fill));
}

bool QtCanvas::loadPicture(const std::string &path)
{
    auto bytes = readFile(path);
    if (!bytes)
        return false;
    QImage loaded;
    if (!loaded.loadFromData(reinterpret_cast<const uchar *>(bytes->data()), static_cast<int>(bytes->size())))
        return false;
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}

void QtCanvas::line(Point a, Point b, const Pen &pen)
{
    Painter p(&image_);
    p.setPen(qtPen(pen));
    p.drawLine(a.x, a.y, b.x, b.y);
}

void QtCanvas::polyline(std::span<const Point> points, const Pen &pen)
{
    if (points.empty())
        return;
    Painter p(&image_);
    p.setPen(qtPen(pen));
    p.drawPolyline(qtPolygon(points));
}

void QtCanvas::polygon(std::span<const Point> points, const Pen &pen, const Brush &brush)
{
    if (points.empty())
        return;
    Painter p(&image_);
    p.setPen(qtPen(pen));
    p.setBrush(qtBrush(brush));
    p.drawPolygon(qtPolygon(points), Qt::OddEvenFill);
}

void QtCanvas::rectangle(Point a, Point b, const Pen &pen, const Brush &brush)
{
    int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    if (r <= l || btm <= t)
        return;
    Painter p(&image_);
    if (brush.style != BrushStyle::None)
        p.fillRect(QRect(l, t, r - l, btm - t), qtColour(brush.colour));
    if (pen.style != PenStyle::None) {
        // The outline runs through the outermost pixels of the covered area.
        p.setPen(qtPen(pen));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(l, t, r - l - 1, btm - t - 1));
    }
}

void QtCanvas::fillRect(Point a, Point b, Colour colour)
{
    int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    Painter p(&image_);
    p.fillRect(QRect(l, t, r - l, btm - t), qtColour(colour));
}

void QtCanvas::text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align)
{
    if (utf8.empty())
        return;
    QString s = qtString(utf8);
    QFont f = qtFont(font);
    QFontMetrics fm(f);
    int w = fm.horizontalAdvance(s);
    int dx = align.h == HAlign::Left ? 0 : align.h == HAlign::Centre ? -w / 2 : -w;
    int dy = align.v == VAlign::Top ? fm.ascent() : align.v == VAlign::Baseline ? 0 : -fm.descent();
    Painter p(&image_);
    p.setFont(f);
    p.setPen(qtColour(font.colour));
    p.translate(at.x, at.y);
    if (font.rotation != 0)
        p.rotate(-font.rotation); // counter-clockwise on a picture whose y grows downward
    p.drawText(QPoint(dx, dy), s);
}

TextMetrics QtCanvas::measureText(std::string_view utf8, const FontSpec &font) const
{
    QFontMetrics fm(qtFont(font));
    TextMetrics m;
    m.width = fm.horizontalAdvance(qtString(utf8));
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = m.ascent + m.descent;
    return m;
}

Colour QtCanvas::pixel(int x, int y) const
{
    QColor c = image_.pixelColor(x, y);
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

bool QtCanvas::save(const std::string &path, std::string *error) const
{
    std::string lower = foldCase(path);
    const char *format = endsWith(lower, ".png") ? "PNG" : endsWith(lower, ".bmp") ? "BMP" : nullptr;
    if (!format) {
        if (error)
            *error = "unknown picture type (not .png or .bmp): " + path;
        return false;
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image_.save(&buffer, format)) {
        if (error)
            *error = "cannot encode the picture for " + path;
        return false;
    }
    return writeFileAtomic(path, std::string_view(data.constData(), static_cast<size_t>(data.size())), error);
}

} // namespace zwp
