#include "drawings/plan.h"

#include "drawings/plan_values.h"
#include "drawings/plan_views.h"

#include <stdexcept>

namespace zwp
{

bool isPlanScale(int scale) { return scale == 100 || scale == 50 || scale == 25; }

void GeneratePlan(DxfWriter &w, const Design &design, int scale, const std::string &fileName)
{
    if (!isPlanScale(scale))
        throw std::invalid_argument("plan scale must be 100, 50 or 25, not " + std::to_string(scale));
    w.DxfBegin(fileName, scale);
    const PlanValues v = planValues(design);
    w.dimTextSide = true;
    drawElevations(w, design, v);
    drawSection(w, design, v);
    drawGroundPlan(w, design, v);
    w.DxfEnd();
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
    w.previewTarget = static_cast<int>(view);
    GeneratePlan(w, design, scale);
}

} // namespace zwp
