// One design: the panel's controls, the model derived from them, the openings
// picture's state and the document fields; and the one recalculation pipeline.
#pragma once

#include "model/building_model.h"
#include "model/panel.h"

#include <array>
#include <functional>
#include <string>

namespace zwp
{

// State of the openings picture (hover, selection, geometry), owned by the panel.
struct Picture {
    int hoverWall = 0; // 0 none, 1..4
    int hoverField = 0;
    int pressedField = 0; // 0 when no button is down
    int selFirst = 0, selLast = 0;
    double pictureScale = 0; // pixels per metre
    std::string hintText;

    int margin = 10;
    int height = 200; // pixels; the panel sets it
    int width = 0;
    double baseLine = 0;           // y0
    double eavesLine = 0;          // ye
    std::array<double, 4> wallX{}; // left x of walls 1..4 at [0..3]
};

struct Design {
    Panel panel;
    BuildingModel model;
    Picture picture;
    DocumentFields documents;
};

// The steps only a screen (or a later layer) can do. Empty hooks are skipped.
struct RecalcHooks {
    std::function<void(Design &)> paintPicture; // openings picture
    std::function<void(Design &)> buildBom;     // bills of materials
    std::function<void(Design &)> applyCamera;
    std::function<void(Design &)> renderFrame;
    std::function<void(Design &)> refreshJoints; // when the joints view is visible
    std::function<void(Design &)> refreshPlan;   // when the plan view is visible
    std::function<void(Design &)> resetCamera;   // a new design starts from the default view
};

// Hooks that do nothing, for runs without a screen.
const RecalcHooks &noRecalcHooks();

// Brings the model up to date with the panel. `full` also runs the end-wall framing
// and the bill of materials, 3D and view hooks; `resizePicture` (with `full`) widens
// the openings picture to the building.
void Recalculate(Design &design, bool resizePicture, bool full, const RecalcHooks &hooks = {});

} // namespace zwp
