/*
 * Turns mouse movement, press and release over the unfolded walls into a run of wall fields, and
 * that run into the wall-module dialog. HitTest finds the wall and field, hover keeps them in the
 * design's Picture, mouseDown notes the starting field, and mouseUp acts once CheckSelection
 * accepts the run. The steps pass their state through that Picture, so they depend on the order
 * move, press, release.
 */
#include "model/picture_controller.h"

#include "base/numeric.h"
#include "model/openings.h"

#include <string>
#include <utility>

namespace zwp
{

namespace
{

// Where the wall after `wall` would start: the next wall's origin, or one more
// step after the last wall.
double nextWallX(const BuildingModel &model, const Picture &picture, int wall)
{
    if (wall < 4)
        return picture.wallX[wall];
    // Wall 4 starts at 4 margins plus (2W + L) times the scale; its own length and one more margin
    // give this sum.
    return 5.0 * picture.margin + 2 * (model.buildingWidth + model.buildingLength) * picture.pictureScale;
}

} // namespace

WallHit HitTest(const BuildingModel &model, const Picture &picture, double x, double y)
{
    WallHit hit;
    const double s = picture.pictureScale;
    // The scale divides below, so a picture without a positive scale reports no hit.
    if (s <= 0)
        return hit;
    const double offset = model.endFieldOffset / 1000.0;
    // End walls first, then the side walls; a later match wins.
    for (int wall : {kFrontWall, kBackWall, kSideWall, kOtherSideWall}) {
        const double start = picture.wallX[wall - 1];
        const bool side = isSideWall(wall);
        double limit = nextWallX(model, picture, wall) - picture.margin;
        if (!side)
            limit -= offset * s;
        // Only the base line bounds y, so a point above the eaves still hits. With an offset of
        // 0.5 m, a point 1.7 m into an end wall gives 1.2, hence field 2.
        if (x >= start && x <= limit && y <= picture.baseLine) {
            hit.wall = wall;
            hit.field = static_cast<int>(truncToInt(side ? (x - start) / s : (x - start) / s - offset)) + 1;
        }
    }
    return hit;
}

PictureController::PictureController(Design &design, PictureCallbacks callbacks, const PanelEnv &env)
    : design_(design), callbacks_(std::move(callbacks)), env_(env), dialog_(design, env.hooks)
{
}

void PictureController::mouseMove(double x, double y)
{
    const WallHit hit = HitTest(design_.model, design_.picture, x, y);
    hover(hit.wall, hit.field);
}

void PictureController::hover(int wall, int field)
{
    Picture &p = design_.picture;
    // Compared before the new values are stored, so moving within one field does not recalculate.
    const bool changed = p.hoverWall != wall || p.hoverField != field;
    p.hoverWall = wall;
    p.hoverField = wall ? field : 0;
    if (changed)
        Recalculate(design_, true, false, env_.hooks);
    if (p.hoverWall) {
        CheckSelection(design_.model, p);
        if (!p.hintText.empty() && callbacks_.showHint)
            callbacks_.showHint(p.hintText);
    }
}

void PictureController::mouseDown()
{
    Picture &p = design_.picture;
    if (p.hoverWall && p.hoverField > 0)
        p.pressedField = p.hoverField;
}

void PictureController::mouseUp()
{
    Picture &p = design_.picture;
    BuildingModel &model = design_.model;
    if (p.pressedField > 0 && CheckSelection(model, p)) {
        const int wall = p.hoverWall;
        std::vector<int> hit = overlappingOpenings(model, wall, p.selFirst, p.selLast);
        if (hit.size() > 1) {
            // Asked in Hungarian whatever the language.
            const std::string question =
                "A művelet " + std::to_string(hit.size()) + " modult érint. Töröljem a hozzájuk rendelt nyílászárókat?";
            if (env_.messages->question(question, QuestionButtons::YesNo) == Answer::Yes) {
                std::string list;
                for (int i : hit)
                    list += (list.empty() ? "" : ",") + std::to_string(i);
                DeleteOpenings(model, list);
                // The stud lists and the bill of materials must not keep the deleted
                // openings.
                Recalculate(design_, true, true, env_.hooks);
                model.modified = true;
            }
            // Searched again because a deletion can make the earlier indices stale. After a No the
            // run still covers several openings and no dialog opens.
            hit = overlappingOpenings(model, wall, p.selFirst, p.selLast);
        }
        if (hit.size() <= 1) {
            if (hit.size() == 1)
                dialog_.openExisting(hit.front());
            else
                dialog_.openNew(wall, p.selFirst, p.selLast);
            // The run now follows the dialog, as an existing opening may cover other fields than
            // the drag did.
            p.selFirst = dialog_.first();
            p.selLast = dialog_.end();
            Recalculate(design_, false, false, env_.hooks);
            if (callbacks_.showDialog)
                callbacks_.showDialog(dialog_);
        }
    }
    Recalculate(design_, false, false, env_.hooks);
    if (callbacks_.rebuildScene)
        callbacks_.rebuildScene();
    p.pressedField = 0;
}

} // namespace zwp
