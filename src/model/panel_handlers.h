// The parameter panel's change handlers as engine functions. Widgets set the control's
// state (value, item index, checked) and call the handler; each handler normalises,
// runs the recalculation and marks the design modified, exactly as the panel does.
#pragma once

#include "base/message_boxes.h"
#include "base/settings.h"
#include "model/design.h"

#include <functional>
#include <string>

namespace zwp
{

// What the handlers need from their surroundings.
struct PanelEnv {
    SettingsStore *store = nullptr;             // the cladding defaults; none: no defaults are applied
    MessageBoxes *messages = &noMessageBoxes(); // error boxes (OK) with translated texts
    RecalcHooks hooks;
};

// Normalisation of the dimensions, metres.
double roundToHalfMetre(double value);
double clampEavesHeight(double eaves, double width); // to the range allowed for the width
double normaliseEavesHeight(double eaves, double width);
double normaliseWidth(double width);

// The eaves list for the width (the shown overhang kept when still offered, else the
// first) and the eaves rule (no "without eaves" from 10 m up).
void refillEavesList(Panel &panel);
void applyEavesRule(Panel &panel);

// Where an end-wall change came from.
enum class EndWallChange { Front, Back, Length };
// At least 3 m of the building stay closed: the variant just chosen (or both, after a
// length change) falls back to "normál". Shows `burkolt` while a variant is not normal.
void applyEndWallRule(Panel &panel, EndWallChange source);

// Refills every colour list for the current coatings and roof type, keeping the shown
// colour where it is still offered.
void RebuildColourLists(Panel &panel);
void SetGutterControlsEnabled(Panel &panel, bool on);

// Radio buttons come in pairs; checking one unchecks its partner.
void checkRadio(Panel &panel, RadioIndex which);

// Change handlers.
void magEntered(Design &design, const PanelEnv &env);   // eaves height
void szel1Entered(Design &design, const PanelEnv &env); // width
void szel2Entered(Design &design, const PanelEnv &env); // length
// Any list of the panel after its item index changed.
void comboChanged(Design &design, const PanelEnv &env, PanelBox box);
// Selects an item (index outside the list: none) and runs the list's change handler.
void selectItem(Design &design, const PanelEnv &env, PanelBox box, int index);
// Checks a radio button and runs its click handler.
void radioClicked(Design &design, const PanelEnv &env, RadioIndex which);
void KellEreszClicked(Design &design, const PanelEnv &env, bool checked);
void burkoltClicked(Design &design, const PanelEnv &env, bool checked);
void gateColourChosen(Design &design, const PanelEnv &env, uint32_t colour);

// The roof-type change: unlocks the cladding lists, refills the coatings and colours,
// applies the stored defaults to lists still without a choice, recalculates.
void roofTypeChanged(Design &design, const PanelEnv &env);

// The thirteen lists whose choice is stored as a default, in storing order, with the
// value names used in the settings store.
struct DefaultBox {
    const char *name;
    PanelBox box;
};
const std::array<DefaultBox, 13> &defaultBoxes();
// "Legyen alapértelmezett": stores the item index of each of the thirteen lists.
bool storeDefaults(const Design &design, const PanelEnv &env);

// A new, empty design with the standard dimensions 3.00 / 5.00 / 7.00.
void NewDesign(Design &design, const PanelEnv &env);

} // namespace zwp
