/*
 * Works out where the 3D view looks from. Azimuth, elevation and distance are polar coordinates
 * around the building's middle, which ApplyCamera() turns into eye, target and up vector. The
 * mouse handlers store the values at the button press and compute each move from those, so
 * rounding does not add up over a drag.
 */
#include "view3d/camera.h"

#include <cmath>
#include <numbers>

namespace zwp::view3d
{

namespace
{

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

} // namespace

LookAt ApplyCamera(const CameraState &c, const BuildingModel &m)
{
    // Half of each size in cm: a width of 12 m gives 600.
    const Vec3 centre{m.buildingWidth * 50, m.buildingLength * 50, m.eavesHeight * 50};
    const double az = radians(c.azimuth), el = radians(c.elevation);
    Vec3 eye = centre + c.distance * Vec3{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
    // This lifts the eye alone; the up vector still follows the unclamped angles.
    if (eye.z < 10)
        eye.z = 10;
    // A quarter turn above the eye's direction: (0, 0, 1) at elevation 0, and still well defined
    // when looking straight down.
    const double up = el + std::numbers::pi / 2;
    return {eye, centre, {std::cos(az) * std::cos(up), std::sin(az) * std::cos(up), std::sin(up)}};
}

void SetFocalLength(CameraState &c, FocalLength pressed, const BuildingModel &m)
{
    if (pressed != FocalLength::None)
        c.fieldOfView = fieldOfViewOf(pressed);
    // A 20 m building at 50 degrees gives 1.25 * 1000 / tan(25°), about 2681 cm.
    c.distance = (c.fieldOfView * 0.005 + 1) * (m.buildingLength * 50) / std::tan(radians(c.fieldOfView / 2));
}

void resetCamera(View3dState &view, const BuildingModel &model)
{
    view.camera.azimuth = 274.0;
    view.camera.elevation = -1.0;
    view.settings.lens = FocalLength::Mm35;
    SetFocalLength(view.camera, view.settings.lens, model);
}

void attachCamera(RecalcHooks &hooks, View3dState &view)
{
    hooks.resetCamera = [&view](Design &design) { resetCamera(view, design.model); };
}

bool mouseDown(View3dState &v, MouseButton button, int x, int y)
{
    MouseDrag &d = v.drag;
    if (button == MouseButton::Left) {
        d.orbiting = true;
        d.azimuth0 = v.camera.azimuth;
        d.elevation0 = v.camera.elevation;
        d.x0 = x;
        d.y0 = y;
    } else if (button == MouseButton::Right) {
        d.zooming = true;
        d.distance0 = v.camera.distance;
        d.y0 = y;
    } else {
        return false;
    }
    // The press itself asks for no frame; the simplified scene shows from the first move.
    v.dragSimplified = !v.settings.fullStructureWhileMoving.checked;
    return false;
}

bool mouseMove(View3dState &v, int x, int y)
{
    const MouseDrag &d = v.drag;
    if (d.orbiting) {
        // Half a degree per pixel, without limits; moving up raises the eye.
        v.camera.azimuth = d.azimuth0 + (x - d.x0) / 2.0;
        v.camera.elevation = d.elevation0 + (d.y0 - y) / 2.0;
    }
    if (d.zooming) // 10 cm per pixel; up comes nearer and may pass the centre
        v.camera.distance = d.distance0 - (d.y0 - y) * 10.0;
    return d.orbiting || d.zooming;
}

bool mouseUp(View3dState &v)
{
    const bool dragged = v.drag.orbiting || v.drag.zooming;
    // No button is passed in, so any release ends both drags.
    v.drag.orbiting = v.drag.zooming = false;
    if (dragged)
        v.dragSimplified = false;
    return dragged;
}

} // namespace zwp::view3d
