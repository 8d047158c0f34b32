// A light-gauge steel-frame hall in perspective: portal frames one metre apart, purlins
// and wall rails, and trapezoidal cladding over the back part of the building.
#pragma once

#include <QPainter>
#include <QRectF>

namespace shellpics
{

struct HallView {
    double width = 12.0;  // m, across
    double length = 18.0; // m, along
    double eaves = 4.0;
    double cladFrom = 8.0; // cladding from this frame to the back
    QRectF target;         // where the building is fitted on the picture
    bool night = true;     // drawn on a dark background
};

void drawHall(QPainter &p, const HallView &view);

} // namespace shellpics
