// The form picture generator: its run-length BMP files read back pixel for pixel, and
// its layout and caption files are checked strictly.
#include "bmp_rle8.h"
#include "form_layout.h"

#include "base/files.h"
#include "canvas/recording_canvas.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace zwp::forms
{
namespace
{

// Builds a grey picture whose rows repeat in a cycle of five: rows 0 and 4 stay white, and the
// three between hold noise, single black pixels parted by white pairs, and long runs. A height of
// at least 5 is needed to get the whole cycle.
GreyImage pattern(int width, int height)
{
    GreyImage img{width, height, 400, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t &p = img.pixels[static_cast<size_t>(y) * width + x];
            if (y % 5 == 1)
                p = static_cast<uint8_t>(rng() % 256); // noise: absolute runs of odd and even length
            else if (y % 5 == 2 && x % 3 == 0)
                p = 0; // short runs
            else if (y % 5 == 3)
                p = static_cast<uint8_t>(x / 300); // runs longer than 255
        }
    return img;
}

// Qt decodes what the encoder wrote, so a mistake made alike in writing and reading cannot cancel
// itself out. The sizes include a single pixel, odd widths, and widths above 255, where one run
// code cannot hold a whole row.
TEST(BmpRle8, QtReadsEveryPixelBack)
{
    for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {7, 5}, {611, 10}, {1000, 12}}) {
        GreyImage img = pattern(w, h);
        std::string bytes = encodeBmpRle8(img);
        QImage back;
        ASSERT_TRUE(back.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP"))
            << w << "x" << h;
        ASSERT_EQ(back.width(), w);
        ASSERT_EQ(back.height(), h);
        // Mismatches are counted first, so a wrong picture gives one failure instead of up to
        // 12000.
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qGray(back.pixel(x, y)) != img.pixels[static_cast<size_t>(y) * w + x])
                    ++wrong;
        EXPECT_EQ(wrong, 0) << w << "x" << h;
        // 400 / 0.0254 = 15748.03, kept as a whole number of pixels per metre.
        EXPECT_EQ(back.dotsPerMeterX(), 15748); // 400 dpi
    }
}

TEST(BmpRle8, BlankRowsTakeAFewBytes)
{
    std::vector<uint8_t> white(3307, 255);
    std::vector<uint8_t> row = encodeRle8Row(white.data(), 3307);
    // Each run takes a count byte and a value byte, so byte 24 is the count of the thirteenth run,
    // 3307 - 3060 = 247. The exact size also shows that the returned row carries no end-of-line
    // code.
    EXPECT_EQ(row.size(), 2u * 13); // twelve runs of 255 and one of 247
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[24], 3307 - 12 * 255);
    // 1 2 3 become an absolute block: 0, the count 3, the values and a pad byte to reach an even
    // length. The four 4s become one run. 5 6 is too short for a block, because 0 followed by 2 is
    // the delta escape, so each value is a run of one.
    const uint8_t mixed[] = {1, 2, 3, 4, 4, 4, 4, 5, 6};
    EXPECT_EQ(encodeRle8Row(mixed, 9), (std::vector<uint8_t>{0, 3, 1, 2, 3, 0, 4, 4, 1, 5, 1, 6}));
}

TEST(FormLayout, DrawsItsElementsInTheChosenLanguage)
{
    // Language 5 picks the fifth column after the key. The # line yields no entry, although it
    // lacks the seven translations a caption needs.
    Captions captions = parseCaptions("# comment\nname\tNév:\tName:\tNume:\tJméno:\tИмя:\tIme:\tNazwa:\n");
    RecordingCanvas canvas;
    PageSize page = drawLayout("page 300 200 400\nstyle label 40\n"
                               "text label 100 50 right @name\n"
                               "text label 10 90 left \"WQX 20\"\n"
                               "check 50 60\nfield 10 290 120\nrect 0 0 300 20 0 fill 225\n",
                               captions, 5, canvas);
    EXPECT_EQ(page.width, 300);
    EXPECT_EQ(page.dotsPerInch, 400);
    const DrawCall *name = canvas.findText("Имя:");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points[0], (Point{100, 50}));
    EXPECT_EQ(name->align.h, HAlign::Right);
    EXPECT_EQ(name->align.v, VAlign::Baseline);
    EXPECT_NE(canvas.findText("WQX 20"), nullptr);
    auto rects = canvas.callsOf(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    // The check box surrounds the 67 x 64 area of the mark with a margin.
    EXPECT_EQ(rects[0]->points[0], (Point{50 - kCheckMargin, 60 - kCheckMargin}));
    EXPECT_EQ(rects[0]->points[1], (Point{50 + 67 + kCheckMargin + 1, 60 + 64 + kCheckMargin + 1}));
    EXPECT_EQ(rects[1]->brush.colour, (Colour{225, 225, 225}));
    EXPECT_EQ(rects[1]->pen.style, PenStyle::None);
}

TEST(FormLayout, FitShrinksALongCaption)
{
    Captions captions = parseCaptions("long\taaaaaaaaaaaaaaaaaaaa\tb\tc\td\te\tf\tg\n");
    RecordingCanvas canvas;
    drawLayout("page 300 200 400\nstyle label 40\ntext label 0 50 left @long fit 200\n", captions, 1, canvas);
    const DrawCall *t = canvas.findText("aaaaaaaaaaaaaaaaaaaa");
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->font.height, 40);
    // Measured with the font of the recorded call, which has already been shrunk, not with the
    // style's height of 40.
    EXPECT_LE(canvas.measureText(t->text, t->font).width, 200);
}

TEST(FormLayout, MistakesAreReportedWithTheirLine)
{
    const Captions captions = parseCaptions("k\t1\t2\t3\t4\t5\t6\t7\n");
    RecordingCanvas canvas;
    const char *bad[] = {
        "style label 40\ntext label 1 1 left @k\n",             // no page first
        "page 10 10 400\ntext nostyle 1 1 left @k\n",           // unknown style
        "page 10 10 400\nstyle s 40\ntext s 1 1 left @x\n",     // unknown caption
        "page 10 10 400\nstyle s 40\ntext s 1 1 middle @k\n",   // bad anchor
        "page 10 10 400\nrect 1 2 3\n",                         // too few values
        "page 10 10 400\nline 1 2 3 four 1\n",                  // not a number
        "page 10 10 400\ncircle 1 2 3\n",                       // unknown element
        "page 10 10 400\nstyle s 40\ntext s 1 1 left \"open\n", // unterminated quote
        "",                                                     // no page at all
    };
    for (const char *layout : bad)
        EXPECT_THROW(drawLayout(layout, captions, 1, canvas), FormError) << layout;
    try {
        drawLayout("page 10 10 400\nstyle s 40\ntext s 1 1 left @nope\n", captions, 1, canvas);
        ADD_FAILURE() << "no error";
    } catch (const FormError &e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
    // A language above 7 is refused even though this layout uses no caption. The caption texts
    // after it fail for too few columns, an empty translation and a repeated key.
    EXPECT_THROW(drawLayout("page 10 10 400\n", captions, 8, canvas), FormError);
    EXPECT_THROW(parseCaptions("k\t1\t2\t3\n"), FormError);
    EXPECT_THROW(parseCaptions("k\t1\t2\t3\t\t5\t6\t7\n"), FormError);
    EXPECT_THROW(parseCaptions("k\t1\t2\t3\t4\t5\t6\t7\nk\t1\t2\t3\t4\t5\t6\t7\n"), FormError);
}

TEST(FormLayout, ShippedLayoutsAndCaptionsAreComplete)
{
    // A missing file is reported here and then read as empty text, which drawLayout rejects as a
    // layout without a page.
    auto read = [](const char *name) {
        auto bytes = zwp::readFile(std::string(ZWP_SOURCE_DIR) + "/tools/forms/" + name);
        EXPECT_TRUE(bytes.has_value()) << name;
        return bytes.value_or("");
    };
    const Captions captions = parseCaptions(read("captions.tsv"));
    for (const char *layout : {"form1.layout", "form2.layout"})
        for (int language = 1; language <= 7; ++language) {
            RecordingCanvas canvas;
            // An unknown caption key throws, so a layout that names a key absent from captions.tsv
            // fails here.
            PageSize page = drawLayout(read(layout), captions, language, canvas);
            // A4 at 400 dots per inch: 210 / 25.4 * 400 = 3307 and 297 / 25.4 * 400 = 4677.
            EXPECT_EQ(page.width, 3307);
            EXPECT_EQ(page.height, 4677);
        }
}

} // namespace
} // namespace zwp::forms
