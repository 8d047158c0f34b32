// The gutter system: hanging gutters cut from the stock lengths, their fittings and
// the downpipes, priced in a grid of their own.
#include "base/numeric.h"
#include "bom/cladding_bom_steps.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <charconv>

namespace zwp
{

namespace
{

// The whole text must be a number. Empty text, a trailing unit or a value too large for an int
// gives 0, and addGutterSystem then lists no gutter.
int downpipesPerSide(const ComboBox &box)
{
    const std::string text = box.text();
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// The order must match the cells of CladdingCells, because the captions form the first row of the
// gutter grid.
CladdingCells gutterCaptions()
{
    return {Text(TextRow::ColCode),   Text(TextRow::ColName),      Text(TextRow::ColWidth),
            Text(TextRow::ColLength), Text(TextRow::ColPieces),    Text(TextRow::ColCoating),
            Text(TextRow::ColColour), Text(TextRow::ColUnitPrice), Text(TextRow::ColPrice)};
}

} // namespace

// Tries all combinations and keeps the one that leaves the least of n metres uncovered without
// exceeding it. On a tie the first found stays, which favours few six-metre pieces: 11 gives two
// fours and one three. The pieces reach 53 m at most, so a longer n keeps a rest.
GutterPieces chooseGutterPieces(int n)
{
    GutterPieces best;
    int bestRest = -1;
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 6; ++b)
            for (int t = 0; t <= 1; ++t)
                for (int s = 0; s <= 1; ++s) {
                    const int rest = n - (6 * a + 4 * b + 3 * t + 2 * s);
                    if (rest >= 0 && (bestRest < 0 || rest < bestRest)) {
                        bestRest = rest;
                        best = {a, b, t, s};
                    }
                }
    return best;
}

// Points the run at the gutter rows and grid, so later lines of this run land there; the cladding
// steps must be finished before.
void addGutterSystem(CladdingRun &run)
{
    CladdingBomResult &result = run.result;
    result.gutterTotal = 0;
    result.gutterTotalRounded = 0;
    const Panel &p = run.panel;
    const int perSide = downpipesPerSide(p.LefDB);
    // The eaves option, a size, a downpipe count and a colour are all required. Otherwise the
    // totals stay zero, grid3 gets no captions and gutterShown is not set.
    if (!p.KellEresz.checked || p.meret.text().empty() || perSide <= 0 || p.ereszszin.text().empty())
        return;

    result.gutterShown = true;
    result.grid3.push_back(gutterCaptions());
    run.lines = &result.gutterRows;
    run.grid = &result.grid3;
    // Starts the sum afresh, so the gutter subtotal holds no cladding prices.
    run.sectionSum = 0;
    run.screwsPerPiece = 0;
    run.header(Translate("Ereszcsatorna"));

    const BuildingModel &m = run.model;
    const int64_t L = roundHalfEven(m.buildingLength);
    // The choice is made for one side, a metre longer than the building.
    const GutterPieces choice = chooseGutterPieces(static_cast<int>(roundHalfEven(m.buildingLength + 1)));
    // A three-metre piece is half a six-metre one, a two-metre piece half a four-metre one.
    const int64_t sixes = 2 * choice.six + choice.three;
    // Doubling covers both sides: for 11 m, two fours and one three become four pieces of 4 m and
    // one of 6 m, 22 m together.
    const int64_t fours = 2 * choice.four + choice.two;
    const bool small = p.meret.text() == "125/87";
    const std::string stem = small ? "R125" : "R150";
    const std::string suffix = small ? "-125" : "-150";
    const std::string pipe = small ? "SRÖR 87" : "SRÖR 100";
    const std::string pipeSuffix = small ? "-87" : "-100";
    const std::string colour = colourText(p.ereszszin.text());
    const int64_t d = perSide;
    // Compared in whole decimetres: eaves of 3.0 m still take the 3 m downpipe, 3.1 m the 5 m one.
    const bool tall = roundHalfEven(m.eavesHeight * 10) > 30;

    // The code shown and the code priced differ for gutters and pipes, whose price depends on the
    // stock length; fittings use one code for both.
    auto row = [&](const std::string &code, const char *name, const char *length, int64_t pieces,
                   const std::string &priceCode) {
        const double unit = run.priceOf(priceCode);
        CladdingCells c;
        c[CladCode] = code;
        c[CladName] = Translate(name);
        c[CladLength] = length;
        c[CladPieces] = wholeText(pieces);
        c[CladColour] = colour;
        run.item(c, unit, static_cast<double>(pieces) * unit);
    };
    auto fitting = [&](const std::string &code, const char *name, int64_t pieces) {
        row(code, name, "", pieces, code);
    };
    if (sixes > 0)
        row(stem, "függőeresz", "6000", sixes, stem + " 6m");
    if (fours > 0)
        row(stem, "függőeresz", "4000", fours, stem + " 4m");
    fitting("RGT" + suffix, "véglezáró", 4);
    fitting("RSK" + suffix, "toldóelem", 2 * (L - 1));
    fitting("K07" + suffix, "csatornavas", 2 * (L + 1));
    row(pipe, "lefolyócső", tall ? "5000" : "3000", 2 * d, pipe + (tall ? " 5m" : " 3m"));
    fitting("SOK" + pipeSuffix, "betorkolló csonk", 2 * d);
    fitting("BK" + pipeSuffix, "könyök", 4 * d);
    if (run.withEaves)
        fitting("MST" + pipeSuffix, "közdarab", 2 * d);
    fitting("UTK" + pipeSuffix, "kiköpő", 2 * d);
    fitting("SSVH" + pipeSuffix, "tartóbilincs", 6 * d);

    // The subtotal has to be taken before the total line, which shows the same sum rounded to a
    // whole amount.
    result.gutterTotal = run.subtotal();
    result.gutterTotalRounded = roundHalfEven(result.gutterTotal);
    CladdingCells total;
    total[CladName] = Translate("Ereszcsatorna összesen:");
    total[CladPrice] = wholeText(result.gutterTotalRounded);
    run.append(total);
}

} // namespace zwp
