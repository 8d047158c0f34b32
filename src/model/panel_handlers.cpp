/*
 * Applies the user's panel input to the design. A handler corrects the entered value, brings the
 * dependent controls into line and ends in finish, which recalculates and marks the design as
 * modified. Choosing a roof type unlocks the panel: it fills the coating lists, then the colour
 * lists that depend on them, then applies stored defaults to boxes without a choice. Those
 * defaults go through selectItem and comboChanged, the same path as a choice made by index.
 * NewDesign returns everything to the locked starting state and leaves the design unmodified.
 */
#include "model/panel_handlers.h"

#include "base/numeric.h"
#include "lang/dictionary.h"
#include "model/colour_tables.h"
#include "model/frame_dimensions.h"

#include <algorithm>

namespace zwp
{

namespace
{

constexpr const char *kRegistryMessage = "Ellenőrizze, hogy van-e megfelelő jogosultsága a program telepítéséhez!";

// NewDesign clears and roofTypeChanged enables the boxes listed here, so a new PanelBox value has
// to be added or it keeps its old state.
constexpr PanelBox kAllBoxes[] = {
    PanelBox::FrontVariant,     PanelBox::BackVariant,     PanelBox::EavesOverhang,    PanelBox::WallProfile,
    PanelBox::RoofCoating,      PanelBox::RoofColour,      PanelBox::WallCoating,      PanelBox::WallColour,
    PanelBox::RidgeCoating,     PanelBox::RidgeColour,     PanelBox::FlashingCoating1, PanelBox::FlashingColour1,
    PanelBox::FlashingCoating2, PanelBox::FlashingColour2, PanelBox::FlashingCoating3, PanelBox::FlashingColour3,
    PanelBox::GutterSize,       PanelBox::Downpipes,       PanelBox::GutterColour,
};

// Ties a coating list to the colour list it determines; the surface selects which colours are on
// offer.
struct CoatedBoxes {
    PanelBox coating, colour;
    CoatedSurface surface;
};
constexpr CoatedBoxes kCoatedBoxes[] = {
    {PanelBox::RoofCoating, PanelBox::RoofColour, CoatedSurface::Roof},
    {PanelBox::WallCoating, PanelBox::WallColour, CoatedSurface::Wall},
    {PanelBox::RidgeCoating, PanelBox::RidgeColour, CoatedSurface::Ridge},
    {PanelBox::FlashingCoating1, PanelBox::FlashingColour1, CoatedSurface::Flashing},
    {PanelBox::FlashingCoating2, PanelBox::FlashingColour2, CoatedSurface::Flashing},
    {PanelBox::FlashingCoating3, PanelBox::FlashingColour3, CoatedSurface::Flashing},
};

bool isCoatingBox(PanelBox box)
{
    return std::any_of(std::begin(kCoatedBoxes), std::end(kCoatedBoxes),
                       [box](const CoatedBoxes &c) { return c.coating == box; });
}

RoofType roofOf(const Panel &p)
{
    return p.trapezoidRoof() ? RoofType::Trapezoid : p.tileRoof() ? RoofType::Tile : RoofType::None;
}

int widthTenths(const Panel &p) { return static_cast<int>(roundHalfEven(p.szel1 * 10)); }

// The flag is set after the recalculation. NewDesign calls Recalculate directly because it must
// end unmodified.
void finish(Design &d, const PanelEnv &env, bool resizePicture, bool full)
{
    Recalculate(d, resizePicture, full, env.hooks);
    d.model.modified = true;
}

// Needs env.messages to be set whenever env.store is.
void reportRegistryFailure(const PanelEnv &env) { env.messages->error(Translate(kRegistryMessage)); }

void setLook(ComboBox &box, bool enabled)
{
    box.enabled = enabled;
    box.white = enabled;
}

// Stored defaults for the lists that have no choice yet; each runs its change handler,
// so a coating default rebuilds the colour lists before the colour default is applied.
void applyStoredDefaults(Design &d, const PanelEnv &env)
{
    if (!env.store)
        return;
    if (!env.store->openKey(Hive::CurrentUser, kProgramKey, true)) {
        reportRegistryFailure(env);
        return;
    }
    for (const DefaultBox &def : defaultBoxes()) {
        // An existing choice wins over the stored default. This is tested inside the loop because
        // an earlier coating default may have rebuilt the list in the meantime.
        if (d.panel.box(def.box).itemIndex != -1)
            continue;
        if (std::optional<int> index = env.store->readInt(Hive::CurrentUser, kProgramKey, def.name))
            selectItem(d, env, def.box, *index);
    }
}

} // namespace

double roundToHalfMetre(double value) { return static_cast<double>(roundHalfEven(value / 0.5)) * 0.5; }

double clampEavesHeight(double eaves, double width)
{
    const int w = static_cast<int>(roundHalfEven(width * 10));
    double low, high;
    if (w >= 30 && w <= 40)
        low = 2.5, high = 3.0;
    else if (w >= 45 && w <= 95)
        low = 2.5, high = 3.5;
    else if (w >= 100 && w <= 120)
        low = 3.0, high = 4.0;
    else if (w >= 125 && w <= 150)
        low = 3.5, high = 4.0;
    else
        return eaves;
    return std::max(low, std::min(high, eaves));
}

// Rounding comes first; the limits are themselves half metres, so clamping keeps the result on the
// grid.
double normaliseEavesHeight(double eaves, double width) { return clampEavesHeight(roundToHalfMetre(eaves), width); }

double normaliseWidth(double width) { return std::max(3.0, std::min(13.0, roundToHalfMetre(width))); }

void refillEavesList(Panel &p)
{
    const std::string shown = p.ereszcombo.text();
    p.ereszcombo.items = widthTenths(p) > 99 ? std::vector<std::string>{"300", "500"} : std::vector<std::string>{"250"};
    p.ereszcombo.selectText(shown);
    // Unlike ComboBox::refill, this always ends with a selection: going from 9.5 m to 10 m drops
    // "250" and selects "300".
    if (p.ereszcombo.itemIndex < 0)
        p.ereszcombo.itemIndex = 0;
}

void applyEavesRule(Panel &p)
{
    if (widthTenths(p) > 99) {
        p.radio[kNoEaves].enabled = false;
        // From 10 m up the building must have eaves, so the choice moves over. Narrowing it again
        // frees the button but does not bring the old choice back.
        if (p.radio[kNoEaves].checked)
            checkRadio(p, kEaves);
    } else {
        p.radio[kNoEaves].enabled = true;
    }
}

void applyEndWallRule(Panel &p, EndWallChange source)
{
    const int closed =
        static_cast<int>(roundHalfEven(p.szel2)) - endWallDepth(p.elol.itemIndex) - endWallDepth(p.hatul.itemIndex);
    // At least 3 m must stay closed between the end bays. The end that was just changed gives way
    // and the other is kept; a new length resets both. A length of 7 with depths 3 and 2 leaves 2,
    // so the rule applies.
    if (closed < 3) {
        if (source != EndWallChange::Back)
            p.elol.itemIndex = 0;
        if (source != EndWallChange::Front)
            p.hatul.itemIndex = 0;
    }
    p.burkolt.visible = p.elol.itemIndex > 0 || p.hatul.itemIndex > 0;
}

void RebuildColourLists(Panel &p)
{
    const RoofType roof = roofOf(p);
    // Reads the coatings currently selected, so the coating lists must be up to date first. A
    // colour survives if the new list still offers it.
    for (const CoatedBoxes &c : kCoatedBoxes)
        p.box(c.colour).refill(coloursOffered(c.surface, coatingNamed(p.box(c.coating).text()), roof));
    p.ereszszin.refill(gutterColours());
}

void SetGutterControlsEnabled(Panel &p, bool on)
{
    setLook(p.meret, on);
    setLook(p.ereszszin, on);
    setLook(p.LefDB, on);
}

void checkRadio(Panel &p, RadioIndex which)
{
    // Flipping the lowest bit finds the other button of the pair: 4 and 5 give each other.
    // RadioIndex must keep its pairs on an even number and the next odd one.
    const int partner = which ^ 1;
    p.radio[which].checked = true;
    p.radio[partner].checked = false;
}

void magEntered(Design &d, const PanelEnv &env)
{
    Panel &p = d.panel;
    p.mag = normaliseEavesHeight(p.mag, p.szel1);
    refillEavesList(p);
    finish(d, env, true, true);
}

void szel1Entered(Design &d, const PanelEnv &env)
{
    Panel &p = d.panel;
    // The width is settled first because the three rules below read it. Typing 12.6 gives 12.5,
    // which raises an eaves height of 3.0 to 3.5.
    p.szel1 = normaliseWidth(p.szel1);
    p.mag = clampEavesHeight(p.mag, p.szel1);
    refillEavesList(p);
    applyEavesRule(p);
    finish(d, env, true, true);
}

void szel2Entered(Design &d, const PanelEnv &env)
{
    // Whole metres, since a side wall has one field per metre of length.
    d.panel.szel2 = static_cast<double>(roundHalfEven(d.panel.szel2));
    applyEndWallRule(d.panel, EndWallChange::Length);
    finish(d, env, true, true);
}

void comboChanged(Design &d, const PanelEnv &env, PanelBox box)
{
    switch (box) {
    case PanelBox::FrontVariant:
        applyEndWallRule(d.panel, EndWallChange::Front);
        finish(d, env, true, true);
        return;
    case PanelBox::BackVariant:
        applyEndWallRule(d.panel, EndWallChange::Back);
        finish(d, env, true, true);
        return;
    default:
        // The colour lists are rebuilt before finish, so the recalculation sees colours that
        // belong to the new coating.
        if (isCoatingBox(box))
            RebuildColourLists(d.panel);
        finish(d, env, false, true);
    }
}

void selectItem(Design &d, const PanelEnv &env, PanelBox box, int index)
{
    d.panel.box(box).select(index);
    comboChanged(d, env, box);
}

void radioClicked(Design &d, const PanelEnv &env, RadioIndex which)
{
    checkRadio(d.panel, which);
    // roofTypeChanged calls finish itself, so this branch must not do so again.
    if (which == kTrapezoidRoof || which == kTileRoof)
        roofTypeChanged(d, env);
    else
        finish(d, env, false, true);
}

void KellEreszClicked(Design &d, const PanelEnv &env, bool checked)
{
    d.panel.KellEresz.checked = checked;
    SetGutterControlsEnabled(d.panel, checked);
    finish(d, env, false, true);
}

void burkoltClicked(Design &d, const PanelEnv &env, bool checked)
{
    d.panel.burkolt.checked = checked;
    finish(d, env, true, true);
}

void gateColourChosen(Design &d, const PanelEnv &env, uint32_t colour)
{
    d.panel.kapuszin = colour;
    // The gate colour affects the 3D view alone, so a redraw replaces the recalculation.
    if (env.hooks.renderFrame)
        env.hooks.renderFrame(d);
    d.model.modified = true;
}

void roofTypeChanged(Design &d, const PanelEnv &env)
{
    Panel &p = d.panel;
    for (PanelBox box : kAllBoxes)
        setLook(p.box(box), true);
    p.KellEresz.enabled = true;
    // Must follow the loop above, which has just enabled the gutter boxes regardless of the check
    // box.
    SetGutterControlsEnabled(p, p.KellEresz.checked);

    const RoofType roof = roofOf(p);
    p.bevonat1.refill(coatingsOffered(CoatedSurface::Roof, roof));
    p.bevonat2.refill(coatingsOffered(CoatedSurface::Wall, roof));
    p.bevonat3.refill(coatingsOffered(CoatedSurface::Ridge, roof));
    p.tetoburk = roof == RoofType::Trapezoid ? "RQX 20" : roof == RoofType::Tile ? "Cserepeslemez" : "";
    RebuildColourLists(p);

    applyStoredDefaults(d, env);
    finish(d, env, false, true);
}

// Each coating stands before its colour, because applyStoredDefaults walks the list in order and a
// colour can be selected only once its list is filled. The names are also the keys of the stored
// values, so renaming one loses its saved default.
const std::array<DefaultBox, 13> &defaultBoxes()
{
    static const std::array<DefaultBox, 13> boxes{{
        {"oldalfal", PanelBox::WallProfile},
        {"bevonat1", PanelBox::RoofCoating},
        {"tetoszin", PanelBox::RoofColour},
        {"bevonat2", PanelBox::WallCoating},
        {"oldalszin", PanelBox::WallColour},
        {"bevonat3", PanelBox::RidgeCoating},
        {"gerincszin", PanelBox::RidgeColour},
        {"szegbev1", PanelBox::FlashingCoating1},
        {"szeg1", PanelBox::FlashingColour1},
        {"szegbev2", PanelBox::FlashingCoating2},
        {"szeg2", PanelBox::FlashingColour2},
        {"szegbev3", PanelBox::FlashingCoating3},
        {"szeg3", PanelBox::FlashingColour3},
    }};
    return boxes;
}

bool storeDefaults(const Design &d, const PanelEnv &env)
{
    if (!env.store)
        return false;
    bool ok = env.store->openKey(Hive::CurrentUser, kProgramKey, true);
    for (const DefaultBox &def : defaultBoxes()) {
        if (!ok)
            break;
        // A box without a choice is stored as -1, which selects nothing when read back. The first
        // failure stops the loop; values already written stay.
        ok = env.store->writeInt(Hive::CurrentUser, kProgramKey, def.name, d.panel.box(def.box).itemIndex);
    }
    if (!ok)
        reportRegistryFailure(env);
    return ok;
}

void NewDesign(Design &d, const PanelEnv &env)
{
    Panel &p = d.panel;
    for (PanelBox box : kAllBoxes) {
        ComboBox &c = p.box(box);
        c.itemIndex = -1;
        setLook(c, false);
    }
    for (RadioButton &r : p.radio)
        r.checked = false;
    p.KellEresz.checked = false;
    p.KellEresz.enabled = false;
    // The end-wall variants are the exception to the locking above: they start on the normal
    // variant and stay usable before a roof type is chosen.
    p.elol.itemIndex = p.hatul.itemIndex = 0;
    setLook(p.elol, true);
    setLook(p.hatul, true);
    p.burkolt.checked = true;
    p.burkolt.visible = false;
    p.tetoburk.clear();
    p.kapuszin = kWhiteColour;

    BuildingModel &m = d.model;
    for (auto &list : m.studs)
        list.clear();
    m.openings.clear();
    m.fieldMarksOf(kFrontWall).assign(kEndMarks, '0');
    m.fieldMarksOf(kBackWall).assign(kEndMarks, '0');
    m.fieldMarksOf(kSideWall).assign(kSideMarks, '0');
    m.fieldMarksOf(kOtherSideWall).assign(kSideMarks, '0');
    m.previousDimensions = PreviousDimensions{};
    p.mag = 3.0;
    p.szel1 = 5.0;
    p.szel2 = 7.0;
    // The width-dependent choices follow the reset width, as if it had been entered.
    p.ereszcombo.items = {"250"};
    // At 5 m this frees the button for no eaves, which a wide previous building may have disabled.
    applyEavesRule(p);
    m.purlins.clear();

    Recalculate(d, true, true, env.hooks);
    if (env.hooks.resetCamera)
        env.hooks.resetCamera(d);
    m.modified = false;
    Picture &pic = d.picture;
    // CheckSelection reads values below 1 as no field hovered or pressed.
    pic.hoverWall = pic.hoverField = pic.pressedField = 0;
    pic.selFirst = pic.selLast = 0;
    pic.hintText.clear();
    d.documents = DocumentFields{};
}

} // namespace zwp
