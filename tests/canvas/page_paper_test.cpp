/*
 * Checks the page arithmetic on plain numbers, with no canvas involved: orientation from the
 * aspect, fitting a picture into an area, and paper size in millimetres from pixels and
 * resolution.
 */
#include "canvas/page_paper.h"

#include <gtest/gtest.h>

using namespace zwp;

TEST(DocumentPaper, OrientationFollowsTheAspect)
{
    EXPECT_EQ(orientationOf({3307, 4677}), PageOrientation::Portrait);
    EXPECT_EQ(orientationOf({4677, 3307}), PageOrientation::Landscape);
    EXPECT_EQ(orientationOf({500, 500}), PageOrientation::Portrait);
}

TEST(DocumentPaper, APictureIsFittedCentredWithItsProportions)
{
    const PageRect area{10, 20, 200, 300};
    // The width limits: scale 200/100 = 2 gives 200 x 200, and half of the spare 100 in height
    // moves y from 20 to 70.
    EXPECT_EQ(fittedInto(area, {100, 100}), (PageRect{10, 70, 200, 200}));
    EXPECT_EQ(fittedInto(area, {400, 1200}), (PageRect{60, 20, 100, 300}));
    EXPECT_EQ(fittedInto(area, {0, 10}), (PageRect{10, 20, 0, 0}));
}

TEST(DocumentPaper, ThePaperOfAPictureComesFromItsResolution)
{
    const Paper form = paperOf({3307, 4677}, 400);
    // 3307 / 400 * 25.4 is 209.99 mm.
    EXPECT_NEAR(form.widthMm, 210, 0.05);
    EXPECT_NEAR(form.heightMm, 297, 0.05);
    // With resolution 0 only the orientation counts, and A4 is assumed.
    EXPECT_EQ(paperOf({1000, 700}, 0), (Paper{297, 210}));
    EXPECT_EQ(paperOf({700, 1000}, 0), (Paper{210, 297}));
}
