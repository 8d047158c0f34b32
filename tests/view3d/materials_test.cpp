// Colour codes, the transparency rule and the material of each kind of part.
#include "view3d/materials.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace zwp::view3d
{
namespace
{

using Fixture = test::DrawFixture;

// Codes compare by number, so a leading zero makes no difference, and text that names no known
// colour falls back to opaque white.
TEST(Colours, CodesReadAsIntegersWithUnknownOnesWhite)
{
    // The channels are divided in single precision, as exact equality with the table's colour is
    // expected.
    const Rgba tileRed{0xB4 / 255.0f, 0x28 / 255.0f, 0x0E / 255.0f, 1};
    EXPECT_EQ(colourOfCode("742"), tileRed);
    EXPECT_EQ(colourOfCode("87"), colourOfCode("087"));
    EXPECT_EQ(colourOfCode("087"), (Rgba{0x22 / 255.0f, 0x22 / 255.0f, 0x22 / 255.0f, 1}));
    const Rgba white{1, 1, 1, 1};
    EXPECT_EQ(colourOfCode("999"), white);
    EXPECT_EQ(colourOfCode("piros"), white);
    EXPECT_EQ(colourOfCode(""), white);
}

TEST(Colours, ColourOfCodeSetsTheFullAndHalfColourWithTheAlpha)
{
    Fixture f;
    ColourOfCode(f.ctx, "434", 0.5f);
    EXPECT_EQ(f.ctx.fullColour, (Rgba{0x5A / 255.0f, 0x2A / 255.0f, 0, 0.5f}));
    // Dividing by 510 halves the channel: 0x5A is 90, giving 0.353 in full and 0.176 in half. The
    // alpha is not halved.
    EXPECT_EQ(f.ctx.halfColour, (Rgba{0x5A / 510.0f, 0x2A / 510.0f, 0, 0.5f}));
}

// Blending is off when |alpha - 1| <= 0.1, alpha being a slider position / 10 in single
// precision: at 9 it lies just beyond and blends.
TEST(Transparency, BlendingOnlyBeyondATenthFromOpaque)
{
    // The rule works on the distance from 1 in both directions: 0.95 and 1.05 are 0.05 away and
    // stay opaque, 0.85 is 0.15 away and blends. Position 9 depends on rounding: 0.9f is slightly
    // under 0.9, so its distance is just over 0.1, whereas 0.9 in double precision would fall just
    // inside.
    const struct {
        float alpha;
        bool blends;
    } rows[] = {{sliderAlpha(10), false}, {sliderAlpha(9), true}, {sliderAlpha(5), true}, {sliderAlpha(1), true},
                {0.95f, false},           {1.05f, false},         {0.85f, true}};
    for (const auto &r : rows)
        EXPECT_EQ(blendsAt(r.alpha), r.blends) << r.alpha;
    EXPECT_FLOAT_EQ(sliderAlpha(9), 0.9f);

    Fixture f;
    SetMaterial(f.ctx, kRoofCladding, sliderAlpha(9));
    EXPECT_TRUE(f.state().blending);
    // Same recorder as before, so this also shows that an opaque material switches off the
    // blending left by the previous one.
    SetMaterial(f.ctx, kRoofCladding, sliderAlpha(10));
    EXPECT_FALSE(f.state().blending);
}

TEST(Materials, ColourKindsTakeTheirBoxAndAnEmptyBoxIsGrey)
{
    Fixture f;
    f.design.panel.tetoszin.items = {"742"};
    f.design.panel.tetoszin.itemIndex = 0;
    SetMaterial(f.ctx, kRoofCladding, 0.5f);
    const Rgba c = colourOfCode("742");
    EXPECT_EQ(f.state().diffuse, (Rgba{c.r, c.g, c.b, 0.5f}));
    // Ambient and specular take half the box's colour, but the alpha passes through unchanged in
    // all three.
    EXPECT_EQ(f.state().ambient, (Rgba{c.r / 2, c.g / 2, c.b / 2, 0.5f}));
    EXPECT_EQ(f.state().specular, f.state().ambient);
    EXPECT_EQ(f.state().shininess, 100);
    EXPECT_EQ(f.ctx.fullColour, f.state().diffuse); // what the tile roof shades from

    // With no choice the material and the current colour part ways: the material turns 0.3 grey,
    // while `fullColour` holds code 087, about 0.133. Code that shades from the current colour
    // therefore does not get the material's grey.
    f.design.panel.oldalszin.itemIndex = -1; // nothing chosen
    SetMaterial(f.ctx, kOuterWallCladding, 1);
    EXPECT_EQ(f.state().diffuse, (Rgba{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(f.state().ambient, f.state().diffuse);
    EXPECT_EQ(f.ctx.fullColour, colourOfCode("087")); // the current colour stays 087

    // Follows the grey case on purpose of order: the lining must come out white, with nothing
    // carried over.
    SetMaterial(f.ctx, kInnerLining, 1);
    EXPECT_EQ(f.state().diffuse, (Rgba{1, 1, 1, 1}));
}

TEST(Materials, SteelAndSlabEdgesHaveFixedMaterials)
{
    Fixture f;
    SetMaterial(f.ctx, kSteel, 1);
    EXPECT_EQ(f.state().ambient, (Rgba{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(f.state().diffuse, (Rgba{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(f.state().specular, (Rgba{0.7f, 0.9f, 1.0f, 1}));
    EXPECT_EQ(f.state().shininess, 125);
    // Set straight after the steel, so the black specular also proves that the steel's highlight
    // is replaced.
    SetMaterial(f.ctx, kSlabEdges, 1);
    EXPECT_EQ(f.state().diffuse, (Rgba{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(f.state().specular, (Rgba{0, 0, 0, 1}));
}

TEST(Materials, GroundIsTexturedOnlyWithTexturesOnAndNotWhileDragging)
{
    Fixture f;
    // The fixture's settings are still untouched here, which gives the plain grass colour.
    SetMaterial(f.ctx, kGrassField, 1);
    EXPECT_EQ(f.state().texture, TextureId::None);
    EXPECT_EQ(f.state().diffuse, (Rgba{0.2f, 0.5f, 0.0f, 1}));

    f.view.settings.groundTextures.checked = true;
    f.view.settings.betterTextures.checked = true;
    SetMaterial(f.ctx, kSlabTop, 1);
    EXPECT_EQ(f.state().texture, TextureId::Concrete);
    EXPECT_TRUE(f.state().linearFilter);
    EXPECT_EQ(f.state().diffuse, (Rgba{1, 1, 1, 1}));

    // Both texture options stay checked; the drag flag alone has to bring back the plain slab
    // colour.
    f.view.dragSimplified = true;
    SetMaterial(f.ctx, kSlabTop, 1);
    EXPECT_EQ(f.state().texture, TextureId::None);
    EXPECT_EQ(f.state().diffuse, (Rgba{0.5f, 0.4f, 0.4f, 1}));

    // The drag flag is cleared first, or it would explain the missing texture by itself and the
    // disabled options would go untested.
    f.view.dragSimplified = false; // textures that could not be made: plain colours
    disableTextureOptions(f.view.settings);
    SetMaterial(f.ctx, kGrassField, 1);
    EXPECT_EQ(f.state().texture, TextureId::None);
}

} // namespace
} // namespace zwp::view3d
