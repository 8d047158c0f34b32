// The parts of the building as the scene draws them, each a pure function of the design
// drawn through the context's sink in world centimetres.
#pragma once

#include "view3d/draw_context.h"

namespace zwp::view3d
{

// Steel members (material already set to steel).
void DrawFrames(DrawContext &ctx);
void DrawOpeningFraming(DrawContext &ctx);
void DrawWallFrames(DrawContext &ctx);
void DrawLongitudinalMembers(DrawContext &ctx);
void DrawPurlins(DrawContext &ctx);
void DrawBracing(DrawContext &ctx);

// Claddings, trims and gutters (each sets its own material).
void DrawRoofCladding(DrawContext &ctx);
void DrawWallCladding(DrawContext &ctx);
void DrawTrims(DrawContext &ctx);
void DrawGutters(DrawContext &ctx);

// The line of a frame along the building (cm) and the side it faces: -1 for frames
// turned toward the front end.
double frameLineY(const BuildingModel &model, int k);
int frameFacing(const MainFrame &frame);

// The lines of the end walls' stud lists 1..4 (cm along the building).
double studLineY(const BuildingModel &model, int list);

// The member placement of a bracing member's kind: false for kinds that are not drawn;
// `mirrored` is set for the kinds drawn mirrored.
bool placeBracing(DrawContext &ctx, int kind, bool &mirrored);

// The placement of a cladding piece's surface code: false for codes that are not drawn.
bool placeCladding(DrawContext &ctx, int code);

} // namespace zwp::view3d
