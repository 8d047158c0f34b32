/*
 * Loads the quotation form in the current language, then puts texts, amounts and X marks on it at
 * fixed positions. The background must come first, since everything else lands on top of it, and a
 * failed load ends the call before any text is written. Most text rows add the page writer's hf to
 * y, while the marks and two of the texts pass plain coordinates, so a moved row has to keep the
 * form it had.
 */
#include "documents/quotation_page.h"

#include "lang/language.h"

namespace zwp
{

bool fillQuotation(Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, MessageBoxes &boxes)
{
    if (!loadFormBackground(canvas, FormKind::Quotation, languageIndex(), dataDir, boxes))
        return false;

    const PageWriter w{canvas};
    const int hf = w.hf;
    const auto &f = in.fields.quotation;

    // Issuer (right) and customer (left).
    w.left(2063, hf + 941, f[0], w.bold);
    w.left(2063, hf + 1070, f[1]);
    w.left(2063, hf + 1199, f[2]);
    w.left(2063, hf + 1328, f[3]);
    w.left(2063, hf + 1456, f[4]);
    w.left(541, hf + 941, f[5], w.bold);
    w.left(541, hf + 1070, f[6]);
    w.left(541, hf + 1199, f[7]);
    w.left(541, hf + 1328, f[8]);
    w.left(541, hf + 1456, f[9]);
    // This text goes by a plain y without hf and brings its own font, unlike the other rows of
    // fields.
    w.left(2802, 525, f[10], pageFont(24));
    w.left(520, hf + 4461, f[11]);

    w.right(1017, hf + 1892, formatDimension(in.width, in.locale));
    w.right(1017, hf + 1981, formatDimension(in.length, in.locale));
    w.right(1017, hf + 2071, formatDimension(in.eavesHeight, in.locale));
    // The overhang is written only when eaves are chosen and a text exists; it shares its row with
    // the eaves marks near y 2222.
    if (in.withEaves && !in.overhangText.empty())
        w.left(881, 2227, in.overhangText + " mm");
    // A depth of 0 leaves the place empty. The front end is written on the upper row and the back
    // end 90 units below it.
    if (in.front.depth != 0)
        w.left(2705, hf + 1981, std::to_string(in.front.depth) + "M");
    if (in.back.depth != 0)
        w.left(2705, hf + 2071, std::to_string(in.back.depth) + "M");
    w.left(759, hf + 2563, in.roof.coating);
    w.left(759, hf + 2860, in.wall.coating);

    const DocumentAmounts &a = in.amounts;
    w.right(1615, hf + 3135, formatAmount(a.structureNetPrice, in));
    w.right(1615, hf + 3244, formatAmount(a.roofCladdingPrice, in));
    w.right(1615, hf + 3349, formatAmount(a.wallCladdingPrice, in));
    w.right(1615, hf + 3462, formatAmount(a.innerCladdingPrice, in));
    w.right(1615, hf + 3576, formatAmount(a.endBayCladdingPrice, in));
    w.right(1615, hf + 3684, formatAmount(a.gutterTotal, in));
    w.right(2940, hf + 3135, formatAmount(a.windowFramesPrice, in));
    w.right(2940, hf + 3244, formatAmount(a.doorFramesPrice, in));
    w.right(2940, hf + 3349, formatAmount(a.gateFramesPrice, in));
    // The total comes from roundedTotal, not from adding the rows printed above, so a new price
    // row here does not change it.
    w.right(2305, hf + 3831, formatAmount(roundedTotal(a), in), w.bold);

    w.right(1774, hf + 1892, std::to_string(in.counts.doorCount));
    w.right(1774, hf + 1981, std::to_string(in.counts.windowCount));
    w.right(1774, hf + 2071, std::to_string(in.counts.gateCount));

    // The two insulation flags are tested separately, so neither box is marked when both are
    // false.
    if (in.insulated)
        drawXMark(canvas, 759, 2118);
    if (in.uninsulated)
        drawXMark(canvas, 1804, 2118);
    if (in.withEaves)
        drawXMark(canvas, 759, 2222);
    if (in.withoutEaves)
        drawXMark(canvas, 1804, 2222);
    if (in.trapezoidRoof)
        drawXMark(canvas, 759, 2405);
    if (in.tileRoof)
        drawXMark(canvas, 1804, 2405);
    // Profile 0 marks the right-hand box and 1 the left-hand one; another index leaves both empty.
    if (in.wallProfileIndex == 0)
        drawXMark(canvas, 1804, 2711);
    if (in.wallProfileIndex == 1)
        drawXMark(canvas, 759, 2711);
    if (in.front.open)
        drawXMark(canvas, 2316, 1928);
    if (in.back.open)
        drawXMark(canvas, 2316, 2020);
    if (in.front.recessed)
        drawXMark(canvas, 2544, 1928);
    if (in.back.recessed)
        drawXMark(canvas, 2544, 2020);
    // One mark covers both ends: a front depth of 0 and a non-zero back depth still mark it,
    // provided the end bay is clad.
    if ((in.front.depth != 0 || in.back.depth != 0) && in.endBayClad)
        drawXMark(canvas, 2316, 2120);
    if (in.gutter)
        drawXMark(canvas, 2544, 2411);
    return true;
}

} // namespace zwp
