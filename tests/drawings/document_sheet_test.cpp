// Sheets in the document preview: metafiles written by the sheet tool's writer are read
// back by libwmf and drawn at four times their size; bitmaps load as they are; a missing
// or unreadable file leaves the picture alone and says which file is missing.
#include "drawings/document_sheet.h"
#include "drawings/metafile.h"
#include "drawings/metafile_text.h"

#include "base/files.h"
#include "canvas/qt/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "lang/language.h"
#include "wmf_canvas.h"
#include "wmf_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zwp
{
namespace
{

using sheets::WmfCanvas;
using sheets::WmfWriter;

// Gives each test an empty working directory and a known language. The language index is shared by
// the whole process, so it is set before a test and put back after it; otherwise the test that
// switches to English would affect later ones.
class DocumentSheet : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("zwp-sheet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        setLanguageIndex(1);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir_);
        setLanguageIndex(1);
    }
    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::string path = (dir_ / name).string();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(writeFileAtomic(path, bytes));
        return path;
    }

    std::filesystem::path dir_;
    // Lends its text measurements to the metafile writer; tests that predict text positions must
    // measure with this same canvas to get equal widths.
    QtCanvas metrics_;
};

// 800 x 600 units at 96 to the inch: a black frame one unit inside the edge and a grey
// block in the middle.
std::string framedSheet(const Canvas &metrics)
{
    WmfCanvas c(800, 600, 96, metrics);
    // With no outline pen, the grey fill alone decides where the block's edges fall.
    c.rectangle({100, 100}, {300, 200}, {kBlack, 0, PenStyle::None}, {Colour{128, 128, 128}, BrushStyle::Solid});
    // 599 is the last of the 600 unit rows, so this line shows whether the bottom edge survives
    // the enlargement.
    c.line({0, 599}, {799, 599}, {kBlack, 1, PenStyle::Solid});
    return c.bytes();
}

TEST_F(DocumentSheet, MetafileOf800By600GivesA3200By2400PictureOnWhite)
{
    const std::string path = write("frame.wmf", framedSheet(metrics_));
    // The picture starts small and black, so both the new size and the white ground must come from
    // loading the sheet.
    QtCanvas picture(10, 10, kBlack);
    std::string message;
    ASSERT_TRUE(LoadDocumentSheet(picture, path, [&](const std::string &m) { message = m; }));
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(picture.width(), 3200);
    EXPECT_EQ(picture.height(), 2400);
    EXPECT_EQ(picture.pixel(50, 50), kWhite);
    EXPECT_EQ(picture.pixel(3000, 300), kWhite);
    // The block from (100, 100) to (300, 200) covers (400, 400)-(1200, 800) four times larger.
    EXPECT_EQ(picture.pixel(404, 404), (Colour{128, 128, 128}));
    EXPECT_EQ(picture.pixel(1195, 795), (Colour{128, 128, 128}));
    EXPECT_EQ(picture.pixel(1210, 810), kWhite);
    EXPECT_EQ(picture.pixel(396, 396), kWhite);
    // The line along the bottom unit row lands in the bottom rows of the picture.
    EXPECT_EQ(picture.pixel(1600, 2397), kBlack);
}

TEST_F(DocumentSheet, WriterRecordsAreReadBackByLibwmf)
{
    // One shape of each kind goes in, with different pens and brushes, so a record that picked up
    // the wrong object would show in the checks below.
    WmfCanvas c(1000, 500, 384, metrics_);
    const Point zigzag[] = {{10, 10}, {200, 40}, {30, 300}};
    c.polyline(zigzag, {Colour{255, 0, 0}, 3, PenStyle::Solid});
    const Point triangle[] = {{500, 100}, {700, 100}, {600, 250}};
    c.polygon(triangle, {kBlack, 2, PenStyle::Solid}, {Colour{0, 0, 255}, BrushStyle::Solid});
    c.ellipse({800, 300}, {900, 400}, {kBlack, 1, PenStyle::Solid}, Brush::none());
    FontSpec font;
    font.height = 40;
    font.rotation = 90;
    font.bold = true;
    font.colour = Colour{0, 128, 0};
    c.text({400, 450}, "Gerinc ő ű Ő", font, {HAlign::Left, VAlign::Baseline});

    std::string error;
    auto metafile = Metafile::read(c.bytes(), &error);
    ASSERT_TRUE(metafile) << error;
    EXPECT_EQ(metafile->width(), 250); // 1000 units at 384 to the inch on a 96 dpi screen
    EXPECT_EQ(metafile->height(), 125);

    RecordingCanvas r(1000, 500);
    // Drawing at 1000 x 500, the size in units, maps one unit to one pixel, so the points must
    // come back exactly as they were written.
    ASSERT_TRUE(metafile->draw(r, 1000, 500));
    auto lines = r.callsOf(DrawKind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{10, 10}, {200, 40}, {30, 300}}));
    EXPECT_EQ(lines[0]->pen, (Pen{Colour{255, 0, 0}, 3, PenStyle::Solid}));
    auto polygons = r.callsOf(DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->points, (std::vector<Point>{{500, 100}, {700, 100}, {600, 250}}));
    EXPECT_EQ(polygons[0]->brush, (Brush{Colour{0, 0, 255}, BrushStyle::Solid}));
    auto ellipses = r.callsOf(DrawKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->points, (std::vector<Point>{{800, 300}, {900, 400}}));
    EXPECT_EQ(ellipses[0]->brush.style, BrushStyle::None);
    auto texts = r.callsOf(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Gerinc ő ű Ő");
    // The text was placed by its left end and baseline, so its point needs no shift.
    EXPECT_EQ(texts[0]->points[0], (Point{400, 450}));
    EXPECT_EQ(texts[0]->font.height, 40);
    // The reader must report a character height, not a cell height; taking 40 as the cell height
    // would draw the letters smaller.
    EXPECT_EQ(texts[0]->font.heightKind, FontHeight::Character);
    EXPECT_DOUBLE_EQ(texts[0]->font.rotation, 90);
    EXPECT_TRUE(texts[0]->font.bold);
    EXPECT_EQ(texts[0]->font.colour, (Colour{0, 128, 0}));
}

TEST_F(DocumentSheet, TextAlignmentIsWorkedOutByTheWriter)
{
    WmfCanvas c(2000, 1000, 384, metrics_);
    FontSpec font;
    font.height = 50;
    c.text({1000, 500}, "Oszlop", font, {HAlign::Right, VAlign::Top});
    auto metafile = Metafile::read(c.bytes());
    ASSERT_TRUE(metafile);
    RecordingCanvas r(2000, 1000);
    ASSERT_TRUE(metafile->draw(r, 2000, 1000));
    const TextMetrics m = metrics_.measureText("Oszlop", font);
    auto texts = r.callsOf(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The text comes back anchored at the left end of its baseline: right alignment moves the
    // point left by the text width, and top alignment moves it down by the ascent.
    EXPECT_EQ(texts[0]->points[0], (Point{1000 - m.width, 500 + m.ascent}));
    EXPECT_EQ(texts[0]->font.heightKind, FontHeight::Character);
}

// Signs that the East European set lacks go in runs of the Western and the Symbol set,
// each run starting where the one before ends as it is drawn; what no set holds is '?'.
TEST_F(DocumentSheet, TextsBeyondTheEastEuropeanSetAreWrittenInRuns)
{
    WmfCanvas c(3000, 1000, 384, metrics_);
    FontSpec font;
    font.height = 40;
    c.text({100, 200}, "A ≈ ő", font, {HAlign::Left, VAlign::Baseline});
    c.text({100, 400}, "mm², kN/m²", font, {HAlign::Left, VAlign::Baseline});
    c.text({100, 600}, "x ★", font, {HAlign::Left, VAlign::Baseline});
    auto metafile = Metafile::read(c.bytes());
    ASSERT_TRUE(metafile);
    RecordingCanvas r(3000, 1000);
    ASSERT_TRUE(metafile->draw(r, 3000, 1000));
    auto texts = r.callsOf(DrawKind::Text);
    std::vector<std::string> shown;
    for (auto *t : texts)
        shown.push_back(t->text);
    // The first text splits into three runs, the second into four. The third stays whole, because
    // the '?' put in place of the star belongs to the same set as the letters before it. A space
    // stays with the East European run beside it.
    EXPECT_EQ(shown, (std::vector<std::string>{"A ", "≈", " ő", "mm", "²", ", kN/m", "²", "x ?"}));
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0]->font.charset, kEastEuropeCharset);
    EXPECT_EQ(texts[1]->font.charset, kSymbolCharset);
    EXPECT_EQ(texts[1]->font.family, "Arial"); // drawn from the face around it
    EXPECT_EQ(texts[4]->font.charset, kWesternCharset);
    // The sign is measured in Arial because that is the face it is drawn from; another face could
    // give another width and a wrong start for the run after it.
    FontSpec symbol = font;
    symbol.family = "Arial";
    EXPECT_EQ(texts[1]->points[0], (Point{100 + metrics_.measureText("A ", font).width, 200}));
    // Widths add up along the text: the third run starts at 100 plus the width of "A " plus the
    // width of the sign.
    EXPECT_EQ(texts[2]->points[0],
              (Point{100 + metrics_.measureText("A ", font).width + metrics_.measureText("≈", symbol).width, 200}));
    // Index 4 is the second run of the second text, so only "mm" stands before it.
    EXPECT_EQ(texts[4]->points[0], (Point{100 + metrics_.measureText("mm", font).width, 400}));
}

TEST(MetafileText, CharacterSetsReadAsTheirCodePages)
{
    // In the Symbol set ordinary letter codes stand for Greek letters: 'a' reads as alpha and
    // 0x44, the code of 'D', as capital delta.
    EXPECT_EQ(metafileTextToUtf8("\xbb\xa3\xb3 a\x44", kSymbolCharset), "≈≤≥ αΔ");
    EXPECT_EQ(metafileTextToUtf8("m\xb2", kWesternCharset), "m²");
    EXPECT_EQ(metafileTextToUtf8("\xf5\xfb", kEastEuropeCharset), "őű");
    // The expected letter is the Cyrillic А, which looks like the Latin one but is a different
    // character.
    EXPECT_EQ(metafileTextToUtf8("\xc0", kRussianCharset), "А");
    EXPECT_EQ(metafileTextToUtf8("\xf5", 77), "ő"); // an unknown set reads as East European
    // The accented letter is in the East European set, so the text needs no split.
    EXPECT_EQ(metafileTextRuns("Gerinc ő").size(), 1u);
}

// Metafile records name pens, brushes and fonts by slot number, and a new object takes the lowest
// free slot. Writer and reader must count alike, or a later record would select the wrong object.
TEST_F(DocumentSheet, ObjectSlotsAreReusedAndTheHeaderIsConsistent)
{
    WmfWriter w(100, 50, 96);
    EXPECT_EQ(w.createPen(sheets::kPsSolid, 1, kBlack), 0);
    EXPECT_EQ(w.createBrush(sheets::kBsSolid, kWhite), 1);
    w.remove(0);
    // Removing the first pen freed slot 0, so this pen goes there and not into slot 2, which the
    // font takes next.
    EXPECT_EQ(w.createPen(sheets::kPsDash, 2, kBlack), 0);
    EXPECT_EQ(w.createFont(-20, 0, false, false, kEastEuropeCharset, "Arial"), 2);
    const std::string bytes = w.finish();
    // Reads a 16-bit value with the low byte first. The cast to uint8_t keeps bytes above 127 from
    // turning negative where char is signed.
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(u16(0) | (u16(2) << 16), 0x9AC6CDD7u);
    unsigned checksum = 0;
    // The checksum is the exclusive or of the ten words at bytes 0 to 18; it is stored right after
    // them, at byte 20.
    for (size_t i = 0; i < 20; i += 2)
        checksum ^= u16(i);
    EXPECT_EQ(u16(20), checksum);
    EXPECT_EQ(u16(10), 100u); // frame
    EXPECT_EQ(u16(12), 50u);
    EXPECT_EQ(u16(14), 96u);                                               // units per inch
    EXPECT_EQ(u16(22 + 6) | (u16(22 + 8) << 16), (bytes.size() - 22) / 2); // file size in words
    // Four objects were created, but one was removed before the third slot was needed.
    EXPECT_EQ(u16(22 + 10), 3u);                                           // objects at most alive
    EXPECT_TRUE(Metafile::read(bytes));
}

// Whatever goes wrong, the caller sees the same result: false, one message with the full path, and
// a picture with its old size and content.
TEST_F(DocumentSheet, MissingOrUnreadableFilesKeepThePictureAndNameTheFile)
{
    const std::string garbage = write("broken.wmf", std::string(200, 'x'));
    // The explicit length keeps the zero bytes, which would otherwise end the string after its
    // first byte.
    const std::string enhanced =
        write("sheet.emf", std::string("\x01\x00\x00\x00\x6c\x00\x00\x00", 8) + std::string(100, '\0'));
    const std::string notPicture = write("joint.bmp", "BM not really a bitmap");
    // Sixty bytes reach past the headers into the drawing records, so the file begins like a
    // proper metafile but breaks off.
    const std::string cut = write("cut.wmf", framedSheet(metrics_).substr(0, 60));
    const std::string missing = (dir_ / "OG 300-12-18.wmf").string();
    for (const std::string &path : {missing, garbage, enhanced, notPicture, cut}) {
        // An unusual size and colour make a change to the picture easy to notice.
        QtCanvas picture(31, 17, Colour{1, 2, 3});
        std::string message;
        EXPECT_FALSE(LoadDocumentSheet(picture, path, [&](const std::string &m) { message = m; })) << path;
        EXPECT_EQ(message, "Hiányzó fájl:" + path);
        EXPECT_EQ(picture.width(), 31);
        EXPECT_EQ(picture.height(), 17);
        EXPECT_EQ(picture.pixel(5, 5), (Colour{1, 2, 3}));
    }
    // The message follows the language in force at the time of the call; TearDown sets the index
    // back to 1.
    setLanguageIndex(2);
    std::string message;
    QtCanvas picture;
    LoadDocumentSheet(picture, missing, [&](const std::string &m) { message = m; });
    EXPECT_EQ(message, "Missing file:" + missing);
}

TEST_F(DocumentSheet, BitmapsLoadAtTheirOwnSize)
{
    QtCanvas bitmap(123, 45, Colour{200, 10, 10});
    const std::string path = (dir_ / "HKE20TR.bmp").string();
    ASSERT_TRUE(bitmap.save(path));
    QtCanvas picture;
    // The callback is left empty because a load that succeeds has nothing to report.
    ASSERT_TRUE(LoadDocumentSheet(picture, path, {}));
    EXPECT_EQ(picture.width(), 123);
    EXPECT_EQ(picture.height(), 45);
    EXPECT_EQ(picture.pixel(60, 20), (Colour{200, 10, 10}));
}

// Letter case does not matter, and a name shorter than three characters is no metafile.
TEST(MetafileNames, LastThreeLettersDecide)
{
    EXPECT_TRUE(isMetafileName("/d/E-H-30-TR.wmf"));
    EXPECT_TRUE(isMetafileName("x.EMF"));
    EXPECT_FALSE(isMetafileName("/d/HKE20TR.bmp"));
    EXPECT_FALSE(isMetafileName("wm"));
}

} // namespace
} // namespace zwp
