// The parameter panel's controls as plain state. The controls are the store of the
// user's choices: change handlers edit this state, widgets only show it and forward
// events, and the project file saves and restores it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// A list control: items, selection and the look the handlers set.
struct ComboBox {
    std::vector<std::string> items;
    int itemIndex = -1; // -1: nothing selected
    bool enabled = true;
    bool visible = true;
    bool white = true; // false: drawn in the panel colour (disabled look)

    // The shown text: the selected item, empty without a selection.
    std::string text() const;
    // Selects the item equal to `text`; no selection when it is not offered.
    void selectText(const std::string &text);
    // Selects an item by index; an index outside the list selects nothing.
    void select(int index);
    // Replaces the items and selects the item showing the same text as before.
    void refill(std::vector<std::string> newItems);

    bool operator==(const ComboBox &) const = default;
};

// The fixed item lists, in Hungarian as the engine keeps them (the user interface
// translates what it shows).
std::vector<std::string> endWallVariantItems(); // "normál", "nyitott szín 2", …
std::vector<std::string> wallProfileItems();    // "WQX 20 design", "WQX 20"
std::vector<std::string> gutterSizeItems();     // "125/87", "150/100"
std::vector<std::string> downpipeItems();       // "1" … "4"
std::vector<std::string> coatingItems();        // the three coatings
std::vector<std::string> gutterColourItems();   // "001", "434", …

struct CheckBox {
    bool checked = false;
    bool enabled = true;
    bool visible = true;

    bool operator==(const CheckBox &) const = default;
};

struct RadioButton {
    bool checked = false;
    bool enabled = true;

    bool operator==(const RadioButton &) const = default;
};

// The panel colour of disabled boxes and the white of enabled ones, Windows colour values.
inline constexpr uint32_t kWhiteColour = 0x00FFFFFF;

// Radio buttons by their place in the panel (and in the project file's line 28).
enum RadioIndex : int {
    kEaves = 0,       // "Eresz:"
    kNoEaves = 1,     // "Eresz nélkül"
    kInsulated = 2,   // insulated
    kUninsulated = 3, // uninsulated
    kTrapezoidRoof = 4,
    kTileRoof = 5,
};

// The panel's list controls, for handlers that treat them alike. The thirteen from
// WallProfile to FlashingColour3 are the ones whose choice can be stored as a default.
enum class PanelBox {
    FrontVariant,  // elol
    BackVariant,   // hatul
    EavesOverhang, // ereszcombo
    WallProfile,   // oldalfal
    RoofCoating,   // bevonat1
    RoofColour,    // tetoszin
    WallCoating,   // bevonat2
    WallColour,    // oldalszin
    RidgeCoating,  // bevonat3
    RidgeColour,   // gerincszin
    FlashingCoating1,
    FlashingColour1, // szegbev1, szeg1
    FlashingCoating2,
    FlashingColour2, // szegbev2, szeg2
    FlashingCoating3,
    FlashingColour3, // szegbev3, szeg3
    GutterSize,      // meret
    Downpipes,       // LefDB
    GutterColour,    // ereszszin
};

struct Panel {
    // Dimension edits, metres.
    double mag = 3.0;   // eaves height
    double szel1 = 5.0; // width
    double szel2 = 7.0; // length

    ComboBox elol{endWallVariantItems(), 0}, hatul{endWallVariantItems(), 0}; // end-wall variants
    CheckBox burkolt;                                                         // open or recessed end bay clad
    std::array<RadioButton, 6> radio;
    ComboBox ereszcombo{{"250"}};          // eaves overhang, mm
    std::string tetoburk;                  // roof profile caption: "RQX 20" or "Cserepeslemez" (translated when shown)
    ComboBox oldalfal{wallProfileItems()}; // wall cladding profile

    // Coatings and colour codes: roof, wall, ridge, then the three flashing groups.
    // Until a roof type is chosen the ridge coating list is empty.
    ComboBox bevonat1{coatingItems()}, tetoszin;
    ComboBox bevonat2{coatingItems()}, oldalszin;
    ComboBox bevonat3, gerincszin;
    ComboBox szegbev1{coatingItems()}, szeg1;
    ComboBox szegbev2{coatingItems()}, szeg2;
    ComboBox szegbev3{coatingItems()}, szeg3;

    CheckBox KellEresz; // gutter system wanted
    ComboBox meret{gutterSizeItems()}, LefDB{downpipeItems()}, ereszszin{gutterColourItems()};
    uint32_t kapuszin = kWhiteColour; // gate colour, 3D only

    bool trapezoidRoof() const { return radio[kTrapezoidRoof].checked; }
    bool tileRoof() const { return radio[kTileRoof].checked; }
    bool withEaves() const { return radio[kEaves].checked; }

    ComboBox &box(PanelBox which);
    const ComboBox &box(PanelBox which) const;

    bool operator==(const Panel &) const = default;
};

// The number an eaves overhang text shows, mm ("300"); 0 when it shows none or no number.
int overhangNumber(std::string_view text);

// The filled-in fields of the price quotation and the order form, kept with the design.
struct DocumentFields {
    std::array<std::string, 12> quotation;
    std::array<std::string, 9> order;
};

} // namespace zwp
