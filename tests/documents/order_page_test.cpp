/*
 * Checks the printed order form and its sketch by drawing them on a recording canvas and comparing
 * the recorded calls with exact pixel positions. The form tests fill the page from the sample
 * inputs, vary one group of values at a time, and look at the texts, X marks, background picture
 * and error messages. The sketch tests draw a small hall in two rows, each with an end wall and a
 * side wall, and follow metres and millimetres into pixels. Language and dictionary are global
 * state, so a test that switches them returns to language 1 at its end.
 */
#include "documents/order_page.h"
#include "documents/order_sketch.h"

#include "document_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zwp
{
namespace
{

using Marks = std::set<std::pair<int, int>>;

// Without an error list the page must fill successfully; with one, success has to agree with the
// list being empty.
RecordingCanvas fill(const DocumentInputs &in, std::vector<std::string> *errors = nullptr)
{
    return test::fillPage(fillOrder, in, errors);
}

TEST(OrderForm, EveryTextAtItsPosition)
{
    test::useLanguage(1);
    RecordingCanvas canvas = fill(test::sampleInputs());
    // Rows written with hf are moved up by 51 pixels, so hf + 814 stands for 763. The rows without
    // it give the final coordinate directly.
    const int hf = -51;
    // The total adds amounts that are rounded one by one: the raw sum is 1672549.2, but 34567.5
    // counts as 34568 and 4567.5 as 4568, which leads to 1672550. Rounding just the sum would
    // print 1 672 549.
    const test::TextAt expected[] = {
        {"Buyer 42", 261, hf + 814, false, true, 51},
        {"3 Buyer Way", 261, hf + 1020, false, false, 51},
        {"+36 1 331 / 332", 261, hf + 1206, false, false, 51},
        {"4 Site Lane", 1685, hf + 814, false, false, 51},
        {"Bob Contact", 1685, hf + 1020, false, false, 51},
        {"b@example.com", 1685, hf + 1206, false, false, 51},
        {"2024.12.30.", 520, hf + 4344, false, false, 51},
        {"Carl Author", 520, hf + 4482, false, false, 51},
        {"2025.01.29.", 2811, 522, false, false, 32},
        {"6,50", 711, hf + 1459, true, false, 51},
        {"12,00", 1020, hf + 1459, true, false, 51},
        {"3,50", 1327, hf + 1459, true, false, 51},
        {"250 mm", 695, 1582, true, false, 51},
        {"NYSZ Elöl:", 243, 1667, false, false, 51},
        {"3M", 800, 1667, true, false, 51},
        {"HH Hátul:", 821, 1667, false, false, 51},
        {"2M", 1412, 1667, true, false, 51},
        {"+burkolt", 1412, 1752, true, false, 51},
        {"742 téglavörös", 759, hf + 2032, false, false, 51},
        {"Poliészter", 759, hf + 2121, false, false, 51},
        {"022 világosszürke", 759, hf + 2400, false, false, 51},
        {"Zentacoat 50", 759, hf + 2493, false, false, 51},
        {"434 barna", 1897, hf + 1548, false, false, 51},
        {"Matt poliészter", 2651, hf + 1548, false, false, 51},
        {"015 fekete", 1897, hf + 1738, false, false, 51},
        {"Polyester E", 2651, hf + 1738, false, false, 51},
        {"001 fehér", 1897, hf + 2296, false, false, 51},
        {"Polyester O", 2651, hf + 2296, false, false, 51},
        {"045 ezüst", 1898, hf + 2480, false, false, 51},
        {"150/100", 2434, hf + 2480, false, false, 51},
        {"2 x 3", 2926, hf + 2480, false, false, 51},
        {"1 672 550 HUF", 2325, hf + 4179, true, true, 51},
    };
    test::expectTexts(canvas, expected);
    // The corner and base flashing stands on two lines.
    EXPECT_EQ(test::textPositions(canvas, "087 sötétszürke"),
              (std::vector<Point>{{1897, hf + 1928}, {1897, hf + 2110}}));
    EXPECT_EQ(test::textPositions(canvas, "Polyester C"), (std::vector<Point>{{2651, hf + 1928}, {2651, hf + 2110}}));
    // The 4 are the colour and the coating of the corner flashing, each written twice. An equal
    // count proves that the page holds no further text.
    EXPECT_EQ(canvas.callsOf(DrawKind::Text).size(), std::size(expected) + 4);
    EXPECT_EQ(test::xMarks(canvas), (Marks{{729, 1493}, {729, 1578}, {729, 1884}, {1345, 2252}}));
}

TEST(OrderForm, XMarksFollowTheirConditions)
{
    test::useLanguage(1);
    DocumentInputs base = test::sampleInputs();
    // Starts from a form without marks, so that a mark in a case can come just from the one value
    // it sets. The opposite choices, such as uninsulated, are flags of their own: clearing
    // insulated does not tick the other box, as the first case shows.
    base.insulated = base.withEaves = base.trapezoidRoof = false;
    // -1 means no wall profile and leaves both boxes empty. Profile 0 ticks the right box at 1345
    // and profile 1 the left one at 729.
    base.wallProfileIndex = -1;
    const struct {
        void (*set)(DocumentInputs &);
        Marks marks;
    } cases[] = {
        {[](DocumentInputs &) {}, {}},
        {[](DocumentInputs &in) { in.insulated = true; }, {{729, 1493}}},
        {[](DocumentInputs &in) { in.uninsulated = true; }, {{1345, 1493}}},
        {[](DocumentInputs &in) { in.withEaves = true; }, {{729, 1578}}},
        {[](DocumentInputs &in) { in.withoutEaves = true; }, {{1345, 1578}}},
        {[](DocumentInputs &in) { in.trapezoidRoof = true; }, {{729, 1884}}},
        {[](DocumentInputs &in) { in.tileRoof = true; }, {{1345, 1884}}},
        {[](DocumentInputs &in) { in.wallProfileIndex = 0; }, {{1345, 2252}}},
        {[](DocumentInputs &in) { in.wallProfileIndex = 1; }, {{729, 2252}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        DocumentInputs in = base;
        cases[i].set(in);
        EXPECT_EQ(test::xMarks(fill(in)), cases[i].marks) << "case " << i;
    }
}

TEST(OrderForm, EndWallTextsAndTheCladNote)
{
    test::useLanguage(1);
    DocumentInputs in = test::sampleInputs();

    // Only the front end wall not normal: the note takes the back depth's place.
    in.front = {2, false, true};
    // A default end wall is neither open nor recessed and so counts as normal.
    in.back = {};
    RecordingCanvas canvas = fill(in);
    EXPECT_EQ(test::textPositions(canvas, "HH Elöl:"), (std::vector<Point>{{243, 1667}}));
    // With both end walls described the note stands one line lower, at 1752; here the place at
    // 1667 is free.
    EXPECT_EQ(test::textPositions(canvas, "+burkolt"), (std::vector<Point>{{1412, 1667}}));
    EXPECT_TRUE(test::textPositions(canvas, "NYSZ Hátul:").empty());
    EXPECT_TRUE(test::textPositions(canvas, "HH Hátul:").empty());

    // Back open, clad box clear.
    in.front = {};
    in.back = {4, true, false};
    in.endBayClad = false;
    canvas = fill(in);
    // The back wall keeps its own column at 821 even when the front leaves the left part of the
    // line empty.
    EXPECT_EQ(test::textPositions(canvas, "NYSZ Hátul:"), (std::vector<Point>{{821, 1667}}));
    EXPECT_EQ(test::textPositions(canvas, "4M"), (std::vector<Point>{{1412, 1667}}));
    EXPECT_TRUE(test::textPositions(canvas, "+burkolt").empty());

    // Both normal: nothing on the end-wall lines even with the box ticked.
    in.back = {};
    in.endBayClad = true;
    canvas = fill(in);
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        EXPECT_TRUE(t->points[0].y != 1667 && t->points[0].y != 1752) << t->text;
}

TEST(OrderForm, EndWallWordsAreTranslated)
{
    test::useLanguage(2);
    DocumentInputs in = test::sampleInputs();
    RecordingCanvas canvas = fill(in);
    // An English dictionary without these keys shows the Hungarian text and learns it.
    EXPECT_EQ(test::textPositions(canvas, "NYSZ Elöl:"), (std::vector<Point>{{243, 1667}}));
    const auto &lines = dictionaryLines();
    // The dictionary holds its lines in a single-byte encoding, where ö is the byte F6, while the
    // page texts are UTF-8. The learned line has the Hungarian text on both sides of the equals
    // sign.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("NYSZ El\xf6l:=NYSZ El\xf6l:")), lines.end());
    test::useLanguage(1);
}

// The whole line at y 2429 depends on the gutter flag, whatever the other gutter values hold. With
// the flag set, an empty colour code or downpipe count drops just its own text and the size stays.
TEST(OrderForm, GutterLineOnlyWithTheGutterSystem)
{
    test::useLanguage(1);
    DocumentInputs in = test::sampleInputs();
    in.gutter = false;
    RecordingCanvas canvas = fill(in);
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        EXPECT_NE(t->points[0].y, -51 + 2480) << t->text;

    in.gutter = true;
    in.gutterColourCode.clear();
    in.downpipes.clear();
    canvas = fill(in);
    std::vector<std::string> onLine;
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        if (t->points[0].y == -51 + 2480)
            onLine.push_back(t->text);
    EXPECT_EQ(onLine, (std::vector<std::string>{"150/100"}));
}

TEST(OrderForm, MissingBackgroundIsReported)
{
    test::useLanguage(1);
    MessageLog shown;
    RecordingCanvas canvas;
    // Calls fillOrder directly because the fill helper passes the stage directory. The page has to
    // stop before its first drawing call, so the canvas stays empty.
    EXPECT_FALSE(fillOrder(canvas, test::sampleInputs(), "/nonexistent", shown));
    EXPECT_EQ(shown.texts(MessageKind::Error), (std::vector<std::string>{"Hiányzó fájl:/nonexistent/form2.bmp"}));
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(OrderForm, EveryLanguageFindsItsBackground)
{
    // Language 1 uses the plain name, language 2 the suffix -ENG, and languages 3 to 7 an
    // underscore with their number.
    const char *expected[] = {"form2.bmp",   "form2-ENG.bmp", "form2_3.bmp", "form2_4.bmp",
                              "form2_5.bmp", "form2_6.bmp",   "form2_7.bmp"};
    for (int language = 1; language <= 7; ++language) {
        test::useLanguage(language);
        std::vector<std::string> errors;
        RecordingCanvas canvas = fill(test::sampleInputs(), &errors);
        EXPECT_TRUE(errors.empty()) << language;
        auto loads = canvas.callsOf(DrawKind::LoadPicture);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0]->text, test::stageDataDir() + "/" + expected[language - 1]);
        // The total shows that the page was filled past its background in each language.
        EXPECT_FALSE(test::textPositions(canvas, "1 672 550 HUF").empty());
    }
    test::useLanguage(1);
}

// --- The sketch -------------------------------------------------------------------

struct Sketch {
    // The lists below point to calls recorded by this canvas, so they are kept together with it.
    RecordingCanvas canvas;
    std::vector<const DrawCall *> polygons, rectangles, lines;
};

// A hall 6 m wide, 10 m long and 3 m to the eaves. Its scale is 600 / (0.3322680759 * 3 + 3) =
// 150.12 pixels per metre, the number behind the pixel positions in the tests that use it. A '0'
// in the field marks draws nothing.
DocumentInputs sketchInputs()
{
    DocumentInputs in;
    in.width = 6;
    in.length = 10;
    in.eavesHeight = 3;
    in.openBayClearHeight = 2500;
    in.fieldMarks = {std::string(40, '0'), std::string(20, '0'), std::string(40, '0'), std::string(20, '0')};
    return in;
}

void draw(Sketch &s, const DocumentInputs &in)
{
    drawOrderSketch(s.canvas, in);
    s.polygons = s.canvas.callsOf(DrawKind::Polygon);
    s.rectangles = s.canvas.callsOf(DrawKind::Rectangle);
    s.lines = s.canvas.callsOf(DrawKind::Line);
}

// The corners are compared in the order in which they were drawn, without sorting them: openings
// start at their lower left corner, shaded bays at their upper left one.
bool hasRectangle(const Sketch &s, Point a, Point b, Colour fill = kWhite)
{
    return std::any_of(s.rectangles.begin(), s.rectangles.end(), [&](const DrawCall *r) {
        return r->points[0] == a && r->points[1] == b && r->brush.colour == fill &&
               r->brush.style == BrushStyle::Solid && r->pen.width == 3;
    });
}

// The direction counts too: a line drawn from b to a is not found.
bool hasLine(const Sketch &s, Point a, Point b, PenStyle style, int width)
{
    return std::any_of(s.lines.begin(), s.lines.end(), [&](const DrawCall *l) {
        return l->points[0] == a && l->points[1] == b && l->pen.style == style && l->pen.width == width;
    });
}

TEST(OrderSketch, ScaleIsLimitedByTheWidthStripOrTheHeight)
{
    // 3 x 3 m: the gable height decides, not the 2700 px strip.
    SketchScale small = sketchScale(3, 3, 2.5);
    // The height limit gives 600 / 2.998 = about 200.1 pixels per metre, well under the 2700 / 6 =
    // 450 that the strip would allow.
    EXPECT_NEAR(small.S, 600 / (0.3322680759 * 1.5 + 2.5), 1e-6);
    EXPECT_LT(small.S, 2700.0 / 6);
    EXPECT_EQ(small.E, 10);
    EXPECT_EQ(small.x0, 1000);
    EXPECT_EQ(small.x1, 1700);

    // 13 x 20 m: the strip decides.
    SketchScale large = sketchScale(13, 20, 4);
    // 2700 / 33 = 81.8 is below the 600 / 6.16 = 97.4 that the height would allow.
    EXPECT_DOUBLE_EQ(large.S, 2700.0 / 33);
    EXPECT_EQ(large.x0, 251);

    SketchScale mid = sketchScale(6, 10, 3);
    EXPECT_EQ(mid.E, 8);
    EXPECT_EQ(mid.x0, 400);
    EXPECT_EQ(mid.x1, 1401);
}

TEST(OrderSketch, EndWallOutlineAndFrameLines)
{
    Sketch s;
    draw(s, sketchInputs());
    ASSERT_EQ(s.polygons.size(), 4u); // end wall and side wall, two rows
    // 6 m make 901 pixels, from 400 to 1301. The eaves lie 450 pixels above the foot and the ridge
    // 600, its full share of the height. The second row repeats the shape 700 pixels lower.
    EXPECT_EQ(s.polygons[0]->points,
              (std::vector<Point>{{400, 3300}, {1301, 3300}, {1301, 2850}, {850, 2700}, {400, 2850}}));
    EXPECT_EQ(s.polygons[0]->brush.style, BrushStyle::None);
    EXPECT_EQ(s.polygons[0]->pen.width, 3);
    EXPECT_EQ(s.polygons[1]->points, (std::vector<Point>{{1401, 3300}, {2902, 3300}, {2902, 2850}, {1401, 2850}}));
    EXPECT_EQ(s.polygons[2]->points,
              (std::vector<Point>{{400, 4000}, {1301, 4000}, {1301, 3550}, {850, 3400}, {400, 3550}}));

    // Nine inner frames per row, three dashed hairlines each.
    size_t dashed = std::count_if(s.lines.begin(), s.lines.end(), [](const DrawCall *l) {
        return l->pen.style == PenStyle::Dash && l->pen.width == 0;
    });
    // Frames stand 1 m apart, so 10 m have nine between the ends. Each is drawn as hairlines at
    // offsets -1, 0 and 1 around its position, the first at 1401 + 150 = 1551.
    EXPECT_EQ(dashed, 2u * 9 * 3);
    for (int d = -1; d <= 1; ++d) {
        EXPECT_TRUE(hasLine(s, {1551 + d, 3300}, {1551 + d, 2850}, PenStyle::Dash, 0));
        EXPECT_TRUE(hasLine(s, {1401 + 1351 + d, 4000}, {1401 + 1351 + d, 3550}, PenStyle::Dash, 0));
    }
}

// An open bay of 3 m takes 450 pixels, from 1401 to 1851, and the clear height of 2500 mm takes
// 375, which lifts the foot from 3300 to 2925. The second row views the hall from the other side,
// so the front bay moves to its right end.
TEST(OrderSketch, OpenBaysRaiseTheSideWallFoot)
{
    DocumentInputs in = sketchInputs();
    in.front = {3, true, false};
    Sketch s;
    draw(s, in);
    // Row 1: the open front bay on the left; row 2: on the right.
    EXPECT_EQ(s.polygons[1]->points,
              (std::vector<Point>{{1401, 2925}, {1851, 2925}, {1851, 3300}, {2902, 3300}, {2902, 2850}, {1401, 2850}}));
    EXPECT_EQ(s.polygons[3]->points,
              (std::vector<Point>{{1401, 4000}, {2452, 4000}, {2452, 3625}, {2902, 3625}, {2902, 3550}, {1401, 3550}}));

    in.back = {2, true, false};
    // Drawn into a fresh Sketch, since a second drawing on the same canvas would be recorded
    // behind the first and leave the old polygons in front.
    Sketch both;
    draw(both, in);
    EXPECT_EQ(both.polygons[1]->points, (std::vector<Point>{{1401, 2925},
                                                            {1851, 2925},
                                                            {1851, 3300},
                                                            {2602, 3300},
                                                            {2602, 2925},
                                                            {2902, 2925},
                                                            {2902, 2850},
                                                            {1401, 2850}}));
}

TEST(OrderSketch, RecessedBaysAreShadedInsideTheWall)
{
    DocumentInputs in = sketchInputs();
    in.front = {2, false, true};
    Sketch s;
    draw(s, in);
    const Colour grey{232, 232, 232};
    // The 2 m bay spans 1401 to 1701; the shading stays 10 pixels inside it and inside the wall's
    // top and foot. In the second row it lies at the right end, like an open front bay.
    EXPECT_TRUE(hasRectangle(s, {1411, 2860}, {1691, 3290}, grey));
    EXPECT_TRUE(hasRectangle(s, {2612, 3560}, {2892, 3990}, grey));
    // A recessed bay keeps the side wall's full outline.
    EXPECT_EQ(s.polygons[1]->points.size(), 4u);
}

// Each opening gives an outer and an inner rectangle, the inner one 10 pixels further in. A window
// starts at its parapet, 900 mm or 135 pixels above the foot, and a door 10 pixels above it. A
// gate reaches the foot with both rectangles, so it has no lower frame.
TEST(OrderSketch, OpeningsOnTheirRows)
{
    DocumentInputs in = sketchInputs();
    tmodul window;
    window.wall = kSideWall;
    window.window = true;
    window.xLeft = 4100;
    window.xRight = 4900;
    window.parapet = 900;
    window.lintel = 2100;
    tmodul door;
    door.wall = kFrontWall;
    door.door = true;
    door.xLeft = 2100;
    door.xRight = 3000;
    door.lintel = 2100;
    tmodul gate;
    gate.wall = kOtherSideWall;
    gate.gate = true;
    gate.xLeft = 3000;
    gate.xRight = 6000;
    gate.lintel = 3000;
    in.openings = {window, door, gate};
    Sketch s;
    draw(s, in);
    // 4100 mm lies at 1401 + 615.5 = 2016.5; the outer rectangle then begins 8 pixels further in
    // on either side, here at 2024.
    EXPECT_TRUE(hasRectangle(s, {2024, 3165}, {2129, 2985}));
    EXPECT_TRUE(hasRectangle(s, {2034, 3155}, {2119, 2995}));
    EXPECT_TRUE(hasRectangle(s, {723, 3290}, {842, 2985}));
    EXPECT_TRUE(hasRectangle(s, {733, 3280}, {832, 2995}));
    // The door's crossbar lies 1 m above the foot, 3300 - 150 = 3150.
    EXPECT_TRUE(hasLine(s, {733, 3150}, {832, 3150}, PenStyle::Solid, 3));
    EXPECT_TRUE(hasRectangle(s, {1859, 4000}, {2294, 3550}));
    EXPECT_TRUE(hasRectangle(s, {1869, 4000}, {2284, 3560}));
    EXPECT_EQ(s.rectangles.size(), 6u);
}

TEST(OrderSketch, FieldMarksOfSideAndEndWalls)
{
    DocumentInputs in = sketchInputs();
    // Side wall 2: the first and the last field never show a mark.
    in.fieldMarks[1] = "1010200001" + std::string(10, '0');
    // Back end wall: one mark per gap between studs; the last stud has no gap.
    in.fieldMarks[2] = "0200001" + std::string(33, '0');
    // Seven studs leave six gaps, so the mark at index 6 has no gap to stand in. Kind 1 is given
    // to the two corner studs, which get no dashed line.
    for (int x = 0; x <= 6000; x += 1000) {
        Tfalvaz stud;
        stud.x = x;
        stud.kind = (x == 0 || x == 6000) ? 1 : 0;
        stud.top = 3135;
        in.backStuds.push_back(stud);
    }
    Sketch s;
    // In '1010200001' the marks at index 0 and 9 belong to the first and last of the ten fields
    // and are dropped. Index 2 holds a window and index 4 a door.
    draw(s, in);
    // Window mark in field 3 of wall 2, door mark in field 5.
    EXPECT_TRUE(hasRectangle(s, {1709, 3150}, {1843, 3015}));
    EXPECT_TRUE(hasRectangle(s, {1719, 3140}, {1833, 3025}));
    EXPECT_TRUE(hasRectangle(s, {2009, 3290}, {2144, 3015}));
    EXPECT_TRUE(hasRectangle(s, {2019, 3280}, {2134, 3025}));
    EXPECT_TRUE(hasLine(s, {2019, 3150}, {2134, 3150}, PenStyle::Solid, 3));
    // Door mark between the studs at 1000 and 2000 of the back wall.
    EXPECT_TRUE(hasRectangle(s, {558, 3990}, {692, 3715}));
    EXPECT_TRUE(hasRectangle(s, {568, 3980}, {682, 3725}));
    EXPECT_TRUE(hasLine(s, {568, 3850}, {682, 3850}, PenStyle::Solid, 3));
    // Two rectangles for each of the three drawn marks; any dropped mark that was drawn after all
    // would raise the count.
    EXPECT_EQ(s.rectangles.size(), 6u);

    // The studs other than the corners as dashed triple lines.
    for (int d = -1; d <= 1; ++d)
        EXPECT_TRUE(hasLine(s, {550 + d, 4000}, {550 + d, 3529}, PenStyle::Dash, 0));
    // The end point tells studs from frames: both start at 4000 in the second row, but frames end
    // at the eaves, 3550, while a stud top of 3135 mm gives 4000 - 471 = 3529.
    size_t studLines = std::count_if(s.lines.begin(), s.lines.end(), [](const DrawCall *l) {
        return l->pen.style == PenStyle::Dash && l->points[0].y == 4000 && l->points[1].y == 3529;
    });
    EXPECT_EQ(studLines, 5u * 3);
}

} // namespace
} // namespace zwp
