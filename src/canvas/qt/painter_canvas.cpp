/*
 * Turns canvas calls into QPainter calls on a borrowed painter. Shapes set the pen or brush they
 * use on each call, so nothing depends on what was drawn before, while text saves and restores the
 * painter around its move and rotation. Drawing and measuring text both take their font from
 * qtFont(), which keeps positions and extents in agreement.
 */
#include "canvas/qt/painter_canvas.h"

#include "base/files.h"
#include "base/numeric.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace zwp
{

namespace
{

QColor qtColour(Colour c) { return QColor(c.r, c.g, c.b); }

QString qtString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// There is no default label, so a compiler can warn when a new style is not handled here.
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
    // Qt treats width 0 as a cosmetic pen, one device pixel wide at any painter scale; wider pens
    // grow with the scale. Negative widths become 0.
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

// The right and bottom edges are left out: corners at 2 and 5 give width 3, covering pixels 2, 3
// and 4.
QRect spanned(Point a, Point b)
{
    const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    const int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    return QRect(l, t, r - l, btm - t);
}

} // namespace

QFont qtFont(const FontSpec &font)
{
    QFont f(qtString(resolveFontFamily(font.family)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // Qt does not accept a pixel size of 0 or less.
    int pixels = std::max(font.height, 1);
    if (font.heightKind == FontHeight::Cell) {
        // The cell is ascent + descent; find the character size that gives it.
        constexpr int kProbe = 1000;
        // Measuring at a large size keeps rounding out of the ratio. If the cell is 1.25 times the
        // character size, a cell height of 20 gives a font of 16 pixels.
        f.setPixelSize(kProbe);
        QFontMetricsF fm(f);
        double cellPerEm = (fm.ascent() + fm.descent()) / kProbe;
        if (cellPerEm > 0)
            pixels = std::max(1, static_cast<int>(roundHalfEven(pixels / cellPerEm)));
    }
    f.setPixelSize(pixels);
    return f;
}

// Lines and outlines are drawn without smoothing, like the pixel pictures the positions
// were laid out for; text keeps its smoothing.
PainterCanvas::PainterCanvas(QPainter &painter, int width, int height)
    : painter_(painter), width_(width), height_(height)
{
    // These hints are set on the caller's painter and stay set after this canvas is gone.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterCanvas::reset(int width, int height, Colour fill)
{
    // The recorded size never falls below 1 x 1, even for zero or negative input.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    painter_.fillRect(QRect(0, 0, width_, height_), qtColour(fill));
}

bool PainterCanvas::loadPicture(const std::string &path)
{
    auto bytes = readFile(path);
    if (!bytes)
        return false;
    // Decoding goes into a local image, so a file that is not a picture leaves both the surface
    // and the recorded size untouched.
    QImage loaded;
    if (!loaded.loadFromData(reinterpret_cast<const uchar *>(bytes->data()), static_cast<int>(bytes->size())))
        return false;
    // A grey form stays grey: one byte a pixel wherever it goes.
    if (loaded.allGray())
        loaded = loaded.convertToFormat(QImage::Format_Grayscale8);
    width_ = loaded.width();
    height_ = loaded.height();
    painter_.drawImage(QPoint(0, 0), loaded);
    return true;
}

void PainterCanvas::line(Point a, Point b, const Pen &pen)
{
    painter_.setPen(qtPen(pen));
    painter_.drawLine(a.x, a.y, b.x, b.y);
}

void PainterCanvas::polyline(std::span<const Point> points, const Pen &pen)
{
    if (points.empty())
        return;
    painter_.setPen(qtPen(pen));
    painter_.drawPolyline(qtPolygon(points));
}

void PainterCanvas::polygon(std::span<const Point> points, const Pen &pen, const Brush &brush)
{
    if (points.empty())
        return;
    painter_.setPen(qtPen(pen));
    painter_.setBrush(qtBrush(brush));
    // Odd-even filling is the alternate rule the interface asks for; Qt joins the last point to
    // the first.
    painter_.drawPolygon(qtPolygon(points), Qt::OddEvenFill);
}

void PainterCanvas::ellipse(Point a, Point b, const Pen &pen, const Brush &brush)
{
    painter_.setPen(qtPen(pen)); // a None pen is Qt::NoPen
    painter_.setBrush(qtBrush(brush));
    // A QRect made from two points includes both of them: corners at 2 and 5 give width 4, where
    // spanned() gives 3.
    painter_.drawEllipse(
        QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y))));
}

void PainterCanvas::rectangle(Point a, Point b, const Pen &pen, const Brush &brush)
{
    const QRect r = spanned(a, b);
    // With no width or no height, not even the outline is drawn.
    if (r.isEmpty())
        return;
    // The fill goes first so that the outline lies on top of it.
    if (brush.style != BrushStyle::None)
        painter_.fillRect(r, qtColour(brush.colour));
    if (pen.style != PenStyle::None) {
        // The outline runs through the outermost pixels of the covered area.
        painter_.setPen(qtPen(pen));
        painter_.setBrush(Qt::NoBrush);
        // Qt draws a one-pixel outline one pixel beyond the rectangle's width and height. For
        // corners at 2 and 5 the shrunken rectangle puts the sides on pixels 2 and 4.
        painter_.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PainterCanvas::fillRect(Point a, Point b, Colour colour) { painter_.fillRect(spanned(a, b), qtColour(colour)); }

void PainterCanvas::text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align)
{
    if (utf8.empty())
        return;
    const QString s = qtString(utf8);
    const QFont f = qtFont(font);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(s);
    // Both offsets apply in the rotated system, along and across the baseline. Qt places text by
    // its baseline, so Top moves it down by the ascent and Bottom up by the descent.
    const int dx = align.h == HAlign::Left ? 0 : align.h == HAlign::Centre ? -w / 2 : -w;
    const int dy = align.v == VAlign::Top ? fm.ascent() : align.v == VAlign::Baseline ? 0 : -fm.descent();
    painter_.save();
    painter_.setFont(f);
    painter_.setPen(qtColour(font.colour));
    // Moving the origin to the point before rotating makes the text turn about that point.
    painter_.translate(at.x, at.y);
    if (font.rotation != 0)
        painter_.rotate(-font.rotation); // counter-clockwise on a picture whose y grows downward
    painter_.drawText(QPoint(dx, dy), s);
    painter_.restore();
}

TextMetrics PainterCanvas::measureText(std::string_view utf8, const FontSpec &font) const
{
    return qtTextMetrics(utf8, font);
}

// The font's rotation is not used, so the extent is that of the level text.
TextMetrics qtTextMetrics(std::string_view utf8, const FontSpec &font)
{
    QFontMetrics fm(qtFont(font));
    TextMetrics m;
    m.width = fm.horizontalAdvance(qtString(utf8));
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = m.ascent + m.descent;
    return m;
}

} // namespace zwp
