// The openings picture of the parameter panel: the four walls unfolded side by side with
// their open and recessed bays, main frames, openings, field marks and end-wall studs,
// and the selection under the mouse. The model keeps the picture's geometry; this paints it.
#pragma once

#include "canvas/canvas.h"
#include "model/design.h"

namespace zwp
{

// The panel's face colour: the picture's background and the inside of the openings.
inline constexpr Colour kPanelColour{232, 236, 245};
// Gables over open bays and the recessed bays.
inline constexpr Colour kBayGrey{0xE8, 0xE8, 0xE8};
// The selection and the facing range on the opposite side wall.
inline constexpr Colour kSelectionRed{255, 0, 0};
inline constexpr Colour kFacingGrey{0x80, 0x80, 0x80};

// Paints the picture onto `canvas`, which takes the picture's size (its width follows
// the building when the picture has none yet). The hovered wall's selection is checked
// by the placement rules first, so `picture` takes the selection and its hint.
void PaintOpeningsPicture(Canvas &canvas, const BuildingModel &model, Picture &picture);
inline void PaintOpeningsPicture(Canvas &canvas, Design &design)
{
    PaintOpeningsPicture(canvas, design.model, design.picture);
}

} // namespace zwp
