// The three views of the permission-plan sheet, each drawn into the writer at its own
// origin; and the section symbols they share. Used by the plan generator only.
#pragma once

#include "drawings/dxf_writer.h"
#include "drawings/plan_values.h"
#include "model/design.h"

namespace zwp
{

void drawElevations(DxfWriter &w, const Design &design, const PlanValues &v);
void drawSection(DxfWriter &w, const Design &design, const PlanValues &v);
void drawGroundPlan(DxfWriter &w, const Design &design, const PlanValues &v);

// The ground plan's dimension chains along one wall, with the symbols of the wall's
// openings and, on end walls, of its studs. Return the offset of the outermost chain.
int sideWallChains(DxfWriter &w, const BuildingModel &m, const PlanValues &v, int wall);
int endWallChains(DxfWriter &w, const BuildingModel &m, const PlanValues &v, int wall);

// Plan symbols of steel sections at point (a, b). `u` and `v` are the signs (+1 or -1)
// across and along the symbol; the section is the channel of the given depth.
// Open channel and lipped channel with their depth along y.
void openChannelY(DxfWriter &w, int depth, int a, int b, int u, int v);
void lippedChannelY(DxfWriter &w, int depth, int a, int b, int u, int v);
// Lipped channel with its depth along x.
void lippedChannelX(DxfWriter &w, int depth, int a, int b, int u, int v);

} // namespace zwp
