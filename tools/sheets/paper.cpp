/*
 * Turns shapes and texts given in paper millimetres into pixel calls on a canvas, and builds
 * dimensions, leaders, balloons, tables and the sheet frame out of those primitives. Paper holds
 * the scale factor and the language; points pass through px, stroke widths through pen and letter
 * heights through font, so the free functions work in millimetres alone. The canvas is held by
 * reference and must outlive the Paper. Filled shapes cover what was drawn before them, so the
 * order of calls is part of the picture. Measured text widths feed back into the size of shelves,
 * cells and titles.
 */
#include "paper.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zwp::sheets
{

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double length(P v) { return std::hypot(v.x, v.y); }
// A zero vector has no direction, so it yields {1, 0} instead of dividing by zero; callers given
// two equal points still get a usable unit vector.
P unit(P v)
{
    const double l = length(v);
    return l > 0 ? v * (1 / l) : P{1, 0};
}
P normal(P v)
{
    const P u = unit(v);
    // With y pointing down, a vector to the right, (1, 0), gives (0, -1), which is up on the
    // sheet.
    return {u.y, -u.x};
}

namespace
{

double weightMm(Weight w)
{
    switch (w) {
    case Weight::Thick:
        return 0.5;
    case Weight::Medium:
        return 0.35;
    case Weight::Thin:
        return 0.25;
    case Weight::Fine:
        break;
    }
    // Fine leaves the switch by its break and gets its width here, as would a value outside the
    // enum.
    return 0.18;
}

// Strokes of a broken line: pattern lengths in mm, drawn and skipped in turn.
void broken(Paper &paper, P a, P b, Weight w, std::initializer_list<double> pattern)
{
    // A line of 20 mm with the pattern 12, 1.5, 0.6, 1.5 gives strokes at 0-12, 13.5-14.1 and
    // 15.6-20, the last one cut at the end. Equal end points give a total of 0 and draw nothing.
    // The pattern's lengths must add up to more than zero, or the outer loop would not advance.
    const double total = length(b - a);
    const P u = unit(b - a);
    double at = 0;
    // The flag carries over from one round of the pattern to the next, so a pattern needs an even
    // number of entries for each round to begin with a stroke.
    bool draw = true;
    while (at < total) {
        for (double step : pattern) {
            const double end = std::min(total, at + step);
            if (draw && end > at)
                paper.line(a + u * at, a + u * end, w);
            at = end;
            draw = !draw;
            if (at >= total)
                break;
        }
    }
}

} // namespace

Paper::Paper(Canvas &canvas, double pixelsPerMm, Lang lang) : canvas_(canvas), k_(pixelsPerMm), lang_(lang) {}

Point Paper::px(P p) const
{
    // Rounds to the nearest pixel instead of cutting off, so equal paper points land on the same
    // pixel and shapes that share a corner meet there.
    return {static_cast<int>(std::lround(p.x * k_)), static_cast<int>(std::lround(p.y * k_))};
}

Pen Paper::pen(Weight w) const
{
    // At least one pixel wide, so thin lines survive a coarse surface: at 2 pixels per mm a Fine
    // line works out at 0.36, rounds to 0 and is raised to 1.
    return {kBlack, std::max(1, static_cast<int>(std::lround(weightMm(w) * k_))), PenStyle::Solid};
}

void Paper::line(P a, P b, Weight w) { canvas_.line(px(a), px(b), pen(w)); }

void Paper::polyline(const std::vector<P> &pts, Weight w)
{
    std::vector<Point> out;
    for (P p : pts)
        out.push_back(px(p));
    canvas_.polyline(out, pen(w));
}

void Paper::polygon(const std::vector<P> &pts, Weight w, std::optional<Colour> fill)
{
    std::vector<Point> out;
    for (P p : pts)
        out.push_back(px(p));
    // Without a colour the inside is left unpainted and earlier drawing shows through; with one,
    // it is covered.
    canvas_.polygon(out, pen(w), fill ? Brush{*fill, BrushStyle::Solid} : Brush::none());
}

// The corners go round the rectangle in order, so a and b may be any two opposite corners.
void Paper::rect(P a, P b, Weight w, std::optional<Colour> fill) { polygon({a, {b.x, a.y}, b, {a.x, b.y}}, w, fill); }

void Paper::fill(const std::vector<P> &pts, Colour colour)
{
    std::vector<Point> out;
    for (P p : pts)
        out.push_back(px(p));
    // No pen here, only the brush: the area gets no outline of its own, and lines along its edge
    // have to be drawn afterwards.
    canvas_.polygon(out, {kBlack, 0, PenStyle::None}, {colour, BrushStyle::Solid});
}

void Paper::circle(P c, double r, Weight w, std::optional<Colour> fill)
{
    // The canvas takes the ellipse by its bounding box, whose corners are rounded to pixels one by
    // one.
    canvas_.ellipse(px({c.x - r, c.y - r}), px({c.x + r, c.y + r}), pen(w),
                    fill ? Brush{*fill, BrushStyle::Solid} : Brush::none());
}

void Paper::axis(P a, P b, Weight w) { broken(*this, a, b, w, {12, 1.5, 0.6, 1.5}); }
void Paper::dashed(P a, P b, Weight w) { broken(*this, a, b, w, {3, 1.5}); }

// Sweeps parallel lines across the outline and draws the stretches that lie inside it. The spacing
// must be above zero, since it is both a divisor and the step of the sweep.
void Paper::hatch(const std::vector<P> &outline, double spacing, double angle, Weight w)
{
    if (outline.size() < 3)
        return;
    const double r = angle * std::numbers::pi / 180;
    const P d{std::cos(r), -std::sin(r)}; // along the hatch, counter-clockwise on paper
    // Across the hatch. d and n are perpendicular unit vectors, so each point is n * s + d * t,
    // with s telling the hatch line and t the place along it.
    const P n{-d.y, d.x};
    // Range of s covered by the corners; no hatch line outside it can meet the outline.
    double lo = 1e300, hi = -1e300;
    for (P p : outline) {
        const double s = p.x * n.x + p.y * n.y;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    // Starts at a multiple of the spacing counted from the sheet's corner, not from the outline:
    // with lo = 10.3 and a spacing of 2.5 the first line is at 12.5. Neighbouring areas hatched
    // alike therefore line up.
    for (double s = std::ceil(lo / spacing) * spacing; s <= hi; s += spacing) {
        // Crossings of the line {p : p.n = s} with the outline, sorted along it.
        std::vector<double> ts;
        for (size_t i = 0; i < outline.size(); ++i) {
            const P a = outline[i], b = outline[(i + 1) % outline.size()];
            const double sa = a.x * n.x + a.y * n.y - s, sb = b.x * n.x + b.y * n.y - s;
            // A corner exactly on the hatch line counts as being on the positive side. That keeps
            // the number of crossings even when the line passes through a corner, skips edges
            // lying along the line, and ensures that sa - sb below is not zero.
            if ((sa < 0) == (sb < 0))
                continue;
            const P c = a + (b - a) * (sa / (sa - sb));
            ts.push_back(c.x * d.x + c.y * d.y);
        }
        std::sort(ts.begin(), ts.end());
        // Sorted crossings alternate between entering and leaving, so strokes join the first to
        // the second, the third to the fourth and so on; the notch of a concave outline stays
        // empty.
        for (size_t i = 0; i + 1 < ts.size(); i += 2)
            line(n * s + d * ts[i], n * s + d * ts[i + 1], w);
    }
}

FontSpec Paper::font(double height, bool bold, bool italic, double rotation) const
{
    FontSpec f;
    f.family = "Arial";
    // The canvas wants whole pixels: a height of 2.5 mm at 10 pixels per mm gives 34.7, hence 35.
    // Tiny texts are kept at 1 or more.
    f.height = std::max(1, static_cast<int>(std::lround(height * k_ / 0.72)));
    f.heightKind = FontHeight::Character;
    f.bold = bold;
    f.italic = italic;
    f.rotation = rotation;
    f.charset = 238;
    return f;
}

void Paper::text(P at, std::string_view s, double height, TextAlign align, bool bold, double rotation, bool italic)
{
    canvas_.text(px(at), s, font(height, bold, italic, rotation), align);
}

double Paper::textWidth(std::string_view s, double height, bool bold) const
{
    // Measured with the same rounded font that text uses and turned back into millimetres, so the
    // width follows what is really drawn. The measurement is for upright, unrotated letters.
    return canvas_.measureText(s, font(height, bold, false, 0)).width / k_;
}

std::string Paper::tr(std::string_view hu, std::string_view en) const
{
    switch (lang_) {
    case Lang::Hungarian:
        return std::string(hu);
    case Lang::English:
        return std::string(en);
    case Lang::Both:
        break;
    }
    // Texts that are the same in both languages, such as a profile name, are written once.
    return hu == en ? std::string(hu) : std::string(hu) + " / " + std::string(en);
}

// The returned height is the advance for whatever comes below. At a height of 2.5 a single line
// returns 3.625; a pair puts the English 3.5 lower at 85 % size, never bold, and returns 6.75.
double Paper::label(P at, std::string_view hu, std::string_view en, double height, TextAlign align, bool bold)
{
    if (lang_ != Lang::Both || hu == en) {
        text(at, lang_ == Lang::English ? en : hu, height, align, bold);
        return height * 1.45;
    }
    text(at, hu, height, align, bold);
    text(at + P{0, height * 1.4}, en, height * 0.85, align, false, 0, true);
    return height * 2.7;
}

void dimension(Paper &paper, P a, P b, double offset, const std::string &text)
{
    const P u = unit(b - a);
    const P n = normal(b - a);
    const P a1 = a + n * offset, b1 = b + n * offset;
    // A negative offset puts the dimension on the right of a -> b; the sign keeps the gap and the
    // overrun pointing away from the part. An offset of 8 draws extension lines from 1 to 9.5 mm,
    // one of -8 from -1 to -9.5.
    const double sign = offset >= 0 ? 1 : -1;
    // Extension lines from a small gap at the part to just past the dimension line.
    paper.line(a + n * (1.0 * sign), a1 + n * (1.5 * sign), Weight::Fine);
    paper.line(b + n * (1.0 * sign), b1 + n * (1.5 * sign), Weight::Fine);
    paper.line(a1 - u * 1.5, b1 + u * 1.5, Weight::Fine);
    // u + n is the diagonal, of length square root of 2, so the division makes each half of the
    // tick 1.2 mm long.
    const P tick = (u + n) * (1.2 / std::sqrt(2.0));
    paper.line(a1 - tick, a1 + tick, Weight::Medium);
    paper.line(b1 - tick, b1 + tick, Weight::Medium);
    // The y difference is negated because paper y runs downward while text rotation counts
    // counter-clockwise.
    double angle = std::atan2(-(b.y - a.y), b.x - a.x) * 180 / std::numbers::pi;
    // Texts read from the bottom or from the right.
    if (angle > 90.5 || angle <= -89.5)
        angle += angle > 0 ? -180 : 180;
    const double r = angle * std::numbers::pi / 180;
    const P up{-std::sin(r), -std::cos(r)}; // the text's upward direction on the paper
    // Lifted along the reading direction, not along n, so the text stands above its line whichever
    // side the offset is on.
    paper.text((a1 + b1) * 0.5 + up * 0.8, text, 2.5, {HAlign::Centre, VAlign::Bottom}, false, angle);
}

void leader(Paper &paper, P to, P from, std::string_view hu, std::string_view en, double height)
{
    paper.line(to, from, Weight::Fine);
    paper.circle(to, 0.5, Weight::Fine, kBlack);
    const bool right = from.x >= to.x;
    // In a single language the shelf under the text is at least 6 mm long; two stacked lines use
    // the wider of the two instead.
    const double shelf = std::max(paper.textWidth(paper.tr(hu, en), height), 6.0);
    const double textW =
        paper.lang() == Lang::Both ? std::max(paper.textWidth(hu, height), paper.textWidth(en, height * 0.85)) : shelf;
    // The shelf runs away from the part, with 1 mm added to the text's width: half a millimetre
    // before the text and half after it.
    const P end = from + P{right ? textW + 1 : -textW - 1, 0};
    paper.line(from, end, Weight::Fine);
    // Texts are always set from their left edge, so on a shelf going left they start at its far
    // end.
    const P at = right ? from + P{0.5, -0.8} : end + P{0.5, -0.8};
    if (paper.lang() == Lang::Both && hu != en) {
        paper.text(at, hu, height, {HAlign::Left, VAlign::Bottom});
        // The Hungarian stands above the shelf and the English hangs below it: for a height of 2.5
        // its bottom is 2.925 mm under the line, which leaves 0.8 mm between line and letters.
        paper.text(at + P{0, 1.6 + height * 0.85}, en, height * 0.85, {HAlign::Left, VAlign::Bottom}, false, 0, true);
    } else {
        paper.text(at, paper.lang() == Lang::English ? en : hu, height, {HAlign::Left, VAlign::Bottom});
    }
}

void balloon(Paper &paper, P centre, int number, P pointsAt)
{
    const P dir = unit(pointsAt - centre);
    // Starts on the rim of the 3.5 mm circle, so the line does not run behind the number.
    paper.line(centre + dir * 3.5, pointsAt, Weight::Fine);
    paper.circle(pointsAt, 0.5, Weight::Fine, kBlack);
    // The white fill clears any drawing under the balloon, so the number has to come after it.
    paper.circle(centre, 3.5, Weight::Thin, kWhite);
    paper.text(centre + P{0, 1.1}, std::to_string(number), 3, {HAlign::Centre, VAlign::Baseline});
}

namespace
{

// How a cell's text goes into its box: as it is when it fits; a two-language text that
// does not fit goes on two lines (the English in italics); anything else is condensed
// down to 60 % of its height rather than running into the next column.
struct CellText {
    std::string first, second; // second: the English line of a split text
    double height = 0;
};

CellText fitCell(const Paper &paper, double width, const std::string &s, double textHeight, bool bold)
{
    // 1.2 mm of margin on each side; table starts the texts at the same 1.2.
    const double room = width - 2.4;
    const double full = paper.textWidth(s, textHeight, bold);
    if (full <= room)
        return {s, {}, textHeight};
    // The last separator is taken, matching the one tr puts between the languages when the English
    // itself holds none.
    const size_t slash = s.rfind(" / ");
    if (slash != std::string::npos && paper.lang() == Lang::Both) {
        CellText t{s.substr(0, slash), s.substr(slash + 3), textHeight};
        // Both halves are measured at full height and share one reduced height, so the longer one
        // decides. The second is drawn smaller still by table.
        const double wide =
            std::max(paper.textWidth(t.first, textHeight, bold), paper.textWidth(t.second, textHeight, bold));
        if (wide > room)
            t.height = std::max(textHeight * room / wide, textHeight * 0.6);
        return t;
    }
    // With 17.6 mm of room and a text 22 mm wide, a height of 2.5 becomes 2.0. The lower limit is
    // 1.5, however long the text.
    return {s, {}, std::max(textHeight * room / full, textHeight * 0.6)};
}

} // namespace

double table(Paper &paper, P topLeft, const std::vector<double> &widths,
             const std::vector<std::vector<std::string>> &rows, double rowHeight, double textHeight)
{
    double total = 0;
    for (double w : widths)
        total += w;
    double y = topLeft.y;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row grows to hold the cells split over two lines.
        std::vector<CellText> cells;
        double height = rowHeight;
        // A row with fewer cells than columns leaves the rest blank; surplus cells are ignored.
        for (size_t c = 0; c < widths.size() && c < rows[r].size(); ++c) {
            cells.push_back(fitCell(paper, widths[c], rows[r][c], textHeight, r == 0));
            // Two lines at a height of 2.5 need 6.95 mm, so a 6 mm row grows. The heights must be
            // known before anything in the row is drawn, hence the separate first pass.
            if (!cells.back().second.empty())
                height = std::max(height, cells.back().height * 2.3 + 1.2);
        }
        if (r == 0)
            paper.rect({topLeft.x, y}, {topLeft.x + total, y + height}, Weight::Fine, Colour{232, 232, 232});
        double x = topLeft.x;
        for (size_t c = 0; c < cells.size(); ++c) {
            const CellText &t = cells[c];
            const double mid = y + height / 2;
            if (t.second.empty()) {
                // Baseline text is dropped by 0.36 of its height to look centred in the row.
                paper.text({x + 1.2, mid + t.height * 0.36}, t.first, t.height, {HAlign::Left, VAlign::Baseline},
                           r == 0);
            } else {
                paper.text({x + 1.2, mid - 0.3}, t.first, t.height, {HAlign::Left, VAlign::Baseline}, r == 0);
                paper.text({x + 1.2, mid + 0.5 + t.height * 0.85}, t.second, t.height * 0.9,
                           {HAlign::Left, VAlign::Baseline}, r == 0, 0, true);
            }
            x += widths[c];
        }
        y += height;
        paper.line({topLeft.x, y}, {topLeft.x + total, y}, r == 0 ? Weight::Thin : Weight::Fine);
    }
    // The outer frame and the column lines come last because their length depends on how far the
    // rows have grown.
    paper.rect(topLeft, {topLeft.x + total, y}, Weight::Thin);
    double x = topLeft.x;
    for (size_t c = 0; c + 1 < widths.size(); ++c) {
        x += widths[c];
        paper.line({x, topLeft.y}, {x, y}, Weight::Fine);
    }
    return y;
}

Area drawSheetFrame(Paper &paper, const TitleInfo &info)
{
    // The frame runs from (20, 10) to (287, 200), the wider left margin being for filing. The
    // title block then starts at (137, 156).
    const double left = 20, top = 10, right = kSheetWidth - 10, bottom = kSheetHeight - 10;
    paper.rect({left, top}, {right, bottom}, Weight::Thick);
    const double bx = right - kTitleBlockWidth, by = bottom - kTitleBlockHeight;
    paper.rect({bx, by}, {right, bottom}, Weight::Thick);
    // Rows of the block, from the top: maker, title, subtitle, number / scale / sheet,
    // drawn / checked.
    const double r1 = by + 8, r2 = by + 24, r3 = by + 33;
    paper.line({bx, r1}, {right, r1}, Weight::Thin);
    paper.line({bx, r2}, {right, r2}, Weight::Thin);
    paper.line({bx, r3}, {right, r3}, Weight::Thin);
    paper.fill({{bx, by}, {right, by}, {right, r1}, {bx, r1}}, Colour{225, 225, 225});
    // Drawn again because the grey band has just painted over part of this rule.
    paper.line({bx, r1}, {right, r1}, Weight::Thin);
    paper.text({bx + 3, by + 5.8}, "ZWP", 4.6, {HAlign::Left, VAlign::Baseline}, true);
    const std::string maker =
        paper.tr("Acélvázas könnyűszerkezetes épületrendszer", "Light-gauge steel building system");
    paper.text({bx + 18, by + 5.4}, maker, 2.6, {HAlign::Left, VAlign::Baseline}, false);
    // Title and subtitle.
    const std::string title = paper.tr(info.titleHu, info.titleEn);
    double th = 4;
    // Shrinks the title in small steps until it fits with 3 mm at each side, stopping near 2.4.
    // The joined text of both languages is measured even when they go on separate lines.
    while (th > 2.4 && paper.textWidth(title, th, true) > kTitleBlockWidth - 6)
        th -= 0.2;
    if (paper.lang() == Lang::Both && info.titleHu != info.titleEn) {
        paper.text({bx + 3, r1 + 7}, info.titleHu, th, {HAlign::Left, VAlign::Baseline}, true);
        paper.text({bx + 3, r1 + 13}, info.titleEn, th * 0.85, {HAlign::Left, VAlign::Baseline}, false, 0, true);
    } else {
        paper.text({bx + 3, r1 + 9.5}, title, th, {HAlign::Left, VAlign::Baseline}, true);
    }
    const std::string sub = paper.tr(info.subtitleHu, info.subtitleEn);
    double sh = 2.6;
    while (sh > 1.8 && paper.textWidth(sub, sh) > kTitleBlockWidth - 6)
        sh -= 0.1;
    paper.text({bx + 3, r2 + 5.8}, sub, sh, {HAlign::Left, VAlign::Baseline});
    // Number, scale, sheet.
    const double c1 = bx + 80, c2 = bx + 112;
    paper.line({c1, r3}, {c1, bottom}, Weight::Thin);
    paper.line({c2, r3}, {c2, bottom}, Weight::Thin);
    auto cell = [&](double x, const std::string &caption, const std::string &value) {
        paper.text({x + 1.5, r3 + 3}, caption, 1.8, {HAlign::Left, VAlign::Baseline});
        paper.text({x + 1.5, r3 + 8.6}, value, 3.2, {HAlign::Left, VAlign::Baseline}, true);
    };
    cell(bx, paper.tr("Rajzszám", "Drawing no."), info.number);
    cell(c1, paper.tr("Lépték", "Scale"), info.scale.empty() ? "-" : "M " + info.scale);
    cell(c2, paper.tr("Lap", "Sheet"), info.sheet);
    // The block's left column: who drew and who checks, signed on the print.
    const double lx = bx - 52;
    paper.rect({lx, by + 22}, {bx, bottom}, Weight::Thin);
    paper.line({lx, by + 33}, {bx, by + 33}, Weight::Fine);
    paper.text({lx + 1.5, by + 25}, paper.tr("Tervező", "Designed"), 1.8, {HAlign::Left, VAlign::Baseline});
    paper.text({lx + 1.5, by + 36}, paper.tr("Statikus tervező", "Structural engineer"), 1.8,
               {HAlign::Left, VAlign::Baseline});
    paper.text({lx + 1.5, by + 30.5}, "ZWP", 2.6, {HAlign::Left, VAlign::Baseline});
    // This is the frame drawn in by 4 mm, (24, 14) to (283, 196). The title block lies within it,
    // so callers must keep clear of the block themselves, as startDetailSheet does with its fixed
    // drawing field.
    return {{left + 4, top + 4}, {right - 4, bottom - 4}};
}

std::string number(const Paper &paper, double value, int decimals)
{
    std::string s = formatFixed(value, decimals);
    // Two-language sheets take the comma as well; only purely English ones keep the point.
    if (paper.lang() != Lang::English)
        std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace zwp::sheets
