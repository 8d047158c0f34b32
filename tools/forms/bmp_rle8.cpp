/*
 * Turns a grey picture into the bytes of a BMP file held in a string. Each row is packed on its
 * own, from the bottom row up, and the end codes are put in between. The headers are written last,
 * because the file size and the data size they carry are known only once the rows are packed.
 */
#include "bmp_rle8.h"

#include <cmath>

namespace zwp::forms
{

namespace
{

// Writes the low byte first by shifting, as BMP requires, whatever the byte order of the machine.
void put16(std::string &out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string &out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Length of the run of equal pixels starting at i, which must be inside the row. It is at least 1
// and stops at 255, the most a count byte holds, so 300 white pixels become runs of 255 and 45.
int runAt(const uint8_t *row, int width, int i)
{
    int n = 1;
    while (i + n < width && n < 255 && row[i + n] == row[i])
        ++n;
    return n;
}

} // namespace

// Runs of three or more become a count and a value, the rest is copied as literals. The row 7 7 7
// 7 1 2 3 3 gives 4 7 for the run, then 0 4 1 2 3 3: the last two 3s are too short a run to end
// the literal stretch.
std::vector<uint8_t> encodeRle8Row(const uint8_t *row, int width)
{
    std::vector<uint8_t> out;
    int i = 0;
    while (i < width) {
        int run = runAt(row, width, i);
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        // A literal stretch up to the next run worth encoding.
        int j = i;
        while (j < width && j - i < 255 && runAt(row, width, j) < 3)
            ++j;
        int n = j - i;
        // After a zero byte, the values 0, 1 and 2 are codes for end of line, end of picture and a
        // move, so they cannot serve as a literal count.
        if (n < 3) {
            // Absolute mode needs at least three bytes; shorter stretches are single runs.
            for (int k = i; k < j; ++k) {
                out.push_back(1);
                out.push_back(row[k]);
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            out.insert(out.end(), row + i, row + j);
            if (n % 2)
                out.push_back(0); // absolute runs end on a 16-bit boundary
        }
        i = j;
    }
    return out;
}

// The pixels must hold width * height bytes. The top row, written last, is followed by the end of
// picture code alone, without an end of line.
std::string encodeBmpRle8(const GreyImage &image)
{
    std::vector<uint8_t> data;
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row =
            encodeRle8Row(image.pixels.data() + static_cast<size_t>(y) * image.width, image.width);
        data.insert(data.end(), row.begin(), row.end());
        if (y > 0) {
            data.push_back(0); // end of line
            data.push_back(0);
        }
    }
    data.push_back(0); // end of picture
    data.push_back(1);

    constexpr uint32_t kHeaders = 14 + 40;
    constexpr uint32_t kPalette = 256 * 4;
    // An inch is 0.0254 m, so 96 dots per inch give 3779.5, rounded to 3780.
    const uint32_t pixelsPerMetre = static_cast<uint32_t>(std::lround(image.dotsPerInch / 0.0254));

    std::string out;
    out.reserve(kHeaders + kPalette + data.size());
    out += "BM";
    put32(out, kHeaders + kPalette + static_cast<uint32_t>(data.size()));
    put32(out, 0);
    put32(out, kHeaders + kPalette);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(image.width));
    put32(out, static_cast<uint32_t>(image.height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 1); // BI_RLE8
    put32(out, static_cast<uint32_t>(data.size()));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 256);
    put32(out, 0);
    // Entry g is the grey g in all three colours, so pixel values serve as palette indexes
    // unchanged. The fourth byte of an entry is reserved and zero.
    for (int g = 0; g < 256; ++g) {
        out += static_cast<char>(g);
        out += static_cast<char>(g);
        out += static_cast<char>(g);
        out += '\0';
    }
    out.append(reinterpret_cast<const char *>(data.data()), data.size());
    return out;
}

} // namespace zwp::forms
