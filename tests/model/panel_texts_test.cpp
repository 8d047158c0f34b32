// What the panel's lists show in the run's language.
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/panel_texts.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(PanelTexts, VariantsAndCoatingsAreTranslatedCodesAndSizesAreNot)
{
    // The language is set before loading so that the dictionary read is the one for language 2.
    // ZWP_STAGE_DIR comes from the build and names the directory holding it.
    setLanguageIndex(2);
    resetDictionary();
    ASSERT_TRUE(LoadDictionary(ZWP_STAGE_DIR));
    struct Case {
        PanelBox box;
        const char *item, *shown;
    };
    const Case cases[] = {
        {PanelBox::FrontVariant, "normál", "normal"},
        {PanelBox::FrontVariant, "nyitott szín 3", "open bay 3"},
        {PanelBox::BackVariant, "hátrahúzott 4", "recessed 4"},
        {PanelBox::RoofCoating, "Matt poliészter", "Matted poliester"},
        {PanelBox::FlashingCoating3, "Poliészter", "Poliester"},
        {PanelBox::RidgeCoating, "Zentacoat 50", "Zentacoat 50"},
        {PanelBox::RoofColour, "742", "742"},
        {PanelBox::GutterSize, "150/100", "150/100"},
        {PanelBox::WallProfile, "WQX 20 design", "WQX 20 design"},
        {PanelBox::EavesOverhang, "300", "300"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownItemText(c.box, c.item), c.shown) << c.item;

    // A new panel has no roof profile, which is shown as empty text. tetoburk keeps the Hungarian
    // name throughout; translation happens only when the text is shown.
    Panel p;
    EXPECT_EQ(shownRoofProfile(p), "");
    p.tetoburk = "Cserepeslemez";
    EXPECT_EQ(shownRoofProfile(p), "Tile effect");
    p.tetoburk = "RQX 20";
    EXPECT_EQ(shownRoofProfile(p), "RQX 20");

    // Going back to language 1 shows that items then pass through unchanged, and it leaves the
    // shared language state as other tests expect it.
    setLanguageIndex(1);
    resetDictionary();
    EXPECT_EQ(shownItemText(PanelBox::FrontVariant, "nyitott szín 2"), "nyitott szín 2");
}
