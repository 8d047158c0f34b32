// The cladding and gutter run as a whole: the lines with their grid filter and section
// sums, the shared formats and prices, the fasteners and the cladding total.
#include "bom/cladding_bom.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "bom/bom_rows.h"
#include "bom/cladding_bom_steps.h"
#include "bom/price_list.h"
#include "lang/colours.h"
#include "lang/texts.h"
#include "model/colour_tables.h"

#include <cctype>

namespace zwp
{

// Copies the switches and dimensions that the steps use. It does not set lines and grid, which
// have to point at a result before the first append.
CladdingRun::CladdingRun(const CladdingBomInput &in, PriceBook &p, OpeningFramePrices &f, MessageBoxes &s)
    : input(in), design(in.design), model(in.design.model), panel(in.design.panel), prices(p), frames(f), show(s)
{
    withEaves = panel.withEaves();
    trapezoid = panel.trapezoidRoof();
    insulated = model.insulated;
    wide = model.wideSpan;
    eaves = in.eaves;
    ridgeHeight = in.ridgeHeight;
    rafterLength = in.rafterLength;
    lengthMetres = in.lengthMetres;
    width = in.width;
}

// Every line goes to lines, and the summary lines also go to grid. The empty unit price is what
// tells them apart: item always fills that cell, so its lines stay out of the grid even without a
// code, while a subtotal has a price but no unit price and gets in.
void CladdingRun::append(const CladdingCells &cells)
{
    lines->push_back(cells);
    // The grids list summary lines only: headers, subtotals and totals.
    if (cells[CladCode].empty() && !cells[CladName].empty() && cells[CladUnitPrice].empty())
        grid->push_back(cells);
}

void CladdingRun::header(const std::string &name)
{
    CladdingCells cells;
    cells[CladName] = name;
    append(cells);
}

// Completes and appends one priced line. The price comes from the caller and is not checked
// against unit and pieces; it is added to the open section and, if share is not null, to that sum
// as well. cells is taken by value because the two price cells are filled in here.
double CladdingRun::item(CladdingCells cells, double unit, double price, double *share)
{
    cells[CladUnitPrice] = format0_00(unit);
    cells[CladPrice] = format0_00(price);
    append(cells);
    sectionSum += price;
    if (share)
        *share += price;
    int64_t pieces = 0;
    // The tally is kept in thousandths per colour: 6 pieces with 4 screws each add 24000. Lines
    // without a readable piece count add nothing.
    if (screwsPerPiece > 0 && !cells[CladPieces].empty() && parseCount(cells[CladPieces], pieces))
        addToTally(screws4, pieces * screwsPerPiece * 1000, cells[CladColour]);
    return price;
}

// Closes the open section. The line shows the rounded sum, but sectionsTotal and the caller get
// the unrounded one, so rounding does not build up over the sections. sectionSum returns to 0 for
// the next section.
double CladdingRun::subtotal()
{
    const double sum = sectionSum;
    CladdingCells cells;
    cells[CladName] = Text(TextRow::Subtotal);
    cells[CladPrice] = wholeText(roundHalfEven(sum));
    append(cells);
    sectionsTotal += sum;
    sectionSum = 0;
    return sum;
}

double CladdingRun::priceOf(std::string_view code) { return lookupPrice(prices, code, show); }

// Builds the price code from the stem, one blank and the first letter of the coating: stem "X"
// with "Polyester" looks up "X P". With no coating the price is 0 and no lookup takes place.
double CladdingRun::coatedPrice(std::string_view stem, std::string_view coating)
{
    if (coating.empty())
        return 0;
    std::string code(stem);
    if (!endsWith(code, " "))
        code += ' ';
    // The coating's first letter; the names start with an ASCII letter, but keep a
    // whole UTF-8 sequence should one ever start otherwise.
    size_t n = 1;
    while (n < coating.size() && (static_cast<unsigned char>(coating[n]) & 0xC0) == 0x80)
        ++n;
    code.append(coating.substr(0, n));
    return priceOf(code);
}

// Uses the first entry of the list, not the selected one. An empty list gives an empty coating,
// which coatedPrice prices at 0.
Finish CladdingRun::innerFinish() const
{
    const std::vector<std::string> &items = panel.bevonat2.items;
    return {items.empty() ? std::string() : items.front(), colourText("001")};
}

std::string wholeText(int64_t value) { return std::to_string(value); }

std::string developedWidth(std::string_view millimetres)
{
    return Text(TextRow::DevelopedWidth) + std::string(millimetres);
}

std::string runningMetres(int64_t metres) { return std::to_string(metres) + Text(TextRow::RunningMetres); }

// Turns a known coating name into its text in the current language; a name that is not recognised
// is returned unchanged.
std::string shownCoating(std::string_view coating)
{
    switch (coatingNamed(coating)) {
    case Coating::Polyester:
        return Text(TextRow::Polyester);
    case Coating::Zentacoat50:
        return Text(TextRow::Zentacoat50);
    case Coating::MattPolyester:
        return Text(TextRow::MattPolyester);
    case Coating::None:
        break;
    }
    return std::string(coating);
}

std::string colourText(std::string_view code) { return ColourName(code); }

Finish finishOf(const ComboBox &coating, const ComboBox &colour) { return {coating.text(), colourText(colour.text())}; }

// Rounds up, so a begun piece counts as a whole one: 3700 gives 2 and 3701 gives 3. The cast keeps
// the division from dropping the fraction first.
int64_t flashingPieces(int64_t run) { return ceilToInt(static_cast<double>(run) / 1850.0); }

// Cuts off the digits at the end only: "AB35-600" gives "AB35-". An entry made of digits alone
// gives an empty stem.
std::string entryStem(std::string_view entry)
{
    size_t end = entry.size();
    // The cast is needed because isdigit is undefined for negative values, which bytes of UTF-8
    // letters can be where char is signed.
    while (end > 0 && std::isdigit(static_cast<unsigned char>(entry[end - 1])))
        --end;
    return std::string(entry.substr(0, end));
}

// The counterpart of entryStem: the two results joined give the entry again. It is empty when the
// entry does not end in a digit.
std::string entryLength(std::string_view entry) { return std::string(entry.substr(entryStem(entry).size())); }

namespace
{

CladdingCells captionRow()
{
    return {Text(TextRow::ColCode),   Text(TextRow::ColName),      Text(TextRow::ColWidth),
            Text(TextRow::ColLength), Text(TextRow::ColPieces),    Text(TextRow::ColCoating),
            Text(TextRow::ColColour), Text(TextRow::ColUnitPrice), Text(TextRow::ColPrice)};
}

} // namespace

// Turns the screw tallies into priced lines, so it has to run after the steps that fill them.
// screwsPerPiece has to be 0 by then, because item would otherwise add to screws4 while that list
// is being walked.
void addCladdingFasteners(CladdingRun &run)
{
    run.header(Text(TextRow::Fastenings));
    auto packs = [&](const TallyList &tally, const char *code, TextRow name) {
        for (const TallyEntry &entry : tally) {
            // Goes from thousandths to screws and then to units of 50, rounded up: 51000 is 51
            // screws and gives 2.
            const int64_t count = ceilToInt(static_cast<double>(entry.amount / 1000) / 50.0);
            const double unit = run.priceOf(code);
            CladdingCells c;
            c[CladCode] = code;
            c[CladName] = Text(name);
            c[CladPieces] = wholeText(count);
            c[CladColour] = entry.key;
            run.item(c, unit, static_cast<double>(count) * unit);
        }
    };
    packs(run.screws8, "LD3T", TextRow::Screws8PerM2);
    packs(run.screws4, "LL2T", TextRow::Screws4PerM2);
    // Read before subtotal, which sets sectionSum back to 0.
    const double sum = run.sectionSum;
    // The section is divided by surface share and each part rounded: a sum of 101 with shares 0.4
    // and 0.6 adds 40 to the roof and 61 to the walls.
    run.result.roofCladdingPrice += static_cast<double>(roundHalfEven(run.roofShare * sum));
    run.result.wallCladdingPrice += static_cast<double>(roundHalfEven(run.wallShare * sum));
    run.subtotal();
}

CladdingBomResult buildCladdingBom(const CladdingBomInput &input, PriceBook &prices, OpeningFramePrices &frames,
                                   MessageBoxes &show)
{
    CladdingRun run(input, prices, frames, show);
    CladdingBomResult &result = run.result;
    // Pushed directly, since append would keep a line with code and unit price cells filled out of
    // the grid.
    result.grid2.push_back(captionRow());
    // Both pointers aim into run.result and have to be set before the first step appends a line.
    run.lines = &result.claddingRows;
    run.grid = &result.grid2;

    // Shares of the roof and of the walls in the outer surface: the two gables, the two
    // side walls, the two roof halves (each per side, so the factor 2 cancels).
    const double L = run.lengthMetres;
    // One gable is the width times the mean of eaves and ridge height: 4000 and 5000 over 10000
    // give 45,000,000 mm².
    const double gables = (static_cast<double>(run.eaves) + run.ridgeHeight) / 2 * run.width;
    const double sides = (L * 1000 + 50) * run.eaves;
    const double roof = (L * 1000 + 50) * run.rafterLength;
    const double outer = gables + sides + roof;
    // Without any surface the division is skipped and the shares keep their starting values.
    // Otherwise the two add up to 1.
    if (outer != 0) {
        run.roofShare = roof / outer;
        run.wallShare = (gables + sides) / outer;
    }

    // The shares above have to be known before these steps, as addCladdingFasteners divides its
    // sum by them.
    addRoofCladding(run);
    addWallCladdings(run);
    addBasementTrims(run);
    addOpeningCovers(run);
    addCornerCovers(run);
    addRidge(run);
    addEavesFlashings(run);
    addVergeFlashings(run);
    addInsulationAndSeals(run);
    addCladdingFasteners(run);

    CladdingCells totalLine;
    totalLine[CladName] = Text(TextRow::CladdingTotal);
    // Rounded once, from the unrounded section sums, so it can differ slightly from the sum of the
    // subtotals shown.
    result.claddingTotalRounded = roundHalfEven(run.sectionsTotal);
    totalLine[CladPrice] = wholeText(result.claddingTotalRounded);
    run.append(totalLine);

    // Runs after the cladding total has been taken, so gutter prices do not enter it;
    // buildStructureBom adds the gutter total separately.
    addGutterSystem(run);
    return result;
}

} // namespace zwp
