// String helpers shared by every layer. Texts inside the program are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// Every "/" becomes "-" (file names built from section designations).
std::string slashToDash(std::string_view s);
// Blanks (spaces, tabs, CR, LF) removed from both ends.
std::string trim(std::string_view s);
bool isBlank(std::string_view s);
// A bill-of-materials name up to (not including) its first "#".
std::string cutAtHash(std::string_view s);

std::vector<std::string> split(std::string_view s, char sep);
// The lines of a text ended by LF or CR LF; a line end after the last line adds no line.
std::vector<std::string> splitTextLines(std::string_view text);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

// "A"-"Z" lowered; every other byte unchanged (keys, codes and file names).
std::string asciiLower(std::string_view s);

// Letter case folding of UTF-8 text for the Latin-1, Latin Extended-A and Cyrillic
// letters the seven languages use; other bytes pass unchanged.
std::string foldCase(std::string_view utf8);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace zwp
