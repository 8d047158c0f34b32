// The steps of the cladding and gutter bill of materials and the state they share: the
// line lists with their section sums, the screw tallies, the flashing piece list and the
// running seal lengths. buildCladdingBom runs the steps in their fixed order.
#pragma once

#include "bom/cladding_bom.h"
#include "bom/tally.h"
#include "model/design.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zwp
{

enum CladdingCell : int {
    CladCode = 0,
    CladName = 1,
    CladWidth = 2,
    CladLength = 3,
    CladPieces = 4,
    CladCoating = 5,
    CladColour = 6,
    CladUnitPrice = 7,
    CladPrice = 8,
};

// A coating and colour as a line shows them; the coating is kept as the panel holds it
// (Hungarian) because its first letter is part of the price codes.
struct Finish {
    std::string coating;
    std::string colourText; // code, blank, colour name; empty when no colour is chosen
};

// Running lengths (mm) of the seals, gathered while the openings, corners and ridge are
// measured and priced with the insulation.
struct SealLengths {
    int64_t polifoam = 0;   // P
    int64_t opening = 0;    // B
    int64_t narrowRib = 0;  // N
    int64_t wideRib = 0;    // W
    int64_t lowerEaves = 0; // U
    int64_t upperRidge = 0; // T
};

struct CladdingRun {
    CladdingRun(const CladdingBomInput &in, PriceBook &p, OpeningFramePrices &f, MessageBoxes &s);

    const CladdingBomInput &input;
    const Design &design;
    const BuildingModel &model;
    const Panel &panel;
    PriceBook &prices;
    OpeningFramePrices &frames;
    MessageBoxes &show;
    CladdingBomResult result;

    // Read once (lengths in mm).
    bool withEaves = false;
    bool trapezoid = false; // roof kind; false: tile-effect
    bool insulated = false;
    bool wide = false; // 10 m or wider
    int eaves = 0, ridgeHeight = 0, rafterLength = 0, lengthMetres = 0, width = 0;
    double roofShare = 0, wallShare = 0;
    int sheetLength = 0; // roof sheet length, also the measure of the underlay

    // The lines being written: the cladding lines and grid2, or the gutter's.
    std::vector<CladdingCells> *lines = nullptr;
    std::vector<CladdingCells> *grid = nullptr;
    double sectionSum = 0;
    double sectionsTotal = 0; // sum of the closed sections

    TallyList screws8; // per colour text: sheet length × 8 per m²
    TallyList screws4;
    int screwsPerPiece = 0; // k of the flashing rows: a piece adds pieces × k × 1000 to screws4
    TallyList pieceList;    // flashing pieces: stem + length, count
    SealLengths seals;

    // Appends a line; only summary lines reach the grid. The line's price joins the
    // section sum.
    void append(const CladdingCells &cells);
    void header(const std::string &name);
    // Appends an item line priced at `price` and adds it to `share` when given.
    double item(CladdingCells cells, double unit, double price, double *share = nullptr);
    // Closes the section with its rounded sum and returns the sum.
    double subtotal();

    double priceOf(std::string_view code);
    // The price of a stem with a coating: stem, one blank, the coating's first letter;
    // 0 without a coating.
    double coatedPrice(std::string_view stem, std::string_view coating);
    // The inner lining's finish: the wall list's first coating, white.
    Finish innerFinish() const;
};

// Formats shared by the steps.
std::string wholeText(int64_t value);
std::string developedWidth(std::string_view millimetres); // "k.sz. 160"
std::string runningMetres(int64_t metres);                // "12 fm"
std::string shownCoating(std::string_view coating);       // the coating in the current language
std::string colourText(std::string_view code);
Finish finishOf(const ComboBox &coating, const ComboBox &colour);
// Flashing pieces of 2000 mm (150 mm overlap) for a run of n mm.
int64_t flashingPieces(int64_t run);
// A piece-list entry's stem: the entry without its trailing length digits.
std::string entryStem(std::string_view entry);
std::string entryLength(std::string_view entry);

// The steps, in run order.
void addRoofCladding(CladdingRun &run);
void addWallCladdings(CladdingRun &run);
void addBasementTrims(CladdingRun &run);
void addOpeningCovers(CladdingRun &run);
void addCornerCovers(CladdingRun &run);
void addRidge(CladdingRun &run);
void addEavesFlashings(CladdingRun &run);
void addVergeFlashings(CladdingRun &run);
void addInsulationAndSeals(CladdingRun &run);
void addCladdingFasteners(CladdingRun &run);
void addGutterSystem(CladdingRun &run);

// The surface area (mm²) of a cladding piece with the cutting waste of a sloping top.
double pieceArea(const TOldalTrap &piece);

// The gutter pieces for a run of n metres per side.
struct GutterPieces {
    int six = 0, four = 0, three = 0, two = 0; // a, b, t, s
};
GutterPieces chooseGutterPieces(int n);

// Underlay rolls of 25, 35 and 50 m covering more than `need` metres with the least
// excess; all zero when no choice of up to ten rolls of each reaches it.
struct UnderlayRolls {
    int r25 = 0, r35 = 0, r50 = 0;
};
UnderlayRolls chooseUnderlayRolls(int64_t need);

} // namespace zwp
