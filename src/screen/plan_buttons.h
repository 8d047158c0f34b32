// The plan documentation frame: its one group of sheet buttons (four statics sheets,
// three plan views), the scale choice and the two export buttons, and where they stand.
#pragma once

#include "lang/texts.h"
#include "screen/geometry.h"

#include <array>

namespace zwp::screen
{

enum class PlanButtonKind { Statics, View };

struct PlanSheetButton {
    PlanButtonKind kind;
    int number; // statics sheet 1..4, or the plan view 1 elevations, 2 section, 3 ground plan
    Rect rect;
    TextRow caption; // statics buttons append their digit
};

struct PlanFrameLayout {
    std::array<PlanSheetButton, 7> sheets;
    std::array<Rect, 3> scales; // 1:100, 1:50, 1:25
    Rect dxf, bmp;
};

inline constexpr std::array<int, 3> kPlanScales{100, 50, 25};

// Inside the 265 px wide frame, under its title strip.
const PlanFrameLayout &planFrameLayout();

} // namespace zwp::screen
