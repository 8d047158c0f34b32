/*
 * Reads a plain-text form description and draws it on a canvas as it goes, one element per line.
 * The captions come from a separate tab-separated table with seven texts per key, which is parsed
 * first and handed in, and the language number picks one of them. Faults in either text end in a
 * FormError that in most cases names the line. Because drawing and reading happen together, an
 * error further down leaves the earlier elements on the canvas.
 */
#include "form_layout.h"

#include "base/strings.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zwp::forms
{

namespace
{

// Splits a line at blanks and drops comments. A # or a quote has a special meaning only where a
// token starts: a#b stays one token, and "a # b" in quotes is one literal with its # kept.
std::vector<std::string> tokens(std::string_view line, int lineNo)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos)
                throw FormError("line " + std::to_string(lineNo) + ": unterminated quote");
            out.emplace_back(line.substr(i, end - i + 1)); // quotes kept: marks a literal
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        out.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// The whole token must be a number: 12x is refused, as is a value too large for int. A leading
// minus is accepted, a plus is not.
int number(const std::string &s, int lineNo)
{
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        throw FormError("line " + std::to_string(lineNo) + ": not a number: " + s);
    return v;
}

// n counts the keyword too, so need(t, 4, ...) on a page line asks for three values. The list must
// not be empty, since t[0] goes into the message.
void need(const std::vector<std::string> &t, size_t n, int lineNo)
{
    if (t.size() < n)
        throw FormError("line " + std::to_string(lineNo) + ": " + t[0] + " needs " + std::to_string(n - 1) + " values");
}

} // namespace

// Every line that is neither empty nor a # comment must have exactly eight cells, and no text may
// be empty. A translation left out is thus found here and not as a gap on a printed form.
Captions parseCaptions(std::string_view tsv)
{
    Captions out;
    int lineNo = 0;
    for (const std::string &raw : split(tsv, '\n')) {
        // Counted before lines are skipped, so that the numbers in messages match the text.
        ++lineNo;
        std::string line = raw;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells = split(line, '\t');
        if (cells.size() != 8)
            throw FormError("captions line " + std::to_string(lineNo) + ": expected a key and 7 texts");
        std::array<std::string, 7> texts;
        for (int k = 0; k < 7; ++k) {
            if (cells[k + 1].empty())
                throw FormError("captions line " + std::to_string(lineNo) + ": empty text");
            texts[k] = cells[k + 1];
        }
        // emplace leaves an existing entry alone and reports false, so a repeated key is an error
        // and does not replace the first texts.
        if (!out.emplace(cells[0], texts).second)
            throw FormError("captions line " + std::to_string(lineNo) + ": duplicate key " + cells[0]);
    }
    return out;
}

// The language counts from 1, so language 3 takes text 2 of a caption row. Styles are collected on
// the way down and must stand above the text lines that use them.
PageSize drawLayout(std::string_view layout, const Captions &captions, int language, Canvas &canvas)
{
    if (language < 1 || language > 7)
        throw FormError("language must be 1..7");
    PageSize page;
    std::map<std::string, FontSpec> styles;
    int lineNo = 0;
    for (const std::string &line : split(layout, '\n')) {
        ++lineNo;
        std::vector<std::string> t = tokens(line, lineNo);
        if (t.empty())
            continue;
        const std::string &kind = t[0];
        // Does not check that the value exists; need() has to come first, or for optional values a
        // test of t.size().
        auto at = [&](size_t i) { return number(t[i], lineNo); };
        // A width of 0 stands for no page yet. Styles may come earlier because they draw nothing.
        if (kind != "page" && kind != "style" && page.width == 0)
            throw FormError("line " + std::to_string(lineNo) + ": page must come first");

        if (kind == "page") {
            need(t, 4, lineNo);
            page = {at(1), at(2), at(3)};
            // Clears the canvas to white at the page's size, so elements must not be drawn before
            // it.
            canvas.reset(page.width, page.height, kWhite);
        } else if (kind == "style") {
            need(t, 3, lineNo);
            FontSpec f;
            f.family = "Arial";
            f.height = at(2);
            // The word counts only as the fourth token; anything else there leaves the style
            // regular.
            f.bold = t.size() > 3 && t[3] == "bold";
            styles[t[1]] = f;
        } else if (kind == "text") {
            need(t, 6, lineNo);
            auto style = styles.find(t[1]);
            if (style == styles.end())
                throw FormError("line " + std::to_string(lineNo) + ": unknown style " + t[1]);
            std::string text;
            const std::string &cap = t[5];
            // The quotes kept by tokens() tell a literal from a key. Two quotes with nothing
            // between them are a valid, empty text.
            if (cap.size() >= 2 && cap.front() == '"') {
                text = cap.substr(1, cap.size() - 2);
            } else if (!cap.empty() && cap.front() == '@') {
                auto row = captions.find(cap.substr(1));
                if (row == captions.end())
                    throw FormError("line " + std::to_string(lineNo) + ": unknown caption " + cap);
                text = row->second[language - 1];
            } else {
                throw FormError("line " + std::to_string(lineNo) + ": caption must be @key or \"text\"");
            }
            HAlign h = t[4] == "left" ? HAlign::Left : t[4] == "right" ? HAlign::Right : HAlign::Centre;
            // The line above turns any unknown word into Centre, so this check must come before
            // the text is drawn.
            if (t[4] != "left" && t[4] != "right" && t[4] != "centre")
                throw FormError("line " + std::to_string(lineNo) + ": anchor must be left, right or centre");
            // A copy, so that shrinking one text to fit does not change the style for later lines.
            FontSpec font = style->second;
            if (t.size() >= 8 && t[6] == "fit") {
                const int room = at(7);
                // Lowers the height one step at a time and measures again. It stops at 8 even if
                // the text is still too wide, and a style of 8 or less is not shrunk.
                while (font.height > 8 && canvas.measureText(text, font).width > room)
                    --font.height;
            }
            canvas.text({at(2), at(3)}, text, font, {h, VAlign::Baseline});
        } else if (kind == "rect") {
            need(t, 6, lineNo);
            const int penWidth = at(5);
            // Width 0 means no outline, which with a fill gives a plain grey area.
            Pen pen{kBlack, penWidth, penWidth > 0 ? PenStyle::Solid : PenStyle::None};
            Brush brush = Brush::none();
            if (t.size() >= 8 && t[6] == "fill") {
                // Clamped before the cast to a byte: 300 becomes 255, where the cast alone would
                // give 44.
                const auto g = static_cast<uint8_t>(std::clamp(at(7), 0, 255));
                brush = Brush{Colour{g, g, g}, BrushStyle::Solid};
            }
            canvas.rectangle({at(1), at(2)}, {at(3), at(4)}, pen, brush);
        } else if (kind == "line") {
            need(t, 6, lineNo);
            canvas.line({at(1), at(2)}, {at(3), at(4)}, Pen{kBlack, at(5), PenStyle::Solid});
        } else if (kind == "field") {
            need(t, 4, lineNo);
            // The values are the left end, the right end and then the height on the page, which
            // both ends share.
            canvas.line({at(1), at(3)}, {at(2), at(3)}, Pen{Colour{110, 110, 110}, 2, PenStyle::Solid});
        } else if (kind == "check") {
            need(t, 3, lineNo);
            const int x = at(1), y = at(2);
            // x and y are the corner of the mark, not of the box. The box reaches out by the
            // margin on each side, so its corners are kMarkWidth + 2 * kCheckMargin + 1 apart
            // across.
            canvas.rectangle({x - kCheckMargin, y - kCheckMargin},
                             {x + kMarkWidth + kCheckMargin + 1, y + kMarkHeight + kCheckMargin + 1},
                             Pen{kBlack, 3, PenStyle::Solid}, Brush::none());
        } else {
            throw FormError("line " + std::to_string(lineNo) + ": unknown element " + kind);
        }
    }
    // Reached by a layout that is empty or holds only comments and styles, as the loop itself
    // accepts those.
    if (page.width == 0)
        throw FormError("the layout names no page");
    return page;
}

} // namespace zwp::forms
