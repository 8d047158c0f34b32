// The whole 3D scene of a design, recorded in drawing order, and the state of the
// frame it is drawn in (camera, projection, lights, clear colour).
#pragma once

#include "view3d/camera.h"
#include "view3d/draw_context.h"
#include "view3d/scene_recorder.h"

#include <array>

namespace zwp::view3d
{

// A directional light given in eye coordinates, so that it moves with the camera.
struct Light {
    Rgba ambient, diffuse, specular;
    std::array<float, 4> position; // w = 0
};
const std::array<Light, 2> &sceneLights();

inline constexpr Rgba kClearColour{0.3f, 0.5f, 1.0f, 1.0f};
inline constexpr double kNearPlane = 0.1, kFarPlane = 100000;
// The world-space offsets (cm) of the eight passes of a smoothed frame, in order.
const std::array<Vec3, 8> &smoothingJitter();
inline constexpr float kSmoothingWeight = 0.125f;

struct FrameSetup {
    double fieldOfView = 54.432; // vertical, degrees
    double zNear = kNearPlane, zFar = kFarPlane;
    LookAt camera;
    Mat4 view; // the look-at of `camera`
    Rgba clearColour = kClearColour;
    std::array<Light, 2> lights{};

    Mat4 projection(double aspect) const { return perspectiveMatrix(fieldOfView, aspect, zNear, zFar); }
};
FrameSetup frameSetup(const Design &design, const View3dState &view);

struct RecordedScene {
    RecordedGeometry geometry;
    FrameSetup frame;
};

// Claddings are drawn once an eaves, an insulation and a roof option are all chosen.
bool claddingsChosen(const Panel &panel);

// The scene in its order: ground and sky, the steel structure, the claddings, trims and
// gutters, the trees; each layer as the 3D settings allow.
void DrawScene(DrawContext &ctx);

RecordedScene RecordScene(const Design &design, const View3dState &view);

} // namespace zwp::view3d
