// The navigation column of the main window: ten caption pictures, their places and what
// a click on each does.
#pragma once

#include "lang/texts.h"
#include "screen/geometry.h"

#include <array>

namespace zwp::screen
{

enum class NavAction {
    ToggleEditing, // slide the editing frame in or out
    Heading,       // a section heading: nothing
    Show3D,
    ShowJoints,
    ShowGrid,
    ShowQuotation,
    ShowOrder,
    ShowPlans,
    NotClickable, // shows the no-entry cursor
};

struct NavLink {
    const char *name; // "link01"
    TextRow caption;
    int templateGroup; // blank button picture: 1 (links 1-3), 2 (4-7), 3 (8-10)
    int left;          // where the opening animation brings it
    int top;
    NavAction action;
};

inline constexpr int kNavCount = 10;
inline constexpr Size kNavPictureSize{113, 16};
inline constexpr int kNavCaptionSize = 10; // character height of the painted caption

const std::array<NavLink, kNavCount> &navLinks();

} // namespace zwp::screen
