/*
 * Converts the dialog's choices into the values used for drawing, and keeps them in range.
 */
#include "view3d/view_settings.h"

#include <algorithm>

namespace zwp::view3d
{

double fieldOfViewOf(FocalLength lens)
{
    switch (lens) {
    case FocalLength::Mm28:
        // These angles equal 2 * atan(18 / focal length): 18 / 50 = 0.36 gives 39.598 degrees.
        return 65.47;
    case FocalLength::Mm35:
        return 54.432;
    case FocalLength::Mm50:
        return 39.598;
    case FocalLength::None:
        break;
    }
    return 0;
}

void applyQualityPreset(View3dSettings &s, int item)
{
    s.quality = item;
    for (CheckBox *box : {&s.trees, &s.fullStructureWhileMoving, &s.groundTextures, &s.betterTextures, &s.sky})
        if (box->enabled)
            box->checked = item == 1;
}

void disableTextureOptions(View3dSettings &s)
{
    // The check marks stay as they were; isOn() needs both flags, so clearing one is enough.
    for (CheckBox *box : {&s.groundTextures, &s.sky, &s.trees})
        box->enabled = false;
}

void setSmoothingDelay(View3dSettings &s, int seconds)
{
    // 1 becomes 2 and 5000 becomes 1000.
    s.smoothingDelay = std::clamp(seconds, kMinSmoothingDelay, kMaxSmoothingDelay);
}

int smoothingIntervalMs(const View3dSettings &s) { return s.smoothingDelay * 1000; }

float sliderAlpha(int position) { return static_cast<float>(position) / 10.0f; }

} // namespace zwp::view3d
