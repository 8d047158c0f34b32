#include "documents/quotation_page.h"

#include "lang/language.h"

namespace zwp
{

bool fillQuotation(Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, const DocumentErrorFn &onError)
{
    if (!loadFormBackground(canvas, FormKind::Quotation, languageIndex(), dataDir, onError))
        return false;

    const int hf = pageFontHf();
    const FontSpec regular = pageFont(38);
    const FontSpec bold = pageFont(38, true);
    const auto &f = in.fields.quotation;
    auto left = [&](int x, int y, const std::string &text, const FontSpec &font) {
        pageText(canvas, {x, y}, text, font);
    };
    auto right = [&](int x, int y, const std::string &text, const FontSpec &font) {
        pageText(canvas, {x, y}, text, font, true);
    };

    // Issuer (right) and customer (left).
    left(2063, hf + 941, f[0], bold);
    left(2063, hf + 1070, f[1], regular);
    left(2063, hf + 1199, f[2], regular);
    left(2063, hf + 1328, f[3], regular);
    left(2063, hf + 1456, f[4], regular);
    left(541, hf + 941, f[5], bold);
    left(541, hf + 1070, f[6], regular);
    left(541, hf + 1199, f[7], regular);
    left(541, hf + 1328, f[8], regular);
    left(541, hf + 1456, f[9], regular);
    left(2802, 525, f[10], pageFont(24));
    left(520, hf + 4461, f[11], regular);

    right(1017, hf + 1892, formatDimension(in.width, in.locale), regular);
    right(1017, hf + 1981, formatDimension(in.length, in.locale), regular);
    right(1017, hf + 2071, formatDimension(in.eavesHeight, in.locale), regular);
    if (in.withEaves && !in.overhangText.empty())
        left(881, 2227, in.overhangText + " mm", regular);
    if (in.front.depth != 0)
        left(2705, hf + 1981, std::to_string(in.front.depth) + "M", regular);
    if (in.back.depth != 0)
        left(2705, hf + 2071, std::to_string(in.back.depth) + "M", regular);
    left(759, hf + 2563, in.roof.coating, regular);
    left(759, hf + 2860, in.wall.coating, regular);

    const DocumentAmounts &a = in.amounts;
    right(1615, hf + 3135, formatAmount(a.structureNetPrice, in), regular);
    right(1615, hf + 3244, formatAmount(a.roofCladdingPrice, in), regular);
    right(1615, hf + 3349, formatAmount(a.wallCladdingPrice, in), regular);
    right(1615, hf + 3462, formatAmount(a.innerCladdingPrice, in), regular);
    right(1615, hf + 3576, formatAmount(a.endBayCladdingPrice, in), regular);
    right(1615, hf + 3684, formatAmount(a.gutterTotal, in), regular);
    right(2940, hf + 3135, formatAmount(a.windowFramesPrice, in), regular);
    right(2940, hf + 3244, formatAmount(a.doorFramesPrice, in), regular);
    right(2940, hf + 3349, formatAmount(a.gateFramesPrice, in), regular);
    right(2305, hf + 3831, formatAmount(roundedTotal(a), in), bold);

    right(1774, hf + 1892, std::to_string(in.counts.doorCount), regular);
    right(1774, hf + 1981, std::to_string(in.counts.windowCount), regular);
    right(1774, hf + 2071, std::to_string(in.counts.gateCount), regular);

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
    if ((in.front.depth != 0 || in.back.depth != 0) && in.endBayClad)
        drawXMark(canvas, 2316, 2120);
    if (in.gutter)
        drawXMark(canvas, 2544, 2411);
    return true;
}

} // namespace zwp
