/*
 * Turns canvas drawing calls into metafile records kept by a WmfWriter. A shape call first gets
 * its pen and brush selected through usePen and useBrush, then writes its own record. The
 * remembered pen, brush, font and text colour mirror what a player has selected at that point of
 * the file, so an unchanged state costs no record. That memory belongs to one writer, which is why
 * reset replaces the writer and clears the memory together. Text is measured by the other canvas
 * and its alignment and rotation are resolved here into plain baseline points.
 */
#include "wmf_canvas.h"

#include "drawings/metafile_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zwp::sheets
{

namespace
{

// None leaves the switch and shares the final return, so a value outside the enumerators also
// gives a null pen.
uint16_t penStyle(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid:
        return kPsSolid;
    case PenStyle::Dash:
        return kPsDash;
    case PenStyle::Dot:
        return kPsDot;
    case PenStyle::DashDot:
        return kPsDashDot;
    case PenStyle::DashDotDot:
        return kPsDashDotDot;
    case PenStyle::None:
        break;
    }
    return kPsNull;
}

const Pen kNoPen{kBlack, 0, PenStyle::None};

} // namespace

WmfCanvas::WmfCanvas(int width, int height, int unitsPerInch, const Canvas &metrics)
    : unitsPerInch_(unitsPerInch), metrics_(metrics)
{
    // This call creates writer_, which every other method dereferences.
    reset(width, height, kWhite);
}

void WmfCanvas::reset(int width, int height, Colour fill)
{
    // The new writer numbers its objects from slot 0 again, so a slot or pen remembered from the
    // old one would refer to an object this file does not hold.
    writer_ = std::make_unique<WmfWriter>(width, height, unitsPerInch_);
    pen_.reset();
    brush_.reset();
    font_.reset();
    textColour_.reset();
    penSlot_ = brushSlot_ = fontSlot_ = -1;
    writer_->setBackgroundMode(kTransparent);
    writer_->setPolyFillMode(kAlternate);
    writer_->setTextAlign(kTaBaselineLeft);
    // White gets no record: the page is then left unpainted.
    if (fill != kWhite)
        fillRect({0, 0}, {width, height}, fill);
}

bool WmfCanvas::loadPicture(const std::string &) { return false; }

// A new object is made only when the drawing asks for a different one; the one it
// replaces is deleted so the slots stay few.
void WmfCanvas::usePen(const Pen &pen)
{
    if (pen_ && *pen_ == pen)
        return;
    const int slot = writer_->createPen(penStyle(pen.style), std::max(pen.width, 0), pen.colour);
    // The new pen is selected before the old one is deleted, because a selected object must not be
    // deleted. Both exist for a moment, so with pens alone the slots alternate: 0, then 1, then 0
    // again.
    writer_->select(slot);
    if (penSlot_ >= 0)
        writer_->remove(penSlot_);
    penSlot_ = slot;
    pen_ = pen;
}

void WmfCanvas::useBrush(const Brush &brush)
{
    if (brush_ && *brush_ == brush)
        return;
    const int slot = writer_->createBrush(brush.style == BrushStyle::None ? kBsNull : kBsSolid, brush.colour);
    writer_->select(slot);
    if (brushSlot_ >= 0)
        writer_->remove(brushSlot_);
    brushSlot_ = slot;
    brush_ = brush;
}

void WmfCanvas::useFont(const FontSpec &font, int charset)
{
    FontSpec key = font;
    key.colour = kBlack; // the colour is the text colour, not part of the font
    key.charset = charset;
    // Symbol runs are drawn with one face whatever family was asked for, so fonts that differ only
    // in family share one object here.
    if (charset == kSymbolCharset)
        key.family = kSymbolFace;
    if (!font_ || !(*font_ == key)) {
        // The sign carries the kind of height: a character height of 12 is passed as -12, a cell
        // height as 12. Rotation goes from degrees to tenths, 12.5 becoming 125.
        const int height = font.heightKind == FontHeight::Character ? -font.height : font.height;
        const int slot = writer_->createFont(height, static_cast<int>(std::lround(font.rotation * 10)), font.bold,
                                             font.italic, static_cast<uint8_t>(charset), key.family);
        writer_->select(slot);
        if (fontSlot_ >= 0)
            writer_->remove(fontSlot_);
        fontSlot_ = slot;
        font_ = key;
    }
    // Colour is followed apart from the font, so recolouring a text writes one colour record and
    // no new font.
    if (!textColour_ || *textColour_ != font.colour) {
        writer_->setTextColour(font.colour);
        textColour_ = font.colour;
    }
}

void WmfCanvas::line(Point a, Point b, const Pen &pen)
{
    const Point pts[] = {a, b};
    polyline(pts, pen);
}

void WmfCanvas::polyline(std::span<const Point> points, const Pen &pen)
{
    if (points.size() < 2 || pen.style == PenStyle::None)
        return;
    usePen(pen);
    writer_->polyline(points);
}

void WmfCanvas::polygon(std::span<const Point> points, const Pen &pen, const Brush &brush)
{
    // Unlike polyline, a missing pen is no reason to stop here, since the brush can still fill the
    // shape.
    if (points.size() < 3)
        return;
    usePen(pen);
    useBrush(brush);
    writer_->polygon(points);
}

void WmfCanvas::rectangle(Point a, Point b, const Pen &pen, const Brush &brush)
{
    usePen(pen);
    useBrush(brush);
    writer_->rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void WmfCanvas::fillRect(Point a, Point b, Colour colour) { rectangle(a, b, kNoPen, {colour, BrushStyle::Solid}); }

void WmfCanvas::ellipse(Point a, Point b, const Pen &pen, const Brush &brush)
{
    usePen(pen);
    useBrush(brush);
    writer_->ellipse(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The record puts the start of the baseline at the point; the alignment is worked out
// here with the metrics the player will draw with. A text of several character sets is
// one record per run, each starting where the one before it ends as the player draws it.
void WmfCanvas::text(Point at, std::string_view utf8, const FontSpec &font, TextAlign align)
{
    if (utf8.empty())
        return;
    const std::vector<MetafileTextRun> runs = metafileTextRuns(utf8);
    std::vector<int> widths;
    int width = 0;
    for (const MetafileTextRun &run : runs) {
        FontSpec drawn = font;
        drawn.family = metafileDrawingFace(font.family, run.charset);
        // A lone run has no follower to place, so its own width is left at 0 and the total comes
        // from measuring the whole text below.
        widths.push_back(runs.size() == 1 ? 0 : metrics_.measureText(run.utf8, drawn).width);
        width += widths.back();
    }
    const TextMetrics m = metrics_.measureText(utf8, font);
    if (runs.size() == 1)
        width = m.width;
    // dx and dy lead from the given point to the start of the baseline in unrotated text, with y
    // growing downwards. Top alignment with an ascent of 12 moves the baseline 12 down. Centring
    // halves in integers, so a width of 45 gives -22.
    const double dy = align.v == VAlign::Top ? m.ascent : align.v == VAlign::Baseline ? 0 : -m.descent;
    const double r = font.rotation * std::numbers::pi / 180;
    double dx = align.h == HAlign::Left ? 0 : align.h == HAlign::Centre ? -width / 2 : -width;
    for (size_t i = 0; i < runs.size(); ++i) {
        // Turns the offset counter-clockwise on a y-down canvas. At 90 degrees with dx = -20 and
        // dy = 0 the start lies 20 below the point and the text runs upwards to it.
        const int x = at.x + static_cast<int>(std::lround(dx * std::cos(r) + dy * std::sin(r)));
        const int y = at.y + static_cast<int>(std::lround(-dx * std::sin(r) + dy * std::cos(r)));
        // The font must be selected before the record is written, as the run's bytes are in the
        // code page of that font's character set.
        useFont(font, runs[i].charset);
        writer_->textOut(x, y, runs[i].bytes);
        // Advancing dx before the rotation keeps later runs on the same slanted baseline.
        dx += widths[i];
    }
}

TextMetrics WmfCanvas::measureText(std::string_view utf8, const FontSpec &font) const
{
    return metrics_.measureText(utf8, font);
}

} // namespace zwp::sheets
