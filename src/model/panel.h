// The parameter panel's controls as plain state. The controls are the store of the
// user's choices: change handlers edit this state, widgets only show it and forward
// events, and the project file saves and restores it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zwp {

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
};

struct CheckBox {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct RadioButton {
    bool checked = false;
    bool enabled = true;
};

// The panel colour of disabled boxes and the white of enabled ones, Windows colour values.
inline constexpr uint32_t kWhiteColour = 0x00FFFFFF;

// Radio buttons by their place in the panel (and in the project file's line 28).
enum RadioIndex : int {
    kEaves = 0,        // "Eresz:"
    kNoEaves = 1,      // "Eresz nélkül"
    kInsulated = 2,    // insulated
    kUninsulated = 3,  // uninsulated
    kTrapezoidRoof = 4,
    kTileRoof = 5,
};

struct Panel {
    // Dimension edits, metres.
    double mag = 3.0;   // eaves height
    double szel1 = 5.0; // width
    double szel2 = 7.0; // length

    ComboBox elol, hatul; // end-wall variants, items in Hungarian as stored
    CheckBox burkolt;     // open or recessed end bay clad
    std::array<RadioButton, 6> radio;
    ComboBox ereszcombo;  // eaves overhang, mm
    std::string tetoburk; // roof profile caption (display only)
    ComboBox oldalfal;    // wall cladding profile

    // Coatings and colour codes: roof, wall, ridge, then the three flashing groups.
    ComboBox bevonat1, tetoszin;
    ComboBox bevonat2, oldalszin;
    ComboBox bevonat3, gerincszin;
    ComboBox szegbev1, szeg1;
    ComboBox szegbev2, szeg2;
    ComboBox szegbev3, szeg3;

    CheckBox KellEresz; // gutter system wanted
    ComboBox meret, LefDB, ereszszin;
    uint32_t kapuszin = kWhiteColour; // gate colour, 3D only

    bool trapezoidRoof() const { return radio[kTrapezoidRoof].checked; }
    bool tileRoof() const { return radio[kTileRoof].checked; }
    bool withEaves() const { return radio[kEaves].checked; }
};

// The filled-in fields of the price quotation and the order form, kept with the design.
struct DocumentFields {
    std::array<std::string, 12> quotation;
    std::array<std::string, 9> order;
};

} // namespace zwp
