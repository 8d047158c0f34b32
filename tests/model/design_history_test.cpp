// Undo and redo of design changes: a step restores the design exactly as it was, the
// redo steps follow, and the history keeps its depth.
#include "lang/language.h"
#include "model/design_history.h"
#include "model/panel_handlers.h"
#include "model/picture_controller.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zwp;

namespace
{

struct HistoryTest : testing::Test {
    Design d;
    PanelEnv env;
    DesignHistory history;
    int boms = 0;

    void SetUp() override
    {
        setLanguageIndex(1);
        env.hooks.buildBom = [this](Design &) { ++boms; };
        NewDesign(d, env);
    }
    // One user action through the history, as the panel runs it.
    bool change(const std::function<void()> &action) { return history.record(d, action); }
    void width(double w)
    {
        change([&] {
            d.panel.szel1 = w;
            szel1Entered(d, env);
        });
    }
    // A window on the given fields, placed by dragging over the picture.
    void placeWindow(int wall, int first, int end)
    {
        PictureCallbacks callbacks;
        callbacks.showDialog = [](ModuleDialog &dialog) { dialog.ok(); };
        PictureController picture(d, callbacks, env);
        change([&] {
            picture.hover(wall, first);
            picture.mouseDown();
            picture.hover(wall, end - 1);
            picture.mouseUp();
        });
    }
    std::string file() const { return projectFileText(d); }
};

} // namespace

TEST_F(HistoryTest, UndoingThreeChangesGivesBackTheSavedFileAndRedoTheChanged)
{
    change([&] { radioClicked(d, env, kTrapezoidRoof); });
    const std::string saved = file();
    width(8.5);
    change([&] { selectItem(d, env, PanelBox::RoofCoating, 1); });
    placeWindow(kSideWall, 3, 4);
    ASSERT_EQ(d.model.openings.size(), 1u);
    const std::string changed = file();

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(history.undo(d, env.hooks));
    EXPECT_EQ(file(), saved);
    EXPECT_TRUE(d.model.modified);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(history.redo(d, env.hooks));
    EXPECT_EQ(file(), changed);
    EXPECT_FALSE(history.canRedo());
}

TEST_F(HistoryTest, UndoOfADimensionBringsBackTheOpeningsItDropped)
{
    placeWindow(kSideWall, 3, 4);
    placeWindow(kFrontWall, 2, 3);
    ASSERT_EQ(d.model.openings.size(), 2u);
    const std::string before = file();
    width(6.0); // another building: the openings go
    ASSERT_TRUE(d.model.openings.empty());

    const int bomsBefore = boms;
    ASSERT_TRUE(history.undo(d, env.hooks));
    EXPECT_EQ(d.model.openings.size(), 2u);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(boms, bomsBefore + 1); // a full recalculation, like any change
    // The studs of the end-wall window are derived again.
    EXPECT_EQ(d.model.buildingWidth, 5.0);
}

TEST_F(HistoryTest, OnlyActionsThatChangeTheDesignBecomeSteps)
{
    EXPECT_FALSE(change([&] { selectItem(d, env, PanelBox::FrontVariant, 0); })); // already "normál"
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(d, env.hooks));
    width(5.5);
    EXPECT_FALSE(change([&] {
        d.panel.szel1 = 5.6; // rounds back to 5.5
        szel1Entered(d, env);
    }));
    EXPECT_EQ(history.undoSteps(), 1u);
    history.clear();

    // Nested actions are one step: the roof type applies defaults through other handlers.
    history.begin(d);
    change([&] { radioClicked(d, env, kTileRoof); });
    change([&] { selectItem(d, env, PanelBox::WallCoating, 0); });
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.commit(d));
    EXPECT_EQ(history.undoSteps(), 1u);
}

TEST_F(HistoryTest, ANewChangeDropsTheRedoStepsAndClearStartsAfresh)
{
    width(6.0);
    width(7.0);
    history.undo(d, env.hooks);
    ASSERT_TRUE(history.canRedo());
    width(9.0);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoSteps(), 2u);
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

TEST_F(HistoryTest, KeepsTheLastHundredSteps)
{
    for (int i = 0; i < 105; ++i)
        width(i % 2 ? 5.0 : 6.0);
    EXPECT_EQ(history.undoSteps(), DesignHistory::kDefaultDepth);
    int undone = 0;
    while (history.undo(d, env.hooks))
        ++undone;
    EXPECT_EQ(undone, 100);
    // 105 changes alternating 6, 5, …: the oldest five are gone, so the first kept step
    // is the state after the fifth change (6.0).
    EXPECT_EQ(d.panel.szel1, 6.0);
}
