// The permission-plan sheet: the four elevations, the cross section and the ground plan
// of the design, with dimension chains, level marks, titles and floor areas. One
// generator draws the whole sheet; the writer either saves it as a drawing file or
// paints one of its views as a preview.
#pragma once

#include "canvas/canvas.h"
#include "drawings/dxf_writer.h"
#include "model/design.h"

#include <string>

namespace zwp
{

// The views of the sheet, numbered as the writer's preview targets.
enum class PlanView { Elevations = 1, Section = 2, GroundPlan = 3 };

// Scales the plan is offered at (1:100, 1:50, 1:25).
bool isPlanScale(int scale);

// Draws the sheet at 1:scale through `writer`. With the writer's previewTarget 0 the
// drawing is saved as `fileName` (DxfFileError when that fails); with 1, 2 or 3 that view
// is painted onto writer.preview and no file is written. Texts are in the current language.
void GeneratePlan(DxfWriter &writer, const Design &design, int scale, const std::string &fileName = {});

// The sheet as a drawing file.
void writePlanFile(const Design &design, const std::string &path, int scale);
// The bytes writePlanFile saves, without saving them.
std::string planFileBytes(const Design &design, int scale);

// One view painted onto `canvas`, which is first filled white; its size stays.
void paintPlanPreview(const Design &design, PlanView view, Canvas &canvas, int scale);

} // namespace zwp
