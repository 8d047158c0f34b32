#include "screen/plan_buttons.h"

namespace zwp::screen
{

const PlanFrameLayout &planFrameLayout()
{
    // The statics sheets two by two, the plan views as full rows, then the scale of the
    // DXF export and the views above the export buttons it applies to.
    constexpr int left = 5, right = 130, half = 121, full = 246, h = 22;
    static const PlanFrameLayout layout{
        {{
            {PlanButtonKind::Statics, 1, {left, 32, half, h}, TextRow::StaticsSheet},
            {PlanButtonKind::Statics, 2, {right, 32, half, h}, TextRow::StaticsSheet},
            {PlanButtonKind::Statics, 3, {left, 57, half, h}, TextRow::StaticsSheet},
            {PlanButtonKind::Statics, 4, {right, 57, half, h}, TextRow::StaticsSheet},
            {PlanButtonKind::View, 1, {left, 92, full, h}, TextRow::Facades},
            {PlanButtonKind::View, 2, {left, 117, full, h}, TextRow::CrossSection},
            {PlanButtonKind::View, 3, {left, 142, full, h}, TextRow::GroundPlan},
        }},
        {{{left, 177, 80, h}, {left + 83, 177, 80, h}, {left + 166, 177, 80, h}}},
        {left, 207, full, 26},
        {left, 238, full, 26},
    };
    return layout;
}

} // namespace zwp::screen
