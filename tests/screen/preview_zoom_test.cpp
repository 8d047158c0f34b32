/*
 * Checks the zoom arithmetic of the page preview. previewView() turns a page size and a zoom into
 * the image size and the state of the zoom buttons, while the other functions give a new zoom. The
 * caller keeps the zoom, so several steps are made by feeding one result into the next call.
 */
#include "screen/preview_zoom.h"

#include <gtest/gtest.h>

using namespace zwp::screen;

namespace
{

const Size kPage{3307, 4677}; // an A4 form at 400 dpi

} // namespace

TEST(PreviewZoom, ZoomInIsOfferedOnlyWhileOneStepStaysBelowActualSize)
{
    struct Case {
        double zoom;
        bool unscaled;
        bool zoomIn;
    };
    const Case cases[] = {
        {1.0, true, false},   // actual size: nothing to zoom into
        {1.004, true, false}, // rounds to 100 %
        {0.5, false, true},   // 0.75 next
        {0.75, false, false}, // 1.125 would pass actual size
        {0.6, false, true},   // 0.9 next
        {0.67, false, false}, // 1.005
        {1.25, false, false}, // larger than actual size (after "fill")
    };
    for (const Case &c : cases) {
        const PreviewView v = previewView(kPage, c.zoom);
        EXPECT_EQ(v.unscaled, c.unscaled) << c.zoom;
        EXPECT_EQ(v.zoomInEnabled, c.zoomIn) << c.zoom;
    }
}

TEST(PreviewZoom, OneStepInFromAHalfGivesThreeQuartersAndStops)
{
    // A step in multiplies by 1.5 and a step out halves, so the two do not undo each other: 1.0,
    // 0.5, 0.75.
    double zoom = zoomedOut(1.0);
    EXPECT_DOUBLE_EQ(zoom, 0.5);
    EXPECT_TRUE(previewView(kPage, zoom).zoomInEnabled);
    zoom = zoomedIn(zoom);
    EXPECT_DOUBLE_EQ(zoom, 0.75);
    EXPECT_FALSE(previewView(kPage, zoom).zoomInEnabled);
}

TEST(PreviewZoom, ImageSizeIsThePictureScaledAndRounded)
{
    EXPECT_EQ(previewView(kPage, 1.0).image, kPage);
    EXPECT_EQ(previewView(kPage, 0.5).image, (Size{1654, 2338})); // 1653.5 ties to even
    EXPECT_EQ(previewView(kPage, 0.25).image, (Size{827, 1169}));
}

TEST(PreviewZoom, FillCoversThePreviewAndFitShowsAllOfIt)
{
    const Size preview{875, 700};
    const double fill = fillZoom(preview, kPage, 1.0);
    const double fit = fitZoom(preview, kPage, 1.0);
    // Fill takes the larger of the two ratios, 875 / 3307 = 0.265, and fit the smaller, 700 / 4677
    // = 0.150.
    EXPECT_DOUBLE_EQ(fill, 875.0 / 3307);
    EXPECT_DOUBLE_EQ(fit, 700.0 / 4677);
    EXPECT_EQ(previewView(kPage, fit).image.height, 700);
    EXPECT_LE(previewView(kPage, fit).image.width, 875);
    EXPECT_EQ(previewView(kPage, fill).image.width, 875);
    EXPECT_GE(previewView(kPage, fill).image.height, 700);
    // Nothing to measure: the zoom stays.
    EXPECT_DOUBLE_EQ(fitZoom({0, 700}, kPage, 0.3), 0.3);
    // An empty page gives no ratio to work with, so the current zoom comes back.
    EXPECT_DOUBLE_EQ(fillZoom(preview, {0, 0}, 0.3), 0.3);
}

TEST(PreviewZoom, ZoomOutStopsBeforeThePictureVanishes)
{
    double zoom = 1.0;
    int steps = 0;
    // The limit of 100 steps ends the loop if zooming out is never disabled.
    while (previewView(kPage, zoom).zoomOutEnabled && steps < 100) {
        zoom = zoomedOut(zoom);
        ++steps;
    }
    EXPECT_EQ(steps, 7); // 4677 / 128 = 36.5 px; one more would give 18
    EXPECT_GE(previewView(kPage, zoom).image.height, kSmallestPreviewSide);
}
