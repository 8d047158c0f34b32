/*
 * Each drawing call appends an entity to dxfText as group code and value lines and, when the
 * current view is the preview target, paints the same shape on the canvas. DxfBegin must come
 * first because it resets the text, handles, layer, scale and origin; SetPreviewView must precede
 * the shapes of a view, since it sets the zoom and offsets that previewPixel uses. Dimensions and
 * level marks are composed from the basic line, polyline, solid and text calls, so they reach both
 * outputs without code of their own.
 */
#include "drawings/dxf_writer.h"

#include "base/files.h"
#include "base/numeric.h"
#include "drawings/dxf_format.h"
#include "drawings/dxf_header.h"

#include <algorithm>
#include <charconv>

namespace zwp
{

namespace
{

// Preview pen widths by the third character of a line width text.
int penWidthFor(std::string_view width, int current)
{
    // The third character of "0.3" is '3', which gives 8 pixels; one not listed keeps the current
    // pen. The text must have at least three characters, which DxfPolyline checks before it calls.
    switch (width[2]) {
    case '0':
        return 3;
    case '2':
        return 5;
    case '3':
        return 8;
    case '4':
        return 12;
    default:
        return current;
    }
}

Pen blackPen(int width) { return Pen{kBlack, width, PenStyle::Solid}; }

// Room for the file of the largest sheet (about 200 KB) in one allocation, not a row of
// doublings that the allocator would map afresh for every drawing.
constexpr size_t kSheetBytes = 256 * 1024;

} // namespace

void DxfWriter::DxfBegin(std::string fileName, int scale, std::span<const std::string> headerTemplate)
{
    // Every coordinate is divided by the scale. The check comes before any member changes, so a
    // refused call leaves the previous drawing as it was.
    if (scale <= 0)
        throw std::invalid_argument("drawing scale must be positive");
    dxfFileName = std::move(fileName);
    // A writer can be used for one drawing after another. The members set here start afresh, while
    // previewTarget, currentView and dimTextSide keep what the caller gave them.
    dxfHandle = kDxfFirstHandle;
    dxfLayer = "0";
    drawingScale = scale;
    sheetOriginX = 0;
    sheetOriginY = 0;
    dxfText.clear();
    dxfText.reserve(kSheetBytes);
    for (const std::string &line : headerTemplate) {
        if (line == "<END>")
            break;
        addText(line);
    }
}

void DxfWriter::DxfBegin(std::string fileName, int scale)
{
    // The template is split once, on the first call, and the lines are then shared by all writers.
    static const std::vector<std::string> lines = dxfHeaderTemplateLines();
    DxfBegin(std::move(fileName), scale, lines);
}

std::string DxfWriter::DxfFileBytes()
{
    add("0");
    add("ENDSEC");
    add("0");
    add("EOF");
    // A moved-from string has no specified content, so the clear is what guarantees an empty text.
    // A second call without DxfBegin would return just the closing lines.
    std::string bytes = std::move(dxfText);
    dxfText.clear();
    return bytes;
}

void DxfWriter::DxfEnd()
{
    // In preview mode the shapes are already on the canvas, so the text is dropped and the file
    // name is never used.
    if (previewTarget != 0) {
        dxfText.clear();
        return;
    }
    std::string error;
    // DxfFileBytes has emptied dxfText before the write starts, so after a failure the drawing
    // must be generated again from DxfBegin.
    if (!writeFileAtomic(dxfFileName, DxfFileBytes(), &error))
        throw DxfFileError(error);
}

void DxfWriter::addNumber(int value)
{
    // Sixteen characters hold any 32-bit int, which needs at most eleven with its sign.
    char buf[16];
    dxfText.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    endLine();
}

void DxfWriter::group(std::string_view code, std::string_view value)
{
    add(code);
    add(value);
}

void DxfWriter::textGroup(std::string_view code, std::string_view utf8)
{
    add(code);
    addText(utf8);
}

void DxfWriter::entityStart(std::string_view type)
{
    group("0", type);
    // The counter rises before it is written. Vertices and SEQEND also pass through here, so a
    // polyline of four points uses six handles.
    ++dxfHandle;
    add("5");
    appendDxfHandle(dxfText, dxfHandle);
    endLine();
    textGroup("8", dxfLayer);
}

void DxfWriter::point(int index, int x, int y)
{
    // Index 0 writes codes 10, 20 and 30, and index 1 writes 11, 21 and 31.
    addNumber(10 + index);
    DxfCoordinate(x, DxfAxis::X);
    addNumber(20 + index);
    DxfCoordinate(y, DxfAxis::Y);
    addNumber(30 + index);
    add("0");
}

void DxfWriter::textHeight(double size)
{
    add("40");
    appendDxfTextHeight(dxfText, size);
    endLine();
}

void DxfWriter::DxfCoordinate(int value, DxfAxis axis)
{
    appendDxfCoordinate(dxfText, value, axis == DxfAxis::X ? sheetOriginX : sheetOriginY, drawingScale);
    endLine();
}

void DxfWriter::DxfLine(int x1, int y1, int x2, int y2)
{
    entityStart("LINE");
    point(0, x1, y1);
    point(1, x2, y2);
    if (previewing()) {
        // The width is remembered, so a later polyline with an unlisted width text is drawn with
        // this pen.
        previewPenWidth_ = 3;
        preview->line(previewPixel(x1, y1), previewPixel(x2, y2), blackPen(previewPenWidth_));
    }
}

void DxfWriter::DxfPolyline(std::span<const Point> points, std::string_view width, bool closed)
{
    // Tested before anything is appended, so a refused polyline leaves no half-written entity in
    // the file.
    if (width.size() < 3)
        throw std::invalid_argument("polyline width text needs three characters: " + std::string(width));
    entityStart("POLYLINE");
    group("66", "1");
    group("10", "0.0");
    group("20", "0.0");
    group("30", "0.0");
    if (closed)
        group("70", "1");
    textGroup("40", width);
    textGroup("41", width);
    for (Point p : points) {
        entityStart("VERTEX");
        point(0, p.x, p.y);
    }
    // In DXF the vertices are separate entities after the POLYLINE, and SEQEND marks where they
    // stop.
    entityStart("SEQEND");
    if (previewing()) {
        previewPenWidth_ = penWidthFor(width, previewPenWidth_);
        std::vector<Point> pixels;
        pixels.reserve(points.size() + 1);
        for (Point p : points)
            pixels.push_back(previewPixel(p.x, p.y));
        // The file closes the outline by flag 70, but the canvas needs the first point again. The
        // empty test guards front(), which is undefined on an empty vector.
        if (closed && !pixels.empty())
            pixels.push_back(pixels.front());
        preview->polyline(pixels, blackPen(previewPenWidth_));
    }
}

void DxfWriter::DxfRectangle(int x1, int y1, int x2, std::string_view width, int y2)
{
    // The corners run round the outline; listing them crosswise would draw a bow tie.
    const Point corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    DxfPolyline(corners, width, true);
}

void DxfWriter::DxfText(int x, int y, std::string_view text, int rotation, double size)
{
    entityStart("TEXT");
    point(0, x, y);
    textHeight(size);
    add("50");
    addNumber(rotation);
    group("73", "0");
    group("72", "0");
    textGroup("1", text);
    if (previewing())
        previewText(previewPixel(x, y), text, rotation, size, {HAlign::Left, VAlign::Bottom});
}

void DxfWriter::DxfAlignedText(int x, int y, int ax, int ay, int rotation, DxfHAlign h, DxfVAlign v, double size,
                               std::string_view text)
{
    entityStart("TEXT");
    point(0, x, y);
    // The second point is the one the text is aligned to, and the preview places the text by it
    // alone.
    point(1, ax, ay);
    textHeight(size);
    add("50");
    addNumber(rotation);
    add("73");
    addNumber(static_cast<int>(v));
    add("72");
    addNumber(static_cast<int>(h));
    textGroup("1", text);
    if (previewing()) {
        TextAlign align;
        align.h = h == DxfHAlign::Centre ? HAlign::Centre : h == DxfHAlign::Right ? HAlign::Right : HAlign::Left;
        align.v = v == DxfVAlign::Baseline ? VAlign::Baseline : v == DxfVAlign::Bottom ? VAlign::Bottom : VAlign::Top;
        previewText(previewPixel(ax, ay), text, rotation, size, align);
    }
}

void DxfWriter::DxfSolid(int x1, int y1, int x2, int y2, int x3, int y3)
{
    entityStart("SOLID");
    point(0, x1, y1);
    point(1, x2, y2);
    point(2, x3, y3);
    point(3, x3, y3); // the fourth corner repeats the third: a triangle
    if (previewing()) {
        previewPenWidth_ = 1;
        const Point pixels[] = {previewPixel(x1, y1), previewPixel(x2, y2), previewPixel(x3, y3)};
        preview->polygon(pixels, blackPen(1), Brush{kBlack});
    }
}

void DxfWriter::DxfVerticalDimension(int x, int y1, int y2, std::string_view text1, std::string_view text2)
{
    const int s = drawingScale;
    const int m = (y1 + y2) / 2;
    // At scale 50, s is 50: the dimension line runs 50 mm past each end, and the end lines reach
    // from x - 150 to x + 50.
    DxfLine(x, y1 - s, x, y2 + s);
    DxfLine(x - 3 * s, y1, x + s, y1);
    DxfLine(x - 3 * s, y2, x + s, y2);
    for (int y : {y1, y2}) {
        const Point tick[] = {{x - s / 2, y + s / 2}, {x + s / 2, y - s / 2}};
        DxfPolyline(tick, "0.3", false);
    }
    // The first text goes to the side dimTextSide names, the second to the other one.
    const int baselineX = x - s, topX = x + s;
    auto put = [&](std::string_view text, bool onBaselineSide) {
        if (text.empty())
            return;
        // The text is turned by 90 degrees and centred at m. Baseline on one side and Top on the
        // other make both texts grow away from the line, so neither crosses it.
        DxfAlignedText(x, y1, onBaselineSide ? baselineX : topX, m, 90, DxfHAlign::Centre,
                       onBaselineSide ? DxfVAlign::Baseline : DxfVAlign::Top, 2, text);
    };
    put(text1, dimTextSide);
    put(text2, !dimTextSide);
}

void DxfWriter::DxfHorizontalDimension(int x1, int x2, int y, std::string_view text1, std::string_view text2)
{
    const int s = drawingScale;
    const int m = (x1 + x2) / 2;
    DxfLine(x1 - s, y, x2 + s, y);
    DxfLine(x1, y - s, x1, y + 3 * s);
    DxfLine(x2, y - s, x2, y + 3 * s);
    for (int x : {x1, x2}) {
        const Point tick[] = {{x - s / 2, y - s / 2}, {x + s / 2, y + s / 2}};
        DxfPolyline(tick, "0.3", false);
    }
    // As in the vertical dimension, the two texts get opposite sides, so flipping dimTextSide
    // swaps them and they never share a place.
    auto put = [&](std::string_view text, bool above) {
        if (text.empty())
            return;
        DxfAlignedText(x1, y, m, above ? y + s : y - s, 0, DxfHAlign::Centre,
                       above ? DxfVAlign::Baseline : DxfVAlign::Top, 2, text);
    };
    put(text1, dimTextSide);
    put(text2, !dimTextSide);
}

void DxfWriter::DxfLevelMarkAbove(int x, int y, std::string_view text)
{
    const int s = drawingScale;
    // Only the left half of the triangle is filled; the outline then draws the whole. At scale 100
    // it is 800 mm wide and 200 mm high, with its tip on the level.
    DxfSolid(x, y, x - 4 * s, y + 2 * s, x, y + 2 * s);
    const Point outline[] = {{x, y}, {x - 4 * s, y + 2 * s}, {x + 4 * s, y + 2 * s}};
    DxfPolyline(outline, "0.0", true);
    DxfLine(x - 5 * s, y, x + 5 * s, y);
    DxfLine(x, y, x, y + 4 * s);
    DxfText(x + s, y + 3 * s, text, 0, 2);
}

void DxfWriter::DxfLevelMarkBelow(int x, int y, std::string_view text)
{
    const int s = drawingScale;
    DxfSolid(x, y, x - 4 * s, y - 2 * s, x, y - 2 * s);
    const Point outline[] = {{x, y}, {x - 4 * s, y - 2 * s}, {x + 4 * s, y - 2 * s}};
    DxfPolyline(outline, "0.0", true);
    DxfLine(x - 5 * s, y, x + 5 * s, y);
    DxfLine(x, y, x, y - 4 * s);
    // The mark is mirrored downwards, but text still rises from its point, hence 5 * s here
    // against 3 * s above.
    DxfText(x + s, y - 5 * s, text, 0, 2);
}

void DxfWriter::SetPreviewView(int view, int x0, int y0, int height, int width)
{
    currentView = view;
    x0_ = x0;
    y0_ = y0;
    if (!preview)
        return;
    const double bw = preview->width(), bh = preview->height();
    // The smaller ratio makes both sides fit, and max avoids dividing by zero. A view 20000 wide
    // and 10000 high on a 1000 by 800 picture gives zoom 0.05, ox_ 0 and oy_ 150.
    zoom_ = std::min(bh / std::max(height, 1), bw / std::max(width, 1));
    ox_ = roundHalfEven((bw - width * zoom_) / 2);
    oy_ = roundHalfEven((bh - height * zoom_) / 2);
}

Point DxfWriter::previewPixel(int x, int y) const
{
    const int bh = preview ? preview->height() : 0;
    const long long col = roundHalfEven((static_cast<double>(x) + sheetOriginX - x0_) * zoom_ + ox_);
    // Model y grows upwards and pixel rows downwards, so the row is taken from the picture height.
    // The sheet origin is added first, so x0 and y0 must include it too.
    const long long row = bh - roundHalfEven((static_cast<double>(y) + sheetOriginY - y0_) * zoom_ + oy_);
    return {static_cast<int>(col), static_cast<int>(row)};
}

// Views other than the target still add their entities to dxfText but paint nothing. Code that
// uses preview directly must pass this test first, as it also covers the null pointer.
bool DxfWriter::previewing() const { return preview && previewTarget != 0 && currentView == previewTarget; }

void DxfWriter::previewText(Point at, std::string_view text, int rotation, double size, TextAlign align) const
{
    FontSpec font;
    font.family = "Arial";
    // A size of 2 at zoom 0.05 gives a height of 10 pixels.
    font.height = static_cast<int>(roundHalfEven(size * 100 * zoom_));
    font.heightKind = FontHeight::Cell;
    font.rotation = rotation;
    preview->text(at, text, font, align);
}

} // namespace zwp
