// The fixed text rows of the user interface in the seven languages (text_rows.def).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zwp
{

enum class TextRow {
#define ROW(id, hu, en, ro, cs, ru, hr, pl) id,
#include "lang/text_rows.def"
#undef ROW
};

constexpr int textRowCount = 0
#define ROW(id, hu, en, ro, cs, ru, hr, pl) +1
#include "lang/text_rows.def"
#undef ROW
    ;

// The row's text in the current language (UTF-8). Throws std::out_of_range while the
// language index is outside 1..7.
const std::string &Text(TextRow row);
const std::string &Text(TextRow row, int language);

// The enumerator's name ("NavEdit") and the row found by it (case-insensitive).
std::string_view textRowName(TextRow row);
std::optional<TextRow> findTextRow(std::string_view name);

} // namespace zwp
