// The orbiting camera of the 3D view: its state, the look-at it gives for a building,
// the lens rule and the mouse drags that turn it and move it nearer or farther.
#pragma once

#include "model/building_model.h"
#include "model/design.h"
#include "view3d/matrix.h"
#include "view3d/view_settings.h"

namespace zwp::view3d
{

struct CameraState {
    double azimuth = 274.0;      // degrees
    double elevation = -1.0;     // degrees
    double distance = 0;         // cm from the building's centre
    double fieldOfView = 54.432; // vertical, degrees
};

struct LookAt {
    Vec3 eye, centre, up;
};

// The centre of the building's box and the eye around it (never below 10 cm).
LookAt ApplyCamera(const CameraState &camera, const BuildingModel &model);

// The lens of the pressed button (kept when none is pressed), and the distance at which
// the building's length fits the view.
void SetFocalLength(CameraState &camera, FocalLength pressed, const BuildingModel &model);

enum class MouseButton { Left, Right, Other };

struct MouseDrag {
    bool orbiting = false;
    bool zooming = false;
    int x0 = 0, y0 = 0;
    double azimuth0 = 0, elevation0 = 0, distance0 = 0;
};

// Everything the 3D view keeps between frames, apart from the renderer's own state.
struct View3dState {
    CameraState camera;
    View3dSettings settings;
    MouseDrag drag;
    bool dragSimplified = false; // only the main frames and opening framing while dragging
};

// A new design looks from the default side through the 35 mm lens.
void resetCamera(View3dState &view, const BuildingModel &model);
// Lets `NewDesign` reset the camera of `view` (which must outlive the hooks).
void attachCamera(RecalcHooks &hooks, View3dState &view);

// Mouse handlers of the 3D panel; true when a frame must be drawn.
bool mouseDown(View3dState &view, MouseButton button, int x, int y);
bool mouseMove(View3dState &view, int x, int y);
bool mouseUp(View3dState &view);

} // namespace zwp::view3d
