// Drawing on a sheet of paper in millimetres, whatever surface lies below: the sheet is
// described once and lands in a metafile or a bitmap at that surface's resolution.
#pragma once

#include "canvas/canvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zwp::sheets
{

// A point on the paper, millimetres from the top-left corner, y downward.
struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b);
P operator-(P a, P b);
P operator*(P a, double k);
double length(P v);
P unit(P v);
P normal(P v); // the unit vector turned a quarter to the left as seen on the paper

// Line weights of the drawing office: visible outlines, secondary outlines, dimension
// and hatching lines, fine detail.
enum class Weight { Thick, Medium, Thin, Fine };

// The language of a sheet's texts; bitmaps serve every language and carry both.
enum class Lang { Hungarian, English, Both };

class Paper
{
  public:
    Paper(Canvas &canvas, double pixelsPerMm, Lang lang);

    Canvas &canvas() { return canvas_; }
    Lang lang() const { return lang_; }
    Point px(P p) const;
    Pen pen(Weight w) const;

    void line(P a, P b, Weight w = Weight::Thin);
    void polyline(const std::vector<P> &pts, Weight w = Weight::Thin);
    void polygon(const std::vector<P> &pts, Weight w, std::optional<Colour> fill = {});
    void rect(P a, P b, Weight w, std::optional<Colour> fill = {});
    void fill(const std::vector<P> &pts, Colour colour);
    void circle(P centre, double radius, Weight w, std::optional<Colour> fill = {});
    // Centre lines (long dash, dot) and hidden edges (dashes), drawn as strokes so they
    // look the same on every surface and at every width.
    void axis(P a, P b, Weight w = Weight::Fine);
    void dashed(P a, P b, Weight w = Weight::Fine);
    // Parallel lines at `spacing` mm and `angle` degrees clipped to the outline.
    void hatch(const std::vector<P> &outline, double spacing, double angle, Weight w = Weight::Fine);

    // Text of cap height about 0.7 x `height` (the character height, mm).
    void text(P at, std::string_view s, double height, TextAlign align = {}, bool bold = false, double rotation = 0,
              bool italic = false);
    double textWidth(std::string_view s, double height, bool bold = false) const;
    // The Hungarian or the English text, or both as "hu / en".
    std::string tr(std::string_view hu, std::string_view en) const;
    // A label in the sheet's language; on two-language sheets the English in italics
    // on the next line. Returns the height used.
    double label(P at, std::string_view hu, std::string_view en, double height, TextAlign align = {},
                 bool bold = false);

  private:
    FontSpec font(double height, bool bold, bool italic, double rotation) const;

    Canvas &canvas_;
    double k_;
    Lang lang_;
};

// Model millimetres (x right, y up) placed on the paper at a scale of 1 : n.
struct View {
    P origin; // where the model's (0, 0) lies on the paper
    double n = 10;
    P at(double x, double y) const { return {origin.x + x / n, origin.y - y / n}; }
    double mm(double modelLength) const { return modelLength / n; }
};

// An aligned dimension between two paper points, its line `offset` mm to the left of
// a -> b, with oblique ticks and the text above the line.
void dimension(Paper &paper, P a, P b, double offset, const std::string &text);
// A leader from `to` (arrow end at the part) to `from` with the text beside it.
void leader(Paper &paper, P to, P from, std::string_view hu, std::string_view en, double height = 2.5);
// A balloon with a position number.
void balloon(Paper &paper, P centre, int number, P pointsAt);

// A table: rows of cells, the first row a heading; column widths in mm. Returns the
// bottom edge.
double table(Paper &paper, P topLeft, const std::vector<double> &widths,
             const std::vector<std::vector<std::string>> &rows, double rowHeight = 6, double textHeight = 2.5);

// What the title block of a sheet holds.
struct TitleInfo {
    std::string titleHu, titleEn; // what the sheet shows
    std::string subtitleHu, subtitleEn;
    std::string number; // drawing number: the file's name without extension
    std::string scale;  // e.g. "1:10"
    std::string sheet = "1/1";
};

// A4 landscape with a filing margin, the frame and the title block at the bottom right.
// Returns the drawing area left free above and beside the block (top-left, bottom-right).
struct Area {
    P topLeft, bottomRight;
};
inline constexpr double kSheetWidth = 297, kSheetHeight = 210;
Area drawSheetFrame(Paper &paper, const TitleInfo &info);
// The area the title block leaves free to its left and above it.
inline constexpr double kTitleBlockWidth = 150, kTitleBlockHeight = 44;

// Decimal number with a comma for Hungarian sheets, a point for English ones, both
// sheets reading the same digits.
std::string number(const Paper &paper, double value, int decimals);

} // namespace zwp::sheets
