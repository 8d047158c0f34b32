// Roof and wall claddings: the roof sheets, and the wall sheets measured from the
// cladding pieces' areas per surface group.
#include "base/numeric.h"
#include "bom/cladding_bom_steps.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace zwp
{

namespace
{

// Surface groups are numbered 1 to 17. The arrays below hold one slot more, so a group number
// indexes them directly and slot 0 stays unused.
constexpr int kGroupCount = 17;
constexpr double kSheetWidth = 1035; // covering width of a wall sheet, mm

// The roof panel's caption as the panel shows it.
std::string roofPanelText(const Panel &panel)
{
    return panel.tetoburk == "Cserepeslemez" ? Text(TextRow::TileEffect) : panel.tetoburk;
}

// Cutting waste of a surface group: gables and the outer side walls lose the most.
double wasteFactor(int group)
{
    switch (group) {
    case 1:
    case 2:
    case 14:
    case 15:
        return 1.15;
    case 13:
        return 1.05;
    default:
        return 1.1;
    }
}

struct GroupAreas {
    std::array<double, kGroupCount + 1> area{};
    std::array<std::string, kGroupCount + 1> label;
};

// Sums the areas per group; the label of a group's last piece wins. Pieces numbered outside 1 to
// 17 are dropped before they can index past the arrays.
GroupAreas groupAreas(const std::vector<TOldalTrap> &pieces)
{
    GroupAreas g;
    for (const TOldalTrap &p : pieces) {
        if (p.group < 1 || p.group > kGroupCount)
            continue;
        g.area[p.group] += pieceArea(p);
        g.label[p.group] = p.label;
    }
    return g;
}

} // namespace

// The two end heights above y1, added and multiplied by half the width, give the trapezium: ends
// of 3000 and 4000 over 5000 mm make 17,500,000 mm². The extra for a sloping top divides by the
// rise, so it is entered only when the two tops differ.
double pieceArea(const TOldalTrap &p)
{
    const int64_t heights = static_cast<int64_t>(p.topStart) + p.topEnd - 2 * static_cast<int64_t>(p.y1);
    double area = static_cast<double>(heights * (p.x2 - p.x1)) / 2;
    if (p.topStart != p.topEnd) {
        const int rise = p.topStart - p.topEnd;
        area += std::ceil(std::abs(rise) / kSheetWidth) * kSheetWidth *
                std::abs(static_cast<double>(p.x2 - p.x1) / rise) / 2;
    }
    return area;
}

// Prices both roof halves as one line, one sheet per side and metre of length. It also sets
// run.sheetLength, which addUnderlay reads later, so this step has to run before the insulation
// step.
void addRoofCladding(CladdingRun &run)
{
    run.header(Translate("Külső tetőburkolat"));
    const std::string profile = run.trapezoid ? std::string("RQX 20") : Text(TextRow::TileProfile);
    const int overhang = run.withEaves ? 360 : run.trapezoid ? 170 : 150;
    // Half the width along the slope, less 20 mm, plus the overhang: a width of 8000 with
    // trapezoid sheets and no eaves gives 4216 - 20 + 170 = 4366 mm.
    run.sheetLength = static_cast<int>(roundHalfEven(static_cast<double>(run.width * 1.054L / 2 - 20 + overhang)));
    const int64_t c = run.sheetLength;
    const int64_t sheets = 2 * static_cast<int64_t>(run.lengthMetres);
    const Finish finish = finishOf(run.panel.bevonat1, run.panel.tetoszin);

    CladdingCells cells;
    cells[CladCode] = roofPanelText(run.panel) + " Kt";
    cells[CladName] = Text(TextRow::RoofCladdingItem) + " " + Text(TextRow::Outer);
    cells[CladWidth] = run.trapezoid ? "1035" : "1000";
    cells[CladLength] = wholeText(c);
    cells[CladPieces] = wholeText(sheets);
    cells[CladCoating] = shownCoating(finish.coating);
    cells[CladColour] = finish.colourText;
    const double unit = run.coatedPrice(profile, finish.coating);
    // The unit price is per running metre, hence the division by 1000: 20 sheets of 4366 mm are
    // charged as 87.32 m.
    run.item(cells, unit, unit * static_cast<double>(sheets) * static_cast<double>(c) / 1000,
             &run.result.roofCladdingPrice);
    // Lengths stay in mm here, so the tally holds a thousand times the screws at 8 per metre. It
    // is kept per colour.
    addToTally(run.screws8, 8 * c * sheets, finish.colourText);
    addToTally(run.screws4, 4 * c * sheets, finish.colourText);
    run.subtotal();
}

// Adds up the pieces once, then writes one section per pass. Inner claddings need insulation;
// groups 5 to 12 need an end bay with depth and cladding.
void addWallCladdings(CladdingRun &run)
{
    const GroupAreas areas = groupAreas(run.model.cladding);
    const std::string profile = run.panel.oldalfal.text();
    const Finish outer = finishOf(run.panel.bevonat2, run.panel.oldalszin);
    const Finish inner = run.innerFinish();

    // One section of the list: groups from..to, both ends included, and the result field that its
    // prices count towards.
    struct Pass {
        const char *header;
        int from, to;
        bool inner;
        double *share;
    };
    std::vector<Pass> passes{{"Külső falburkolat", 1, 4, false, &run.result.wallCladdingPrice}};
    if (run.insulated)
        passes.push_back({"Belső burkolat", 13, 17, true, &run.result.innerCladdingPrice});
    if ((run.model.frontEndDepth != 0 || run.model.backEndDepth != 0) && run.model.endBayClad)
        passes.push_back({"Plusz külső burkolat", 5, 12, false, &run.result.endBayCladdingPrice});

    for (const Pass &pass : passes) {
        run.header(Translate(pass.header));
        const Finish &finish = pass.inner ? inner : outer;
        for (int g = pass.from; g <= pass.to; ++g) {
            if (areas.area[g] == 0)
                continue;
            // An area of 10,000,000 mm² in group 3 grows by 1.1 to 11,000,000; divided by 1035
            // that is about 10,628 mm, ordered as 10,700. The line therefore shows one piece of
            // the total length.
            const double area = areas.area[g] * wasteFactor(g);
            // The sheet length that covers the area at the sheets' width, in whole decimetres.
            const int64_t n = ceilToInt(area / kSheetWidth / 100) * 100;
            CladdingCells cells;
            cells[CladCode] = pass.inner ? "WQX 20-0.4" : profile;
            cells[CladName] = Translate(areas.label[g]);
            cells[CladWidth] = "1035";
            cells[CladLength] = wholeText(n);
            cells[CladPieces] = "1";
            cells[CladCoating] = shownCoating(finish.coating);
            cells[CladColour] = finish.colourText;
            const double unit = pass.inner ? run.priceOf("WQX 20-0.4") : run.coatedPrice(profile, finish.coating);
            run.item(cells, unit, unit * static_cast<double>(n) / 1000, pass.share);
            addToTally(run.screws8, 8 * n, finish.colourText);
            addToTally(run.screws4, 4 * n, finish.colourText);
        }
        run.subtotal();
    }
}

} // namespace zwp
