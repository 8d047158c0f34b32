// Names of the 21 colours in the seven languages.
#pragma once

#include <string>
#include <string_view>

namespace zwp
{

constexpr int colourRowCount = 21;

// The name row (1..21) of a colour code such as "022": the row of its integer value,
// row 1 ("white") for every value not in the table, 0 when the code is not a number.
int colourRow(std::string_view code);
// The colour name of a row in a language (1..7); rows and languages out of range throw
// std::out_of_range.
const std::string &colourName(int row, int language);

// The code, one blank and the colour's name in the current language ("022 light-grey"
// in English); empty when the code is not a number.
std::string ColourName(std::string_view code);
std::string ColourName(std::string_view code, int language);

} // namespace zwp
