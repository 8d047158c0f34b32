/*
 * Checks that entries on the design panel are normalised, carried into the model and reflected in
 * the state of the other controls. A test writes a panel field or picks a list item, calls the
 * matching handler with the shared design and environment, then reads back both panel and model.
 * NewDesign has to run first, because the handlers work on the state it sets up. The environment
 * supplies the message log and, in some tests, a settings store from which choosing a roof type
 * fills lists that have no choice yet. The colour table tests at the end need no design and fix
 * the contents and order of the lists offered.
 */
#include "lang/language.h"
#include "model/colour_tables.h"
#include "model/panel_handlers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zwp;

namespace
{

// A settings store in a fresh directory of its own.
struct TempStore {
    // dir must stay declared before store, since members are initialised in declaration order and
    // the store is built from dir. The comma expression first deletes what an earlier run may have
    // left, so the store starts without old values.
    std::filesystem::path dir;
    SettingsStore store;
    explicit TempStore(const std::string &name)
        : dir(std::filesystem::temp_directory_path() / ("zwp-panel-" + name + "-" + std::to_string(::getpid()))),
          store((std::filesystem::remove_all(dir), dir.string()))
    {
    }
    ~TempStore() { std::filesystem::remove_all(dir); }
};

// env holds pointers, so the log is a member here and lives as long as env does. It is attached
// before NewDesign runs, and no test has set a store by then. Tests that want stored defaults set
// env.store afterwards.
struct PanelTest : testing::Test {
    Design d;
    PanelEnv env;
    MessageLog errors;
    void SetUp() override
    {
        setLanguageIndex(1);
        env.messages = &errors;
        NewDesign(d, env);
    }
};

} // namespace

TEST(PanelNormalisation, Width)
{
    // Widths go to the nearest half metre within 3 to 13 m, and ties go to the even number of
    // halves: 4.25 is 8.5 halves and becomes 8, or 4.0, while 4.75 is 9.5 halves and becomes 10,
    // or 5.0. Exact comparison works because multiples of 0.5 have no rounding error in a double.
    const std::pair<double, double> cases[] = {{4.3, 4.5},  {13.4, 13.0}, {2.0, 3.0},    {4.25, 4.0},
                                               {4.75, 5.0}, {6.3, 6.5},   {12.76, 13.0}, {3.2, 3.0}};
    for (auto [in, out] : cases)
        EXPECT_EQ(normaliseWidth(in), out) << in;
}

TEST(PanelNormalisation, EavesHeightByWidth)
{
    struct Case {
        double eaves, width, result;
    };
    // Eaves heights use the same half-metre rounding, and the width sets the limits. 3.25 is 6.5
    // halves and becomes 3.0. 3.75 on 6 m would round to 4.0 but ends at the limit of 3.5. Wide
    // buildings also have a lower limit: 2.5 is raised to 3.0 on 10 m, and 3.0 to 3.5 on 12.5 m.
    const Case cases[] = {
        {4.0, 5.0, 3.5},  {4.0, 4.0, 3.0},  {3.5, 3.0, 3.0},  {3.5, 4.5, 3.5},  {4.0, 9.5, 3.5},
        {2.5, 10.0, 3.0}, {4.0, 12.0, 4.0}, {3.0, 12.5, 3.5}, {3.0, 13.0, 3.5}, {3.2, 5.0, 3.0},
        {3.25, 5.0, 3.0}, {3.75, 6.0, 3.5}, {2.7, 8.0, 2.5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normaliseEavesHeight(c.eaves, c.width), c.result) << c.eaves << " on " << c.width;
    // Only the table's widths clamp; anything else is left as it is.
    EXPECT_EQ(clampEavesHeight(4.0, 2.0), 4.0);
}

TEST_F(PanelTest, NewDesignState)
{
    EXPECT_FALSE(d.model.modified);
    EXPECT_EQ(d.panel.mag, 3.0);
    EXPECT_EQ(d.panel.szel1, 5.0);
    EXPECT_EQ(d.panel.szel2, 7.0);
    EXPECT_EQ(d.panel.elol.itemIndex, 0);
    EXPECT_TRUE(d.panel.elol.enabled);
    // An itemIndex of -1 means that nothing is chosen. The roof colour list stays disabled until a
    // roof type is picked, as RoofTypeUnlocksTheCladdingLists shows.
    EXPECT_EQ(d.panel.tetoszin.itemIndex, -1);
    EXPECT_FALSE(d.panel.tetoszin.enabled);
    EXPECT_FALSE(d.panel.bevonat1.white);
    EXPECT_FALSE(d.panel.ereszcombo.enabled);
    EXPECT_FALSE(d.panel.KellEresz.enabled);
    EXPECT_TRUE(d.panel.burkolt.checked);
    EXPECT_FALSE(d.panel.burkolt.visible);
    for (const RadioButton &r : d.panel.radio)
        EXPECT_FALSE(r.checked);
    EXPECT_EQ(d.model.fieldMarksOf(1), std::string(40, '0'));
    EXPECT_EQ(d.model.fieldMarksOf(2), std::string(20, '0'));
    EXPECT_TRUE(d.model.purlins.empty()); // no roof type yet
    // The default length of 7 m gives seven one-metre fields, bounded by eight frames.
    EXPECT_EQ(d.model.frames.size(), 8u);
    // The model already has an overhang although the eaves list is still disabled.
    EXPECT_EQ(d.model.eavesOverhang, 250.0);
}

TEST_F(PanelTest, NewDesignForgetsThePreviousOne)
{
    // 11 m is wide enough to replace the eaves list and disable kNoEaves, so NewDesign has to undo
    // changes to the controls as well as to the values. The lines after it leave traces in the
    // openings, documents and picture too.
    d.panel.szel1 = 11;
    szel1Entered(d, env);
    d.model.openings.push_back(tmodul{});
    d.documents.quotation[0] = "x";
    d.picture.pressedField = 3;
    NewDesign(d, env);
    EXPECT_TRUE(d.model.openings.empty());
    EXPECT_EQ(d.documents.quotation[0], "");
    EXPECT_EQ(d.picture.pressedField, 0);
    EXPECT_EQ(d.panel.ereszcombo.items, std::vector<std::string>{"250"});
    EXPECT_TRUE(d.panel.radio[kNoEaves].enabled);
    EXPECT_EQ(d.model.frameDepth, 200);
}

TEST_F(PanelTest, WidthHandlerNormalisesAndClampsTheEaves)
{
    // 3.5 is still allowed at the default width of 5 m. Entering 3.8 rounds the width to 4.0,
    // where the limit is 3.0, so the width handler has to lower an eaves height that was valid
    // when entered.
    d.panel.mag = 3.5;
    magEntered(d, env);
    d.panel.szel1 = 3.8;
    szel1Entered(d, env);
    EXPECT_EQ(d.panel.szel1, 4.0);
    EXPECT_EQ(d.panel.mag, 3.0);
    EXPECT_EQ(d.model.buildingWidth, 4.0);
    EXPECT_EQ(d.model.eavesHeight, 3.0);
    EXPECT_TRUE(d.model.modified);
}

TEST_F(PanelTest, EavesHeightHandler)
{
    d.panel.mag = 4.0; // 5 m wide: at most 3.5
    magEntered(d, env);
    EXPECT_EQ(d.panel.mag, 3.5);
    EXPECT_EQ(d.model.eavesHeight, 3.5);
    EXPECT_EQ(d.panel.ereszcombo.text(), "250"); // the list gets a choice
    EXPECT_TRUE(d.model.modified);
}

TEST_F(PanelTest, WideBuildingsHaveEaves)
{
    // Starting from kNoEaves shows that reaching 10 m does more than disable that button: the
    // choice itself moves to kEaves.
    radioClicked(d, env, kNoEaves);
    d.panel.szel1 = 10.0;
    szel1Entered(d, env);
    EXPECT_EQ(d.panel.ereszcombo.items, (std::vector<std::string>{"300", "500"}));
    EXPECT_EQ(d.panel.ereszcombo.text(), "300");
    EXPECT_FALSE(d.panel.radio[kNoEaves].enabled);
    EXPECT_FALSE(d.panel.radio[kNoEaves].checked);
    EXPECT_TRUE(d.panel.radio[kEaves].checked);
    EXPECT_EQ(d.panel.mag, 3.0);

    // 500 is in the list at 12 m as well, so the choice survives the next width change.
    selectItem(d, env, PanelBox::EavesOverhang, 1);
    d.panel.szel1 = 12.0;
    szel1Entered(d, env);
    EXPECT_EQ(d.panel.ereszcombo.text(), "500");
    EXPECT_EQ(d.model.eavesOverhang, 500.0);

    // Below 10 m the list no longer offers 500, so the choice falls back to 250. kNoEaves can be
    // picked again, but the earlier choice is not restored.
    d.panel.szel1 = 9.5;
    szel1Entered(d, env);
    EXPECT_EQ(d.panel.ereszcombo.text(), "250");
    EXPECT_TRUE(d.panel.radio[kNoEaves].enabled);
    EXPECT_TRUE(d.panel.radio[kEaves].checked);
}

TEST_F(PanelTest, EndWallRuleKeepsThreeMetresClosed)
{
    selectItem(d, env, PanelBox::FrontVariant, 3); // open bay 4: 7 − 4 = 3 closed
    EXPECT_EQ(d.panel.elol.itemIndex, 3);
    EXPECT_TRUE(d.panel.burkolt.visible);
    // 7 - 4 - 1 leaves 2 m closed, which is too little. Only the list just changed goes back to 0;
    // the front variant chosen earlier stays, and so does its depth in the model.
    selectItem(d, env, PanelBox::BackVariant, 4); // recessed 1: 2 closed
    EXPECT_EQ(d.panel.hatul.itemIndex, 0);
    EXPECT_EQ(d.panel.elol.itemIndex, 3);
    EXPECT_EQ(d.model.frontEndDepth, 4);
    EXPECT_EQ(d.model.backEndDepth, 0);

    d.panel.szel2 = 9;
    szel2Entered(d, env);
    selectItem(d, env, PanelBox::BackVariant, 5); // 9 − 4 − 2 = 3
    EXPECT_EQ(d.panel.hatul.itemIndex, 5);
    selectItem(d, env, PanelBox::FrontVariant, 3); // unchanged, still fine
    EXPECT_EQ(d.panel.elol.itemIndex, 3);

    // A length change has no list of its own to blame, so both variants are dropped, unlike after
    // a selection. The check uses the rounded length.
    d.panel.szel2 = 8.4; // rounds to 8: 8 − 4 − 2 < 3 resets both
    szel2Entered(d, env);
    EXPECT_EQ(d.panel.szel2, 8.0);
    EXPECT_EQ(d.panel.elol.itemIndex, 0);
    EXPECT_EQ(d.panel.hatul.itemIndex, 0);
    EXPECT_FALSE(d.panel.burkolt.visible);
}

TEST_F(PanelTest, ShortBuildingTakesNoVariant)
{
    // A 1 m recess fits on 7 m but leaves only 2 m on a 3 m building. It is removed when the
    // length shrinks and refused when picked again.
    selectItem(d, env, PanelBox::FrontVariant, 4); // recessed 1 on 7 m
    d.panel.szel2 = 3;
    szel2Entered(d, env);
    EXPECT_EQ(d.panel.elol.itemIndex, 0);
    EXPECT_FALSE(d.panel.burkolt.visible);
    selectItem(d, env, PanelBox::FrontVariant, 4); // 3 − 1 = 2
    EXPECT_EQ(d.panel.elol.itemIndex, 0);
}

TEST_F(PanelTest, LengthRoundsHalfToEven)
{
    // Rounding halves away from zero would turn 6.5 into 7; the even rule gives 6, while 7.5
    // becomes 8 under both.
    d.panel.szel2 = 7.5;
    szel2Entered(d, env);
    EXPECT_EQ(d.panel.szel2, 8.0);
    d.panel.szel2 = 6.5;
    szel2Entered(d, env);
    EXPECT_EQ(d.panel.szel2, 6.0);
}

TEST_F(PanelTest, RoofTypeUnlocksTheCladdingLists)
{
    radioClicked(d, env, kTrapezoidRoof);
    EXPECT_TRUE(d.panel.tetoszin.enabled);
    EXPECT_TRUE(d.panel.oldalfal.white);
    EXPECT_TRUE(d.panel.KellEresz.enabled);
    EXPECT_FALSE(d.panel.meret.enabled); // the gutter lists follow KellEresz
    EXPECT_EQ(d.panel.tetoburk, "RQX 20");
    EXPECT_EQ(d.panel.bevonat1.items.size(), 2u);
    EXPECT_EQ(d.panel.bevonat3.items.size(), 3u);
    EXPECT_EQ(d.model.purlins.size(), 4u); // no eaves chosen yet: a 261 cm rafter
    EXPECT_TRUE(d.model.modified);

    // Two choices with different fates are set up before the roof type changes. The tile roof
    // still offers the roof coating, which must be found again in a longer list, but it has no
    // matt ridge coating, so that choice is cleared.
    selectItem(d, env, PanelBox::RidgeCoating, 2); // matt ridge
    selectItem(d, env, PanelBox::RoofCoating, 1);
    radioClicked(d, env, kTileRoof);
    EXPECT_EQ(d.panel.tetoburk, "Cserepeslemez");
    EXPECT_EQ(d.panel.bevonat1.items.size(), 3u);
    EXPECT_EQ(d.panel.bevonat1.text(), "Zentacoat 50");
    EXPECT_EQ(d.panel.bevonat3.items.size(), 2u);
    EXPECT_EQ(d.panel.bevonat3.itemIndex, -1); // matt is gone for the tile ridge
    // The roof colours are rebuilt for the coating that was kept. The ridge has lost its coating,
    // so its colour list is empty.
    EXPECT_EQ(d.panel.tetoszin.items, coloursOffered(CoatedSurface::Roof, Coating::Zentacoat50, RoofType::Tile));
    EXPECT_TRUE(d.panel.gerincszin.items.empty());
}

TEST_F(PanelTest, CoatingChangeDropsColoursNoLongerOffered)
{
    radioClicked(d, env, kTrapezoidRoof);
    selectItem(d, env, PanelBox::WallCoating, 0);
    // selectText only sets the choice in the list; comboChanged then runs the handler, as a pick
    // by the user would. selectItem needs no such second call.
    d.panel.oldalszin.selectText("001");
    comboChanged(d, env, PanelBox::WallColour);
    ASSERT_EQ(d.panel.oldalszin.text(), "001");
    selectItem(d, env, PanelBox::WallCoating, 1); // Zentacoat 50 has no white
    EXPECT_EQ(d.panel.oldalszin.itemIndex, -1);
    d.panel.oldalszin.selectText("742");
    selectItem(d, env, PanelBox::WallCoating, 0); // both offer 742: kept
    EXPECT_EQ(d.panel.oldalszin.text(), "742");
}

TEST_F(PanelTest, GutterControlsFollowTheCheckbox)
{
    // The roof type comes first because KellEresz is disabled until one is chosen.
    radioClicked(d, env, kTrapezoidRoof);
    KellEreszClicked(d, env, true);
    EXPECT_TRUE(d.panel.meret.enabled && d.panel.LefDB.enabled && d.panel.ereszszin.enabled);
    EXPECT_TRUE(d.panel.ereszszin.white);
    KellEreszClicked(d, env, false);
    EXPECT_FALSE(d.panel.meret.enabled || d.panel.LefDB.enabled || d.panel.ereszszin.enabled);
    EXPECT_FALSE(d.panel.LefDB.white);
}

TEST_F(PanelTest, HandlersMarkTheDesignModified)
{
    // All handlers act on the same design in this order, and the flag is cleared before each call
    // so that none can pass on the work of another. szel2Entered leaves the length at 7 and must
    // still set the flag.
    std::vector<std::function<void()>> handlers = {
        [&] { burkoltClicked(d, env, false); },      [&] { KellEreszClicked(d, env, true); },
        [&] { radioClicked(d, env, kInsulated); },   [&] { selectItem(d, env, PanelBox::WallProfile, 1); },
        [&] { gateColourChosen(d, env, 0x0000FF); }, [&] { szel2Entered(d, env); },
    };
    for (size_t i = 0; i < handlers.size(); ++i) {
        d.model.modified = false;
        handlers[i]();
        EXPECT_TRUE(d.model.modified) << i;
    }
    EXPECT_EQ(d.panel.kapuszin, 0x0000FFu);
    EXPECT_TRUE(d.model.insulated);
}

TEST_F(PanelTest, StoredDefaultsApplyWhenARoofTypeIsChosen)
{
    TempStore t("defaults");
    env.store = &t.store;
    radioClicked(d, env, kTrapezoidRoof);
    selectItem(d, env, PanelBox::WallProfile, 1);
    selectItem(d, env, PanelBox::RoofCoating, 1);
    // The colour is picked after the coating, since a coating change rebuilds the colour list and
    // 975 would not be in it before.
    d.panel.tetoszin.selectText("975"); // only Zentacoat 50 offers it
    selectItem(d, env, PanelBox::FlashingCoating2, 2);
    d.panel.szeg2.selectText("901");
    ASSERT_TRUE(storeDefaults(d, env));
    // Defaults are stored as list positions, not as codes. 975 is at position 6 in the Zentacoat
    // 50 roof list, so the number has its meaning only together with the stored coating. A list
    // without a choice is stored as -1.
    EXPECT_EQ(t.store.readInt(Hive::CurrentUser, kProgramKey, "tetoszin"), 6);
    EXPECT_EQ(t.store.readInt(Hive::CurrentUser, kProgramKey, "oldalszin"), -1);

    // NewDesign clears the choices but leaves env.store in place, so the next roof type click
    // reads the defaults back.
    NewDesign(d, env);
    radioClicked(d, env, kTrapezoidRoof);
    EXPECT_EQ(d.panel.oldalfal.itemIndex, 1);
    EXPECT_EQ(d.panel.bevonat1.text(), "Zentacoat 50");
    EXPECT_EQ(d.panel.tetoszin.text(), "975"); // set after its coating rebuilt the list
    EXPECT_EQ(d.panel.szeg2.text(), "901");
    EXPECT_EQ(d.panel.oldalszin.itemIndex, -1);
    EXPECT_EQ(d.panel.bevonat2.itemIndex, -1);
    EXPECT_TRUE(errors.empty());

    // A list that already has a choice keeps it.
    selectItem(d, env, PanelBox::WallProfile, 0);
    radioClicked(d, env, kTileRoof);
    EXPECT_EQ(d.panel.oldalfal.itemIndex, 0);
}

TEST_F(PanelTest, UnreadableDefaultsAreSkipped)
{
    TempStore t("skip");
    env.store = &t.store;
    // Text where a number is expected and a position past the end of the list are both treated as
    // no default: the lists stay without a choice and no message appears.
    ASSERT_TRUE(t.store.writeString(Hive::CurrentUser, kProgramKey, "oldalfal", "abc"));
    ASSERT_TRUE(t.store.writeInt(Hive::CurrentUser, kProgramKey, "bevonat2", 7)); // not in the list
    radioClicked(d, env, kTrapezoidRoof);
    EXPECT_EQ(d.panel.oldalfal.itemIndex, -1);
    EXPECT_EQ(d.panel.bevonat2.itemIndex, -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PanelTest, RegistryFailureShowsTheMessage)
{
    // A regular file where a directory is needed makes the store fail even for a user with full
    // rights, which removing write permission would not. The temporary stream closes at the end of
    // its statement, so the file exists before the store is built.
    const auto blocker = std::filesystem::temp_directory_path() / ("zwp-panel-blocker-" + std::to_string(::getpid()));
    std::ofstream(blocker) << "a file where the store's directory should be";
    SettingsStore store((blocker / "sub").string());
    env.store = &store;
    radioClicked(d, env, kTrapezoidRoof);
    // Several lists look for a default on this click, but the failure is reported once.
    ASSERT_EQ(errors.texts().size(), 1u);
    EXPECT_EQ(errors.texts()[0], "Ellenőrizze, hogy van-e megfelelő jogosultsága a program telepítéséhez!");
    EXPECT_TRUE(d.panel.tetoszin.enabled); // the rest of the change still happened
    EXPECT_FALSE(storeDefaults(d, env));
    EXPECT_EQ(errors.texts().size(), 2u);
    std::filesystem::remove(blocker);
}

TEST(ColourTables, Availability)
{
    using S = CoatedSurface;
    // Order matters as well as content, because saved defaults are positions in these lists:
    // moving a colour would make a stored position select another one.
    EXPECT_EQ(coloursOffered(S::Wall, Coating::Polyester, RoofType::Tile).size(), 15u); // P + 045
    EXPECT_EQ(coloursOffered(S::Wall, Coating::Polyester, RoofType::Tile).back(), "045");
    EXPECT_EQ(coloursOffered(S::Roof, Coating::Polyester, RoofType::Tile).size(), 14u);
    EXPECT_EQ(coloursOffered(S::Roof, Coating::Polyester, RoofType::Trapezoid).size(), 15u);
    EXPECT_EQ(coloursOffered(S::Roof, Coating::Zentacoat50, RoofType::Trapezoid).front(), "087");
    EXPECT_EQ(coloursOffered(S::Roof, Coating::Zentacoat50, RoofType::Tile).front(), "015");
    EXPECT_EQ(coloursOffered(S::Ridge, Coating::Zentacoat50, RoofType::Tile),
              (std::vector<std::string>{"015", "742", "434", "754", "116", "975", "087"}));
    EXPECT_EQ(coloursOffered(S::Ridge, Coating::Polyester, RoofType::Tile),
              (std::vector<std::string>{"087", "015", "742", "434", "412", "754", "874", "542"}));
    EXPECT_TRUE(coloursOffered(S::Ridge, Coating::MattPolyester, RoofType::Tile).empty());
    EXPECT_EQ(coloursOffered(S::Ridge, Coating::MattPolyester, RoofType::Trapezoid),
              (std::vector<std::string>{"900", "901", "902"}));
    EXPECT_EQ(coloursOffered(S::Flashing, Coating::Zentacoat50, RoofType::Tile).size(), 7u);
    // Without a coating there are no colours to offer, which is why the ridge colour list is empty
    // after its coating is cleared.
    EXPECT_TRUE(coloursOffered(S::Flashing, Coating::None, RoofType::Tile).empty());
    EXPECT_EQ(coatingsOffered(S::Wall, RoofType::Tile).size(), 2u);
    EXPECT_EQ(coatingsOffered(S::Flashing, RoofType::Trapezoid).size(), 3u);
}

TEST(ColourTables, CodesAndValues)
{
    ASSERT_EQ(colourCodes().size(), 21u);
    EXPECT_STREQ(colourCodes().front().code, "001");
    EXPECT_STREQ(colourCodes().back().code, "778");
    EXPECT_EQ(colourValue("742"), 0x020E28B4u);
    EXPECT_EQ(colourValue("045"), 0x02E0E0E0u);
    EXPECT_EQ(colourValue("015"), 0x02000000u);
    // An unknown code gives a result that tests as false instead of a substitute colour.
    EXPECT_FALSE(colourValue("999"));
    EXPECT_EQ(coatingNamed("Matt poliészter"), Coating::MattPolyester);
    EXPECT_EQ(coatingNamed(""), Coating::None);
}
