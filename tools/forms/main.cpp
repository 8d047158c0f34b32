// zwp_form_gen LAYOUT CAPTIONS LANGUAGE OUT.bmp
// Draws one printed form in one language and writes it as a run-length encoded BMP.
#include "bmp_rle8.h"
#include "form_layout.h"

#include "base/files.h"
#include "canvas/qt/qt_canvas.h"

#include <QImage>

#include <cstdio>
#include <exception>
#include <string>

// Reads both input files whole, has drawLayout paint the form on an off-screen canvas, then packs
// the result as 8-bit grey for the encoder. The pixel size comes from the canvas image and the
// resolution from the layout's page. A wrong argument count returns 2; an unreadable input, a
// failed write or a thrown exception returns 1.
int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zwp_form_gen LAYOUT CAPTIONS LANGUAGE(1..7) OUT.bmp\n");
        return 2;
    }
    try {
        auto layout = zwp::readFile(argv[1]);
        auto captions = zwp::readFile(argv[2]);
        if (!layout || !captions) {
            std::fprintf(stderr, "zwp_form_gen: cannot read %s\n", !layout ? argv[1] : argv[2]);
            return 1;
        }
        const int language = std::stoi(argv[3]);
        zwp::QtCanvas canvas;
        zwp::forms::PageSize page =
            zwp::forms::drawLayout(*layout, zwp::forms::parseCaptions(*captions), language, canvas);

        QImage grey = canvas.image().convertToFormat(QImage::Format_Grayscale8);
        zwp::forms::GreyImage out{grey.width(), grey.height(), page.dotsPerInch, {}};
        out.pixels.resize(static_cast<size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            // QImage pads each row to a multiple of four bytes, while out.pixels has no gaps, so
            // rows are copied one by one: 67 pixels take 68 bytes there and 67 here.
            const uchar *row = grey.constScanLine(y);
            std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
        }
        std::string error;
        if (!zwp::writeFileAtomic(argv[4], zwp::forms::encodeBmpRle8(out), &error)) {
            std::fprintf(stderr, "zwp_form_gen: %s\n", error.c_str());
            return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zwp_form_gen: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
