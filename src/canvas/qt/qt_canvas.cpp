/*
 * Draws into one in-memory QImage and moves pictures between that image and files. The pixel
 * format is settled at construction, and reset and loadPicture both replace the image in that same
 * format, so a grey canvas stays grey whatever is loaded. Each drawing method builds an
 * ImagePainter over the image, forwards its arguments to the PainterCanvas inside it and lets the
 * painter end with the scope. Text is measured without touching the image. Saving encodes the
 * picture in memory first and hands the finished bytes to an atomic file write.
 */
#include "canvas/qt/qt_canvas.h"

#include "base/files.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "canvas/qt/gui_app.h"
#include "canvas/qt/painter_canvas.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace zwp
{

namespace
{

QColor qtColour(Colour c) { return QColor(c.r, c.g, c.b); }

// Each call paints with a painter of its own, so nothing set by one call reaches the next.
struct ImagePainter {
    // canvas is built from painter, so painter has to stay declared first: members are initialised
    // in declaration order and destroyed in reverse.
    explicit ImagePainter(QImage &image) : painter(&image), canvas(painter, image.width(), image.height()) {}
    QPainter painter;
    PainterCanvas canvas;
};

// The picture at one byte of grey a pixel. A bitmap with a grey palette (the sheets and
// forms the tools write) is looked up through its palette; Qt's own conversion weighs
// every pixel in linear light, which costs more than the drawing of a whole sheet.
QImage greyImage(const QImage &picture)
{
    if (picture.format() != QImage::Format_Indexed8 || !picture.allGray())
        return picture.convertToFormat(QImage::Format_Grayscale8);
    const QList<QRgb> palette = picture.colorTable();
    uchar grey[256] = {};
    // Red stands for all three channels because allGray() has passed. Entries beyond a short
    // palette stay 0, and a one-byte index cannot leave the 256-entry table.
    for (qsizetype i = 0; i < palette.size() && i < 256; ++i)
        grey[i] = static_cast<uchar>(qRed(palette[i]));
    // The new image starts with a default resolution, so the picture's own is copied over for
    // imageDotsPerInch to find.
    QImage out(picture.size(), QImage::Format_Grayscale8);
    out.setDotsPerMeterX(picture.dotsPerMeterX());
    out.setDotsPerMeterY(picture.dotsPerMeterY());
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes: ten
        // grey pixels occupy twelve.
        const uchar *from = picture.constScanLine(y);
        uchar *to = out.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            to[x] = grey[from[x]];
    }
    return out;
}

} // namespace

double imageDotsPerInch(const QImage &image)
{
    constexpr double kMetresPerInch = 0.0254;
    // Only the horizontal resolution counts: 11811 dots per metre give 299.9994 dots per inch.
    return image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * kMetresPerInch : 0;
}

QtCanvas::QtCanvas(int width, int height, Colour fill, RasterPixels pixels)
    : format_(pixels == RasterPixels::Grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32)
{
    ensureGuiApplication();
    reset(width, height, fill);
}

void QtCanvas::reset(int width, int height, Colour fill)
{
    // A size of zero would make a null image that no painter can open, so reset(0, 50) yields a
    // picture of 1 x 50.
    image_ = QImage(std::max(width, 1), std::max(height, 1), format_);
    image_.fill(qtColour(fill));
}

bool QtCanvas::loadPicture(const std::string &path)
{
    auto bytes = readFile(path);
    if (!bytes)
        return false;
    QImage loaded;
    // Decoding goes into a local image, so a failure leaves the canvas as it was. No format is
    // named, so Qt recognises it from the bytes and not from the extension.
    if (!loaded.loadFromData(reinterpret_cast<const uchar *>(bytes->data()), static_cast<int>(bytes->size())))
        return false;
    image_ = format_ == QImage::Format_Grayscale8 ? greyImage(loaded) : loaded.convertToFormat(format_);
    return true;
}

void QtCanvas::line(Point a, Point b, const Pen &pen)
{
    ImagePainter p(image_);
    p.canvas.line(a, b, pen);
}

void QtCanvas::polyline(std::span<const Point> points, const Pen &pen)
{
    ImagePainter p(image_);
    p.canvas.polyline(points, pen);
}

void QtCanvas::polygon(std::span<const Point> points, const Pen &pen, const Brush &brush)
{
    ImagePainter p(image_);
    p.canvas.polygon(points, pen, brush);
}

void QtCanvas::rectangle(Point a, Point b, const Pen &pen, const Brush &brush)
{
    ImagePainter p(image_);
    p.canvas.rectangle(a, b, pen, brush);
}

void QtCanvas::fillRect(Point a, Point b, Colour colour)
{
    ImagePainter p(image_);
    p.canvas.fillRect(a, b, colour);
}

void QtCanvas::ellipse(Point a, Point b, const Pen &pen, const Brush &brush)
{
    ImagePainter p(image_);
    p.canvas.ellipse(a, b, pen, brush);
}

void QtCanvas::text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align)
{
    ImagePainter p(image_);
    p.canvas.text(at, utf8, font, align);
}

TextMetrics QtCanvas::measureText(std::string_view utf8, const FontSpec &font) const
{
    return qtTextMetrics(utf8, font);
}

Colour QtCanvas::pixel(int x, int y) const
{
    QColor c = image_.pixelColor(x, y);
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

bool QtCanvas::save(const std::string &path, std::string *error) const { return saveImage(image_, path, error); }

bool saveImage(const QImage &image, const std::string &path, std::string *error)
{
    std::string lower = foldCase(path);
    // The extension is compared on the folded copy, while the messages and the write keep the path
    // as given.
    const char *format = endsWith(lower, ".png") ? "PNG" : endsWith(lower, ".bmp") ? "BMP" : nullptr;
    if (!format) {
        if (error)
            *error = "unknown picture type (not .png or .bmp): " + path;
        return false;
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Encoding ends before the target file is touched, so a failure here leaves an existing file
    // alone.
    if (!image.save(&buffer, format)) {
        if (error)
            *error = "cannot encode the picture for " + path;
        return false;
    }
    return writeFileAtomic(path, std::string_view(data.constData(), static_cast<size_t>(data.size())), error);
}

} // namespace zwp
