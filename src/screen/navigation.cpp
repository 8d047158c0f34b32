/*
 * Supplies the fixed table that gives each navigation picture its caption, resting place and click
 * action. The opening animation reads it by index and starts the links in that order, so moving an
 * entry also changes when it slides in.
 */
#include "screen/navigation.h"

namespace zwp::screen
{

// Rows are 20 px apart, or 30 before an entry at the outer left: 112 to 132, but 132 to 162.
const std::array<NavLink, kNavCount> &navLinks()
{
    // Section headings stand out to the left and get a little air above them.
    static const std::array<NavLink, kNavCount> links{{
        {"link01", TextRow::NavEdit, 1, 14, 62, NavAction::ToggleEditing},
        {"link02", TextRow::NavDemonstration, 1, 14, 92, NavAction::Heading},
        {"link03", TextRow::Nav3DView, 1, 25, 112, NavAction::Show3D},
        {"link04", TextRow::NavStructuralDetails, 2, 25, 132, NavAction::ShowJoints},
        {"link05", TextRow::NavDocumentation, 2, 14, 162, NavAction::Heading},
        {"link06", TextRow::NavListOfMaterials, 2, 25, 182, NavAction::ShowGrid},
        {"link07", TextRow::NavPriceQuotation, 2, 25, 202, NavAction::ShowQuotation},
        {"link08", TextRow::NavOrderSheet, 3, 25, 222, NavAction::ShowOrder},
        {"link09", TextRow::NavPlanDocumentation, 3, 25, 242, NavAction::ShowPlans},
        {"link10", TextRow::NavApplicationGuide, 3, 25, 262, NavAction::NotClickable},
    }};
    return links;
}

} // namespace zwp::screen
