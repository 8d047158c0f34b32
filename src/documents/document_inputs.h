// Everything the price quotation and the order form print, as plain values: the
// design's choices, the price breakdown and opening counts of the bill of materials,
// the currency and number format, and the filled-in fields. Pages are composed from
// this alone, so they can be filled and tested without a bill-of-materials run.
#pragma once

#include "controls/number_text.h"
#include "model/building_model.h"
#include "model/panel.h"

#include <array>
#include <string>
#include <vector>

namespace zwp
{

struct Design;

// The nine amounts of the price breakdown, in currency units.
struct DocumentAmounts {
    double structureNetPrice = 0;
    double roofCladdingPrice = 0;
    double wallCladdingPrice = 0;
    double innerCladdingPrice = 0;
    double endBayCladdingPrice = 0;
    double windowFramesPrice = 0;
    double doorFramesPrice = 0;
    double gateFramesPrice = 0;
    double gutterTotal = 0;
};

struct OpeningCounts {
    int doorCount = 0;
    int windowCount = 0;
    int gateCount = 0;
};

// A cladding or flashing group: colour code as chosen (e.g. "742", empty when none) and
// the coating text as shown.
struct ColourChoice {
    std::string colourCode;
    std::string coating;
};

// One end wall's variant.
struct EndWallChoice {
    int depth = 0; // 0 normal, else the open or recessed depth in metres
    bool open = false;
    bool recessed = false;
};

struct DocumentInputs {
    // Dimensions, metres.
    double width = 5.0;
    double length = 7.0;
    double eavesHeight = 3.0;

    // Radio pairs: each mark is drawn only for a checked button.
    bool insulated = false, uninsulated = false;
    bool withEaves = false, withoutEaves = false;
    bool trapezoidRoof = false, tileRoof = false;
    std::string overhangText;  // the eaves overhang box as shown, "250"
    int wallProfileIndex = -1; // item of the wall profile list, -1 none

    EndWallChoice front, back;
    bool endBayClad = false; // the clad box, whether shown or not

    ColourChoice roof, wall, ridge;
    ColourChoice eavesFlashing;   // eaves and verge flashings
    ColourChoice cornerFlashing;  // corner flashings and base
    ColourChoice openingFlashing; // flashings of openings

    bool gutter = false;
    std::string gutterColourCode; // empty when no colour is chosen
    std::string gutterSize;       // "125/87"
    std::string downpipes;        // "1".."4", empty when none chosen

    // The sketch of the order form.
    std::vector<tmodul> openings;
    std::array<std::string, 4> fieldMarks;      // walls 1..4
    std::vector<Tfalvaz> frontStuds, backStuds; // wall elements of walls 1 and 3, by x
    int openBayClearHeight = 0;                 // mm under the eaves beam of an open end bay

    DocumentAmounts amounts;
    OpeningCounts counts;
    std::string currencyText; // printed after every amount, e.g. " HUF"
    NumberLocale locale;      // the user's decimal and thousands separators

    DocumentFields fields;
};

// The inputs of a design as the panel and the model hold it.
DocumentInputs documentInputsOf(const Design &design, const DocumentAmounts &amounts, const OpeningCounts &counts,
                                const std::string &currencyText, const NumberLocale &locale);

} // namespace zwp
