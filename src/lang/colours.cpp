/*
 * Turns a colour code into text by way of a row number in a fixed table. colourRow parses the code
 * and finds its row, colourName picks that row's name in one language, and ColourName joins the
 * two, stopping at row 0, which colourName would answer with an exception. Rows and languages
 * count from 1 for callers and from 0 in the arrays.
 */
#include "lang/colours.h"

#include "lang/language.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace zwp
{

namespace
{

struct ColourRow {
    int value; // integer value of the colour code
    std::array<std::string, languageCount> names;
};

// Russian has no names for olive green, anthracite and wine red; copper keeps the
// English word everywhere but in Hungarian.
const std::array<ColourRow, colourRowCount> &colourRows()
{
    // The position in this list is the row number handed out, so inserting or moving a line
    // renumbers the others. White must stay first, because colourRow falls back to row 1. Within a
    // line the names follow the language index: Hungarian first, English second.
    static const std::array<ColourRow, colourRowCount> table{{
        {1, {"fehér", "white", "alb", "bílá", "белый", "bijela", "biały"}},
        {22,
         {"világosszürke", "light-grey", "gri deschis", "světle šedá", "светло-серый", "svijetlosiva", "jasnoszary"}},
        {87, {"sötétszürke", "dark-grey", "gri închis", "tmavě šedá", "темно-серый", "tamnosiva", "ciemnoszary"}},
        {15, {"fekete", "black", "negru", "černá", "черный", "crna", "czarny"}},
        {113, {"bézs", "beige", "bej", "béžová", "бежевый", "bež", "beżowy"}},
        {116,
         {"gabonasárga", "corn-yellow", "galben porumb", "kukuřičně žlutá", "кукурузно-желтый", "kukuruzno žuta",
          "kukurydziany"}},
        {152, {"sárga", "yellow", "galben", "žlutá", "желтый", "žuta", "żółty"}},
        {434, {"barna", "brown", "maro", "hnědá", "коричневый", "smeđa", "brązowy"}},
        {742,
         {"téglavörös", "tile-red", "roşu cărămiziu", "cihlově červená", "кирпично-красный", "ciglasto crvena",
          "ceglastoczerwony"}},
        {412,
         {"tuzpiros", "fire-red", "roşu aprins", "ohnivě červená", "огненно-красный", "vatreno crvena",
          "ognistoczerwony"}},
        {754, {"piros", "red", "roşu", "červená", "красный", "crvena", "czerwony"}},
        {975,
         {"patinazöld", "verdigris", "verde patină", "patinově zelená", "зеленая патина", "patina zelena",
          "zielona patyna"}},
        {874, {"sötétzöld", "green", "verde închis", "tmavě zelená", "темно-зеленый", "tamnozelena", "ciemnozielony"}},
        {502,
         {"világoskék", "light-blue", "albastru deschis", "světle modrá", "голубой", "svijetloplava",
          "jasnoniebieski"}},
        {542,
         {"középkék", "signal-blue", "albastru mediu", "středně modrá", "синий", "srednje plava", "średnioniebieski"}},
        {524, {"sötétkék", "dark-blue", "albastru închis", "tmavě modrá", "темно-синий", "tamnoplava", "granatowy"}},
        {900, {"olívzöld", "olivgreen", "verde oliv", "olivově zelená", "", "maslinasto zelena", "oliwkowy"}},
        {901, {"antracit", "anthracite", "antracit", "antracitová", "", "antracit", "antracytowy"}},
        {902, {"bordó", "wine-red", "bordo", "vínově červená", "", "bordo", "bordowy"}},
        {45, {"ezüst", "silver", "argintiu", "stříbrná", "серебристый", "srebrna", "srebrny"}},
        {778, {"rézvörös", "copper", "copper", "copper", "copper", "copper", "copper"}},
    }};
    return table;
}

} // namespace

int colourRow(std::string_view code)
{
    // A number as the program reads one: leading blanks, an optional sign, digits.
    size_t i = code.find_first_not_of(' ');
    // An empty code or one of blanks only is not a number.
    if (i == std::string_view::npos)
        return 0;
    // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (code[i] == '+')
        ++i;
    int value = 0;
    const char *end = code.data() + code.size();
    auto [ptr, ec] = std::from_chars(code.data() + i, end, value);
    // The number must reach the end of the code: "022" gives 22, while "22a", "22" with a trailing
    // blank and a value too large for int all give 0.
    if (ec != std::errc() || ptr != end)
        return 0;
    for (int row = 1; row <= colourRowCount; ++row)
        if (colourRows()[row - 1].value == value)
            return row;
    // A valid number without a row, such as 23, gets white; 0 is kept for codes that are no
    // number.
    return 1;
}

// The reference points into the static table, so it stays valid after the call.
const std::string &colourName(int row, int language)
{
    if (row < 1 || row > colourRowCount)
        throw std::out_of_range("colour row " + std::to_string(row) + " outside 1..21");
    if (language < 1 || language > languageCount)
        throw std::out_of_range("language index " + std::to_string(language) + " outside 1..7");
    return colourRows()[row - 1].names[language - 1];
}

std::string ColourName(std::string_view code) { return ColourName(code, languageIndex()); }

std::string ColourName(std::string_view code, int language)
{
    int row = colourRow(code);
    if (row == 0)
        return {};
    // The code goes out as passed in, not as parsed, so leading zeros and blanks are kept.
    return std::string(code) + " " + colourName(row, language);
}

} // namespace zwp
