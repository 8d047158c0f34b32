// The wall-module dialog driven as a user would: open on a run, choose, type,
// close.
#include "design_fixture.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/module_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace zwp
{
namespace
{

using test::Building;
using test::designOf;

// Drives ModuleDialog on a Design built by designOf: openNew or openExisting loads a run of wall
// fields, chooseType and the typing calls change it, and ok, remove or cancel closes it. Runs are
// half-open, so first 2 and end 4 cover two fields of 1000 mm each. The dialog derives its limits
// from the wall, the run, the building and the opening type, and the tests read them back as exact
// millimetres. Language and dictionary are set through free functions rather than the dialog, so
// SetUp puts both in the same state before each test.
class ModuleDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
};

TEST_F(ModuleDialogTest, NewWindowOnTwoEndWallFieldsStartsCentred)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kFrontWall, 2, 4);
    EXPECT_EQ(dlg.type(), OpeningType::Window);
    EXPECT_TRUE(dlg.gateEnabled());
    EXPECT_FALSE(dlg.deleteEnabled());
    EXPECT_EQ(dlg.maxWidth(), 1930); // 2000 - 50 - 20
    // The first width is the maximum rounded down to a multiple of 300: floor(1930 / 300) * 300 =
    // 1800. The 200 left over is split evenly between the sides.
    EXPECT_EQ(dlg.width(), 1800);
    EXPECT_EQ(dlg.left(), 100);
    EXPECT_EQ(dlg.right(), 100);
    // Half the jamb allowance of 50 plus half of the 20 taken off a window: 25 + 10.
    EXPECT_EQ(dlg.minSide(), 35);
    // Gable at the field edges 1500 / 3500: 3498 / 3831; less 211 and 200, down
    // to 10, less 10.
    EXPECT_EQ(dlg.maxLintel(), 3070);
    EXPECT_TRUE(dlg.parapetVisible());
    EXPECT_FALSE(dlg.gateAllowanceVisible());
}

TEST_F(ModuleDialogTest, SideWallLimitsFollowTheFrameColumn)
{
    // 4 m wide, eaves 2.5: the frame column is C150-2.0 (flange 48) before any
    // bill of materials.
    Design d = designOf({.width = 4.0, .length = 8.0, .eaves = 2.5});
    // The limits below rest on the fallback column, so a stored profile here would make them
    // meaningless; hence the assertion stops the test.
    ASSERT_TRUE(d.model.frameSizes.columnProfile.empty());
    ModuleDialog dlg(d);
    dlg.openNew(kSideWall, 3, 6);
    dlg.chooseType(OpeningType::Gate);
    // Three fields less the flange and 300: 3000 - 48 - 300. Each side keeps half of what was
    // taken off, 24 + 150 = 174.
    EXPECT_EQ(dlg.maxWidth(), 2652);
    EXPECT_EQ(dlg.minSide(), 174);
    EXPECT_TRUE(dlg.gateAllowanceVisible());
    EXPECT_FALSE(dlg.parapetVisible());
    // 2500 - (5 * ceil(158.06 / 5) + 5) - 2 * 200, less the gate allowance.
    EXPECT_EQ(dlg.maxLintel(), 1935 - 220);

    // A door is 20 mm narrower: the width follows and is centred again.
    dlg.chooseType(OpeningType::Door);
    EXPECT_EQ(dlg.maxWidth(), 2632);
    EXPECT_EQ(dlg.minSide(), 184);
    EXPECT_EQ(dlg.width(),
              2400); // floor(2652 / 300) * 300 from the first show still fits
    // Too wide by 368, so the width is cut to the maximum; centring then leaves 368 / 2 = 184 on
    // each side, exactly the minimum.
    dlg.typeWidth(3000);
    EXPECT_EQ(dlg.width(), 2632);
    EXPECT_EQ(dlg.left(), 184);
    EXPECT_EQ(dlg.right(), 184);

    // The stored column wins once a bill of materials has chosen it.
    d.model.frameSizes.columnProfile = "C300-2.5";
    // Opening again on the same dialog derives the limits afresh: 90 takes the place of the flange
    // 48, and the 20 of a type other than a gate still comes off.
    dlg.openNew(kOtherSideWall, 3, 6);
    EXPECT_EQ(dlg.maxWidth(), 3000 - 90 - 300 - 20);
    EXPECT_EQ(dlg.minSide(), 45 + 150 + 10);
}

TEST_F(ModuleDialogTest, SingleSideFieldHasNoJambAllowance)
{
    Design d = designOf({.width = 5.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kSideWall, 3, 4);
    // Only the 20 comes off the 1000 mm field, 10 on each side. The starting width is floor(980 /
    // 300) * 300 = 900.
    EXPECT_EQ(dlg.maxWidth(), 980);
    EXPECT_EQ(dlg.minSide(), 10);
    EXPECT_EQ(dlg.width(), 900);
    // floor((3000 - 220) / 100) * 100 + 10, less 10 for a window.
    EXPECT_EQ(dlg.maxLintel(), 2700);
}

TEST_F(ModuleDialogTest, GateNeedsATrimmedRun)
{
    Design d = designOf({.width = 6.0, .length = 7.0});
    ModuleDialog dlg(d);
    dlg.openNew(kSideWall, 3, 5);
    dlg.chooseType(OpeningType::Gate);
    // Confirms that the gate really was chosen on two fields; otherwise the fallback to a door
    // below would prove nothing.
    ASSERT_EQ(dlg.type(), OpeningType::Gate);
    dlg.openNew(kSideWall, 3, 4);
    EXPECT_FALSE(dlg.gateEnabled());
    EXPECT_EQ(dlg.type(), OpeningType::Door);
    // Choosing a gate on a single field is ignored, and the door stays selected.
    dlg.chooseType(OpeningType::Gate);
    EXPECT_EQ(dlg.type(), OpeningType::Door);
}

// One row of the jamb table: width is in metres, jamb is the total allowance in millimetres for
// both sides together.
struct JambCase {
    double width;
    int front; // variant item of the front wall
    int fields;
    int jamb;
};

TEST_F(ModuleDialogTest, EndWallJambAllowance)
{
    const JambCase cases[] = {
        {8.0, 0, 1, 50},  {8.0, 0, 2, 50},  {8.0, 0, 3, 50},   {8.0, 4, 3, 100},  {8.0, 0, 4, 100},  {8.0, 0, 5, 100},
        {12.0, 0, 1, 50}, {12.0, 0, 2, 50}, {12.0, 0, 3, 100}, {12.0, 0, 4, 100}, {12.0, 0, 5, 350}, {12.0, 4, 2, 50},
    };
    // Each row builds its own design. With 12 m and five fields the allowance is 350: a gate gets
    // 5000 - 350 = 4650 with 175 at each side, a door 4630 with 185.
    for (const JambCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " F" + std::to_string(c.fields) + " item " + std::to_string(c.front));
        Design d = designOf({.width = c.width, .length = 9.0, .eaves = 3.5, .front = c.front});
        ModuleDialog dlg(d);
        dlg.openNew(kFrontWall, 2, 2 + c.fields);
        // A single field takes no gate, so those rows check the door alone.
        if (c.fields > 1) {
            dlg.chooseType(OpeningType::Gate);
            EXPECT_EQ(dlg.maxWidth(), c.fields * 1000 - c.jamb);
            EXPECT_EQ(dlg.minSide(), c.jamb / 2);
        }
        dlg.chooseType(OpeningType::Door);
        EXPECT_EQ(dlg.maxWidth(), c.fields * 1000 - c.jamb - 20);
        EXPECT_EQ(dlg.minSide(), c.jamb / 2 + 10);
    }
    // The recessed front does not widen the back wall's jambs.
    Design d = designOf({.width = 8.0, .length = 9.0, .eaves = 3.0, .front = 4});
    // The same width, variant item and three fields give 100 on the front wall in the table above;
    // here the back wall keeps 50, so the result is 2930.
    ModuleDialog dlg(d);
    dlg.openNew(kBackWall, 2, 5);
    EXPECT_EQ(dlg.maxWidth(), 3000 - 50 - 20);
}

TEST_F(ModuleDialogTest, WholeWidthRunOfThreeMetreBuilding)
{
    Design d = designOf({.width = 3.0, .length = 7.0, .eaves = 2.5});
    ModuleDialog dlg(d);
    for (OpeningType t : {OpeningType::Door, OpeningType::Window, OpeningType::Gate}) {
        dlg.openNew(kBackWall, 1, 4);
        dlg.chooseType(t);
        // The limits are the same for all three types: 250 is kept at each side, 3000 - 2 * 250 =
        // 2500, and the usual 20 for doors and windows does not come off on top.
        EXPECT_EQ(dlg.maxWidth(), 2500);
        EXPECT_EQ(dlg.minSide(), 250);
    }
    // The middle field alone keeps the ordinary rule.
    dlg.openNew(kBackWall, 2, 3);
    // 1000 - 50 - 20 = 930, with 25 + 10 = 35 at each side.
    EXPECT_EQ(dlg.maxWidth(), 930);
    EXPECT_EQ(dlg.minSide(), 35);
}

// One row of the lintel table: width and eaves in metres, front and back as variant items, first
// and end as a half-open run, maxLintel in millimetres.
struct LintelCase {
    double width, eaves;
    int front, back;
    int wall, first, end;
    OpeningType type;
    int maxLintel;
};

TEST_F(ModuleDialogTest, MaximumLintelForEveryWallAndVariant)
{
    const LintelCase cases[] = {
        // Side walls: one field below the eaves beam, trimmed runs below the
        // trimmer.
        {5.0, 3.0, 0, 0, kSideWall, 3, 4, OpeningType::Door, 2700},
        {5.0, 3.0, 0, 0, kOtherSideWall, 3, 5, OpeningType::Door, 3000 - 220 - 400 - 10},
        {5.0, 3.0, 0, 0, kOtherSideWall, 3, 5, OpeningType::Gate, 3000 - 220 - 400 - 220},
        {10.0, 3.0, 0, 0, kSideWall, 3, 5, OpeningType::Door, 3000 - 325 - 500 - 10},
        // End walls under the gable: lower of the two field edges.
        {6.0, 3.0, 0, 0, kFrontWall, 2, 4, OpeningType::Window, 3070},
        {6.0, 3.0, 0, 0, kBackWall, 2, 4, OpeningType::Gate, 3080 - 220},
        {10.0, 3.0, 0, 0, kFrontWall, 3, 5, OpeningType::Door, 3300},
        {3.0, 2.5, 0, 0, kFrontWall, 1, 4, OpeningType::Door, 2130},
        // Open end bays: under the post top of the bay's beam.
        {6.0, 3.0, 1, 0, kFrontWall, 2, 4, OpeningType::Door, 2780 - 200 - 10},
        {6.0, 3.0, 0, 1, kBackWall, 2, 4, OpeningType::Door, 2780 - 200 - 10},
        {6.0, 3.0, 1, 0, kBackWall, 2, 4, OpeningType::Door, 3070},
        // A recessed end wall is a full gable.
        {6.0, 3.0, 4, 0, kFrontWall, 2, 4, OpeningType::Door, 3070},
    };
    // In the open end bay rows the variant is set on one end only. Front item 1 lowers the front
    // wall's limit to 2570, while the back wall of the same building stays at 3070, so each end
    // wall must follow its own variant.
    for (const LintelCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wall " + std::to_string(c.wall) + " [" + std::to_string(c.first) +
                     "," + std::to_string(c.end) + ")");
        Design d = designOf({.width = c.width, .length = 9.0, .eaves = c.eaves, .front = c.front, .back = c.back});
        ModuleDialog dlg(d);
        dlg.openNew(c.wall, c.first, c.end);
        // The type is chosen after opening, so the limit has to follow the change: the same two
        // side wall fields allow 2370 for a door and 2160 for a gate.
        dlg.chooseType(c.type);
        EXPECT_EQ(dlg.maxLintel(), c.maxLintel);
    }
}

TEST_F(ModuleDialogTest, HeightParapetAndLintelStayBelowTheMaximum)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kFrontWall, 2, 4); // window, maximum lintel 3070
    // The steps from here on build on each other, each starting from the values the previous one
    // left.
    dlg.typeParapet(1000);
    dlg.typeHeight(1200);
    EXPECT_EQ(dlg.lintel(), 2200);
    // With the parapet at 1000, a height of 2500 would put the lintel at 3500. The parapet stays
    // and the height gives way: 3070 - 1000 = 2070.
    dlg.typeHeight(2500);
    EXPECT_EQ(dlg.height(), 2070);
    EXPECT_EQ(dlg.lintel(), 3070);
    // Now the height stays and the parapet gives way: 3070 - 2070 leaves only 1000. Once the
    // height is down to 1000, the same 1500 fits.
    dlg.typeParapet(1500);
    EXPECT_EQ(dlg.parapet(), 1000);
    dlg.typeHeight(1000);
    dlg.typeParapet(1500);
    EXPECT_EQ(dlg.lintel(), 2500);
    // A typed lintel changes the height and leaves the parapet alone: 2800 - 1500 = 1300.
    dlg.typeLintel(2800);
    EXPECT_EQ(dlg.height(), 1300);
    dlg.typeLintel(5000);
    EXPECT_EQ(dlg.lintel(), 3070);
    EXPECT_EQ(dlg.height(), 1570);

    // A door has no parapet under it, so height and lintel are the same number and both stop at
    // 3070.
    dlg.chooseType(OpeningType::Door);
    dlg.typeHeight(4000);
    EXPECT_EQ(dlg.height(), 3070);
    EXPECT_EQ(dlg.lintel(), 3070);
    dlg.typeLintel(2100);
    EXPECT_EQ(dlg.height(), 2100);

    dlg.chooseType(OpeningType::Gate);
    EXPECT_EQ(dlg.maxLintel(), 2860);
    // 2850 lies just under the limit of 3080 - 220, so the deeper frame that follows, 3080 - 400 =
    // 2680, must pull the opening down with it.
    dlg.typeLintel(2850);
    dlg.typeGateAllowance(400); // a deeper gate frame lowers the limit and the opening
    EXPECT_EQ(dlg.maxLintel(), 2680);
    EXPECT_EQ(dlg.lintel(), 2680);
    EXPECT_EQ(dlg.height(), 2680);
}

// One edit and the state expected after it. The edit is a plain function pointer, so the lambdas
// in the table cannot capture anything; what labels the failure.
struct SoundCase {
    const char *what;
    void (*edit)(ModuleDialog &);
    int width, parapet, height, lintel, allowance, maxLintel;
};

// Nothing the user types leaves an opening that the project file could not hold: no
// value below zero, at least 10 mm wide and high, a window's lintel its parapet plus its
// height, and a gate frame that leaves room for the gate.
TEST_F(ModuleDialogTest, TypedValuesAlwaysLeaveASoundOpening)
{
    // A window on two fields of a 6 m end wall: width 1800, parapet 1000, height 900,
    // maximum lintel 3070 (3080 under a gate frame).
    const SoundCase cases[] = {
        {"lintel under the parapet", [](ModuleDialog &m) { m.typeLintel(640); }, 1800, 1000, 10, 1010, 220, 3070},
        {"negative parapet", [](ModuleDialog &m) { m.typeParapet(-500); }, 1800, 0, 900, 900, 220, 3070},
        {"parapet above the top", [](ModuleDialog &m) { m.typeParapet(5000); }, 1800, 2170, 900, 3070, 220, 3070},
        {"negative height", [](ModuleDialog &m) { m.typeHeight(-5); }, 1800, 1000, 10, 1010, 220, 3070},
        {"zero width", [](ModuleDialog &m) { m.typeWidth(0); }, 10, 1000, 900, 1900, 220, 3070},
        {"fraction", [](ModuleDialog &m) { m.typeHeight(900.6); }, 1800, 1000, 901, 1901, 220, 3070},
        {"door keeps the lintel", [](ModuleDialog &m) { m.chooseType(OpeningType::Door); }, 1800, 1000, 1900, 1900, 220,
         3070},
        {"window under a low door",
         [](ModuleDialog &m) {
             // The door's lintel of 500 lies below the window's parapet of 1000. Turning back to a
             // window keeps the parapet and gives the least height, 10, so the lintel becomes
             // 1010.
             m.chooseType(OpeningType::Door);
             m.typeLintel(500);
             m.chooseType(OpeningType::Window);
         },
         1800, 1000, 10, 1010, 220, 3070},
        {"negative gate frame",
         [](ModuleDialog &m) {
             // The allowance is raised to 0, and the limit becomes the full 3080.
             m.chooseType(OpeningType::Gate);
             m.typeGateAllowance(-40);
         },
         1800, 1000, 1900, 1900, 0, 3080},
        {"gate frame over the top",
         [](ModuleDialog &m) {
             // A value far beyond the range of an int must be limited before it is stored. The
             // allowance stops at 3070, which leaves 3080 - 3070 = 10, the least height of an
             // opening.
             m.chooseType(OpeningType::Gate);
             m.typeGateAllowance(1e12);
         },
         1800, 1000, 10, 10, 3070, 10},
    };
    // A new design and dialog for each row, so no edit carries over into the next.
    for (const SoundCase &c : cases) {
        SCOPED_TRACE(c.what);
        Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
        ModuleDialog dlg(d);
        dlg.openNew(kFrontWall, 2, 4);
        c.edit(dlg);
        EXPECT_EQ(dlg.width(), c.width);
        // Sides and width must fill the two fields exactly, whatever was typed; a width of 10
        // leaves 1990 for the sides.
        EXPECT_EQ(dlg.left() + dlg.width() + dlg.right(), 2000);
        EXPECT_EQ(dlg.parapet(), c.parapet);
        EXPECT_EQ(dlg.height(), c.height);
        EXPECT_EQ(dlg.lintel(), c.lintel);
        EXPECT_EQ(dlg.gateAllowance(), c.allowance);
        EXPECT_EQ(dlg.maxLintel(), c.maxLintel);
    }
}

TEST_F(ModuleDialogTest, WidthStaysBetweenTheRunMinimumAndTheMaximum)
{
    Design d = designOf({.width = 8.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kFrontWall, 2, 7); // five fields: jamb allowance 100
    // 5000 - 100 - 20 = 4880, and the starting width is that rounded down to a multiple of 300.
    EXPECT_EQ(dlg.maxWidth(), 4880);
    EXPECT_EQ(dlg.width(), 4800);
    dlg.typeWidth(2000);
    EXPECT_EQ(dlg.width(), 3000); // five fields take at least 3000
    EXPECT_EQ(dlg.left(), 1000);
    EXPECT_EQ(dlg.right(), 1000);
    // An unchanged width keeps the position.
    dlg.typeLeft(900);
    ASSERT_EQ(dlg.left(), 1000); // the right side may not exceed 1000
    dlg.openNew(kFrontWall, 2, 4);
    dlg.typeWidth(1500);
    dlg.typeLeft(300);
    // Typing the width it already has must not centre the opening again, which would put the left
    // side back to 250.
    dlg.typeWidth(1500);
    EXPECT_EQ(dlg.left(), 300);
    EXPECT_EQ(dlg.right(), 200);
}

TEST_F(ModuleDialogTest, SideDistancesKeepBothEdgesInRange)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kFrontWall, 2, 4); // window 1800 wide, p = 35
    // The typed value is first cut to 1000, since a side distance may not exceed one field.
    dlg.typeLeft(1200);
    // Left 1000 leaves -800 on the right, which is raised to p; the left follows.
    EXPECT_EQ(dlg.right(), 35);
    EXPECT_EQ(dlg.left(), 2000 - 35 - 1800);
    dlg.typeRight(0);
    EXPECT_EQ(dlg.right(), 35);
    EXPECT_EQ(dlg.left(), 165);
    dlg.typeRight(100);
    EXPECT_EQ(dlg.left(), 100);

    dlg.openNew(kFrontWall, 2, 5);
    dlg.typeWidth(1000); // three fields: 2000 left over
    // Neither side may exceed 1000 and together they make 2000, so 1000 on both is the only
    // position possible. A left of 50 would need 1950 on the right.
    dlg.typeLeft(50);
    EXPECT_EQ(dlg.right(), 1000);
    EXPECT_EQ(dlg.left(), 1000);
    dlg.typeRight(10);
    EXPECT_EQ(dlg.right(), 1000);
    EXPECT_EQ(dlg.left(), 1000);
}

TEST_F(ModuleDialogTest, CentringRoundsHalfToEven)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    ModuleDialog dlg(d);
    dlg.openNew(kFrontWall, 2, 4);
    dlg.typeWidth(1801);
    // Only the left side is rounded; the right takes the remainder, 2000 - 1801 - 100 = 99, so the
    // sum stays exact.
    EXPECT_EQ(dlg.left(), 100); // 99.5
    EXPECT_EQ(dlg.right(), 99);
    dlg.typeWidth(1803);
    // Rounding halves upwards would give 99 here; this width tells the two rules apart, as 99.5
    // becomes 100 under both.
    EXPECT_EQ(dlg.left(), 98); // 98.5
    dlg.typeLeft(300);
    dlg.centre();
    EXPECT_EQ(dlg.left(), 98);
    EXPECT_EQ(dlg.right(), 99);
}

TEST_F(ModuleDialogTest, OkAppendsTheOpeningAndRecalculates)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    ASSERT_FALSE(d.model.modified);
    int fullRuns = 0;
    RecalcHooks hooks;
    // Counts the calls for a bill of materials, which stand for the full recalculations that ok()
    // sets off.
    hooks.buildBom = [&](Design &) { ++fullRuns; };
    ModuleDialog dlg(d, hooks);
    dlg.openNew(kFrontWall, 2, 4);
    dlg.chooseType(OpeningType::Door);
    // The fraction is rounded away, so 2100 is stored.
    dlg.typeHeight(2100.4);
    dlg.ok();
    EXPECT_EQ(dlg.result(), ModuleDialog::Result::Accepted);
    EXPECT_EQ(fullRuns, 1);
    EXPECT_TRUE(d.model.modified);
    ASSERT_EQ(d.model.openings.size(), 1u);
    // A reference into the model's list, so the checks through it come before the next ok()
    // changes that list.
    const tmodul &o = d.model.openings[0];
    EXPECT_EQ(o.wall, kFrontWall);
    EXPECT_TRUE(o.door);
    EXPECT_FALSE(o.window || o.gate);
    EXPECT_EQ(o.first, 2);
    EXPECT_EQ(o.end, 4);
    EXPECT_EQ(o.fields, 2);
    EXPECT_EQ(o.width, 1800);
    EXPECT_EQ(o.height, 2100);
    EXPECT_EQ(o.lintel, 2100);
    EXPECT_EQ(o.parapet, 0); // kept only for windows
    EXPECT_EQ(o.left, 100);
    EXPECT_EQ(o.right, 100);
    EXPECT_EQ(o.maxWidth, 1930);
    EXPECT_EQ(o.maxLintel, 3070);
    EXPECT_EQ(o.gateAllowance, 220);
    EXPECT_EQ(o.xLeft, 1600); // 2000 + 100 - 1000 + the end-field offset 500
    EXPECT_EQ(o.xRight, 3400);
    EXPECT_EQ(o.headerProfile, "C100-1.5") << "the full recalculation framed it";

    // Editing it in place keeps its run and its place in the list.
    dlg.openNew(kSideWall, 3, 4);
    dlg.chooseType(OpeningType::Window);
    dlg.ok();
    ASSERT_EQ(d.model.openings.size(), 2u);
    // Field 3 starts at 2000, and a width of 900 leaves 50 on the left.
    EXPECT_EQ(d.model.openings[1].xLeft, 2050); // side walls have no offset
    EXPECT_EQ(d.model.openings[1].parapet, 1000);
    dlg.openExisting(0);
    EXPECT_TRUE(dlg.deleteEnabled());
    EXPECT_EQ(dlg.tag(), 0);
    EXPECT_EQ(dlg.type(), OpeningType::Door);
    EXPECT_EQ(dlg.width(), 1800);
    EXPECT_EQ(dlg.lintel(), 2100);
    // The width stays at 1800, so the right side drops to 70 and xLeft moves by the same 30, from
    // 1600 to 1630. The list must still hold two openings, as an edit replaces the entry.
    dlg.typeLeft(130);
    dlg.ok();
    ASSERT_EQ(d.model.openings.size(), 2u);
    EXPECT_EQ(d.model.openings[0].left, 130);
    EXPECT_EQ(d.model.openings[0].right, 70);
    EXPECT_EQ(d.model.openings[0].first, 2);
    EXPECT_EQ(d.model.openings[0].xLeft, 1630);
}

TEST_F(ModuleDialogTest, DeleteAndCancel)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    int paints = 0;
    RecalcHooks hooks;
    hooks.paintPicture = [&](Design &) { ++paints; };
    ModuleDialog dlg(d, hooks);
    // The two openings start at different fields, so the one that survives the deletion can be
    // told by its first field.
    for (int first : {2, 4}) {
        dlg.openNew(kSideWall, first, first + 1);
        dlg.ok();
    }
    ASSERT_EQ(d.model.openings.size(), 2u);

    dlg.openNew(kSideWall, 6, 7);
    dlg.remove(); // nothing to delete for a new opening
    EXPECT_EQ(dlg.result(), ModuleDialog::Result::Open);
    // Opening and accepting have painted already; the count starts again so that the single
    // repaint of cancel() can be checked exactly.
    paints = 0;
    dlg.cancel();
    EXPECT_EQ(dlg.result(), ModuleDialog::Result::Cancelled);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(d.model.openings.size(), 2u);

    dlg.openExisting(0);
    dlg.remove();
    EXPECT_EQ(dlg.result(), ModuleDialog::Result::Deleted);
    // The entry at index 0 is gone and the one from field 4 has moved up into its place.
    ASSERT_EQ(d.model.openings.size(), 1u);
    EXPECT_EQ(d.model.openings[0].first, 4);
}

TEST_F(ModuleDialogTest, EveryChangeRepaints)
{
    Design d = designOf({.width = 6.0, .length = 7.0, .eaves = 3.0});
    int paints = 0;
    RecalcHooks hooks;
    hooks.paintPicture = [&](Design &) { ++paints; };
    ModuleDialog dlg(d, hooks);
    dlg.openNew(kSideWall, 3, 4);
    // The unary plus turns each lambda into a function pointer. Without it every lambda has a type
    // of its own and the braced list has no common element type to loop over.
    for (auto change : {+[](ModuleDialog &m) { m.typeHeight(800); }, +[](ModuleDialog &m) { m.typeParapet(900); },
                        +[](ModuleDialog &m) { m.typeLintel(1800); }, +[](ModuleDialog &m) { m.typeLeft(60); },
                        +[](ModuleDialog &m) { m.typeRight(60); }, +[](ModuleDialog &m) { m.centre(); },
                        +[](ModuleDialog &m) { m.chooseType(OpeningType::Door); }}) {
        paints = 0;
        change(dlg);
        // At least one repaint is required, not an exact number, so a change may paint more than
        // once.
        EXPECT_GE(paints, 1);
    }
    // Without ok() the edits stay in the dialog and the model's list remains empty.
    EXPECT_TRUE(d.model.openings.empty());
}

} // namespace
} // namespace zwp
