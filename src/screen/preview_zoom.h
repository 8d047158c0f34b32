// The document preview's zoom: how large the shared document picture is shown and which
// zoom buttons of the document tool bar work at a zoom.
#pragma once

#include "screen/geometry.h"

namespace zwp::screen
{

inline constexpr double kZoomOutStep = 0.5;
inline constexpr double kZoomInStep = 1.5;
// Zooming out stops before the picture's longer side would shrink below this.
inline constexpr int kSmallestPreviewSide = 32;

// A zoom that rounds to 100 % shows the picture unscaled.
bool isActualSize(double zoom);

double zoomedOut(double zoom);
double zoomedIn(double zoom);
// The picture covers the preview (the larger ratio) or fits inside it (the smaller one).
// A preview or picture without area keeps `zoom`.
double fillZoom(Size preview, Size picture, double zoom);
double fitZoom(Size preview, Size picture, double zoom);

// What the preview shows at a zoom: the image's size and the state of the zoom buttons.
// Zooming in is offered only while one step stays below actual size.
struct PreviewView {
    Size image;
    bool unscaled = false;
    bool zoomInEnabled = false;
    bool zoomOutEnabled = false;
};

PreviewView previewView(Size picture, double zoom);

} // namespace zwp::screen
