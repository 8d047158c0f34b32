/*
 * Prints the order form from a DocumentInputs value: background picture first, then customer
 * fields, measurements, options, colours, the total, the X marks and last the sketch. Everything
 * is placed at fixed pixel positions laid out for the picture, so a changed picture means changed
 * numbers here. Empty texts print nothing, because PageWriter skips them.
 */
#include "documents/order_page.h"

#include "documents/order_sketch.h"
#include "lang/colours.h"
#include "lang/dictionary.h"
#include "lang/language.h"

namespace zwp
{

bool fillOrder(Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, MessageBoxes &boxes)
{
    if (!loadFormBackground(canvas, FormKind::Order, languageIndex(), dataDir, boxes))
        return false;

    const PageWriter w{canvas};
    // hf is negative, -51, so hf + 814 puts the text's top at 763. Rows given without hf are
    // already final positions.
    const int hf = w.hf;
    const auto &f = in.fields.order;

    w.left(261, hf + 814, f[0], w.bold);
    w.left(261, hf + 1020, f[1]);
    w.left(261, hf + 1206, f[2]);
    w.left(1685, hf + 814, f[3]);
    w.left(1685, hf + 1020, f[4]);
    w.left(1685, hf + 1206, f[5]);
    w.left(520, hf + 4344, f[6]);
    w.left(520, hf + 4482, f[8]);
    w.left(2811, 522, f[7], pageFont(24));

    w.right(711, hf + 1459, formatDimension(in.width, in.locale));
    w.right(1020, hf + 1459, formatDimension(in.length, in.locale));
    w.right(1327, hf + 1459, formatDimension(in.eavesHeight, in.locale));
    // PageWriter skips only empty text, so without this test an empty overhang would print a bare
    // unit.
    if (in.withEaves && !in.overhangText.empty())
        w.right(695, 1582, in.overhangText + " mm");

    // End walls: which variant, its depth, and whether the open or recessed bay is clad.
    if (in.front.depth != 0) {
        w.left(243, 1667, in.front.open ? Translate("NYSZ Elöl:") : Translate("HH Elöl:"));
        w.right(800, 1667, std::to_string(in.front.depth) + "M");
    }
    if (in.back.depth != 0) {
        w.left(821, 1667, in.back.open ? Translate("NYSZ Hátul:") : Translate("HH Hátul:"));
        w.right(1412, 1667, std::to_string(in.back.depth) + "M");
    }
    // The note shares its right edge, x 1412, with the back bay's depth. When that depth is
    // printed at 1667 the note goes down to 1752; with only a front bay it takes the free place at
    // 1667.
    if ((in.front.depth != 0 || in.back.depth != 0) && in.endBayClad)
        w.right(1412, in.back.depth != 0 ? 1752 : 1667, "+" + Translate("burkolt"));

    w.left(759, hf + 2032, ColourName(in.roof.colourCode));
    w.left(759, hf + 2121, in.roof.coating);
    w.left(759, hf + 2400, ColourName(in.wall.colourCode));
    w.left(759, hf + 2493, in.wall.coating);
    // cornerFlashing fills two rows because one choice covers both the corner flashings and the
    // base.
    const struct {
        const ColourChoice &choice;
        int y;
    } flashingRows[] = {
        {in.ridge, 1548},          {in.eavesFlashing, 1738},   {in.cornerFlashing, 1928},
        {in.cornerFlashing, 2110}, {in.openingFlashing, 2296},
    };
    for (const auto &row : flashingRows) {
        w.left(1897, hf + row.y, ColourName(row.choice.colourCode));
        w.left(2651, hf + row.y, row.choice.coating);
    }
    if (in.gutter) {
        if (!in.gutterColourCode.empty())
            w.left(1898, hf + 2480, ColourName(in.gutterColourCode));
        w.left(2434, hf + 2480, in.gutterSize);
        if (!in.downpipes.empty())
            w.left(2926, hf + 2480, "2 x " + in.downpipes);
    }
    w.right(2325, hf + 4179, formatAmount(roundedTotal(in.amounts), in), w.bold);

    if (in.insulated)
        drawXMark(canvas, 729, 1493);
    if (in.uninsulated)
        drawXMark(canvas, 1345, 1493);
    if (in.withEaves)
        drawXMark(canvas, 729, 1578);
    if (in.withoutEaves)
        drawXMark(canvas, 1345, 1578);
    if (in.trapezoidRoof)
        drawXMark(canvas, 729, 1884);
    if (in.tileRoof)
        drawXMark(canvas, 1345, 1884);
    // Item 0 marks the right-hand box and item 1 the left-hand one; with another index, such as
    // -1, both stay empty.
    if (in.wallProfileIndex == 0)
        drawXMark(canvas, 1345, 2252);
    if (in.wallProfileIndex == 1)
        drawXMark(canvas, 729, 2252);

    drawOrderSketch(canvas, in);
    return true;
}

} // namespace zwp
