/*
 * Exercises a canvas that keeps a list of drawing calls instead of pixels, so that other code can
 * be tested by what it asked to draw. Text is measured by a rule of its own rather than a real
 * font, and a loaded picture contributes only its size. The last test covers the helpers for point
 * sizes and font names.
 */
#include "canvas/recording_canvas.h"

#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zwp
{
namespace
{

TEST(RecordingCanvas, KeepsEveryCallWithItsStyleInOrder)
{
    RecordingCanvas c(100, 50);
    Pen dotted{Colour::fromRgb(0x808080), 0, PenStyle::Dot};
    c.line({1, 2}, {30, 2}, dotted);
    c.rectangle({5, 5}, {20, 20}, Pen{}, Brush{Colour::fromRgb(0xE8E8E8)});
    const Point tri[] = {{0, 0}, {10, 0}, {0, 10}};
    c.polygon(tri, Pen{kBlack, 1}, Brush{kBlack});
    FontSpec f;
    f.height = 51;
    f.bold = true;
    c.text({2063, 890}, "Cégnév Kft.", f, {HAlign::Right, VAlign::Baseline});

    // Four calls were made, and each is one entry, whatever its number of points.
    ASSERT_EQ(c.calls().size(), 4u);
    EXPECT_EQ(c.calls()[0].kind, DrawKind::Line);
    EXPECT_EQ(c.calls()[0].pen, dotted);
    EXPECT_EQ(c.calls()[0].points, (std::vector<Point>{{1, 2}, {30, 2}}));
    EXPECT_EQ(c.calls()[1].brush.colour, Colour::fromRgb(0xE8E8E8));
    EXPECT_EQ(c.callsOf(DrawKind::Polygon).at(0)->points.size(), 3u);
    const DrawCall *t = c.findText("Cégnév Kft.");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->points.at(0), (Point{2063, 890}));
    EXPECT_TRUE(t->font.bold);
    EXPECT_EQ(t->align.h, HAlign::Right);
    // The search compares the whole text, so the beginning of a drawn text is not a match.
    EXPECT_EQ(c.findText("Cégnév"), nullptr);
}

TEST(RecordingCanvas, TextMetricsAreAStableApproximation)
{
    RecordingCanvas c;
    FontSpec f;
    f.height = 51;
    TextMetrics one = c.measureText("1 234 567 Ft", f);
    // Measuring again must give the same number, because layout code may measure a text more than
    // once.
    EXPECT_EQ(one.width, c.measureText("1 234 567 Ft", f).width);
    EXPECT_GT(c.measureText("1 234 567 890 Ft", f).width, one.width);
    EXPECT_GT(c.measureText("WWW", f).width, c.measureText("iii", f).width);
    // One advance per character, not per byte of its UTF-8 form.
    EXPECT_LT(c.measureText("ő", f).width, c.measureText("oo", f).width);
    EXPECT_LT(c.measureText("Čőű", f).width, c.measureText("oooooo", f).width);
    FontSpec bold = f;
    bold.bold = true;
    EXPECT_GT(c.measureText("Megrendelés", bold).width, c.measureText("Megrendelés", f).width);
    // A character height leaves room for accents and descenders; a cell height is the cell.
    EXPECT_GT(one.height, 51);
    EXPECT_EQ(one.height, one.ascent + one.descent);
    FontSpec cell = f;
    cell.heightKind = FontHeight::Cell;
    // The same 51 taken as a cell height is the full height, with nothing added for accents.
    EXPECT_EQ(c.measureText("Ág", cell).height, 51);
    EXPECT_EQ(c.measureText("", f).width, 0);
}

TEST(RecordingCanvas, LoadPictureTakesTheSizeFromTheFileHeader)
{
    auto dir = std::filesystem::temp_directory_path() / ("zwp_recording_canvas_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The smallest headers that name a size: a 3000 x 2000 bitmap and a 640 x 480 PNG.
    std::string bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // A BMP header stores its numbers low byte first, the width at offset 18 and the height at 22.
    // 3000 is 0x0BB8, so B8 comes before 0B.
    bmp[18] = char(3000 & 0xFF);
    bmp[19] = char(3000 >> 8);
    bmp[22] = char(2000 & 0xFF);
    bmp[23] = char(2000 >> 8);
    // PNG stores the high byte first: 02 80 is 640 and 01 e0 is 480, right after the signature and
    // the IHDR chunk's length and name. The explicit lengths of 8 are needed because the pieces
    // contain zero bytes, where a plain C string would end.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                      std::string("\0\0\x02\x80\0\0\x01\xe0", 8);
    ASSERT_TRUE(writeFileAtomic((dir / "form1.bmp").string(), bmp));
    ASSERT_TRUE(writeFileAtomic((dir / "sheet.png").string(), png));
    ASSERT_TRUE(writeFileAtomic((dir / "notes.txt").string(), "not a picture at all, really"));

    RecordingCanvas c(10, 10);
    ASSERT_TRUE(c.loadPicture((dir / "form1.bmp").string()));
    EXPECT_EQ(c.width(), 3000);
    EXPECT_EQ(c.height(), 2000);
    ASSERT_TRUE(c.loadPicture((dir / "sheet.png").string()));
    EXPECT_EQ(c.width(), 640);
    EXPECT_EQ(c.height(), 480);
    EXPECT_FALSE(c.loadPicture((dir / "notes.txt").string()));
    EXPECT_FALSE(c.loadPicture((dir / "missing.bmp").string()));
    // The two failed loads change neither the size nor the record, so the 640 x 480 picture stays
    // and two entries remain from four attempts.
    EXPECT_EQ(c.width(), 640);
    EXPECT_EQ(c.callsOf(DrawKind::LoadPicture).size(), 2u);
    std::filesystem::remove_all(dir);
}

TEST(CanvasHelpers, PointSizesAndFontFamilies)
{
    // At 96 pixels per inch, 38 points are 38 * 96 / 72 = 50.67, rounded to 51. At 300 they are
    // 158.33, rounded to 158.
    EXPECT_EQ(pointSizeToPixels(38), 51);
    EXPECT_EQ(pointSizeToPixels(24), 32);
    EXPECT_EQ(pointSizeToPixels(9), 12);
    EXPECT_EQ(pointSizeToPixels(38, 300), 158);
    EXPECT_EQ(resolveFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(resolveFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(resolveFontFamily("Times New Roman"), "Liberation Serif");
    // A family without a substitute comes back under its own name.
    EXPECT_EQ(resolveFontFamily("DejaVu Sans"), "DejaVu Sans");
}

} // namespace
} // namespace zwp
