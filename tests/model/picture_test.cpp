// The openings picture: hit test of walls and fields, dragging a run and
// releasing it.
#include "design_fixture.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/picture_controller.h"
#include "openings_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zwp
{
namespace
{

using test::Building;
using test::designOf;
using test::doorRun;

// 50 px per metre, walls of a w x 7 m building side by side with 10 px margins.
Picture handPicture(double width)
{
    // The length is fixed at 7 m, so a design tested against this picture must be 7 m long, or the
    // right limits of its side walls no longer match.
    Picture p;
    p.pictureScale = 50;
    p.margin = 10;
    p.baseLine = 190;
    const double w = width * 50, l = 7 * 50;
    // Each start is the start before it plus that wall's drawn length plus the 10 px margin. For
    // width 5, w = 250 and l = 350, which gives 10, 270, 630 and 890.
    p.wallX = {10, 20 + w, 30 + w + l, 40 + 2 * w + l};
    return p;
}

// A point in pixels with the wall and field it must hit; 0 and 0 stand for a miss.
struct HitCase {
    double x, y;
    int wall, field;
};

TEST(PictureHitTest, WallsAndFields)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    const Picture p = handPicture(5.0); // walls at 10, 270, 630, 890; the end at 1250
    // Several points sit close to a limit. 259.9 is 4.998 m along the front wall, still field 5,
    // while 261 lies in the gap before 270. At x = 500 the point is 4.6 m along the side wall, so
    // field 5; y = 190, on the base line, still counts and 191 does not.
    const HitCase cases[] = {
        {10, 100, kFrontWall, 1},
        {259.9, 100, kFrontWall, 5},
        {261, 100, 0, 0},
        {270, 100, kSideWall, 1},
        {619, 100, kSideWall, 7},
        {630, 10, kBackWall, 1},
        {891, 50, kOtherSideWall, 1},
        {1239, 50, kOtherSideWall, 7},
        {1241, 50, 0, 0},
        {500, 190, kSideWall, 5},
        {500, 191, 0, 0},
        {5, 100, 0, 0},
    };
    for (const HitCase &c : cases) {
        // The cases share the same check lines, so the trace names the point that failed.
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const WallHit hit = HitTest(d.model, p, c.x, c.y);
        EXPECT_EQ(hit.wall, c.wall);
        EXPECT_EQ(hit.field, c.field);
    }
}

TEST(PictureHitTest, EndWallFieldsStartAtTheOffset)
{
    Design d = designOf({.width = 5.5, .length = 7.0}); // fields from 250 mm
    const Picture p = handPicture(5.5);                 // walls at 10, 295, 655, 940
    // The offset is taken off before the fields are counted: 75 is 1.3 m along, less 0.25 is 1.05,
    // so field 2. The five fields end at 5.25 m, so 272 (5.24 m) hits and 273 (5.26 m) misses,
    // although the wall is drawn up to 285.
    const HitCase cases[] = {
        {20, 100, kFrontWall, 1},  // 0.2 m: before the first field edge, still field 1
        {75, 100, kFrontWall, 2},  // 1.3 m - 0.25
        {272, 100, kFrontWall, 5}, // 5.24 m - 0.25
        {273, 100, 0, 0},          // the right limit is pulled in by the offset
        {655 + 5 * 50, 100, kBackWall, 5},
        {294, 100, 0, 0},
    };
    for (const HitCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        const WallHit hit = HitTest(d.model, p, c.x, c.y);
        EXPECT_EQ(hit.wall, c.wall);
        EXPECT_EQ(hit.field, c.field);
    }
}

TEST(PictureHitTest, FollowsTheLaidOutPicture)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    const Picture &p = d.picture;
    // With a scale of 0 both points below would fall on the start of their wall, so the test stops
    // here.
    ASSERT_GT(p.pictureScale, 0);
    // Half fields aim at the middle of a field, away from its edges: 2.5 m lies in field 3.
    const WallHit hit = HitTest(d.model, p, p.wallX[1] + 2.5 * p.pictureScale, p.baseLine - 10);
    EXPECT_EQ(hit.wall, kSideWall);
    EXPECT_EQ(hit.field, 3);
    // The x is inside field 1 of the other side wall, so the miss comes from y alone, one pixel
    // under the base line.
    EXPECT_EQ(HitTest(d.model, p, p.wallX[3] + 0.5 * p.pictureScale, p.baseLine + 1).wall, 0);
}

// Runs a controller with counters in place of the painting, the full run, the dialog and the
// scene. A test sets onDialog to play the user; it is called while the dialog is open, so its
// checks see the picture in that state.
class PictureControllerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Hints and questions are compared as Hungarian strings, so the language is fixed before
        // each test.
        setLanguageIndex(1);
        resetDictionary();
        // These lambdas hold the fixture's address. The controllers are locals of the test bodies
        // and are gone before the fixture is.
        env.hooks.paintPicture = [this](Design &) { ++paints; };
        env.hooks.buildBom = [this](Design &) { ++fullRuns; };
        env.messages = &boxes;
        callbacks.showDialog = [this](ModuleDialog &dlg) {
            ++dialogs;
            // Without onDialog the dialog is only counted and comes back with no button pressed.
            if (onDialog)
                onDialog(dlg);
        };
        callbacks.rebuildScene = [this] { ++scenes; };
        callbacks.showHint = [this](const std::string &h) { hints.push_back(h); };
    }

    // Presses on `from`, drags to `to` and releases.
    void drag(PictureController &c, int wall, int from, int to)
    {
        // The press takes the field under the mouse, so the hover has to come first. With equal
        // fields this is a plain click.
        c.hover(wall, from);
        c.mouseDown();
        c.hover(wall, to);
        c.mouseUp();
    }

    PanelEnv env;
    MessageLog boxes; // answers No until a test says otherwise
    PictureCallbacks callbacks;
    std::function<void(ModuleDialog &)> onDialog;
    int paints = 0, fullRuns = 0, dialogs = 0, scenes = 0;
    std::vector<std::string> hints;
};

TEST_F(PictureControllerTest, HoverRepaintsOnlyOnChangeAndShowsTheHint)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    PictureController c(d, callbacks, env);
    c.hover(kSideWall, 3);
    EXPECT_EQ(paints, 1);
    c.hover(kSideWall, 3);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(hints.empty());
    // Field 1 is an end field that cannot take an opening, so this hover gives the hint besides
    // the repaint.
    c.hover(kFrontWall, 1);
    EXPECT_EQ(paints, 2);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], "Első és utolsó 1m-es mezőbe nem rakható nyílászáró!");
    // A point off the walls clears the hover. That is a change too, hence the third paint.
    c.mouseMove(-5, -5);
    EXPECT_EQ(d.picture.hoverWall, 0);
    EXPECT_EQ(d.picture.hoverField, 0);
    EXPECT_EQ(paints, 3);
}

TEST_F(PictureControllerTest, DraggingARunOpensANewOpening)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    PictureController c(d, callbacks, env);
    // The drag covers fields 3 and 4. Runs are half open, so the end is 5, and selLast holds that
    // same end, not the last field. The tag -1 stands for an opening that is not in the model yet,
    // so there is nothing to delete.
    onDialog = [&](ModuleDialog &dlg) {
        EXPECT_EQ(dlg.wall(), kSideWall);
        EXPECT_EQ(dlg.first(), 3);
        EXPECT_EQ(dlg.end(), 5);
        EXPECT_EQ(dlg.tag(), -1);
        EXPECT_FALSE(dlg.deleteEnabled());
        EXPECT_EQ(d.picture.selFirst, 3);
        EXPECT_EQ(d.picture.selLast, 5);
        dlg.chooseType(OpeningType::Door);
        dlg.ok();
    };
    // Pressed and dragged with the mouse over the laid-out picture.
    const Picture &p = d.picture;
    c.mouseMove(p.wallX[1] + 2.5 * p.pictureScale, p.baseLine - 5);
    c.mouseDown();
    EXPECT_EQ(d.picture.pressedField, 3);
    c.mouseMove(p.wallX[1] + 3.5 * p.pictureScale, p.baseLine - 5);
    c.mouseUp();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(d.model.openings.size(), 1u);
    EXPECT_TRUE(d.model.openings[0].door);
    EXPECT_EQ(d.model.openings[0].first, 3);
    EXPECT_EQ(d.model.openings[0].end, 5);
    // The release must clear the pressed field, or a later release without a press would still
    // find a run.
    EXPECT_EQ(d.picture.pressedField, 0);
    EXPECT_EQ(scenes, 1);
    EXPECT_TRUE(d.model.modified);
}

TEST_F(PictureControllerTest, RejectedOrUnpressedReleaseOpensNothing)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    PictureController c(d, callbacks, env);
    // Field 1 is an end field, so the run is refused. The release still clears the press and
    // rebuilds the scene.
    drag(c, kSideWall, 1, 2);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(d.picture.pressedField, 0);
    EXPECT_EQ(scenes, 1);
    c.hover(kSideWall, 3);
    c.mouseUp(); // no button went down on the picture
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(scenes, 2);
    c.hover(0, 0);
    // With nothing hovered there is no field to press.
    c.mouseDown();
    EXPECT_EQ(d.picture.pressedField, 0);
}

TEST_F(PictureControllerTest, ReleasingOnAnOpeningEditsIt)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.model.openings = {doorRun(kSideWall, 2, 3), doorRun(kSideWall, 4, 5)};
    PictureController c(d, callbacks, env);
    onDialog = [&](ModuleDialog &dlg) {
        // The tag is the index in openings: the click on field 4 meets the second run, [4, 5).
        EXPECT_EQ(dlg.tag(), 1);
        EXPECT_TRUE(dlg.deleteEnabled());
        EXPECT_EQ(dlg.first(), 4);
        EXPECT_EQ(dlg.width(), 600);
        dlg.remove();
    };
    drag(c, kSideWall, 4, 4);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(d.model.openings.size(), 1u);
    EXPECT_EQ(d.model.openings[0].first, 2);
}

TEST_F(PictureControllerTest, SelectionAroundAnOpeningEditsIt)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.model.openings = {doorRun(kSideWall, 4, 5)};
    PictureController c(d, callbacks, env);
    onDialog = [&](ModuleDialog &dlg) {
        EXPECT_EQ(dlg.tag(), 0);
        EXPECT_EQ(d.picture.selFirst, 4); // the picture shows the opening's own run
        EXPECT_EQ(d.picture.selLast, 5);
        dlg.cancel();
    };
    // Dragging from 3 to 5 selects [3, 6), which holds the opening [4, 5). As it is the only one
    // touched, the dialog edits it.
    drag(c, kSideWall, 3, 5);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(d.model.openings.size(), 1u);
}

TEST_F(PictureControllerTest, SeveralOpeningsAreDeletedOnlyWhenConfirmed)
{
    Design d = designOf({.width = 8.0, .length = 7.0});
    d.model.openings = {doorRun(kFrontWall, 2, 4), doorRun(kFrontWall, 5, 7), doorRun(kBackWall, 2, 4)};
    // The openings were put in by hand; this gives the studs the opening indexes checked at the
    // end.
    Recalculate(d, false, true);
    PictureController c(d, callbacks, env);

    // The run [2, 7) touches both front openings. The answer is No, so nothing is deleted and no
    // dialog opens, yet the scene is rebuilt.
    drag(c, kFrontWall, 2, 6);
    ASSERT_EQ(boxes.texts(MessageKind::Question).size(), 1u);
    EXPECT_EQ(boxes.texts(MessageKind::Question)[0],
              "A művelet 2 modult érint. Töröljem a hozzájuk rendelt nyílászárókat?");
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(d.model.openings.size(), 3u);
    EXPECT_EQ(scenes, 1);

    boxes.answer = Answer::Yes;
    // Counting starts again here, so the one full run expected below belongs to the deletion.
    fullRuns = 0;
    onDialog = [&](ModuleDialog &dlg) {
        EXPECT_EQ(dlg.tag(), -1);
        EXPECT_EQ(dlg.first(), 2);
        EXPECT_EQ(dlg.end(), 7);
        // Cancelling does not bring the deleted openings back; they went once the question was
        // answered.
        dlg.cancel();
    };
    drag(c, kFrontWall, 2, 6);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(d.model.openings.size(), 1u);
    EXPECT_EQ(d.model.openings[0].wall, kBackWall);
    // The studs of the deleted openings went with them, the back wall's now name
    // index 0.
    EXPECT_EQ(fullRuns, 1);
    for (const Tfalvaz &s : d.model.studs[0])
        EXPECT_EQ(s.opening, -1);
    // The back opening had index 2 and moves to 0 when the two before it go. One stud with that
    // index is enough to show the renumbering.
    bool backFramed = false;
    for (const Tfalvaz &s : d.model.studs[1])
        backFramed = backFramed || s.opening == 0;
    EXPECT_TRUE(backFramed);
}

TEST_F(PictureControllerTest, TheDialogKeepsItsValuesBetweenOpenings)
{
    Design d = designOf({.width = 5.0, .length = 9.0});
    PictureController c(d, callbacks, env);
    onDialog = [&](ModuleDialog &dlg) {
        dlg.chooseType(OpeningType::Door);
        dlg.typeHeight(2050);
        dlg.ok();
    };
    drag(c, kSideWall, 3, 3);
    // This dialog sets nothing itself, so type and height can only come from the first one,
    // through the controller that both drags share.
    onDialog = [&](ModuleDialog &dlg) {
        EXPECT_EQ(dlg.type(), OpeningType::Door);
        EXPECT_EQ(dlg.height(), 2050);
        dlg.ok();
    };
    drag(c, kSideWall, 5, 6);
    ASSERT_EQ(d.model.openings.size(), 2u);
    EXPECT_EQ(d.model.openings[1].lintel, 2050);
    EXPECT_EQ(d.model.openings[1].fields, 2);
}

} // namespace
} // namespace zwp
