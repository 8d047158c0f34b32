/*
 * Checks how the main window's controls are placed from the client size, and the work areas inside
 * the 3D panel. It also checks the issuer rules, which decide from four text fields whether the
 * dialog is needed, which fields are locked and whether it may close.
 */
#include "screen/issuer_rules.h"
#include "screen/main_layout.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

TEST(MainLayout, ControlsFollowTheClientSize)
{
    MainLayoutInput in{1280, 1000, {180, 35}, {110, 15}, {20, 15}, 250, true, {}};
    const auto l = mainLayout(in);
    EXPECT_EQ(l.logo1, (Rect{1100, 0, 180, 35}));
    EXPECT_EQ(l.panel1, (Rect{0, 0, 1100, 35}));
    EXPECT_EQ(l.panel2, (Rect{0, 35, 1280, 15}));
    EXPECT_EQ(l.fileButton.right(), 1280 - 7);
    EXPECT_EQ(l.fileButton.top, 38);
    EXPECT_LE(l.menu2.right(), l.fileButton.left);
    EXPECT_EQ(l.menu1.right(), l.menu2.left);
    EXPECT_EQ(l.editFrame, (Rect{0, 750, 1280, 250}));
    // The 3D panel takes what is left in height: 1000 - 35 - 15 - 250 = 700.
    EXPECT_EQ(l.glPanel, (Rect{140, 50, 1140, 700}));
    EXPECT_EQ(l.filePanelsLeft, l.fileButton.left);

    in.frameOpen = false;
    // A closed frame waits one pixel below the client area, at 1000 + 1. A given frameTop replaces
    // that, and the 3D panel ends there: 900 - 50 = 850.
    EXPECT_EQ(mainLayout(in).editFrame.top, 1001);
    EXPECT_EQ(mainLayout(in).glPanel.height, 951);
    in.frameTop = 900;
    EXPECT_EQ(mainLayout(in).glPanel.height, 850);
}

TEST(MainLayout, WorkAreasInsideThe3DPanel)
{
    const auto l = workAreaLayout(1140, 700);
    EXPECT_EQ(l.zoom, (Rect{875, 0, 265, 50}));
    EXPECT_EQ(l.sideColumn, (Rect{875, 50, 265, 650}));
    EXPECT_EQ(l.preview, (Rect{0, 0, 875, 700}));
    EXPECT_EQ(l.whole, (Rect{0, 0, 1140, 700}));
}

TEST(IssuerRules, BlankMeansEmptyOrSpacesOnly)
{
    EXPECT_TRUE(isIssuerBlank(""));
    EXPECT_TRUE(isIssuerBlank("   "));
    EXPECT_FALSE(isIssuerBlank("\t"));
    EXPECT_FALSE(isIssuerBlank(" x "));

    const IssuerFields full{"Kft.", "Budapest", "+36 1", "+36 2"};
    EXPECT_FALSE(issuerDialogNeeded(full));
    EXPECT_EQ(issuerCloseStep(full), IssuerClose::Confirm);

    const IssuerFields telBlank{"Kft.", "Budapest", "   ", "+36 2"};
    EXPECT_TRUE(issuerDialogNeeded(telBlank));
    // Filled fields are read-only; the third, made of spaces, stays open for typing.
    EXPECT_EQ(issuerReadOnly(telBlank), (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(issuerCloseStep(telBlank), IssuerClose::RefuseBlank);
}
