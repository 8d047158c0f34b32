/*
 * Helpers for the printed pages: finding and loading the background, choosing fonts, writing texts
 * and marks, and turning numbers into text. The order form calls loadFormBackground first and
 * gives up if it fails, then writes through a PageWriter, whose fonts are set when it is created.
 * Number formats follow the locale handed in with the inputs.
 */
#include "documents/page_common.h"

#include "base/files.h"
#include "base/numeric.h"
#include "lang/language.h"
#include "lang/texts.h"

namespace zwp
{

std::string formBackgroundPath(FormKind form, int languageIndex, const std::string &dataDir, const FileExistsFn &exists)
{
    const std::string stem = "form" + std::to_string(static_cast<int>(form));
    std::string path = joinPath(dataDir, stem + "_" + std::to_string(languageIndex) + ".bmp");
    if (exists(path))
        return path;
    if (languageIndex != 1) {
        path = joinPath(dataDir, stem + "-ENG.bmp");
        if (exists(path))
            return path;
    }
    // Returned without a check; loading it decides. The order form with language index 3 tries
    // form2_3.bmp, form2-ENG.bmp, then form2.bmp.
    return joinPath(dataDir, stem + ".bmp");
}

std::string missingFormMessage(FormKind form, const std::string &dataDir)
{
    return Text(TextRow::MissingFile) + joinPath(dataDir, "form" + std::to_string(static_cast<int>(form)) + ".bmp");
}

FontSpec pageFont(int points, bool bold)
{
    FontSpec f;
    f.family = "Arial";
    f.height = pointSizeToPixels(points, 96);
    f.heightKind = FontHeight::Character;
    f.bold = bold;
    f.charset = LanguageCharset();
    return f;
}

// 38 points at 96 dpi is 50.67 px, rounded to 51 and negated.
int pageFontHf() { return -pointSizeToPixels(38, 96); }

void PageWriter::left(int x, int y, std::string_view text, const FontSpec &font) const
{
    if (!text.empty())
        canvas.text({x, y}, text, font, {HAlign::Left, VAlign::Top});
}

void PageWriter::right(int x, int y, std::string_view text, const FontSpec &font) const
{
    if (!text.empty())
        canvas.text({x, y}, text, font, {HAlign::Right, VAlign::Top});
}

void drawXMark(Canvas &canvas, int x, int y)
{
    const Pen pen{kBlack, 3, PenStyle::Solid};
    canvas.line({x, y}, {x + 67, y + 64}, pen);
    canvas.line({x, y + 64}, {x + 67, y}, pen);
}

std::string formatAmount(double amount, const DocumentInputs &in)
{
    return formatFieldNumber(amount, 0, true, in.currencyText, in.locale);
}

double roundedTotal(const DocumentAmounts &a)
{
    const double amounts[] = {a.structureNetPrice,  a.roofCladdingPrice,   a.wallCladdingPrice,
                              a.innerCladdingPrice, a.endBayCladdingPrice, a.windowFramesPrice,
                              a.doorFramesPrice,    a.gateFramesPrice,     a.gutterTotal};
    // Amounts print without decimals, so rounding each part keeps the total equal to the printed
    // parts: 10.4 and 10.4 print as 10 and 10 and add up to 20, not 21.
    double total = 0;
    for (double v : amounts)
        total += static_cast<double>(roundHalfEven(v));
    return total;
}

std::string formatDimension(double metres, const NumberLocale &locale)
{
    return formatFieldNumber(metres, 2, false, "", locale);
}

bool loadFormBackground(Canvas &canvas, FormKind form, int languageIndex, const std::string &dataDir,
                        MessageBoxes &boxes)
{
    const std::string path =
        formBackgroundPath(form, languageIndex, dataDir, [](const std::string &p) { return fileExists(p); });
    // A picture that exists but cannot be loaded also ends in the error box; the other names are
    // not tried then.
    if (canvas.loadPicture(path))
        return true;
    boxes.error(missingFormMessage(form, dataDir));
    return false;
}

} // namespace zwp
