/*
 * Computes the zoom steps and ratios without holding a current zoom: the caller passes it in and
 * keeps the result. The view for a zoom then tells the shown size and which further steps are
 * allowed.
 */
#include "screen/preview_zoom.h"

#include "base/numeric.h"

#include <algorithm>

namespace zwp::screen
{

namespace
{

bool hasArea(Size s) { return s.width > 0 && s.height > 0; }

int scaled(int side, double zoom) { return static_cast<int>(roundHalfEven(side * zoom)); }

} // namespace

bool isActualSize(double zoom) { return roundHalfEven(zoom * 100) == 100; }

double zoomedOut(double zoom) { return zoom * kZoomOutStep; }

double zoomedIn(double zoom) { return zoom * kZoomInStep; }

double fillZoom(Size preview, Size picture, double zoom)
{
    if (!hasArea(preview) || !hasArea(picture))
        return zoom;
    // An 800 x 600 preview of a 400 x 600 picture has ratios 2 and 1: filling takes 2, fitting
    // takes 1.
    return std::max(double(preview.width) / picture.width, double(preview.height) / picture.height);
}

double fitZoom(Size preview, Size picture, double zoom)
{
    if (!hasArea(preview) || !hasArea(picture))
        return zoom;
    return std::min(double(preview.width) / picture.width, double(preview.height) / picture.height);
}

PreviewView previewView(Size picture, double zoom)
{
    PreviewView v;
    v.unscaled = isActualSize(zoom);
    v.image = v.unscaled ? picture : Size{scaled(picture.width, zoom), scaled(picture.height, zoom)};
    // At 0.5 a step leads to 0.75 and is offered; at 0.75 it would lead to 1.125 and is not.
    v.zoomInEnabled = !v.unscaled && zoomedIn(zoom) < 1;
    const int longer = std::max(picture.width, picture.height);
    // Tests the size after the step: a longer side of 100 may go from 1 to 50 px, but not from 0.5
    // to 25.
    v.zoomOutEnabled = scaled(longer, zoomedOut(zoom)) >= kSmallestPreviewSide;
    return v;
}

} // namespace zwp::screen
