// A Windows metafile written into memory: the placeable header with the picture's frame
// and resolution, the standard header, then one record per call. Objects (pens, brushes,
// fonts) live in numbered slots; a deleted object's slot is reused first, as players
// number them.
#pragma once

#include "canvas/canvas.h"
#include "drawings/metafile_text.h" // the character set numbers

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zwp::sheets
{

// Values of the records' fields.
enum WmfPenStyle : uint16_t { kPsSolid = 0, kPsDash = 1, kPsDot = 2, kPsDashDot = 3, kPsDashDotDot = 4, kPsNull = 5 };
enum WmfBrushStyle : uint16_t { kBsSolid = 0, kBsNull = 1 };
inline constexpr uint16_t kTransparent = 1;
inline constexpr uint16_t kAlternate = 1;
inline constexpr uint16_t kTaBaselineLeft = 24;

class WmfWriter
{
  public:
    // A picture of `width` x `height` units, `unitsPerInch` of them to the inch.
    WmfWriter(int width, int height, int unitsPerInch);

    int createPen(uint16_t style, int width, Colour colour);
    int createBrush(uint16_t style, Colour colour);
    // `height` < 0 asks for the character height, > 0 for the cell height; escapement
    // in tenths of a degree counter-clockwise; `face` at most 31 bytes.
    int createFont(int height, int escapement, bool bold, bool italic, uint8_t charset, std::string_view face);
    void select(int object);
    void remove(int object);

    void setBackgroundMode(uint16_t mode);
    void setTextAlign(uint16_t align);
    void setTextColour(Colour colour);
    void setPolyFillMode(uint16_t mode);

    void polyline(std::span<const Point> points);
    void polygon(std::span<const Point> points);
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    // `bytes` in the code page of the selected font's character set.
    void textOut(int x, int y, std::string_view bytes);

    // The whole file. The writer can go on recording afterwards.
    std::string finish() const;

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void record(uint16_t function, const std::vector<uint16_t> &words);
    int takeSlot();

    int width_, height_, unitsPerInch_;
    std::vector<uint16_t> body_; // the records, as words
    std::vector<bool> slots_;    // true while a slot holds an object
    uint32_t largestRecord_ = 3;
};

} // namespace zwp::sheets
