// The thin-walled cross-sections of the steel members and their extrusion. A section
// lies in the local x-y plane and is extruded along local +z; sx and sy mirror it.
#pragma once

#include "view3d/draw_context.h"

#include <array>

namespace zwp::view3d
{

struct SectionPoint {
    double x, y;   // cm
    double nx, ny; // the normal of the faces through the point
};

struct Section {
    std::array<SectionPoint, 10> points{};
    int count = 0;

    void add(double x, double y, double nx, double ny) { points[count++] = {x, y, nx, ny}; }
};

struct FlangeLip {
    double flange, lip;
};
// Flange and lip of the lipped channels by their depth (cm).
FlangeLip channelFlange(double depth);

Section unequalChannel(double depth, int sx, int sy); // the second flange 1 cm narrower
Section equalChannel(double depth, int sx, int sy);
Section lippedChannel(double depth, double flange, double lip, int sx, int sy, bool equalFlanges);
Section frameChannel(const BuildingModel &model, int sx, int sy); // by the frame depth
Section angleSection(double leg, int sx, int sy);
Section hatPurlin(int sx, int sy);
Section flatStrap(double width, int sx, int sy);
Section shifted(Section section, double dx, double dy);

// One member: a quad strip over the points, each vertex in its own seeded shade of grey.
// The orientation sign (the product of the mirror signs) keeps front faces outward.
void ExtrudeSection(DrawContext &ctx, const Section &section, int orientation, bool semiTransparent, double length);

// Members as the drawing operations name them, extruded `length` cm along local z.
void drawUnequalChannel(DrawContext &ctx, double depth, int sx, int sy, double length);
void drawEqualChannel(DrawContext &ctx, double depth, int sx, int sy, double length);
void drawFrameChannel(DrawContext &ctx, int sx, int sy, double length);
// Two unequal-flange channels nested into a box.
void drawBoxedPair(DrawContext &ctx, double depth, int sx, int sy, double length);
void drawAngle(DrawContext &ctx, double leg, int sx, int sy, double length);
void drawHatPurlin(DrawContext &ctx, int sx, int sy, double length);
void drawFlatStrap(DrawContext &ctx, double width, int sx, int sy, double length);

} // namespace zwp::view3d
