// The source table of the shipped dictionaries: UTF-8 text, one row per Hungarian text,
// tab-separated columns hu, en, ro, cs, ru, hr, pl after a header line; "#" starts a
// comment line. The build turns it into lang2.lng ... lang7.lng.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

struct DictionaryEntry {
    std::array<std::string, 7> texts; // by language index − 1
    int line = 0;                     // line in the table, for messages
};

// The rows of the table; on a malformed table returns nothing and describes the first
// problem in `error`. A row needs all seven texts, each representable in its file's code
// page, and no two Hungarian texts may differ in letter case only (the second would
// never be found), and no translation may have the bytes of its Hungarian text unless it
// is that text (the program reads such a line as untranslated).
std::vector<DictionaryEntry> parseDictionaryTable(std::string_view utf8, std::string &error);

// The bytes of lang<language>.lng (2..7) made from the rows.
std::string dictionaryFileBytes(const std::vector<DictionaryEntry> &entries, int language);

} // namespace zwp
