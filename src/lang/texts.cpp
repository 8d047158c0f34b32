/*
 * Serves the interface texts from a table expanded from the same row list as the TextRow
 * enumerators, so an enumerator's value is its row's index.
 */
#include "lang/texts.h"

#include "base/strings.h"
#include "lang/language.h"

#include <array>
#include <stdexcept>

namespace zwp
{

namespace
{

struct Row {
    std::string_view name;
    std::array<std::string, languageCount> texts;
};

// Built on the first call and kept until the program ends, so the references Text returns stay
// valid.
const std::array<Row, textRowCount> &rows()
{
    static const std::array<Row, textRowCount> table{{
#define ROW(id, hu, en, ro, cs, ru, hr, pl) {#id, {hu, en, ro, cs, ru, hr, pl}},
#include "lang/text_rows.def"
#undef ROW
    }};
    return table;
}

} // namespace

const std::string &Text(TextRow row) { return Text(row, languageIndex()); }

const std::string &Text(TextRow row, int language)
{
    // Also catches index 0, no language chosen yet, which would otherwise read before the array.
    if (language < 1 || language > languageCount)
        throw std::out_of_range("language index " + std::to_string(language) + " outside 1..7");
    return rows().at(static_cast<size_t>(row)).texts[language - 1];
}

std::string_view textRowName(TextRow row) { return rows().at(static_cast<size_t>(row)).name; }

// Folds both names and scans in row order; the first match wins, and an unknown name gives
// nullopt.
std::optional<TextRow> findTextRow(std::string_view name)
{
    const std::string wanted = foldCase(name);
    for (size_t i = 0; i < rows().size(); ++i)
        if (foldCase(rows()[i].name) == wanted)
            return static_cast<TextRow>(i);
    return std::nullopt;
}

} // namespace zwp
