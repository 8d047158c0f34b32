// The 3D settings: the lens, the drawing quality, the smoothing delay, the scene layers
// and the transparency of the claddings and trims, as the settings dialog shows them.
#pragma once

#include "model/panel.h"

namespace zwp::view3d
{

// The focal-length buttons; exactly one is down once a design was started.
enum class FocalLength { None, Mm28, Mm35, Mm50 };

// Vertical field of view (degrees) of a lens; none for FocalLength::None.
double fieldOfViewOf(FocalLength lens);

inline constexpr int kMinSmoothingDelay = 2, kMaxSmoothingDelay = 1000; // seconds
inline constexpr int kOpaque = 10;                                      // slider positions 0 .. 10

struct View3dSettings {
    FocalLength lens = FocalLength::None;
    int quality = 0;                         // minoseg: 0 software, 1 hardware
    CheckBox fullStructureWhileMoving{true}; // CheckBox2
    int smoothingDelay = 10;                 // SpinEdit1, seconds
    CheckBox smoothing;                      // CheckBox3 "Simítás"
    CheckBox groundTextures;                 // texture
    CheckBox betterTextures;                 // filter
    CheckBox trees;                          // CheckBox1
    CheckBox sky;                            // egbolt
    CheckBox structure{true};                // CheckBox4 "Vázszerkezet"
    int outerWall = kOpaque;                 // t_kulso
    int innerWall = kOpaque;                 // t_belso
    int roof = kOpaque;                      // t_teto
    int trims = kOpaque;                     // t_szeg
};

// A box that is checked and can be used (the texture options are disabled when the
// textures could not be made).
inline bool isOn(const CheckBox &box) { return box.checked && box.enabled; }

// The quality list: 0 (software) unchecks, 1 (hardware) checks the trees, the full
// structure while moving, the ground textures, the better filtering and the sky. A
// disabled box keeps its state.
void applyQualityPreset(View3dSettings &settings, int item);

// Without textures the ground textures, the sky and the trees cannot be switched on.
void disableTextureOptions(View3dSettings &settings);

// The smoothing delay spin box: 2 to 1000 seconds; the timer runs in milliseconds.
void setSmoothingDelay(View3dSettings &settings, int seconds);
int smoothingIntervalMs(const View3dSettings &settings);

// Opacity of a slider position: position / 10.
float sliderAlpha(int position);

} // namespace zwp::view3d
