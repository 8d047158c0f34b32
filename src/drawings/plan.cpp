/*
 * Draws the whole sheet through one DxfWriter, all views sharing one set of PlanValues; saving,
 * byte export and preview differ only in how the writer is set up and finished.
 */
#include "drawings/plan.h"

#include "drawings/plan_values.h"
#include "drawings/plan_views.h"

#include <stdexcept>

namespace zwp
{

bool isPlanScale(int scale) { return scale == 100 || scale == 50 || scale == 25; }

namespace
{

// The sheet's views, from DxfBegin up to the closing of the file.
void drawSheet(DxfWriter &w, const Design &design, int scale, const std::string &fileName)
{
    // Checked before DxfBegin, so a scale such as 75 throws before the writer is touched.
    if (!isPlanScale(scale))
        throw std::invalid_argument("plan scale must be 100, 50 or 25, not " + std::to_string(scale));
    w.DxfBegin(fileName, scale);
    const PlanValues v = planValues(design);
    // pointChain flips this for segments under 400, so the starting value decides which side a
    // leading short segment's text takes.
    w.dimTextSide = true;
    drawElevations(w, design, v);
    drawSection(w, design, v);
    drawGroundPlan(w, design, v);
}

} // namespace

void GeneratePlan(DxfWriter &w, const Design &design, int scale, const std::string &fileName)
{
    drawSheet(w, design, scale, fileName);
    w.DxfEnd();
}

// Leaves out the DxfEnd that GeneratePlan makes and takes the bytes from the writer instead.
std::string planFileBytes(const Design &design, int scale)
{
    DxfWriter w;
    drawSheet(w, design, scale, {});
    return w.DxfFileBytes();
}

void writePlanFile(const Design &design, const std::string &path, int scale)
{
    DxfWriter w;
    w.previewTarget = 0;
    GeneratePlan(w, design, scale, path);
}

void paintPlanPreview(const Design &design, PlanView view, Canvas &canvas, int scale)
{
    canvas.reset(canvas.width(), canvas.height(), kWhite);
    DxfWriter w;
    w.preview = &canvas;
    // The enum's numbers must match those passed to SetPreviewView: 1 in drawElevations, 3 in
    // drawGroundPlan.
    w.previewTarget = static_cast<int>(view);
    GeneratePlan(w, design, scale);
}

} // namespace zwp
