// Writes 8-bit grey pictures as run-length encoded BMP files. The printed forms are
// mostly white paper, so the runs keep an A4 page at print resolution small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zwp::forms
{

struct GreyImage {
    int width = 0;
    int height = 0;
    int dotsPerInch = 96;
    std::vector<uint8_t> pixels; // row by row from the top, 0 black ... 255 white
};

// The bytes of a BMP file (BI_RLE8, grey palette, bottom-up rows).
std::string encodeBmpRle8(const GreyImage &image);

// The run-length encoding of one row of pixel indexes, without its end-of-line code.
std::vector<uint8_t> encodeRle8Row(const uint8_t *row, int width);

} // namespace zwp::forms
