// zwp new OUT.ZWP [options]: a design built by the panel's handlers, as a user would
// enter it, saved as a project file.
#include "cli/command_run.h"
#include "cli/commands.h"

#include "base/settings.h"
#include "base/strings.h"
#include "model/colour_tables.h"
#include "model/openings.h"
#include "model/panel_handlers.h"
#include "model/picture_controller.h"
#include "model/project_file.h"

#include <cstdlib>

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace zwp::cli
{

namespace
{

// What the parser collected. An empty optional or string means that the option was not given, and
// build() then makes no edit for it, so --clad, --unclad and neither are three separate cases.
struct NewOptions {
    std::string out;
    std::optional<double> width, length, eaves;
    std::optional<int> front, back;
    std::optional<bool> clad;
    std::string roof;
    std::string overhang;
    std::optional<bool> insulated;
    std::optional<int> wallProfile;
    std::vector<std::string> coatings, colours;
    std::string gutter;
    std::vector<std::string> openings;
};

// Ties a surface's name on the command line to the two panel lists that hold its coating and its
// colour.
struct Surface {
    const char *name;
    PanelBox coating, colour;
};
constexpr Surface kSurfaces[] = {
    {"roof", PanelBox::RoofCoating, PanelBox::RoofColour},
    {"wall", PanelBox::WallCoating, PanelBox::WallColour},
    {"ridge", PanelBox::RidgeCoating, PanelBox::RidgeColour},
    {"flashing1", PanelBox::FlashingCoating1, PanelBox::FlashingColour1},
    {"flashing2", PanelBox::FlashingCoating2, PanelBox::FlashingColour2},
    {"flashing3", PanelBox::FlashingCoating3, PanelBox::FlashingColour3},
};

// "flashings" fans out to the three flashing entries in table order; any other name matches one
// entry at most. The result is not empty, since an unknown name throws, and its pointers stay good
// because the table is static.
std::vector<const Surface *> surfacesNamed(const std::string &name)
{
    std::vector<const Surface *> out;
    for (const Surface &s : kSurfaces)
        if (name == s.name || (name == "flashings" && startsWith(s.name, "flashing")))
            out.push_back(&s);
    if (out.empty())
        throw DataError("no surface '" + name + "' (roof, wall, ridge, flashing1..3, flashings)");
    return out;
}

// "SURFACE=VALUE"
std::pair<std::string, std::string> splitAssignment(const std::string &arg, const char *option)
{
    // The first '=' splits, so a later one belongs to the value: "roof=a=b" gives "roof" and
    // "a=b". An empty name passes here and is refused by the callers' own name checks.
    const size_t eq = arg.find('=');
    if (eq == std::string::npos)
        throw DataError(std::string(option) + " takes SURFACE=VALUE, not '" + arg + "'");
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

// Turns a number, a short English name or the list's own text into the exact text the list shows,
// which chooseText needs because it compares exactly. The numbers and short names rely on the
// order of coatingNames().
std::string coatingName(const std::string &value)
{
    const auto &names = coatingNames();
    if (value == "0" || value == "polyester")
        return names[0];
    if (value == "1" || value == "zentacoat")
        return names[1];
    if (value == "2" || value == "matt")
        return names[2];
    // Unlike the short names above, the listed texts match in either letter case.
    for (const std::string &n : names)
        if (equalsIgnoreCase(value, n))
            return n;
    throw DataError("no coating '" + value + "' (0 polyester, 1 zentacoat, 2 matt)");
}

// Chooses the item showing `text` in a list the user can reach, as a click would.
void chooseText(Design &d, const PanelEnv &env, PanelBox box, const std::string &text, const std::string &what)
{
    const ComboBox &c = d.panel.box(box);
    if (!c.enabled)
        throw DataError(what + " cannot be chosen yet (choose --roof first)");
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i] == text) {
            // The function returns straight after the selection, because selectItem works on the
            // same panel box that c refers to.
            selectItem(d, env, box, static_cast<int>(i));
            return;
        }
    // Reached when no item matched; the message lists what the box holds at this point, after the
    // options applied so far.
    std::string offered;
    for (const std::string &item : c.items)
        offered += (offered.empty() ? "" : ", ") + item;
    throw DataError(what + " '" + text + "' is not offered here (" + offered + ")");
}

void addOpening(Design &d, const PanelEnv &env, const std::string &spec);

// Applies the options in one fixed order, whatever order they were typed in, because later choices
// depend on earlier ones. A value goes into its panel field and then through the matching handler,
// so the design follows before the next option is looked at. An exception leaves the design partly
// built, and the caller then does not reach the save.
void build(Design &d, const PanelEnv &env, const NewOptions &o)
{
    Panel &p = d.panel;
    if (o.width) {
        p.szel1 = *o.width;
        szel1Entered(d, env);
    }
    if (o.length) {
        // The length edit itself refuses values outside its range.
        if (*o.length < 3 || *o.length > 20)
            throw DataError("the length must lie between 3 and 20 m");
        p.szel2 = *o.length;
        szel2Entered(d, env);
    }
    // Comes after the width, which limits the eaves height.
    if (o.eaves) {
        p.mag = *o.eaves;
        magEntered(d, env);
    }
    // The front wall is handled first, so the back variant is tried with the front one already in
    // place.
    for (auto [variant, box, name] :
         {std::tuple{o.front, PanelBox::FrontVariant, "front"}, std::tuple{o.back, PanelBox::BackVariant, "back"}}) {
        if (!variant)
            continue;
        if (*variant < 0 || *variant > 7)
            throw DataError(std::string("--") + name + " takes an end-wall variant 0..7");
        selectItem(d, env, box, *variant);
        // selectItem reports no refusal; one shows only as an item number other than the one asked
        // for.
        if (p.box(box).itemIndex != *variant)
            throw DataError(std::string("the ") + name + " variant would leave less than 3 m of the building closed");
    }
    // With the check box hidden the option has no effect and raises no error. The comparison
    // avoids a click that would change nothing.
    if (o.clad && p.burkolt.visible && p.burkolt.checked != *o.clad)
        burkoltClicked(d, env, *o.clad);

    // The covering is settled before the first list is used, since chooseText refuses a disabled
    // list and its message asks for the roof. An empty value passes both tests and leaves the roof
    // alone.
    if (o.roof == "trapezoid")
        radioClicked(d, env, kTrapezoidRoof);
    else if (o.roof == "tile")
        radioClicked(d, env, kTileRoof);

    // "none" is a radio button and not an item of the overhang list, so its enabled state is
    // checked here.
    if (o.overhang == "none") {
        if (!p.radio[kNoEaves].enabled)
            throw DataError("buildings of 10 m and more always have eaves");
        radioClicked(d, env, kNoEaves);
    } else if (!o.overhang.empty()) {
        // Eaves are switched on before their overhang is picked from the list.
        radioClicked(d, env, kEaves);
        chooseText(d, env, PanelBox::EavesOverhang, o.overhang, "the overhang");
    }
    if (o.insulated)
        radioClicked(d, env, *o.insulated ? kInsulated : kUninsulated);
    // The option is a number but chooseText searches by text, so the number is first turned into
    // the list's wording.
    if (o.wallProfile)
        chooseText(d, env, PanelBox::WallProfile, wallProfileItems().at(*o.wallProfile), "the wall profile");

    // All coatings are applied before any colour, so each colour is looked up in the list as the
    // coatings left it. Arguments go in the order given, and a later one for the same surface
    // wins.
    for (const std::string &arg : o.coatings) {
        auto [surface, value] = splitAssignment(arg, "--coating");
        for (const Surface *s : surfacesNamed(surface))
            chooseText(d, env, s->coating, coatingName(value), std::string("the ") + s->name + " coating");
    }
    for (const std::string &arg : o.colours) {
        auto [surface, value] = splitAssignment(arg, "--colour");
        for (const Surface *s : surfacesNamed(surface))
            chooseText(d, env, s->colour, value, std::string("the ") + s->name + " colour");
    }

    if (!o.gutter.empty()) {
        // "125/87,2,434" splits into the size 125/87, 2 downpipes and the colour 434; the slash
        // stays in the size.
        const std::vector<std::string> parts = split(o.gutter, ',');
        if (parts.size() != 3)
            throw DataError("--gutter takes SIZE,DOWNPIPES,COLOUR, e.g. 125/87,2,434");
        if (!p.KellEresz.enabled)
            throw DataError("the gutter cannot be chosen yet (choose --roof first)");
        // The gutter is ticked before its three lists are used, because chooseText refuses a list
        // that is not enabled.
        KellEreszClicked(d, env, true);
        chooseText(d, env, PanelBox::GutterSize, parts[0], "the gutter size");
        chooseText(d, env, PanelBox::Downpipes, parts[1], "the number of downpipes");
        chooseText(d, env, PanelBox::GutterColour, parts[2], "the gutter colour");
    }
    for (const std::string &spec : o.openings)
        addOpening(d, env, spec);
}

// WALL,FIRST,END,TYPE[,NAME=VALUE...]: the run is selected on the picture as a drag
// would select it, then the dialog takes the type and the values in a fixed order.
void addOpening(Design &d, const PanelEnv &env, const std::string &spec)
{
    // "1,2,4,door,width=900" means wall 1, fields 2 and 3, a door, and one value to type.
    const std::vector<std::string> parts = split(spec, ',');
    // Returns the error instead of throwing it, so each call site reads `throw bad(...)` and the
    // compiler sees that the path ends there.
    auto bad = [&spec](const std::string &why) { return DataError("--opening " + spec + ": " + why); };
    if (parts.size() < 4)
        throw bad("takes WALL,FIRST,END,door|window|gate[,width=..,height=..,parapet=..,lintel=..,left=..,"
                  "right=..,allowance=..]");
    auto integer = [&](const std::string &text) {
        // strtol stops at the first character it cannot use, so "12x" leaves *end at 'x'. Empty
        // text needs its own test because it would pass as 0. The limits keep the value within int
        // and also catch the extreme values strtol returns on overflow.
        char *end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end || v < -1000000 || v > 1000000)
            throw bad("'" + text + "' is not a whole number");
        return static_cast<int>(v);
    };
    const int wall = integer(parts[0]), first = integer(parts[1]), end = integer(parts[2]);
    if (wall < 1 || wall > 4)
        throw bad("walls are 1 front, 2 side, 3 back, 4 other side");
    if (first < 1 || end <= first)
        throw bad("the fields are [FIRST, END) with 1 <= FIRST < END");
    OpeningType type;
    if (parts[3] == "door")
        type = OpeningType::Door;
    else if (parts[3] == "window")
        type = OpeningType::Window;
    else if (parts[3] == "gate")
        type = OpeningType::Gate;
    else
        throw bad("the type is door, window or gate");
    // A name given twice keeps its last value.
    std::map<std::string, int> values;
    for (size_t i = 4; i < parts.size(); ++i) {
        auto [name, value] = splitAssignment(parts[i], "--opening");
        static const std::set<std::string> known{"width", "height", "parapet", "lintel", "left", "right", "allowance"};
        if (!known.count(name))
            throw bad("no value '" + name + "'");
        values[name] = integer(value);
    }
    // The model is asked afresh for each argument, so openings added by earlier ones count as
    // well.
    if (!overlappingOpenings(d.model, wall, first, end).empty())
        throw bad("the fields already hold an opening");

    // Both are set from the callbacks while the mouse calls below run: shown tells whether the
    // dialog opened, hint keeps the latest message.
    std::string hint;
    bool shown = false;
    PictureCallbacks callbacks;
    callbacks.showHint = [&hint](const std::string &h) { hint = h; };
    callbacks.showDialog = [&](ModuleDialog &dialog) {
        shown = true;
        // Thrown inside the callback, this passes out through the picture controller before ok()
        // is reached.
        if (type == OpeningType::Gate && !dialog.gateEnabled())
            throw bad("a gate needs at least two fields");
        dialog.chooseType(type);
        using Typer = void (ModuleDialog::*)(double);
        // Names paired with the dialog methods that take them, in typing order. With
        // "height=2000,width=900" the width is still typed first; walking the map itself would go
        // alphabetically.
        const std::pair<const char *, Typer> order[] = {
            {"allowance", &ModuleDialog::typeGateAllowance},
            {"width", &ModuleDialog::typeWidth},
            {"parapet", &ModuleDialog::typeParapet},
            {"height", &ModuleDialog::typeHeight},
            {"lintel", &ModuleDialog::typeLintel},
            {"left", &ModuleDialog::typeLeft},
            {"right", &ModuleDialog::typeRight},
        };
        for (auto [name, typer] : order)
            if (auto it = values.find(name); it != values.end())
                (dialog.*typer)(it->second);
        dialog.ok();
    };
    PictureController picture(d, callbacks, env);
    picture.hover(wall, first);
    picture.mouseDown();
    // END is exclusive, so the drag stops one field before it: 2,4 goes from field 2 to 3, and 2,3
    // presses and releases on field 2.
    picture.hover(wall, end - 1);
    picture.mouseUp();
    // The dialog did not open, so the selection was not accepted; the hint gives the reason when
    // there is one.
    if (!shown)
        throw bad(hint.empty() ? "these fields take no opening" : hint);
}

} // namespace

void addNewCommand(CLI::App &app, const CommonOptions &common)
{
    // The callback's copy of this pointer keeps the options alive until the command runs.
    auto o = std::make_shared<NewOptions>();
    CLI::App *cmd = app.add_subcommand("new", "build a design with the panel's rules and save it as a .ZWP file");
    cmd->add_option("OUT", o->out, "design file to write")->required();
    cmd->add_option("--width", o->width, "width, m (3.00-13.00, rounded to 0.5 m)");
    cmd->add_option("--length", o->length, "length, m (3-20, rounded to whole metres)");
    cmd->add_option("--eaves", o->eaves, "eaves height, m (2.50-4.00, rounded to 0.5 m, limited by the width)");
    cmd->add_option("--front", o->front, "front end wall: 0 normal, 1-3 open bay of 2-4 m, 4-7 recessed by 1-4 m");
    cmd->add_option("--back", o->back, "back end wall, as --front");
    // The name after '!' stores false in the same optional.
    cmd->add_flag("--clad,!--unclad", o->clad, "clad the open or recessed end bays (or not)");
    cmd->add_option("--roof", o->roof, "roof covering")->check(CLI::IsMember({"trapezoid", "tile"}));
    cmd->add_option("--overhang", o->overhang, "eaves overhang, mm, or none")
        ->check(CLI::IsMember({"250", "300", "500", "none"}));
    cmd->add_flag("--insulated,!--uninsulated", o->insulated, "insulated building (or not)");
    cmd->add_option("--wall-profile", o->wallProfile, "wall sheet: 0 WQX 20 design, 1 WQX 20")->check(CLI::Range(0, 1));
    // One value per occurrence keeps the option from swallowing an OUT that follows it, and
    // take_all gathers repeated occurrences into the vector.
    cmd->add_option("--coating", o->coatings,
                    "SURFACE=COATING; surfaces roof, wall, ridge, flashing1..3, flashings; coatings 0 "
                    "polyester, 1 zentacoat, 2 matt")
        ->expected(1)
        ->take_all();
    cmd->add_option("--colour", o->colours, "SURFACE=CODE, e.g. roof=742")->expected(1)->take_all();
    cmd->add_option("--gutter", o->gutter, "gutter system SIZE,DOWNPIPES,COLOUR, e.g. 125/87,2,434");
    cmd->add_option("--opening", o->openings,
                    "WALL,FIRST,END,door|window|gate[,width=..,height=..,parapet=..,lintel=..,left=..,right=..,"
                    "allowance=..] (mm); repeatable")
        ->expected(1)
        ->take_all();
    cmd->callback([o, &common] {
        CommandRun run(common);
        Session &session = run.session();
        // The page fields stay blank: a made design does not depend on the day or the user.
        session.newDesign(false);
        // Any refused option throws out of build(), so no file is written for it.
        build(session.design(), session.panelEnv(), *o);
        run.printMessages();
        if (!session.saveAs(o->out))
            run.fail(o->out);
    });
}

} // namespace zwp::cli
