/*
 * Checks how a button number and the design's choices lead to the file name of a joint picture,
 * and when that picture has to be loaded. A JointDesign gathers the choices from the panel and the
 * model, and jointPictureName turns them into a name. The span also decides which buttons are
 * enabled and which one takes over from a disabled one. jointPathToLoad compares the resulting
 * path with the last one shown, a state that its caller has to keep up to date.
 */
#include "drawings/joint_names.h"

#include "model/design.h"

#include <gtest/gtest.h>

#include <string>

namespace zwp
{
namespace
{

JointDesign narrowDesign()
{
    JointDesign d;
    d.wide = false;
    d.insulated = true;
    d.trapezoidRoof = true;
    d.withEaves = true;
    d.overhangText = "250";
    d.frameDepth = 200;
    d.columnBeamCode = "os20-1";
    d.ridgeCode = "t20-1";
    d.footCode = "ot20-1";
    return d;
}

// The codes hold a slash, which cannot stand in a file name: OG 300/12-18 becomes OG
// 300-12-18.wmf. The foot code OT 300/6 leads to a picture whose name also holds OT 300-8.
JointDesign wideDesign()
{
    JointDesign d;
    d.wide = true;
    d.insulated = false;
    d.trapezoidRoof = false;
    d.withEaves = true;
    d.overhangText = "300";
    d.frameDepth = 300;
    d.columnBeamCode = "OG 300/12-18";
    d.ridgeCode = "GG 300/10-18";
    d.footCode = "OT 300/6";
    return d;
}

// An empty name means that the button has no picture for that span; the numbers 0 and 22 lie
// outside the buttons and have none for either.
struct NameCase {
    int button;
    std::string narrow; // insulated, eaves, trapezoidal, frame 200
    std::string wide;   // uninsulated, tile roof, overhang 300
};

TEST(JointNames, EveryButtonForANarrowAndAWideDesign)
{
    const NameCase cases[] = {
        {1, "os20-1.bmp", "OG 300-12-18.wmf"},
        {2, "t20-1.bmp", "GG 300-10-18.wmf"},
        {3, "ot20-1.bmp", "OT 300-6 OT 300-8.wmf"},
        {4, "HKE20TR.bmp", "E-HN-30-CS.wmf"},
        {5, "HG20TRe.bmp", "G-HN-CS.wmf"},
        {6, "HOTR.bmp", "O-HN-CS.wmf"},
        {7, "HL20.bmp", "L-HN.wmf"},
        {8, "HL10.bmp", ""},
        {9, "HS20.bmp", "S-HN.wmf"},
        {10, "HAF20.bmp", "ABL-HN-OL-V.wmf"},
        {11, "HAF10.bmp", "NYIL-HN-OR-V2.wmf"},
        {12, "HAV20.bmp", "ABL-HN-OL-H.wmf"},
        {13, "HAV10.bmp", "NYIL-HN-OR-H2.wmf"},
        {14, "KIV-H-OR-V1.wmf", "KIV-HN-OR-V2.wmf"},
        {15, "KIV-H-OR-H1.wmf", "KIV-HN-OR-H2.wmf"},
        {16, "IAV10.bmp", ""},
        {17, "IAV20.bmp", "IABL-HN-OL-H.wmf"},
        {18, "", "GV 300-4-18.wmf"},
        {19, "", "GV 300-8-18.wmf"},
        {20, "KIV5-H-OR-V1.wmf", "KIV5-HN-OR-V2.wmf"},
        {21, "", "KIV5-HN-OR-H2.wmf"},
        {0, "", ""},
        {22, "", ""},
    };
    const JointDesign narrow = narrowDesign();
    const JointDesign wide = wideDesign();
    for (const NameCase &c : cases) {
        EXPECT_EQ(jointPictureName(c.button, narrow), c.narrow) << "button " << c.button;
        EXPECT_EQ(jointPictureName(c.button, wide), c.wide) << "button " << c.button;
    }
}

TEST(JointNames, NarrowVariantsOfTheOtherChoices)
{
    JointDesign d = narrowDesign();
    d.insulated = false;
    d.withEaves = false;
    d.trapezoidRoof = false;
    d.frameDepth = 150;
    // Compared with HKE20TR, losing the insulation drops the H, losing the eaves drops the K,
    // depth 150 turns 20 into 15, and the tile roof turns TR into CS.
    EXPECT_EQ(jointPictureName(kJointEaves, d), "E15CS.bmp");
    EXPECT_EQ(jointPictureName(kJointApex, d), "G15CSi.bmp");
    EXPECT_EQ(jointPictureName(kJointGable, d), "OCS.bmp");
    EXPECT_EQ(jointPictureName(kJointBaseSecond, d), "L10.bmp");
    // Two choices shape this name: H or HN for insulated or not, and a final 1 or 2 for narrow or
    // wide.
    EXPECT_EQ(jointPictureName(kJointGateVertical, d), "KIV-HN-OR-V1.wmf");
    // The twin window has no insulated variant.
    d.insulated = true;
    EXPECT_EQ(jointPictureName(kJointTwinWindow, d), "IAV15.bmp");
    d.frameDepth = 300;
    EXPECT_EQ(jointPictureName(kJointCorner, d), "HS30.bmp");
}

TEST(JointNames, WideEavesTakesTheFirstTwoCharactersOfTheOverhang)
{
    JointDesign d = wideDesign();
    d.insulated = true;
    d.trapezoidRoof = true;
    d.overhangText = "500";
    EXPECT_EQ(jointPictureName(kJointEaves, d), "E-H-50-TR.wmf");
    d.overhangText = "";
    // An empty overhang is no error; its place between the hyphens just stays empty.
    EXPECT_EQ(jointPictureName(kJointEaves, d), "E-H--TR.wmf");
}

TEST(JointButtons, EnablingBySpan)
{
    // The disabled buttons are those with an empty name for that span in the table of names above.
    for (int b = 1; b <= kJointButtonCount; ++b) {
        const bool wideOnly = b == 18 || b == 19 || b == 21;
        const bool narrowOnly = b == 8 || b == 16;
        EXPECT_EQ(jointButtonEnabled(b, true), !narrowOnly) << b;
        EXPECT_EQ(jointButtonEnabled(b, false), !wideOnly) << b;
    }
    EXPECT_FALSE(jointButtonEnabled(0, false));
    EXPECT_FALSE(jointButtonEnabled(22, true));
}

// The button that takes over is itself enabled in the new span: 18 goes to 1 when the design is
// narrow, 16 goes to 17 when it is wide. Enabled buttons stay down.
TEST(JointButtons, DisabledButtonHandsOverToItsNeighbour)
{
    const struct {
        int down;
        bool wide;
        int after;
    } cases[] = {
        {18, false, 1}, {19, false, 1}, {21, false, 20}, {8, true, 7}, {16, true, 17},
        {18, true, 18}, {8, false, 8},  {21, true, 21},  {5, true, 5}, {5, false, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jointButtonAfterRefresh(c.down, c.wide), c.after) << c.down << " wide " << c.wide;
}

TEST(JointView, SameButtonDoesNotReloadButAMissedLoadIsRetried)
{
    JointView view;
    const JointDesign d = narrowDesign();
    std::string first = jointPathToLoad(view, kJointEaves, d, "/data");
    EXPECT_EQ(first, "/data/HKE20TR.bmp");
    // Not loaded (file missing): the last shown path stays and the click tries again.
    EXPECT_EQ(jointPathToLoad(view, kJointEaves, d, "/data"), first);
    // The caller records a path once its picture is shown; jointPathToLoad does not do so itself,
    // which is why the call before this one returned the path again.
    view.lastShownPath = first;
    EXPECT_EQ(jointPathToLoad(view, kJointEaves, d, "/data"), "");
    // Another document took the preview.
    view.lastShownPath.clear();
    EXPECT_EQ(jointPathToLoad(view, kJointEaves, d, "/data"), first);
    // No path is recorded as shown at this point, so the empty answer cannot come from a repeated
    // click.
    EXPECT_EQ(jointPathToLoad(view, kJointTieRodGeneral, d, "/data"), "");
}

TEST(JointDesignOf, ReadsPanelAndModel)
{
    Design design;
    // The panel says uninsulated while the model says insulated, and the result follows the model.
    // Roof, eaves and overhang are read from the panel.
    design.panel.radio[kInsulated].checked = false;
    design.panel.radio[kTileRoof].checked = true;
    design.panel.radio[kEaves].checked = true;
    design.panel.ereszcombo.items = {"300", "500"};
    design.panel.ereszcombo.itemIndex = 1;
    design.model.wideSpan = true;
    design.model.insulated = true;
    design.model.frameDepth = 300;
    design.model.frameSizes.columnBeamCode = "OG 300/12-18";
    JointDesign d = jointDesignOf(design);
    EXPECT_TRUE(d.wide);
    EXPECT_TRUE(d.insulated);
    EXPECT_FALSE(d.trapezoidRoof);
    EXPECT_TRUE(d.withEaves);
    EXPECT_EQ(d.overhangText, "500");
    EXPECT_EQ(jointPictureName(kJointEaves, d), "E-H-50-CS.wmf");
    EXPECT_EQ(jointPictureName(kJointColumnBeam, d), "OG 300-12-18.wmf");
}

} // namespace
} // namespace zwp
