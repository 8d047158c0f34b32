/*
 * Turns the tab-separated translation table into the key=value bytes of one language's file. The
 * parser checks row by row and gives up at the first problem, returning no rows and a message that
 * names the line. The writer does no checks of its own, so it relies on rows that passed the
 * parser.
 */
#include "lang/dictionary_table.h"

#include "base/codepage.h"
#include "base/strings.h"
#include "lang/language.h"

#include <unordered_map>

namespace zwp
{

namespace
{

constexpr std::string_view header = "hu\ten\tro\tcs\tru\thr\tpl";

// Converts to the code page and back; a character the page lacks cannot survive the trip, so the
// texts differ.
bool representable(const std::string &utf8, CodePage cp) { return toUtf8(fromUtf8(utf8, cp), cp) == utf8; }

} // namespace

std::vector<DictionaryEntry> parseDictionaryTable(std::string_view utf8, std::string &error)
{
    std::vector<DictionaryEntry> entries;
    std::unordered_map<std::string, int> seen; // folded Hungarian text -> line
    bool headerSeen = false;
    int lineNo = 0;
    for (const std::string &line : splitTextLines(utf8)) {
        // Counted before comments and blank lines are skipped, so messages give the line's real
        // place in the table.
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (!headerSeen) {
            if (line != header) {
                error = where + "the header must read hu, en, ro, cs, ru, hr, pl separated by tabs";
                return {};
            }
            headerSeen = true;
            continue;
        }
        std::vector<std::string> cells = split(line, '\t');
        if (cells.size() != 7) {
            error = where + std::to_string(cells.size()) + " columns instead of 7";
            return {};
        }
        DictionaryEntry entry;
        entry.line = lineNo;
        // Hungarian comes first, so entry.texts[0] is filled before the other columns are compared
        // with it. The byte comparison matters for Russian: Cyrillic "А" in Windows-1251 and "Ŕ"
        // in Windows-1250 are both byte C0.
        for (int language = 1; language <= languageCount; ++language) {
            std::string &text = cells[language - 1];
            if (text.empty()) {
                error = where + "column " + std::to_string(language) + " is empty";
                return {};
            }
            // Keys are Windows-1250 like the Hungarian column; values take their file's page.
            if (!representable(text, languageCodePage(language))) {
                error = where + "column " + std::to_string(language) + " does not fit its code page: " + text;
                return {};
            }
            // A line whose value bytes equal its key's is read as not yet translated.
            if (language > 1 && text != entry.texts[0] &&
                fromUtf8(text, languageCodePage(language)) == fromUtf8(entry.texts[0], CodePage::Cp1250)) {
                error = where + "column " + std::to_string(language) +
                        " has the bytes of the Hungarian text and would read as it: " + text;
                return {};
            }
            if (text.find('\r') != std::string::npos) {
                error = where + "a line break inside a text";
                return {};
            }
            entry.texts[language - 1] = std::move(text);
        }
        // The written line separates key and value with "=", so only the key is barred from
        // containing one.
        if (entry.texts[0].find('=') != std::string::npos) {
            error = where + "a Hungarian text with \"=\" can never be found";
            return {};
        }
        auto [it, added] = seen.try_emplace(foldCase(entry.texts[0]), lineNo);
        if (!added) {
            error = where + "\"" + entry.texts[0] + "\" repeats line " + std::to_string(it->second) +
                    " (letter case does not count)";
            return {};
        }
        entries.push_back(std::move(entry));
    }
    // Reached with empty or comment-only input. A header without rows is valid and also returns an
    // empty list, so only `error` tells the two apart; it is not cleared on success.
    if (!headerSeen)
        error = "no header line";
    return entries;
}

// `language` must be 1..7, as it indexes the texts unchecked.
std::string dictionaryFileBytes(const std::vector<DictionaryEntry> &entries, int language)
{
    std::string bytes;
    for (const DictionaryEntry &e : entries) {
        bytes += fromUtf8(e.texts[0], CodePage::Cp1250);
        bytes += '=';
        bytes += fromUtf8(e.texts[language - 1], languageCodePage(language));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace zwp
