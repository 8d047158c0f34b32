// zwp_sheet_gen DATADIR [PART COUNT]
// Draws every statics sheet and joint picture the program's name rules can ask for, and
// the blank sheets of the plan previews, into DATADIR. With PART and COUNT it draws only
// every COUNT-th picture starting at PART, so a build can share the work.
// zwp_sheet_gen --show FILE OUT.png [WIDTH]
// Loads one sheet as the program does and writes it as a picture WIDTH pixels wide (its
// own pixels when WIDTH is its width), to look at a drawing without starting the program.
#include "bmp_rle8.h"
#include "paper.h"
#include "pictures.h"
#include "wmf_canvas.h"

#include "base/files.h"
#include "canvas/qt/qt_canvas.h"
#include "drawings/document_sheet.h"

#include <QImage>

#include <cstdio>
#include <exception>
#include <string>

namespace
{

using namespace zwp;
using namespace zwp::sheets;

// Metafiles: 1/384 inch units, so that four times their screen size is one unit a pixel.
constexpr int kMetafileUnitsPerInch = 384;
// Bitmaps: print resolution.
constexpr int kBitmapDpi = 300;
// The blank sheets: A4 at 150 dpi, the size the plan previews are laid out for.
constexpr int kBlankLong = 1754, kBlankShort = 1240;

int mmToUnits(double mm, int dpi) { return static_cast<int>(mm * dpi / 25.4 + 0.5); }

std::string greyBmp(const QImage &image, int dpi)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    forms::GreyImage out{grey.width(), grey.height(), dpi, {}};
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const uchar *row = grey.constScanLine(y);
        std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return forms::encodeBmpRle8(out);
}

std::string render(const Picture &p, QtCanvas &raster)
{
    if (p.metafile) {
        WmfCanvas wmf(mmToUnits(kSheetWidth, kMetafileUnitsPerInch), mmToUnits(kSheetHeight, kMetafileUnitsPerInch),
                      kMetafileUnitsPerInch, raster);
        Paper paper(wmf, kMetafileUnitsPerInch / 25.4, p.lang);
        p.draw(paper);
        return wmf.bytes();
    }
    raster.reset(mmToUnits(kSheetWidth, kBitmapDpi), mmToUnits(kSheetHeight, kBitmapDpi), kWhite);
    Paper paper(raster, kBitmapDpi / 25.4, p.lang);
    p.draw(paper);
    return greyBmp(raster.image(), kBitmapDpi);
}

int show(const std::string &file, const std::string &out, int width)
{
    QtCanvas picture(RasterPixels::Grey);
    if (!LoadDocumentSheet(picture, file, [](const std::string &m) { std::fprintf(stderr, "%s\n", m.c_str()); }))
        return 1;
    const QImage &shown = picture.image();
    const QImage scaled = width == shown.width() ? shown : shown.scaledToWidth(width, Qt::SmoothTransformation);
    return scaled.save(QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--show")
        return show(argv[2], argv[3], argc > 4 ? std::stoi(argv[4]) : 1600);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: zwp_sheet_gen DATADIR [PART COUNT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int part = argc == 4 ? std::stoi(argv[2]) : 0;
    const int count = argc == 4 ? std::stoi(argv[3]) : 1;
    try {
        QtCanvas raster;
        std::string error;
        const std::vector<Picture> pictures = allPictures();
        for (size_t i = static_cast<size_t>(part); i < pictures.size(); i += static_cast<size_t>(count)) {
            const Picture &p = pictures[i];
            if (!writeFileAtomic(joinPath(dir, p.file), render(p, raster), &error)) {
                std::fprintf(stderr, "zwp_sheet_gen: %s\n", error.c_str());
                return 1;
            }
        }
        if (part == 0) {
            for (bool portrait : {false, true}) {
                raster.reset(portrait ? kBlankShort : kBlankLong, portrait ? kBlankLong : kBlankShort, kWhite);
                if (!writeFileAtomic(joinPath(dir, portrait ? "plain_po.bmp" : "plain_la.bmp"),
                                     greyBmp(raster.image(), 150), &error)) {
                    std::fprintf(stderr, "zwp_sheet_gen: %s\n", error.c_str());
                    return 1;
                }
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zwp_sheet_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
