/*
 * Builds a metafile in memory as a list of 16-bit words. Public calls lay out their values as
 * parameters, and record puts the size and function number in front and appends the result to
 * body_. The create calls also claim a slot, imitating the object table a player fills while
 * reading, so create, select and remove must be called in the order in which they are to be
 * played. finish derives the headers from the body, the slot table and the largest record, and
 * leaves the writer unchanged.
 */
#include "wmf_writer.h"

#include <algorithm>
#include <stdexcept>

namespace zwp::sheets
{

namespace
{

enum Function : uint16_t {
    kEof = 0x0000,
    kSetBkMode = 0x0102,
    kSetPolyFillMode = 0x0106,
    kSetTextAlign = 0x012E,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
};

// Throws instead of wrapping, since 40000 would otherwise be played as -25536. Negative values are
// kept as two's complement, -1 becoming 0xFFFF. Counts and sizes pass through here too, so they
// share the limit of 32767.
uint16_t word(int v)
{
    if (v < INT16_MIN || v > INT16_MAX)
        throw std::out_of_range("metafile coordinate out of range: " + std::to_string(v));
    return static_cast<uint16_t>(static_cast<int16_t>(v));
}

// COLORREF as two words: red and green, then blue.
void pushColour(std::vector<uint16_t> &w, Colour c)
{
    // Red is the low byte: r = 0x12 and g = 0x34 give 0x3412.
    w.push_back(static_cast<uint16_t>(c.r | (c.g << 8)));
    w.push_back(c.b);
}

void pushPoints(std::vector<uint16_t> &w, std::span<const Point> points)
{
    w.push_back(word(static_cast<int>(points.size())));
    for (Point p : points) {
        w.push_back(word(p.x));
        w.push_back(word(p.y));
    }
}

void put16(std::string &out, uint16_t v)
{
    // Shifting instead of copying memory puts the low byte first whatever the byte order of the
    // machine.
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string &out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

} // namespace

WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch)
{
    record(kSetWindowOrg, {0, 0});
    // Parameters are stored last one first, so height comes before width here, as y comes before x
    // in textOut.
    record(kSetWindowExt, {word(height), word(width)});
}

void WmfWriter::record(uint16_t function, const std::vector<uint16_t> &words)
{
    // The size counts words and includes its own two words and the function number, so a select
    // with one parameter has size 4.
    const uint32_t size = 3 + static_cast<uint32_t>(words.size());
    body_.push_back(static_cast<uint16_t>(size & 0xFFFF));
    body_.push_back(static_cast<uint16_t>(size >> 16));
    body_.push_back(function);
    body_.insert(body_.end(), words.begin(), words.end());
    largestRecord_ = std::max(largestRecord_, size);
}

// Hands out the lowest free number, as a player does; any other choice would make later selects
// pick the wrong object. The table never shrinks, so its length is the largest number of objects
// that existed at once.
int WmfWriter::takeSlot()
{
    auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free != slots_.end()) {
        *free = true;
        return static_cast<int>(free - slots_.begin());
    }
    slots_.push_back(true);
    return static_cast<int>(slots_.size()) - 1;
}

int WmfWriter::createPen(uint16_t style, int width, Colour colour)
{
    // word() throws before anything is recorded or claimed, so a failed create leaves both the
    // body and the slots as they were. The width is stored as a point, whose second word stays 0.
    std::vector<uint16_t> w{style, word(width), 0};
    pushColour(w, colour);
    record(kCreatePenIndirect, w);
    return takeSlot();
}

int WmfWriter::createBrush(uint16_t style, Colour colour)
{
    std::vector<uint16_t> w{style};
    pushColour(w, colour);
    w.push_back(0); // hatch
    record(kCreateBrushIndirect, w);
    return takeSlot();
}

int WmfWriter::createFont(int height, int escapement, bool bold, bool italic, uint8_t charset, std::string_view face)
{
    // The zero after the height leaves the character width to the player. The angle is written
    // twice, once for the line of text and once for the characters themselves.
    std::vector<uint16_t> w{word(height), 0, word(escapement), word(escapement),
                            static_cast<uint16_t>(bold ? 700 : 400)};
    w.push_back(static_cast<uint16_t>(italic ? 1 : 0)); // italic, underline
    w.push_back(static_cast<uint16_t>(charset << 8));   // strike-out, character set
    w.push_back(0);                                     // output and clip precision
    w.push_back(0);                                     // quality, pitch and family
    // Cutting at 31 bytes and padding to 32 leaves at least one terminating zero and always gives
    // 16 words.
    std::string name(face.substr(0, 31));
    name.resize(32, '\0');
    for (size_t i = 0; i < name.size(); i += 2)
        w.push_back(static_cast<uint16_t>(static_cast<uint8_t>(name[i]) | (static_cast<uint8_t>(name[i + 1]) << 8)));
    record(kCreateFontIndirect, w);
    return takeSlot();
}

void WmfWriter::select(int object) { record(kSelectObject, {static_cast<uint16_t>(object)}); }

void WmfWriter::remove(int object)
{
    // The caller must have selected another object of the kind first; from here on the next create
    // may take this number.
    record(kDeleteObject, {static_cast<uint16_t>(object)});
    if (object >= 0 && object < static_cast<int>(slots_.size()))
        slots_[static_cast<size_t>(object)] = false;
}

void WmfWriter::setBackgroundMode(uint16_t mode) { record(kSetBkMode, {mode}); }
void WmfWriter::setTextAlign(uint16_t align) { record(kSetTextAlign, {align}); }
void WmfWriter::setPolyFillMode(uint16_t mode) { record(kSetPolyFillMode, {mode}); }

void WmfWriter::setTextColour(Colour colour)
{
    std::vector<uint16_t> w;
    pushColour(w, colour);
    record(kSetTextColor, w);
}

void WmfWriter::polyline(std::span<const Point> points)
{
    std::vector<uint16_t> w;
    pushPoints(w, points);
    record(kPolyline, w);
}

void WmfWriter::polygon(std::span<const Point> points)
{
    std::vector<uint16_t> w;
    pushPoints(w, points);
    record(kPolygon, w);
}

// Both take the bottom-right corner first.
void WmfWriter::rectangle(int left, int top, int right, int bottom)
{
    record(kRectangle, {word(bottom), word(right), word(top), word(left)});
}

void WmfWriter::ellipse(int left, int top, int right, int bottom)
{
    record(kEllipse, {word(bottom), word(right), word(top), word(left)});
}

void WmfWriter::textOut(int x, int y, std::string_view bytes)
{
    // The count is in bytes although the text is stored in words. An odd text is padded with a
    // zero byte that is not counted: "abc" gives 3, 0x6261, 0x0063.
    std::vector<uint16_t> w{word(static_cast<int>(bytes.size()))};
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const uint8_t lo = static_cast<uint8_t>(bytes[i]);
        const uint8_t hi = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : 0;
        w.push_back(static_cast<uint16_t>(lo | (hi << 8)));
    }
    w.push_back(word(y));
    w.push_back(word(x));
    record(kTextOut, w);
}

std::string WmfWriter::finish() const
{
    std::string out;
    // Placeable header: key, handle, frame, resolution, reserved, checksum of the ten
    // words before it.
    std::vector<uint16_t> placeable{
        0xCDD7, 0x9AC6, 0, 0, 0, word(width_), word(height_), static_cast<uint16_t>(unitsPerInch_), 0, 0};
    // The checksum is the exclusive or of the words, so it has to be gathered before it is written
    // itself.
    uint16_t checksum = 0;
    for (uint16_t w : placeable) {
        put16(out, w);
        checksum ^= w;
    }
    put16(out, checksum);

    // Covers the standard header, the records and the end record, but not the placeable header. A
    // fresh writer holds two records of 5 words, which makes 9 + 10 + 3 = 22.
    const uint32_t totalWords = 9 + static_cast<uint32_t>(body_.size()) + 3;
    put16(out, 1); // on disk
    put16(out, 9); // header words
    put16(out, 0x0300);
    put32(out, totalWords);
    put16(out, static_cast<uint16_t>(std::max<size_t>(slots_.size(), 1)));
    // Starts at 3 in the class, the size of the end record, which does not go through record().
    put32(out, largestRecord_);
    put16(out, 0);
    for (uint16_t w : body_)
        put16(out, w);
    // Written straight to the output and not to body_, so finish can be called again and recording
    // can continue.
    put32(out, 3); // end of file record
    put16(out, kEof);
    return out;
}

} // namespace zwp::sheets
