#include "lang/dictionary.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "lang/language.h"

#include <unordered_map>

namespace zwp
{

namespace
{

// Single characters that are never looked up nor added.
constexpr std::string_view untranslatedCharacters = " *+,-./:=?";

struct Dictionary {
    bool exists = true;
    std::vector<std::string> lines; // raw bytes of the file's lines
    // Decoded forms of each line, so that a lookup converts nothing.
    std::vector<std::string> keys;   // UTF-8
    std::vector<std::string> values; // UTF-8, decoded with valuesPage
    CodePage valuesPage = CodePage::Cp1250;
    // Folded key -> first line with that key: the first matching line wins.
    std::unordered_map<std::string, size_t> firstLine;
};

Dictionary &dictionary()
{
    static Dictionary d;
    return d;
}

// The key is the part before the first "="; a line without one is all key, no value.
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find('=')); }

std::string_view valueOf(std::string_view line)
{
    size_t p = line.find('=');
    return p == std::string_view::npos ? std::string_view{} : line.substr(p + 1);
}

// Lines end at CR LF, LF or a lone CR; a last line without an end still counts.
std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < bytes.size()) {
        size_t e = bytes.find_first_of("\r\n", i);
        if (e == std::string_view::npos)
            e = bytes.size();
        lines.emplace_back(bytes.substr(i, e - i));
        i = e;
        if (i < bytes.size() && bytes[i] == '\r')
            ++i;
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return lines;
}

// Converts many one-line texts in a single pass (one converter instead of thousands).
std::vector<std::string> decodeAll(const std::vector<std::string_view> &parts, CodePage cp)
{
    std::string joined;
    for (std::string_view p : parts) {
        joined.append(p);
        joined += '\n';
    }
    std::vector<std::string> out = split(toUtf8(joined, cp), '\n');
    out.pop_back();
    if (out.size() != parts.size()) { // a part held a line feed of its own
        out.clear();
        for (std::string_view p : parts)
            out.push_back(toUtf8(p, cp));
    }
    return out;
}

void decodeValues(Dictionary &d, CodePage cp)
{
    std::vector<std::string_view> raw;
    raw.reserve(d.lines.size());
    for (const std::string &line : d.lines)
        raw.push_back(valueOf(line));
    d.values = decodeAll(raw, cp);
    d.valuesPage = cp;
}

void rebuild(Dictionary &d, CodePage cp)
{
    std::vector<std::string_view> raw;
    raw.reserve(d.lines.size());
    for (const std::string &line : d.lines)
        raw.push_back(keyOf(line));
    d.keys = decodeAll(raw, CodePage::Cp1250);
    d.firstLine.clear();
    for (size_t i = 0; i < d.keys.size(); ++i)
        d.firstLine.try_emplace(foldCase(d.keys[i]), i);
    decodeValues(d, cp);
}

void append(Dictionary &d, std::string line)
{
    d.keys.push_back(toUtf8(keyOf(line), CodePage::Cp1250));
    d.values.push_back(toUtf8(valueOf(line), d.valuesPage));
    d.firstLine.try_emplace(foldCase(d.keys.back()), d.lines.size());
    d.lines.push_back(std::move(line));
}

} // namespace

std::string Translate(std::string_view hungarian)
{
    Dictionary &d = dictionary();
    if (hungarian.empty() || !d.exists)
        return {};
    if (hungarian.size() == 1 && untranslatedCharacters.find(hungarian[0]) != std::string_view::npos)
        return std::string(hungarian);
    if (languageIndex() == 1)
        return std::string(hungarian);
    try {
        CodePage cp = languageCodePage(languageIndex());
        if (cp != d.valuesPage)
            decodeValues(d, cp);
        auto it = d.firstLine.find(foldCase(hungarian));
        if (it != d.firstLine.end()) {
            const std::string &line = d.lines[it->second];
            std::string_view value = valueOf(line);
            if (!value.empty()) {
                // A line added as text=text holds the Hungarian bytes on both sides; in a
                // Cyrillic file they still mean the Hungarian text, not Cyrillic letters.
                if (cp != CodePage::Cp1250 && value == keyOf(line))
                    return d.keys[it->second];
                return d.values[it->second];
            }
        }
        std::string key = fromUtf8(hungarian, CodePage::Cp1250);
        append(d, key + "=" + key);
        return std::string(hungarian);
    } catch (...) {
        return {};
    }
}

std::string dictionaryFileName(int language) { return "lang" + std::to_string(language) + ".lng"; }

bool LoadDictionary(const std::string &programDir)
{
    int language = languageIndex();
    if (language == 1)
        return false;
    std::optional<std::string> bytes = readFile(joinPath(programDir, dictionaryFileName(language)));
    if (!bytes)
        return false;
    Dictionary &d = dictionary();
    d.exists = true;
    d.lines = splitLines(*bytes);
    rebuild(d, languageCodePage(language));
    return true;
}

bool SaveDictionary(const std::string &programDir)
{
    const Dictionary &d = dictionary();
    if (!d.exists)
        return false;
    std::string bytes;
    for (const std::string &line : d.lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return writeFileAtomic(joinPath(programDir, dictionaryFileName(languageIndex())), bytes);
}

void resetDictionary() { dictionary() = Dictionary{}; }

void discardDictionary()
{
    resetDictionary();
    dictionary().exists = false;
}

const std::vector<std::string> &dictionaryLines() { return dictionary().lines; }

} // namespace zwp
