/*
 * Checks the DXF text writer in two ways: by looking at the text still held in memory after
 * drawing calls, and by reading back the bytes that DxfEnd saves. A test calls DxfBegin first,
 * because that sets the scale, origin, layer and handle counter and puts the header template in
 * front. The drawing calls then append entities, which the helpers cut off from the header and
 * turn into type and group code records. DxfEnd adds the closing lines, saves and leaves the text
 * empty, so entities have to be inspected before it. Expected coordinates are model millimetres,
 * shifted by the sheet origin and divided by the scale.
 */
#include "drawings/dxf_writer.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "drawings/dxf_header.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <unistd.h>

namespace zwp
{
namespace
{

using Lines = std::vector<std::string>;

// Counts the template lines before the first "<END>", which is the part DxfBegin copies. A
// template without that mark would count in full.
size_t headerLineCount()
{
    Lines t = dxfHeaderTemplateLines();
    return static_cast<size_t>(std::find(t.begin(), t.end(), "<END>") - t.begin());
}

// The lines of the file written so far, in UTF-8.
Lines linesOf(const DxfWriter &w) { return splitTextLines(toUtf8(w.dxfText, CodePage::Cp1250)); }

// The lines written after the header template.
Lines entityLines(const DxfWriter &w)
{
    // The offset holds only after a DxfBegin with the default template. A test that passes its own
    // template has to compare linesOf instead, since the header length would not match.
    const Lines all = linesOf(w);
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(headerLineCount()), all.end());
}

// One entity: its type and its group code / value pairs in order.
struct Entity {
    std::string type;
    std::vector<std::pair<std::string, std::string>> groups;

    std::string get(std::string_view code) const
    {
        for (const auto &[c, v] : groups)
            if (c == code)
                return v;
        return "<none>";
    }
};

// Reads the lines two at a time, code then value. Only the code position is compared with "0", so
// a value such as layer "0" does not start a new entity. The first pair must have code 0, because
// out.back() on an empty list is undefined.
std::vector<Entity> entities(const DxfWriter &w)
{
    Lines lines = entityLines(w);
    std::vector<Entity> out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0")
            out.push_back({lines[i + 1], {}});
        else
            out.back().groups.emplace_back(lines[i], lines[i + 1]);
    }
    return out;
}

// Keeps the order of writing across the whole drawing. The vertices of several polylines therefore
// form one list: with two-point ticks, index 2 is the first vertex of the second tick.
std::vector<Entity> ofType(const std::vector<Entity> &all, std::string_view type)
{
    std::vector<Entity> out;
    for (const Entity &e : all)
        if (e.type == type)
            out.push_back(e);
    return out;
}

class DxfWriterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown deletes with everything in it.
        dir = std::filesystem::temp_directory_path() / ("zwp_dxf_writer_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char *name) const { return (dir / name).string(); }

    std::filesystem::path dir;
    DxfWriter w;
};

TEST_F(DxfWriterTest, EmptyDrawingIsTheHeaderAndTheClosingLines)
{
    w.DxfBegin(path("empty.dxf"), 100);
    w.DxfEnd();
    EXPECT_TRUE(w.dxfText.empty());
    auto bytes = readFile(path("empty.dxf"));
    ASSERT_TRUE(bytes);
    // The expected file is rebuilt from the template, so a change to the header does not break
    // this comparison. The literal prefix checked at the end pins the padded group codes: 5 + 9 +
    // 5 bytes for three lines with their CR LF, then "HE".
    std::string expected;
    for (const std::string &line : dxfHeaderTemplateLines()) {
        if (line == "<END>")
            break;
        expected += line + "\r\n";
    }
    expected += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    EXPECT_EQ(*bytes, expected);
    EXPECT_EQ(bytes->substr(0, 21), "  0\r\nSECTION\r\n  2\r\nHE");
}

TEST_F(DxfWriterTest, BeginCopiesTheTemplateUpToEndAndResetsTheState)
{
    // These values differ from the defaults, so the checks below fail if DxfBegin leaves one of
    // them as it was.
    w.dxfHandle = 7000;
    w.dxfLayer = "KOTTA";
    w.sheetOriginX = 12;
    w.sheetOriginY = 34;
    // The second "<END>" and the line before it show that copying stops at the first mark, not at
    // the last.
    const Lines templ = {"  0", "SECTION", "<END>", "never", "<END>"};
    w.DxfBegin("plan.dxf", 50, templ);
    EXPECT_EQ(linesOf(w), (Lines{"  0", "SECTION"}));
    EXPECT_EQ(w.dxfFileName, "plan.dxf");
    EXPECT_EQ(w.dxfHandle, 5000);
    EXPECT_EQ(w.dxfLayer, "0");
    EXPECT_EQ(w.drawingScale, 50);
    EXPECT_EQ(w.sheetOriginX, 0);
    EXPECT_EQ(w.sheetOriginY, 0);
    // The scale is a divisor of the coordinates, so zero is refused with an exception.
    EXPECT_THROW(w.DxfBegin("plan.dxf", 0, templ), std::invalid_argument);
}

TEST_F(DxfWriterTest, ClosedRectangleIsAPolylineWithFourHandledVertices)
{
    w.DxfBegin("", 100);
    // At scale 100 the 5000 by 3000 rectangle becomes 50.0 by 30.0. Flag 70 = 1 closes the
    // outline, so the first corner is not repeated as a fifth vertex.
    w.DxfRectangle(0, 0, 5000, "0.3", 3000);
    EXPECT_EQ(entityLines(w),
              (Lines{"0",  "POLYLINE", "5",  "1389", "8",  "0",   "66", "1",    "10", "0.0",  "20", "0.0",
                     "30", "0.0",      "70", "1",    "40", "0.3", "41", "0.3",                           //
                     "0",  "VERTEX",   "5",  "138A", "8",  "0",   "10", "0.0",  "20", "0.0",  "30", "0", //
                     "0",  "VERTEX",   "5",  "138B", "8",  "0",   "10", "50.0", "20", "0.0",  "30", "0", //
                     "0",  "VERTEX",   "5",  "138C", "8",  "0",   "10", "50.0", "20", "30.0", "30", "0", //
                     "0",  "VERTEX",   "5",  "138D", "8",  "0",   "10", "0.0",  "20", "30.0", "30", "0", //
                     "0",  "SEQEND",   "5",  "138E", "8",  "0"}));
    // The counter starts at 5000 and is raised before it is written, so the first handle is 5001,
    // hex 1389. The polyline, its four vertices and the SEQEND use six handles, which ends at
    // 5006.
    EXPECT_EQ(w.dxfHandle, 5006);
}

TEST_F(DxfWriterTest, EntityLayouts)
{
    w.DxfBegin("", 50);
    w.dxfLayer = "KOTTA";
    // The origin is added before the division by the scale: x 1234 gives (1234 + 1000) / 50 =
    // 44.68, and y 500 gives (500 - 500) / 50 = 0.0. The 10/20/30 groups of the POLYLINE record
    // itself stay 0.0 whatever the origin is.
    w.sheetOriginX = 1000;
    w.sheetOriginY = -500;
    w.DxfLine(0, 0, 1234, 500);
    const Point open[] = {{0, 0}, {100, 100}};
    w.DxfPolyline(open, "0.4", false);
    // Text size 3 is written as height 2.40 and size 2 as 1.60, a factor of 0.8 with two decimals.
    // Unlike coordinates, heights keep their trailing zero.
    w.DxfText(50, 75, "Első homlokzat", 0, 3);
    // Aligned text carries two points: 10/20 is the insertion point and 11/21 the alignment point,
    // here (250 + 1000) / 50 = 25.0 and (100 - 500) / 50 = -8.0. Centre becomes 72 = 1 and Top
    // becomes 73 = 3.
    w.DxfAlignedText(0, 0, 250, 100, 90, DxfHAlign::Centre, DxfVAlign::Top, 2, "3000");
    // A SOLID has four corners in DXF, so the third point is written again as the fourth to make a
    // triangle.
    w.DxfSolid(0, 0, 100, 0, 100, 50);
    EXPECT_EQ(
        entityLines(w),
        (Lines{
            "0",   "LINE",     "5",     "1389", "8",     "KOTTA", "10",  "20.0", "20",   "-10.0", "30",
            "0",   "11",       "44.68", "21",   "0.0",   "31",    "0", //
            "0",   "POLYLINE", "5",     "138A", "8",     "KOTTA", "66",  "1",    "10",   "0.0",   "20",
            "0.0", "30",       "0.0",   "40",   "0.4",   "41",    "0.4", //
            "0",   "VERTEX",   "5",     "138B", "8",     "KOTTA", "10",  "20.0", "20",   "-10.0", "30",
            "0", //
            "0",   "VERTEX",   "5",     "138C", "8",     "KOTTA", "10",  "22.0", "20",   "-8.0",  "30",
            "0",                                                  //
            "0",   "SEQEND",   "5",     "138D", "8",     "KOTTA", //
            "0",   "TEXT",     "5",     "138E", "8",     "KOTTA", "10",  "21.0", "20",   "-8.5",  "30",
            "0",   "40",       "2.40",  "50",   "0",     "73",    "0",   "72",   "0",    "1",     "Első homlokzat", //
            "0",   "TEXT",     "5",     "138F", "8",     "KOTTA", "10",  "20.0", "20",   "-10.0", "30",
            "0",   "11",       "25.0",  "21",   "-8.0",  "31",    "0",   "40",   "1.60", "50",    "90",
            "73",  "3",        "72",    "1",    "1",     "3000", //
            "0",   "SOLID",    "5",     "1390", "8",     "KOTTA", "10",  "20.0", "20",   "-10.0", "30",
            "0",   "11",       "22.0",  "21",   "-10.0", "31",    "0",   "12",   "22.0", "22",    "-9.0",
            "32",  "0",        "13",    "22.0", "23",    "-9.0",  "33",  "0"}));
}

TEST_F(DxfWriterTest, HandlesGrowToFiveDigits)
{
    w.DxfBegin("", 100);
    // Has to follow DxfBegin, which would put the counter back to 5000. The first line then gets
    // 65535, the last value with four hex digits, and the second gets 65536.
    w.dxfHandle = 65534;
    w.DxfLine(0, 0, 1, 1);
    w.DxfLine(0, 0, 1, 1);
    auto lines = ofType(entities(w), "LINE");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].get("5"), "FFFF");
    EXPECT_EQ(lines[1].get("5"), "10000");
}

TEST_F(DxfWriterTest, ShortWidthTextIsRefused)
{
    w.DxfBegin("", 100);
    const Point pts[] = {{0, 0}, {1, 1}};
    // The width is passed as text, and two characters are too few; "0.3" and "0.4" are accepted
    // elsewhere in these tests.
    EXPECT_THROW(w.DxfPolyline(pts, "0.", false), std::invalid_argument);
}

TEST_F(DxfWriterTest, VerticalDimensionPutsTheTextsBySide)
{
    for (bool side : {true, false}) {
        // Starting again in each pass drops the entities of the previous one, so the counts below
        // hold for both sides. At scale 50 the paper millimetre s is 50 model millimetres.
        w.DxfBegin("", 50);
        w.dimTextSide = side;
        w.DxfVerticalDimension(1000, 0, 3001, "H=2100", "900");
        auto all = entities(w);
        auto lines = ofType(all, "LINE");
        ASSERT_EQ(lines.size(), 3u);
        // The dimension line overshoots both ends by one paper millimetre (50 model mm).
        EXPECT_EQ(lines[0].get("20"), "-1.0");
        EXPECT_EQ(lines[0].get("21"), "61.02");
        EXPECT_EQ(lines[1].get("10"), "17.0"); // extension from x - 3s
        EXPECT_EQ(lines[1].get("11"), "21.0"); // to x + s
        auto ticks = ofType(all, "POLYLINE");
        ASSERT_EQ(ticks.size(), 2u);
        EXPECT_EQ(ticks[0].get("40"), "0.3");
        EXPECT_EQ(ticks[0].get("70"), "<none>");
        auto vertices = ofType(all, "VERTEX");
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_EQ(vertices[0].get("10"), "19.5"); // x - s/2
        EXPECT_EQ(vertices[0].get("20"), "0.5");  // y1 + s/2
        EXPECT_EQ(vertices[1].get("20"), "-0.5");
        auto texts = ofType(all, "TEXT");
        ASSERT_EQ(texts.size(), 2u);
        for (const Entity &t : texts) {
            EXPECT_EQ(t.get("10"), "20.0"); // both inserted at (x, y1)
            EXPECT_EQ(t.get("20"), "0.0");
            EXPECT_EQ(t.get("21"), "30.0"); // midpoint 1500, rounded toward zero
            EXPECT_EQ(t.get("50"), "90");
            EXPECT_EQ(t.get("72"), "1");
            EXPECT_EQ(t.get("40"), "1.60");
        }
        // The two texts are told apart by content, so the test does not depend on which is written
        // first.
        const Entity &first = texts[0].get("1") == "H=2100" ? texts[0] : texts[1];
        const Entity &second = texts[0].get("1") == "H=2100" ? texts[1] : texts[0];
        // The text turned by 90 degrees has its upper side towards smaller x. A baseline (73 = 0)
        // at x - s = 950 and a top edge (73 = 3) at x + s = 1050 therefore both make the text grow
        // away from the dimension line.
        EXPECT_EQ(first.get("11"), side ? "19.0" : "21.0");
        EXPECT_EQ(first.get("73"), side ? "0" : "3");
        EXPECT_EQ(second.get("11"), side ? "21.0" : "19.0");
        EXPECT_EQ(second.get("73"), side ? "3" : "0");
    }
}

TEST_F(DxfWriterTest, HorizontalDimensionPutsTheTextsBySide)
{
    for (bool side : {true, false}) {
        w.DxfBegin("", 100);
        w.dimTextSide = side;
        // Negative coordinates make the rounding visible: the midpoint of -3 and 0 is -1.5, which
        // becomes -1 and is written as -0.01, where rounding down would give -0.02.
        w.DxfHorizontalDimension(-3, 0, -700, "5000", "");
        auto all = entities(w);
        auto lines = ofType(all, "LINE");
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].get("10"), "-1.03");
        EXPECT_EQ(lines[0].get("11"), "1.0");
        EXPECT_EQ(lines[1].get("20"), "-8.0");
        EXPECT_EQ(lines[1].get("21"), "-4.0");
        auto vertices = ofType(all, "VERTEX");
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_EQ(vertices[2].get("10"), "-0.5"); // tick at x2 from (x - s/2, y - s/2)
        EXPECT_EQ(vertices[2].get("20"), "-7.5");
        EXPECT_EQ(vertices[3].get("10"), "0.5");
        EXPECT_EQ(vertices[3].get("20"), "-6.5");
        auto texts = ofType(all, "TEXT");
        ASSERT_EQ(texts.size(), 1u); // the missing second text is not written
        EXPECT_EQ(texts[0].get("10"), "-0.03");
        EXPECT_EQ(texts[0].get("21"), side ? "-6.0" : "-8.0");
        EXPECT_EQ(texts[0].get("11"), "-0.01"); // (-3 + 0) / 2 = -1: halves go toward zero
        EXPECT_EQ(texts[0].get("73"), side ? "0" : "3");
        EXPECT_EQ(texts[0].get("50"), "0");
    }
}

TEST_F(DxfWriterTest, LevelMarksAboveAndBelow)
{
    w.DxfBegin("", 100);
    w.DxfLevelMarkAbove(6000, 3000, "+3.00");
    w.DxfLevelMarkBelow(2500, 4200, "+4.20");
    auto all = entities(w);
    Lines types;
    for (const Entity &e : all)
        types.push_back(e.type);
    const Lines one = {"SOLID", "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "LINE", "LINE", "TEXT"};
    Lines both = one;
    both.insert(both.end(), one.begin(), one.end());
    EXPECT_EQ(types, both);

    auto solids = ofType(all, "SOLID");
    EXPECT_EQ(solids[0].get("21"), "32.0"); // y + 2s
    EXPECT_EQ(solids[0].get("11"), "56.0"); // x - 4s
    EXPECT_EQ(solids[1].get("21"), "40.0"); // y - 2s
    auto polylines = ofType(all, "POLYLINE");
    EXPECT_EQ(polylines[0].get("70"), "1");
    EXPECT_EQ(polylines[0].get("40"), "0.0");
    auto lines = ofType(all, "LINE");
    EXPECT_EQ(lines[0].get("10"), "55.0"); // x - 5s
    EXPECT_EQ(lines[0].get("11"), "65.0"); // x + 5s
    EXPECT_EQ(lines[1].get("21"), "34.0"); // y + 4s
    EXPECT_EQ(lines[3].get("21"), "38.0"); // y - 4s
    auto texts = ofType(all, "TEXT");
    EXPECT_EQ(texts[0].get("1"), "+3.00");
    EXPECT_EQ(texts[0].get("10"), "61.0");
    EXPECT_EQ(texts[0].get("20"), "33.0"); // y + 3s
    EXPECT_EQ(texts[1].get("20"), "37.0"); // y - 5s
    EXPECT_EQ(texts[1].get("72"), "0");
    EXPECT_EQ(texts[1].get("40"), "1.60");
}

TEST_F(DxfWriterTest, FileIsWindows1250WithCrLf)
{
    w.DxfBegin(path("texts.dxf"), 100);
    w.DxfText(0, 0, "Első Čáp őű", 0, 2);
    w.DxfEnd();
    auto bytes = readFile(path("texts.dxf"));
    ASSERT_TRUE(bytes);
    // In Windows-1250 each of these accented letters is one byte, for example F5 for ő. The escape
    // \xE1 ends before the p because p is not a hex digit; a following letter from a to f would be
    // read as part of it.
    EXPECT_NE(bytes->find("\r\n1\r\nEls\xF5 \xC8\xE1p \xF5\xFB\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"), std::string::npos);
    // Looking at i - 1 is valid because the file starts with the header's spaces, so no line feed
    // is at index 0.
    for (size_t i = bytes->find('\n'); i != std::string::npos; i = bytes->find('\n', i + 1))
        ASSERT_EQ((*bytes)[i - 1], '\r') << "bare line feed at " << i;
}

TEST_F(DxfWriterTest, PreviewWritesNoFile)
{
    // With this target DxfEnd skips the saving but still empties the text.
    w.previewTarget = 2;
    w.DxfBegin(path("preview.dxf"), 100);
    w.DxfLine(0, 0, 100, 100);
    w.DxfEnd();
    EXPECT_FALSE(fileExists(path("preview.dxf")));
    EXPECT_TRUE(w.dxfText.empty());
}

TEST_F(DxfWriterTest, SaveFailureIsReported)
{
    // The parent directories do not exist, so opening the file fails. The error has to name the
    // file, and the text is emptied even though nothing was saved.
    w.DxfBegin(path("no/such/dir/plan.dxf"), 100);
    w.DxfLine(0, 0, 100, 100);
    try {
        w.DxfEnd();
        FAIL() << "no error";
    } catch (const DxfFileError &e) {
        EXPECT_NE(std::string(e.what()).find("plan.dxf"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(w.dxfText.empty());
}

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // The byte value 3 asks for groups of three digits, so a stream using this locale prints 1234
    // as "1 234". Numbers written that way would break the file as much as a decimal comma.
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C and C++ locales to one whose decimal separator is a comma; the install
// step generates hu_HU.UTF-8.
class CommaLocale
{
  public:
    // Takes the first name that works and leaves active() false if neither does. Both locales are
    // global to the process, so the object must stay alive while the writer runs.
    CommaLocale()
    {
        for (const char *name : {"hu_HU.UTF-8", "de_DE.UTF-8"})
            if (use(name))
                return;
    }
    // Goes back to the fixed "C" and classic locales, not to whatever was set before.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    bool active() const { return active_; }

  private:
    bool use(const char *name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        char buf[16];
        // Formats a number to prove that the C library now prints a comma, since a successful
        // setlocale alone does not show it.
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        if (std::string(buf) != "1,5")
            return false;
        // The C++ side gets a comma too, from a facet: a named C++ locale leaks a little
        // in the C library.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct)); // owned by the locale
        active_ = true;
        return true;
    }
    bool active_ = false;
};

TEST_F(DxfWriterTest, DecimalPointUnderACommaLocale)
{
    // Declared before the writer is used, so that DxfBegin, the drawing calls and DxfEnd all run
    // under the comma locale.
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma: run scripts/install-deps.sh, which generates "
                                   "hu_HU.UTF-8";
    w.DxfBegin(path("comma.dxf"), 50);
    w.DxfLine(1234, 7, 5000, -25);
    w.DxfText(0, 0, "x", 0, 3);
    w.DxfEnd();
    auto bytes = readFile(path("comma.dxf"));
    ASSERT_TRUE(bytes);
    // At scale 50 these are 1234 / 50 = 24.68, 7 / 50 = 0.14, 5000 / 50 = 100.0 and -25 / 50 =
    // -0.5. Whole results keep one decimal.
    EXPECT_NE(bytes->find("\r\n10\r\n24.68\r\n20\r\n0.14\r\n30\r\n0\r\n11\r\n100.0\r\n21\r\n-0.5\r\n"),
              std::string::npos);
    EXPECT_NE(bytes->find("\r\n40\r\n2.40\r\n"), std::string::npos);
    // Covers the whole file, header included. It works because the only text drawn, "x", has no
    // comma of its own.
    EXPECT_EQ(bytes->find(','), std::string::npos);
}

} // namespace
} // namespace zwp
