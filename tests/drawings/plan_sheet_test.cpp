// The permission-plan sheet as written to the drawing file: what each view holds, its
// texts and numbers, and how the sheet follows the scale and the language.
#include "plan_fixture.h"

#include "base/numeric.h"
#include "drawings/plan_values.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace zwp
{
namespace
{

using test::PlanBuilding;
using test::SheetEntity;

class PlanSheet : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
    void TearDown() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
};

bool hasTextContaining(const std::vector<SheetEntity> &all, std::string_view part)
{
    for (const std::string &t : test::sheetTexts(all))
        if (t.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(PlanSheet, SectionOfThePlainBuilding)
{
    // 5.00 x 7.00 m, eaves 3.00 m, trapezoidal roof, without eaves: the inner rafter line
    // meets the ridge joint at 3553 mm, shown rounded to 50 mm.
    PlanBuilding b;
    b.eavesOverhang = false;
    const auto all = test::planEntities(test::planDesign(b));
    EXPECT_TRUE(test::hasText(all, "Metszet M=1:100"));
    EXPECT_TRUE(test::hasText(all, "5000"));
    EXPECT_TRUE(test::hasText(all, "±0.00"));
    EXPECT_TRUE(test::hasText(all, "+3.00"));
    EXPECT_TRUE(test::hasText(all, "+3.55"));
    EXPECT_TRUE(test::hasText(all, "+3.90")); // the roof's top, 3894 mm
    EXPECT_TRUE(test::hasText(all, "2855"));  // clear height at the column's inner face
    EXPECT_TRUE(test::hasText(all, "homl.mag. 3000"));
    EXPECT_TRUE(test::hasText(all, "gerinc mag. 3550"));
    // Four level marks, no quarter-span mark on a narrow building.
    EXPECT_EQ(test::countOf(all, "SOLID", "KOTTA"), 4);
    EXPECT_EQ(test::countOf(all, "SOLID", "0"), 0);
}

TEST_F(PlanSheet, InsulatedRidgeMarkIsUnderTheLining)
{
    // 5.50 m wide: the inner rafter lines meet at 3636 mm; 25 mm of lining below it bring
    // the mark to the lower 50 mm step.
    PlanBuilding b;
    b.width = 5.5;
    const auto bare = test::planEntities(test::planDesign(b));
    EXPECT_TRUE(test::hasText(bare, "+3.65"));
    EXPECT_TRUE(test::hasText(bare, "gerinc mag. 3650"));
    b.insulated = true;
    const auto lined = test::planEntities(test::planDesign(b));
    EXPECT_TRUE(test::hasText(lined, "+3.60"));
    EXPECT_TRUE(test::hasText(lined, "gerinc mag. 3600"));
}

TEST_F(PlanSheet, WideSpanSectionHasTieAndPostAndQuarterSpanLevel)
{
    PlanBuilding b;
    b.width = 10;
    b.length = 9;
    b.eaves = 3.5;
    b.overhang = "300";
    const Design d = test::planDesign(b);
    ASSERT_TRUE(d.model.wideSpan);
    const auto all = test::planEntities(d);
    const PlanValues v = planValues(d);
    const double ox = v.N + v.O + v.A + 2000, oy = v.P; // the section's origin
    const int z = static_cast<int>(roundHalfEven(std::tan(kRoofPitchRad) * v.N / 4 + v.e));
    EXPECT_TRUE(
        test::hasClosedRectangle(all, "0", (ox + 2500) / 100, (oy + z) / 100, (ox + 7500) / 100, (oy + z - 100) / 100));
    const int post = 5000 / 3 + 2500;
    const int postTop = z + static_cast<int>(roundHalfEven(std::tan(kRoofPitchRad) * 5000 / 3)) - 20;
    EXPECT_TRUE(test::hasClosedRectangle(all, "0", (ox + post) / 100, (oy + z) / 100, (ox + post + 100) / 100,
                                         (oy + postTop) / 100));
    EXPECT_TRUE(test::hasText(all, "+" + format0_00(d.model.quarterSpanLevel / 1000.0)));
    EXPECT_EQ(test::countOf(all, "SOLID", "KOTTA"), 5);

    b.width = 9.5;
    const auto narrow = test::planEntities(test::planDesign(b));
    EXPECT_EQ(test::countOf(narrow, "SOLID", "KOTTA"), 4);
}

TEST_F(PlanSheet, InnerFieldDimensionText)
{
    struct Case {
        double length;
        const char *inner;
    };
    for (Case c : {Case{3, "1000"}, Case{4, "2000"}, Case{5, "3 x 1000=3000"}, Case{7, "5 x 1000=5000"},
                   Case{20, "18 x 1000=18000"}}) {
        PlanBuilding b;
        b.length = c.length;
        const auto all = test::planEntities(test::planDesign(b));
        EXPECT_TRUE(test::hasText(all, c.inner)) << c.length;
        EXPECT_EQ(hasTextContaining(all, " x 1000="), c.length > 4) << c.length;
        // The two end fields: half a frame width and the stud depth from the building's end.
        EXPECT_TRUE(test::hasText(all, "935")) << c.length;
        EXPECT_TRUE(test::hasText(all, std::to_string(static_cast<int>(c.length * 1000)))) << c.length;
    }
}

TEST_F(PlanSheet, FloorAreas)
{
    PlanBuilding b;
    const auto plain = test::planEntities(test::planDesign(b));
    // (7000 + 50) x 5000 mm: 35.25 m2 shown to one decimal, ties to even.
    EXPECT_TRUE(test::hasText(plain, "Bruttó alapterület = 35.2 m2"));
    // Clear width 5000 - 2 x 200 - 50 = 4550 between the end walls' inner faces 100 and 6900.
    EXPECT_TRUE(test::hasText(plain, "Hasznos alapterület = 30.9 m2"));

    // The inner lining takes 100 mm off the enclosed length.
    b.insulated = true;
    EXPECT_TRUE(test::hasText(test::planEntities(test::planDesign(b)), "Hasznos alapterület = 30.5 m2"));

    // An open front bay of 2 m counts apart from the enclosed part, before it.
    b.insulated = false;
    b.front = 1;
    const auto bay = test::planEntities(test::planDesign(b));
    EXPECT_TRUE(test::hasText(bay, "Hasznos alapterület = 8.7 m2 + 22.1 m2"));
    // A recessed back wall by 1 m: after it.
    b.front = 0;
    b.back = 4;
    EXPECT_TRUE(test::hasText(test::planEntities(test::planDesign(b)), "Hasznos alapterület = 26.7 m2 + 4.1 m2"));
}

TEST_F(PlanSheet, ClearInnerDimensionsOfAnInsulatedBuilding)
{
    PlanBuilding b;
    b.insulated = true;
    const Design d = test::planDesign(b);
    const auto all = test::planEntities(d);
    // Between the linings: 6900 - 100 - 2 x 50 along; across, the clear width the net
    // area counts, 5000 - 2 x 200 - 50, dimensioned between the linings (4500).
    EXPECT_TRUE(test::hasText(all, "6700"));
    EXPECT_TRUE(test::hasText(all, "4550"));
    EXPECT_FALSE(test::hasText(all, "4500"));
    const PlanValues v = planValues(d);
    const double ox = v.N + v.O + v.A + 2000, oy = v.B;
    EXPECT_NEAR(test::chainLength(all, false, (oy + 500) / 100), 45.0, 1e-6);
    // Four lining strips.
    EXPECT_TRUE(
        test::hasClosedRectangle(all, "0", (ox + 200) / 100, (oy + 100) / 100, (ox + 250) / 100, (oy + 6900) / 100));
    const auto plain = test::planEntities(test::planDesign(PlanBuilding{}));
    EXPECT_FALSE(test::hasText(plain, "6700"));
}

TEST_F(PlanSheet, DimensionChainsAddUpToTheWalls)
{
    for (int front : {0, 2, 5}) {
        PlanBuilding b;
        b.width = 6.5;
        b.length = 9;
        b.front = front;
        Design d = test::planDesign(b);
        ASSERT_TRUE(test::placeOpening(d, kSideWall, 5, 6, OpeningType::Door));
        ASSERT_TRUE(test::placeOpening(d, kOtherSideWall, 4, 6, OpeningType::Gate));
        ASSERT_TRUE(test::placeOpening(d, kFrontWall, 2, 4, OpeningType::Door));
        ASSERT_TRUE(test::placeOpening(d, kBackWall, 3, 4, OpeningType::Window));
        const auto all = test::planEntities(d);
        const PlanValues v = planValues(d);
        const double ox = v.N + v.O + v.A + 2000, oy = v.B, h = v.h;
        // Every wall has an opening chain and a second chain one row further out.
        const double top = v.P / 100.0;
        for (double x : {v.N + h, v.N + 2 * h, -h, -2 * h})
            EXPECT_NEAR(test::chainLength(all, true, (ox + x) / 100, top), v.O / 100.0, 1e-6) << front << " at " << x;
        for (double y : {-h, -2 * h, v.O + h, v.O + 2 * h})
            EXPECT_NEAR(test::chainLength(all, false, (oy + y) / 100), v.N / 100.0, 1e-6) << front << " at " << y;
        // The length dimensions beyond wall 4's chains: inner fields and end fields, then
        // the whole length.
        EXPECT_NEAR(test::chainLength(all, true, (ox - 3 * h) / 100, top), (v.O - 2 * v.V + v.U) / 100.0, 1e-6);
        EXPECT_NEAR(test::chainLength(all, true, (ox - 4 * h) / 100, top), v.O / 100.0, 1e-6);
    }
}

TEST_F(PlanSheet, OpeningsInTheGroundPlanAndTheElevations)
{
    PlanBuilding b;
    b.length = 8;
    Design d = test::planDesign(b);
    ASSERT_TRUE(test::placeOpening(d, kSideWall, 3, 4, OpeningType::Door, [](ModuleDialog &m) { m.typeHeight(2100); }));
    ASSERT_TRUE(
        test::placeOpening(d, kOtherSideWall, 4, 5, OpeningType::Window, [](ModuleDialog &m) { m.typeWidth(800); }));
    const auto all = test::planEntities(d);
    const tmodul &door = d.model.openings[0];
    const tmodul &window = d.model.openings[1];
    EXPECT_TRUE(test::hasText(all, "H=2100"));
    EXPECT_TRUE(test::hasText(all, std::to_string(door.width)));
    EXPECT_TRUE(test::hasText(all, "H=" + std::to_string(window.height)));
    EXPECT_TRUE(test::hasText(all, "PM=" + std::to_string(window.parapet)));
    EXPECT_TRUE(test::hasText(all, "ajtó"));

    // In the elevation of wall 2 (origin N + 2000, P) the door and its trim 50 mm wider.
    const PlanValues v = planValues(d);
    const double ox = v.N + 2000, oy = v.P;
    EXPECT_TRUE(test::hasClosedRectangle(all, "0", (ox + door.xLeft) / 100, oy / 100, (ox + door.xRight) / 100,
                                         (oy + door.lintel) / 100));
    EXPECT_TRUE(test::hasClosedRectangle(all, "0", (ox + door.xLeft - 50) / 100, oy / 100,
                                         (ox + door.xRight + 50) / 100, (oy + door.lintel + 50) / 100));
    // The window of wall 4 in the lower row, from its parapet to its lintel.
    EXPECT_TRUE(test::hasClosedRectangle(all, "0", (ox + window.xLeft) / 100, (v.Q + window.parapet) / 100.0,
                                         (ox + window.xRight) / 100, (v.Q + window.lintel) / 100.0));
}

TEST_F(PlanSheet, AxisLinesStopAtTheEndWallsOfBays)
{
    struct Case {
        int front, back, lines;
    };
    // Eight frames; each frame that carries a bay's end wall gets two stubs.
    for (Case c : {Case{0, 0, 8}, Case{5, 0, 9}, Case{1, 5, 10}}) {
        PlanBuilding b;
        b.front = c.front;
        b.back = c.back;
        const auto all = test::planEntities(test::planDesign(b));
        EXPECT_EQ(test::countOf(all, "LINE", "PONTVONAL"), c.lines) << c.front << " " << c.back;
    }
}

TEST_F(PlanSheet, FieldMarksAreDashedRectangles)
{
    PlanBuilding b;
    Design d = test::planDesign(b);
    d.model.fieldMarksOf(kSideWall)[2] = '1';
    d.model.fieldMarksOf(kOtherSideWall)[0] = '2';
    d.model.fieldMarksOf(kFrontWall)[1] = '1';
    // Beyond the stud count the end-wall marks are not drawn (6 studs: 5 fields).
    d.model.fieldMarksOf(kBackWall)[4] = '2';
    d.model.fieldMarksOf(kBackWall)[5] = '2';
    ASSERT_EQ(d.model.studs[1].size(), 6u);
    const auto all = test::planEntities(d);
    EXPECT_EQ(test::countOf(all, "POLYLINE", "SZAGGATOTT"), 4);
    const PlanValues v = planValues(d);
    const double ox = v.N + v.O + v.A + 2000, oy = v.B;
    EXPECT_TRUE(test::hasClosedRectangle(all, "SZAGGATOTT", (ox + 5000) / 100, (oy + 2050) / 100, (ox + 4800) / 100,
                                         (oy + 2950) / 100));
    EXPECT_TRUE(
        test::hasClosedRectangle(all, "SZAGGATOTT", ox / 100, (oy + 6950) / 100, (ox + 200) / 100, (oy + 6050) / 100));
    const int x1 = d.model.studs[0][1].x;
    EXPECT_TRUE(test::hasClosedRectangle(all, "SZAGGATOTT", (ox + x1 + 50) / 100, (oy - 25) / 100,
                                         (ox + x1 + 950) / 100, (oy + 75) / 100));
    const int x4 = d.model.studs[1][4].x;
    EXPECT_TRUE(test::hasClosedRectangle(all, "SZAGGATOTT", (ox + 5000 - x4 - 50) / 100, (oy + 7025) / 100,
                                         (ox + 5000 - x4 - 950) / 100, (oy + 6925) / 100));
}

// A design of the test data folder, loaded as the program loads it.
Design dataDesign(const char *name)
{
    const PanelEnv env;
    Design d;
    NewDesign(d, env);
    EXPECT_TRUE(LoadProject(d, std::string(ZWP_SOURCE_DIR "/tests/drawings/data/") + name, env)) << name;
    return d;
}

// Paper point of a ground-plan point at 1:100.
std::pair<double, double> groundPaper(const PlanValues &v, int x, int y)
{
    return {(v.N + v.O + v.A + 2000 + x) / 100.0, (v.B + y) / 100.0};
}

bool hasPolyline(const std::vector<SheetEntity> &all, const std::vector<std::pair<double, double>> &points)
{
    for (const SheetEntity &e : all) {
        if (e.type != "POLYLINE" || e.vertices.size() != points.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < points.size() && same; ++i)
            same = std::abs(e.vertices[i].first - points[i].first) < 1e-6 &&
                   std::abs(e.vertices[i].second - points[i].second) < 1e-6;
        if (same)
            return true;
    }
    return false;
}

// Channel columns face the way the frame does: an ordinary frame's web on the frame
// line toward +y with its lips toward -y, a frame turned to the front the reverse.
TEST_F(PlanSheet, ChannelColumnsTurnWithTheFrame)
{
    const Design d = dataDesign("insulated-12x3.ZWP");
    const auto all = test::planEntities(d);
    EXPECT_TRUE(hasPolyline(
        all, {{210.31, 30.55}, {210.0, 30.55}, {210.0, 31.45}, {213.0, 31.45}, {213.0, 30.55}, {212.69, 30.55}}));
    const PlanValues v = planValues(d);
    const int last = static_cast<int>(d.model.frames.size()) - 1;
    ASSERT_TRUE(d.model.frames[last].lastSide);
    ASSERT_EQ(d.model.frames[last].columnType[1], 1);
    const int y = frameLine(v, last, last);
    // C300: lip 31, flange 90.
    EXPECT_TRUE(
        hasPolyline(all, {groundPaper(v, 31, y + 45), groundPaper(v, 0, y + 45), groundPaper(v, 0, y - 45),
                          groundPaper(v, 300, y - 45), groundPaper(v, 300, y + 45), groundPaper(v, 269, y + 45)}));
    // The clear inner width reads as the net area counts it: 12000 - 2 x 300 - 50.
    EXPECT_TRUE(test::hasText(all, "11350"));
}

// The back wall's stud chain runs from the wall's own start (plan x = N) to the far
// corner, so the first short segment there flips the side of its text first.
TEST_F(PlanSheet, BackStudChainWalksFromTheWallsStart)
{
    const Design d = dataDesign("back-wall-windows-7.5x5.ZWP");
    const auto all = test::planEntities(d);
    const PlanValues v = planValues(d);
    // The back wall's opening chain at O + h, its stud chain at O + 2h.
    const auto [xStart, yChain] = groundPaper(v, 7375, v.O + 2 * v.h);
    const auto [xEnd, unused] = groundPaper(v, 125, 0);
    int found = 0;
    for (const SheetEntity &e : all) {
        if (e.type != "TEXT" || e.layer != "KOTTA" || e.text(1) != "250")
            continue;
        const double x = e.number(11), y = e.number(21);
        if (std::abs(y - yChain) > 2)
            continue;
        if (std::abs(x - xStart) < 1e-6) {
            ++found; // the chain's first segment, 7250-7500: its text below the line
            EXPECT_NEAR(y, yChain - 1, 1e-6);
            EXPECT_EQ(e.text(73), "3");
        }
        if (std::abs(x - xEnd) < 1e-6) {
            ++found; // the closing segment at the far corner, 0-250: above
            EXPECT_NEAR(y, yChain + 1, 1e-6);
            EXPECT_EQ(e.text(73), "0");
        }
    }
    EXPECT_EQ(found, 2);
}

// Every coordinate of the outlines scales with the sheet; the dimension and level
// symbols keep their size on paper.
TEST_F(PlanSheet, ScaleChangesTheFileNotTheLayout)
{
    PlanBuilding b;
    b.width = 7.5;
    b.length = 11;
    b.front = 2;
    b.insulated = true;
    Design d = test::planDesign(b);
    ASSERT_TRUE(test::placeOpening(d, kSideWall, 5, 7, OpeningType::Gate));
    d.model.fieldMarksOf(kOtherSideWall)[3] = '1';
    const auto at100 = test::planEntities(d, 100);
    for (int scale : {50, 25}) {
        const auto other = test::planEntities(d, scale);
        ASSERT_EQ(other.size(), at100.size()) << scale;
        const double factor = 100.0 / scale;
        int compared = 0;
        for (size_t i = 0; i < at100.size(); ++i) {
            const SheetEntity &a = at100[i], &c = other[i];
            ASSERT_EQ(a.type, c.type) << i;
            ASSERT_EQ(a.layer, c.layer) << i;
            if (a.type == "TEXT") {
                EXPECT_EQ(a.text(1).find("M=1:") == std::string::npos ? a.text(1) : "",
                          c.text(1).find("M=1:") == std::string::npos ? c.text(1) : "");
                EXPECT_EQ(a.text(40), c.text(40)) << "text heights are paper sizes";
            }
            if (a.layer == "KOTTA")
                continue;
            for (int code : {10, 20, 11, 21, 12, 22})
                if (!a.text(code).empty() && a.type != "POLYLINE") {
                    EXPECT_NEAR(c.number(code), a.number(code) * factor, 1e-9) << i << " " << a.type;
                    ++compared;
                }
            ASSERT_EQ(a.vertices.size(), c.vertices.size());
            for (size_t k = 0; k < a.vertices.size(); ++k) {
                EXPECT_NEAR(c.vertices[k].first, a.vertices[k].first * factor, 1e-9) << i;
                EXPECT_NEAR(c.vertices[k].second, a.vertices[k].second * factor, 1e-9) << i;
                ++compared;
            }
        }
        EXPECT_GT(compared, 500);
        EXPECT_TRUE(test::hasText(other, "Metszet M=1:" + std::to_string(scale)));
        EXPECT_TRUE(test::hasText(other, "Homlokzatok M=1:" + std::to_string(scale)));
    }
}

TEST_F(PlanSheet, TitlesAndLabelsInTheChosenLanguage)
{
    PlanBuilding b;
    b.width = 10;
    b.eaves = 3.5;
    b.overhang = "300";
    b.length = 8;
    Design d = test::planDesign(b);
    ASSERT_TRUE(test::placeOpening(d, kSideWall, 3, 4, OpeningType::Door));
    ASSERT_TRUE(test::placeOpening(d, kOtherSideWall, 3, 5, OpeningType::Gate));

    setLanguageIndex(2);
    resetDictionary();
    ASSERT_TRUE(LoadDictionary(ZWP_STAGE_DIR));
    const auto english = test::planEntities(d, 50);
    for (const char *t : {"RIGHT ELEVATION", "LEFT ELEVATION", "FRONT ELEVATION", "BACK ELEVATION", "ELEVATIONS M=1:50",
                          "CROSS SECTION M=1:50", "GROUND PLAN M=1:50", "Door", "Gate"})
        EXPECT_TRUE(test::hasText(english, t)) << t;
    EXPECT_TRUE(hasTextContaining(english, "EAVE HEIGHT 3500"));
    EXPECT_TRUE(hasTextContaining(english, "RIDGE HEIGHT "));
    EXPECT_TRUE(hasTextContaining(english, "TOTAL AREA = "));
    EXPECT_TRUE(hasTextContaining(english, "NET AREA = "));

    setLanguageIndex(7);
    resetDictionary();
    ASSERT_TRUE(LoadDictionary(ZWP_STAGE_DIR));
    const auto polish = test::planEntities(d, 25);
    for (const char *t :
         {"ELEWACJA BOCZNA PRAWA", "ELEWACJE M=1:25", "PRZEKRÓJ BUDYNKU M=1:25", "RZUT PRZYZIEMIA M=1:25"})
        EXPECT_TRUE(test::hasText(polish, t)) << t;
    EXPECT_TRUE(hasTextContaining(polish, "POWIERZCHNIA CAŁKOWITA = "));
    EXPECT_TRUE(hasTextContaining(polish, "WYS. W KALENICY "));
}

TEST_F(PlanSheet, TitlesAtTheirPlaces)
{
    const Design d = test::planDesign(PlanBuilding{});
    const auto all = test::planEntities(d);
    const PlanValues v = planValues(d);
    std::map<std::string, std::pair<double, double>> at;
    for (const SheetEntity &e : all)
        if (e.type == "TEXT")
            at[e.text(1)] =
                e.text(72) == "1" ? std::pair{e.number(11), e.number(21)} : std::pair{e.number(10), e.number(20)};
    const double title = v.yM + 500;
    EXPECT_EQ(at["Jobboldali homlokzat"], (std::pair{(v.N + 2000) / 100.0, (v.P + title) / 100}));
    EXPECT_EQ(at["Baloldali homlokzat"], (std::pair{(v.N + 2000) / 100.0, (v.Q + title) / 100}));
    EXPECT_EQ(at["Első homlokzat"], (std::pair{0.0, (v.P + title) / 100}));
    EXPECT_EQ(at["Hátsó homlokzat"], (std::pair{0.0, (v.Q + title) / 100}));
    EXPECT_EQ(at["Homlokzatok M=1:100"], (std::pair{(v.N + 1000) / 100.0, (v.Q + v.yM + 1300) / 100.0}));
    const double sectionX = v.N + v.O + v.A + 2000;
    EXPECT_EQ(at["Metszet M=1:100"], (std::pair{(sectionX + v.N / 2) / 100, (v.P + title) / 100}));
    EXPECT_EQ(at["Alaprajz M=1:100"], (std::pair{(sectionX + v.N / 2) / 100, (v.B + 3 * v.h + v.O) / 100.0}));
}

} // namespace
} // namespace zwp
