// The openings picture as a controller: which wall field is under the mouse, the
// selection of a run of fields by dragging, and the release that opens the wall-module
// dialog. The widget forwards mouse events and supplies the screen-only steps.
#pragma once

#include "model/design.h"
#include "model/module_dialog.h"
#include "model/panel_handlers.h"

#include <functional>
#include <string>

namespace zwp
{

struct WallHit {
    int wall = 0; // 0 none
    int field = 0;
};

// The wall and field under picture point (x, y), pixels.
WallHit HitTest(const BuildingModel &model, const Picture &picture, double x, double y);

struct PictureCallbacks {
    // Shows the dialog modally; returns when it is closed (or leaves it open: cancelled).
    std::function<void(ModuleDialog &dialog)> showDialog;
    // Rebuilds the 3D scene from the model.
    std::function<void()> rebuildScene;
    // Shows a rejection reason at the mouse.
    std::function<void(const std::string &hint)> showHint;
};

class PictureController
{
  public:
    // The questions go to the environment's message boxes and the recalculations run its
    // hooks; the environment must outlive the controller.
    PictureController(Design &design, PictureCallbacks callbacks, const PanelEnv &env);

    void mouseMove(double x, double y);
    void mouseDown();
    void mouseUp();

    // The same steps with the field given instead of a point (keyboard-free driving).
    void hover(int wall, int field);

    ModuleDialog &dialog() { return dialog_; }

  private:
    Design &design_;
    PictureCallbacks callbacks_;
    const PanelEnv &env_;
    ModuleDialog dialog_; // one dialog for the whole run: it keeps its last values
};

} // namespace zwp
