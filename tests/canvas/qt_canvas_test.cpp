/*
 * Draws small scenes on a QtCanvas and judges them by reading pixels back, since exact images
 * would depend on font rendering. Shapes are checked at single points just inside and just outside
 * their edges, and text through the bounding box of its dark pixels, with a few pixels of
 * tolerance. The grey canvas is compared with the colour one on the same scene. The file tests
 * share a fixture with a temporary folder and cover saving, loading and refused files.
 */
#include "canvas/qt/qt_canvas.h"

#include "base/files.h"
#include "canvas/qt/gui_app.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zwp
{
namespace
{

constexpr Colour kRed{255, 0, 0};

// Each channel must be below 128, so the paler half of a smoothed edge does not count, and neither
// does pure red.
bool dark(Colour c) { return c.r < 128 && c.g < 128 && c.b < 128; }

// Bounding box of the dark pixels.
struct Box {
    // The box starts inside out, so the first dark pixel sets each side; if there is none, right
    // stays at -1, below left, and empty() holds.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// The sides are inclusive: a single dark pixel at (3, 4) gives left = right = 3 and top = bottom =
// 4.
Box darkBox(const QtCanvas &c)
{
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (dark(c.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

FontSpec arial(int height)
{
    FontSpec f;
    f.height = height;
    return f;
}

TEST(QtCanvas, RunsWithoutADisplay)
{
    QGuiApplication *app = ensureGuiApplication();
    ASSERT_NE(app, nullptr);
    // Qt allows one application object per process, so a second call has to return the first one.
    EXPECT_EQ(ensureGuiApplication(), app);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}

TEST(QtCanvas, WideLineCoversItsWidthAndBothEnds)
{
    QtCanvas c(100, 40);
    c.line({10, 20}, {90, 20}, Pen{kBlack, 3});
    // A pen 3 wide is centred on y = 20 and covers rows 19 to 21. Rows 17 and 23 are tested rather
    // than 18 and 22, which leaves a row of tolerance on each side.
    for (int y : {19, 20, 21})
        EXPECT_EQ(c.pixel(50, y), kBlack) << y;
    EXPECT_EQ(c.pixel(50, 23), kWhite);
    EXPECT_EQ(c.pixel(50, 17), kWhite);
    EXPECT_EQ(c.pixel(10, 20), kBlack);
    EXPECT_EQ(c.pixel(90, 20), kBlack);
    EXPECT_EQ(c.pixel(95, 20), kWhite);
}

TEST(QtCanvas, BrokenPenStylesLeaveGaps)
{
    struct Case {
        PenStyle style;
        bool gaps;
    };
    for (Case k : {Case{PenStyle::Solid, false}, Case{PenStyle::Dot, true}, Case{PenStyle::Dash, true},
                   Case{PenStyle::DashDot, true}}) {
        QtCanvas c(120, 10);
        // Width 0 still draws a line: the solid case has to ink the 101 pixels from x = 10 to x =
        // 110.
        c.line({10, 5}, {110, 5}, Pen{kBlack, 0, k.style});
        int inked = 0;
        for (int x = 10; x <= 110; ++x)
            inked += dark(c.pixel(x, 5));
        // The lower bound makes sure that a broken style draws something; without it an empty line
        // would pass as one with gaps.
        EXPECT_GT(inked, 20) << int(k.style);
        EXPECT_EQ(inked < 101, k.gaps) << int(k.style);
    }
}

TEST(QtCanvas, RectangleCoversUpToTheFarCornerExclusive)
{
    QtCanvas c(40, 40);
    // The corners are given far one first, so the canvas has to sort them. The result spans 5 to
    // 14 in both directions, with 15 already outside.
    c.rectangle({15, 15}, {5, 5}, Pen{kBlack, 1}, Brush{kRed});
    EXPECT_EQ(c.pixel(5, 5), kBlack);
    EXPECT_EQ(c.pixel(14, 14), kBlack);
    EXPECT_EQ(c.pixel(15, 15), kWhite);
    EXPECT_EQ(c.pixel(10, 10), kRed);

    // With no outline the fill itself must reach the edge pixels, 20 to 29.
    c.rectangle({20, 20}, {30, 30}, Pen{kBlack, 1, PenStyle::None}, Brush{kRed});
    EXPECT_EQ(c.pixel(20, 20), kRed);
    EXPECT_EQ(c.pixel(29, 29), kRed);
    EXPECT_EQ(c.pixel(30, 30), kWhite);

    // The red rectangle from above still covers (10, 10); without this reset the check for an
    // unfilled centre would fail.
    c.reset(40, 40, kWhite);
    c.rectangle({5, 5}, {15, 15}, Pen{kBlack, 1}, Brush::none());
    EXPECT_EQ(c.pixel(10, 10), kWhite);
    EXPECT_EQ(c.pixel(5, 10), kBlack);

    // The far edges are exclusive here too: columns 0 to 2 and rows 0 to 1 are filled.
    c.fillRect({0, 0}, {3, 2}, kRed);
    EXPECT_EQ(c.pixel(2, 1), kRed);
    EXPECT_EQ(c.pixel(3, 1), kWhite);
    EXPECT_EQ(c.pixel(2, 2), kWhite);
}

TEST(QtCanvas, PolygonIsFilledAndPolylineIsOpen)
{
    QtCanvas c(60, 60);
    // The slanted side is the line x + y = 60. So (20, 20) with sum 40 lies inside, (45, 45) with
    // sum 90 outside, and (30, 30) exactly on the side.
    const Point tri[] = {{10, 10}, {50, 10}, {10, 50}};
    c.polygon(tri, Pen{kBlack, 1}, Brush{kBlack});
    EXPECT_EQ(c.pixel(20, 20), kBlack);
    EXPECT_EQ(c.pixel(45, 45), kWhite);

    // Clears the filled triangle, whose black pixels at (10, 30) and (20, 20) would hide whether
    // the polyline stays open and unfilled.
    c.reset(60, 60, kWhite);
    c.polyline(tri, Pen{kBlack, 1});
    EXPECT_EQ(c.pixel(30, 10), kBlack); // first segment
    EXPECT_EQ(c.pixel(30, 30), kBlack); // second segment
    EXPECT_EQ(c.pixel(10, 30), kWhite); // no closing segment
    EXPECT_EQ(c.pixel(20, 20), kWhite);
}

TEST(QtCanvas, ArialAndTimesResolveToMetricCompatibleFonts)
{
    QtCanvas c;
    FontSpec f = arial(51);
    // QFontInfo reports the font that Qt really picked, not the one asked for, so the Liberation
    // fonts must be installed for this to pass.
    EXPECT_EQ(QFontInfo(qtFont(f)).family(), "Liberation Sans");
    f.family = "Times New Roman";
    EXPECT_EQ(QFontInfo(qtFont(f)).family(), "Liberation Serif");
    // Arial's advance widths: "Hg" at 51 pixels is (1479 + 1139) / 2048 em.
    TextMetrics m = c.measureText("Hg", arial(51));
    EXPECT_NEAR(m.width, 65, 1);
    EXPECT_NEAR(m.ascent, 46, 1);
    EXPECT_NEAR(m.descent, 11, 1);
    EXPECT_EQ(m.height, m.ascent + m.descent);
}

TEST(QtCanvas, CellHeightIsTheWholeCell)
{
    QtCanvas c;
    // 57 is the ascent of 46 plus the descent of 11 that a character height of 51 gives above.
    // Asking for a cell of 57 should therefore pick the same font size, which the equal widths
    // below confirm.
    FontSpec cell = arial(57);
    cell.heightKind = FontHeight::Cell;
    EXPECT_NEAR(c.measureText("Ág", cell).height, 57, 1);
    EXPECT_EQ(c.measureText("Ág", cell).width, c.measureText("Ág", arial(51)).width);
    FontSpec bold = arial(51);
    bold.bold = true;
    EXPECT_GT(c.measureText("Megrendelés", bold).width, c.measureText("Megrendelés", arial(51)).width);
}

TEST(QtCanvas, TextStaysInsideItsMeasuredBox)
{
    QtCanvas c(400, 200);
    FontSpec f = arial(40);
    TextMetrics m = c.measureText("Hőgyész", f);
    c.text({20, 30}, "Hőgyész", f);
    Box b = darkBox(c);
    ASSERT_FALSE(b.empty());
    // One pixel of slack at the sides allows for smoothed edges.
    EXPECT_GE(b.left, 20 - 1);
    EXPECT_LE(b.right, 20 + m.width + 1);
    EXPECT_GE(b.top, 30);
    EXPECT_LE(b.bottom, 30 + m.height);
    // A lower bound as well: tiny or partly drawn text would also stay inside the box, but would
    // not fill three quarters of its width.
    EXPECT_GT(b.right - b.left, m.width * 3 / 4);
    EXPECT_GT(b.bottom, 30 + m.ascent); // the descenders reach below the baseline
}

TEST(QtCanvas, AlignmentPlacesTheTextAroundThePoint)
{
    FontSpec f = arial(40);
    {
        QtCanvas c(400, 200);
        // H and E have no descenders, so their lowest dark row should sit at the baseline, y =
        // 100. The 6 pixels allowed at the right are for the blank that the font leaves beside the
        // last H.
        c.text({300, 100}, "HEH", f, {HAlign::Right, VAlign::Baseline});
        Box b = darkBox(c);
        EXPECT_LE(b.right, 300);
        EXPECT_GE(b.right, 300 - 6);
        EXPECT_LE(b.bottom, 100);
        EXPECT_GE(b.bottom, 100 - 2);
    }
    {
        QtCanvas c(400, 200);
        c.text({200, 100}, "HEH", f, {HAlign::Centre, VAlign::Bottom});
        Box b = darkBox(c);
        EXPECT_NEAR((b.left + b.right) / 2.0, 200, 3);
        // Bottom alignment puts the lower edge of the text cell at y = 100. The baseline, where
        // these letters end, is one descent higher.
        int descent = c.measureText("HEH", f).descent;
        EXPECT_NEAR(b.bottom, 100 - descent, 2);
    }
}

TEST(QtCanvas, RotatedTextRunsUpward)
{
    QtCanvas c(300, 400);
    FontSpec f = arial(40);
    // A quarter turn counter-clockwise: the measured width now runs upward from y = 300, and the
    // ascent runs left from x = 100.
    f.rotation = 90;
    TextMetrics m = c.measureText("HHHHH", f);
    c.text({100, 300}, "HHHHH", f, {HAlign::Left, VAlign::Baseline});
    Box b = darkBox(c);
    ASSERT_FALSE(b.empty());
    // The baseline runs up from the point; the letters stand to its left.
    EXPECT_LE(b.right, 100 + 1);
    EXPECT_GE(b.left, 100 - m.ascent);
    EXPECT_LE(b.bottom, 300 + 1);
    EXPECT_GE(b.top, 300 - m.width - 1);
    // Five H's in a row are far longer than they are high, so text left unrotated would fail this.
    EXPECT_GT(b.bottom - b.top, 3 * (b.right - b.left));
}

TEST(QtCanvas, TextTakesTheFontColour)
{
    QtCanvas c(200, 80);
    FontSpec f = arial(40);
    f.colour = kRed;
    c.text({10, 10}, "HHH", f);
    bool red = false;
    // Smoothed edges are blends of red and white, so one pixel of the exact colour is enough and
    // both loops stop at it.
    for (int y = 0; y < c.height() && !red; ++y)
        for (int x = 0; x < c.width() && !red; ++x)
            red = c.pixel(x, y) == kRed;
    EXPECT_TRUE(red);
    // Red on white keeps the red channel high, so a dark pixel would mean that some of the text
    // was drawn in black.
    EXPECT_TRUE(darkBox(c).empty());
}

// A drawing of black, white and greys: lines, a filled polygon, a grey block and text.
void drawNeutralScene(Canvas &c)
{
    c.fillRect({5, 5}, {60, 30}, Colour{192, 192, 192});
    c.line({0, 40}, {119, 40}, Pen{kBlack, 3});
    const Point wedge[] = {{70, 5}, {115, 5}, {90, 35}};
    c.polygon(wedge, Pen{kBlack, 1}, Brush{Colour{64, 64, 64}, BrushStyle::Solid});
    c.text({10, 45}, "Gerinc ő 12", arial(20));
}

TEST(QtCanvas, GreyCanvasDrawsTheSamePixelsAtOneByteEach)
{
    QtCanvas colour(120, 70);
    QtCanvas grey(120, 70, kWhite, RasterPixels::Grey);
    drawNeutralScene(colour);
    drawNeutralScene(grey);
    EXPECT_EQ(grey.image().format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.pixel(20, 20), (Colour{192, 192, 192}));
    EXPECT_EQ(grey.pixel(90, 10), (Colour{64, 64, 64}));
    EXPECT_EQ(grey.pixel(60, 40), kBlack);
    // Two limits work together: no pixel may be off by more than 2 levels, and fewer than 20 of
    // the 120 * 70 = 8400 may differ at all.
    int differing = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 120; ++x) {
            const Colour a = colour.pixel(x, y), b = grey.pixel(x, y);
            EXPECT_LE(std::abs(a.r - b.r), 2) << x << "," << y; // text edges may round apart
            differing += a != b;
        }
    EXPECT_LT(differing, 20);
    // A reset changes the size and turns the given colour into grey, but must keep the one-byte
    // format. Qt's qGray, for example, makes 255 * 5 / 32 = 39 of pure blue.
    grey.reset(30, 20, Colour{0, 0, 255});
    EXPECT_EQ(grey.image().format(), QImage::Format_Grayscale8);
    EXPECT_LT(grey.pixel(3, 3).r, 64); // blue is a dark grey
}

// Gives each test an empty folder named after the process id, so test programs running at the same
// time do not share files. TearDown deletes it, which keeps one test's files from reaching the
// next.
class QtCanvasFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("zwp_qt_canvas_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char *name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

TEST_F(QtCanvasFiles, SavesPngAndBmpThatLoadBack)
{
    QtCanvas c(64, 32);
    c.fillRect({0, 0}, {32, 32}, kRed);
    c.line({40, 5}, {60, 5}, Pen{kBlack, 1});
    // The extension selects the format, and the upper-case one checks that its case does not
    // matter.
    for (const char *name : {"preview.png", "view.BMP"}) {
        std::string error;
        ASSERT_TRUE(c.save(path(name), &error)) << error;
        auto bytes = readFile(path(name));
        ASSERT_TRUE(bytes);
        // Looks at the signature in the file itself, since a PNG saved under a BMP name would
        // still load. The escape \x89 ends before P because P is not a hex digit.
        EXPECT_EQ(bytes->substr(0, 2), std::string(name) == "view.BMP" ? "BM" : "\x89P");
        QtCanvas back;
        ASSERT_TRUE(back.loadPicture(path(name)));
        EXPECT_EQ(back.width(), 64);
        EXPECT_EQ(back.height(), 32);
        EXPECT_EQ(back.pixel(10, 10), kRed);
        EXPECT_EQ(back.pixel(50, 5), kBlack);
        EXPECT_EQ(back.pixel(50, 20), kWhite);
    }
}

TEST_F(QtCanvasFiles, GreyCanvasLoadsBitmapsAsGrey)
{
    // An 8-bit bitmap with a grey palette, as the sheet tool writes them (palette order
    // deliberately not the grey order).
    QImage indexed(40, 10, QImage::Format_Indexed8);
    // Indices 0, 1 and 2 mean white, black and light grey. A loader that took the index as the
    // grey level would give 0, 1 and 2 instead of 255, 0 and 200.
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 200, 200)});
    indexed.fill(0);
    for (int x = 0; x < 40; ++x) {
        indexed.setPixel(x, 2, 1);
        indexed.setPixel(x, 6, 2);
    }
    ASSERT_TRUE(indexed.save(QString::fromStdString(path("joint.bmp"))));
    QtCanvas c(RasterPixels::Grey);
    ASSERT_TRUE(c.loadPicture(path("joint.bmp")));
    EXPECT_EQ(c.image().format(), QImage::Format_Grayscale8);
    EXPECT_EQ(c.width(), 40);
    EXPECT_EQ(c.pixel(5, 0), kWhite);
    EXPECT_EQ(c.pixel(5, 2), kBlack);
    EXPECT_EQ(c.pixel(5, 6), (Colour{200, 200, 200}));

    QtCanvas red(8, 8, kRed);
    ASSERT_TRUE(red.save(path("red.png")));
    // The canvas already holds the bitmap; loading a colour file into it must replace the picture
    // and still end in grey.
    ASSERT_TRUE(c.loadPicture(path("red.png")));
    EXPECT_EQ(c.image().format(), QImage::Format_Grayscale8);
    const Colour g = c.pixel(4, 4);
    EXPECT_EQ(g.r, g.g);
    EXPECT_GT(g.r, 0);
    EXPECT_LT(g.r, 255);
}

TEST_F(QtCanvasFiles, FailuresAreReported)
{
    QtCanvas c(10, 10);
    std::string error;
    EXPECT_FALSE(c.save(path("picture.gif"), &error));
    EXPECT_NE(error.find("picture.gif"), std::string::npos);
    // Cleared so that the message of the first failure cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(c.save(path("no/such/dir/picture.png"), &error));
    EXPECT_FALSE(error.empty());
    // The signature is right but no header follows, so the loader has to get past the first two
    // bytes to refuse it.
    ASSERT_TRUE(writeFileAtomic(path("broken.bmp"), "BM but nothing else"));
    EXPECT_FALSE(c.loadPicture(path("broken.bmp")));
    EXPECT_FALSE(c.loadPicture(path("missing.bmp")));
    // Failed loads leave the canvas as it was, still 10 wide.
    EXPECT_EQ(c.width(), 10);
}

} // namespace
} // namespace zwp
