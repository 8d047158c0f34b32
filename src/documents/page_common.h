// What the quotation and the order form share: the background picture and its
// fallbacks, the page font, X marks and the amount formats.
#pragma once

#include "base/message_boxes.h"
#include "canvas/canvas.h"
#include "documents/document_inputs.h"

#include <functional>
#include <string>
#include <string_view>

namespace zwp
{

enum class FormKind { Quotation = 1, Order = 2 };

using FileExistsFn = std::function<bool(const std::string &path)>;

// The background picture: form<F>_<N>.bmp of the language; when it is missing and the
// language is not Hungarian "form<F>-ENG.bmp"; when the chosen one is missing too,
// "form<F>.bmp".
std::string formBackgroundPath(FormKind form, int languageIndex, const std::string &dataDir,
                               const FileExistsFn &exists);

// The message of a page whose background could not be loaded: the "missing file" text
// of the current language directly followed by the base picture's path.
std::string missingFormMessage(FormKind form, const std::string &dataDir);

// Arial of the given point size on a 96 dpi surface; the pages were laid out for it.
FontSpec pageFont(int points, bool bold = false);
// The page font's height value: negative, -51 for 38 points.
int pageFontHf();

// Writes the values of a page: a text's top-left corner at the point, or with right()
// its right edge at x. Regular Arial 38 unless another font is given; empty texts are
// skipped.
struct PageWriter {
    Canvas &canvas;
    FontSpec regular = pageFont(38);
    FontSpec bold = pageFont(38, true);
    int hf = pageFontHf(); // most rows are given as hf + a constant

    void left(int x, int y, std::string_view text) const { left(x, y, text, regular); }
    void left(int x, int y, std::string_view text, const FontSpec &font) const;
    void right(int x, int y, std::string_view text) const { right(x, y, text, regular); }
    void right(int x, int y, std::string_view text, const FontSpec &font) const;
};

// Two lines of pen width 3 crossing a 67 x 64 box from (x, y).
void drawXMark(Canvas &canvas, int x, int y);

// "###,###,###,##0" with the locale's digit grouping, followed by the currency text.
std::string formatAmount(double amount, const DocumentInputs &in);
// The sum of the nine amounts, each rounded to a whole number first.
double roundedTotal(const DocumentAmounts &amounts);
// "0.00" with the locale's decimal separator.
std::string formatDimension(double metres, const NumberLocale &locale);

// Loads the background of `form` onto the canvas. On failure the canvas is left as it
// was, the message boxes get the missing-file message and the result is false.
bool loadFormBackground(Canvas &canvas, FormKind form, int languageIndex, const std::string &dataDir,
                        MessageBoxes &boxes);

} // namespace zwp
