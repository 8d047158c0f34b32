// The one recalculation pipeline: panel → model → every derived list → the views.
#include "base/numeric.h"
#include "model/bracing.h"
#include "model/cladding.h"
#include "model/design.h"
#include "model/frame_dimensions.h"
#include "model/frame_list.h"
#include "model/framing.h"
#include "model/picture_geometry.h"
#include "model/purlins.h"

#include <cmath>
#include <numbers>

namespace zwp
{

namespace
{

// An empty hook is skipped, as calling an empty std::function would throw std::bad_function_call.
void run(const std::function<void(Design &)> &hook, Design &design)
{
    if (hook)
        hook(design);
}

// A building changed by more than a tenth of a metre, or with another end-wall variant,
// has other fields: its openings no longer fit and are dropped.
void resetOpeningsIfBuildingChanged(BuildingModel &m, const Panel &p)
{
    PreviousDimensions &prev = m.previousDimensions;
    const bool changed = !sameValue(m.eavesHeight, static_cast<double>(prev.eaves)) ||
                         !sameValue(m.buildingWidth, static_cast<double>(prev.width)) ||
                         !sameValue(m.buildingLength, static_cast<double>(prev.length)) ||
                         p.elol.itemIndex != prev.frontItem || p.hatul.itemIndex != prev.backItem;
    if (changed)
        m.openings.clear();
    // Stored on each run, changed or not, so the next comparison is with this run's building and
    // not with the one the openings were placed in.
    prev.eaves = m.eavesHeight;
    prev.width = m.buildingWidth;
    prev.length = m.buildingLength;
    prev.frontItem = p.elol.itemIndex;
    prev.backItem = p.hatul.itemIndex;
}

// Side-wall marks beyond the building's length are cleared (positions counted from 1).
void clearMarksBeyondLength(BuildingModel &m)
{
    // A 12 m building keeps marks 1 to 11; at 12.5 m the 11.5 rounds to the even 12, so mark 12
    // stays too.
    const int64_t last = roundHalfEven(m.buildingLength - 1);
    for (int wall : {kSideWall, kOtherSideWall}) {
        std::string &marks = m.fieldMarksOf(wall);
        for (size_t i = 1; i <= marks.size(); ++i)
            if (static_cast<int64_t>(i) > last)
                marks[i - 1] = '0';
    }
}

RoofType roofTypeOf(const Panel &p)
{
    if (p.trapezoidRoof())
        return RoofType::Trapezoid;
    if (p.tileRoof())
        return RoofType::Tile;
    return RoofType::None;
}

} // namespace

const RecalcHooks &noRecalcHooks()
{
    // A static object, so the returned reference stays valid after the call.
    static const RecalcHooks none;
    return none;
}

void Recalculate(Design &design, bool resizePicture, bool full, const RecalcHooks &hooks)
{
    BuildingModel &m = design.model;
    const Panel &p = design.panel;

    m.eavesHeight = p.mag;
    m.buildingWidth = p.szel1;
    m.buildingLength = p.szel2;
    // Compared in whole millimetres: 9.9996 m rounds to 10000 and counts as wide, 9.999 m does
    // not.
    m.wideSpan = roundHalfEven(m.buildingWidth * 1000) > 9999;

    dimensionFrames(m, p);
    resetOpeningsIfBuildingChanged(m, p);
    clearMarksBeyondLength(m);

    const long double pitch = 18.38L * std::numbers::pi_v<long double> / 180;
    // The rise over half the width plus the eaves, in centimetres: 12 m wide with 4 m eaves gives
    // about 0.3323 * 6 + 4 = 5.99 m, stored as about 599.
    m.ridgeHeightCm = static_cast<double>((std::tan(pitch) * m.buildingWidth / 2 + m.eavesHeight) * 100);
    layoutPicture(design.picture, m, resizePicture && full);

    // A partial run keeps the end-wall framing of the last full one, while the lists below are
    // rebuilt each time.
    if (full)
        frameEndWalls(m);
    buildGableInfill(m);
    m.purlins = purlinPositions(m.rafterLengthCm, roofTypeOf(p));
    buildFrameList(m);
    buildBracing(m);
    buildCladding(m);
    buildSideWallJambs(m);
    run(hooks.paintPicture, design);
    // The bill of materials comes before the views, and the camera is applied before the frame is
    // drawn.
    if (full) {
        run(hooks.buildBom, design);
        run(hooks.applyCamera, design);
        run(hooks.renderFrame, design);
        run(hooks.refreshJoints, design);
        run(hooks.refreshPlan, design);
    }
}

} // namespace zwp
