// The building parts as a steel-building supplier draws them: cold-formed sections cut
// or seen from the side, plates, bolts and screws, cladding sheets, insulation and
// concrete, placed in model millimetres through a view.
#pragma once

#include "model/profiles.h"
#include "paper.h"

#include <string>
#include <vector>

namespace zwp::sheets
{

// A point of the model, millimetres, y up.
struct M {
    double x = 0, y = 0;
};
M operator+(M a, M b);
M operator-(M a, M b);
M operator*(M a, double k);
M unitOf(M v);
M leftOf(M v); // the unit vector a quarter turn counter-clockwise
M along(double degrees, double length);

// The outline of a C section cut across, its web's outer face centred on `at`, the
// flanges pointing along `facing` (unit vector), as paper points.
std::vector<P> cSectionOutline(const View &v, M at, M facing, const ProfileDims &d);
void drawCSection(Paper &paper, const View &v, M at, M facing, const ProfileDims &d);
// A member seen on its web between two points of its centre line: the outline and the
// flange edges.
void drawMember(Paper &paper, const View &v, M a, M b, double depth, double flange = 0);
// The outline of a member hidden behind a plate, as dashed lines.
void drawMemberBehind(Paper &paper, const View &v, M a, M b, double depth);
// A plate seen face-on (light grey, outlined).
void drawPlate(Paper &paper, const View &v, const std::vector<M> &outline);
// Fasteners seen along their axis: M12 bolts with washers, self-drilling screws.
void drawBolt(Paper &paper, const View &v, M at);
void drawScrew(Paper &paper, const View &v, M at);
// `count` fasteners in a grid of `columns` inside the rectangle along a -> b of the given
// width; returns where they went.
std::vector<M> fastenerGrid(M a, M b, double width, int count, int columns);
// A self-drilling screw seen from the side, from its head to its tip.
void drawScrewSide(Paper &paper, const View &v, M head, M tip);
// An anchor bolt seen from the side: nut and washer on `top`, the rod `length` mm down.
void drawAnchorSide(Paper &paper, const View &v, M top, double length);

// A U track (no lips) cut across, like a C section: web's outer face centred on `at`,
// flanges along `facing`.
void drawUSection(Paper &paper, const View &v, M at, M facing, double depth, double flange, double thickness);
// A cut-off edge: the straight line a -> b with the usual zigzag in its middle.
void drawBreakLine(Paper &paper, const View &v, M a, M b);
// Foam filler or sealing tape: the outline filled light grey and cross-hatched.
void drawFiller(Paper &paper, const View &v, const std::vector<M> &outline);

// Cladding sheets cut across their ribs (trapezoid or tile-effect) or along them, on the
// line a -> b with the ribs on the left of the direction.
// With `panAt` set, the ribs are shifted so that a pan (the flat between two ribs, where
// the sheet is screwed down) is centred that many mm from a.
enum class Sheeting { Trapezoid, Tile, Wall };
void drawSheetAcross(Paper &paper, const View &v, M a, M b, Sheeting kind, double panAt = -1);
double ribPitch(Sheeting kind);
double ribHeight(Sheeting kind);
void drawSheetAlong(Paper &paper, const View &v, M a, M b, Sheeting kind);
// Insulation between two parallel lines a -> b and the same shifted by `thickness` to
// the left: the outline and the usual loops.
void drawInsulation(Paper &paper, const View &v, M a, M b, double thickness);
// Insulation filling the quadrilateral a, b, c, d: the loops run along a -> b and reach
// across to the edge d -> c, so the ends may be cut at any angle.
void drawInsulationBetween(Paper &paper, const View &v, M a, M b, M c, M d);
// Concrete: a polygon filled grey and hatched.
void drawConcrete(Paper &paper, const View &v, const std::vector<M> &outline);
// A flashing (a bent sheet) along the points, drawn as a heavy line.
void drawFlashing(Paper &paper, const View &v, const std::vector<M> &points);

// A detail sheet's frame and title block (the number is the file name without its
// extension), and the view that centres a model box of w x h mm, lower-left corner
// (x0, y0), at the largest usual scale in the drawing area left of the parts list.
struct DetailPlacement {
    Area area;
    View view;
};
DetailPlacement startDetailSheet(Paper &paper, const std::string &fileName, TitleInfo info, double x0, double y0,
                                 double w, double h);

// The largest of the usual scales 1:n at which a model box fits the paper box.
double fittingScale(double modelWidth, double modelHeight, double paperWidth, double paperHeight);
std::string scaleText(double n);

} // namespace zwp::sheets
