// A picture of a design's 3D view without a window, for catalogues and checks: the view
// of the program with every layer of the high quality on (textured ground, sky, trees)
// from a chosen side and lens.
#pragma once

#include "model/design.h"
#include "view3d/camera.h"
#include "view3d/texture.h"

#include <optional>

namespace zwp::view3d::gl
{

struct RenderOptions {
    int width = 1280, height = 800;
    FocalLength lens = FocalLength::Mm35;               // sets the distance at which the building fits
    std::optional<double> azimuth, elevation, distance; // replace the program's start view
    bool smooth = false;                                // the eight-pass smoothed frame
    bool ground = true;                                 // false: the building alone, without slab, grass, sky and trees
};

// The view state the picture is drawn with.
View3dState renderView(const Design &design, const RenderOptions &options);

// Throws GlUnavailable when OpenGL cannot be had.
RgbaImage renderDesign(const Design &design, const RenderOptions &options);

} // namespace zwp::view3d::gl
