/*
 * Loads the joint reference text and answers lookups by section and node number. The text is split
 * once into lines, trimmed lines and comma-text fields that share one index; jointEntryFields
 * finds the section in the trimmed lines and the node in the fields, and findJointEntry and
 * jointEndCodes build on it. Problems are reported through the message boxes and come back as
 * empty results, so callers must cope with an entry that has no fields.
 */
#include "bom/joint_data.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "lang/texts.h"

#include <optional>

namespace zwp
{

namespace
{

bool isBlankByte(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

} // namespace

JointData jointDataFromText(std::string_view utf8)
{
    JointData data;
    data.lines = splitTextLines(utf8);
    // Both derived lists get one entry per line, blank lines included, so an index found in one is
    // valid in the other.
    for (const std::string &line : data.lines) {
        data.trimmedLines.push_back(trim(line));
        data.lineFields.push_back(splitCommaText(line));
    }
    return data;
}

JointData loadJointData(const std::string &dataDir, MessageBoxes &show)
{
    std::string path = joinPath(dataDir, kJointDataFile);
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        show.error(Text(TextRow::MissingFile) + path);
        JointData none;
        // Set so that later lookups return at once instead of reporting a missing section for
        // every node.
        none.unreadable = true;
        return none;
    }
    return jointDataFromText(toUtf8(*bytes, CodePage::Cp1250));
}

// Blanks separate fields just as commas do, so "a b,c" gives a, b and c, while "a,,b" keeps an
// empty field in the middle. A quoted field that is never closed runs to the end of the text, and
// a blank text gives no fields at all.
std::vector<std::string> splitCommaText(std::string_view s)
{
    std::vector<std::string> fields;
    size_t i = 0, n = s.size();
    auto skipBlanks = [&] {
        while (i < n && isBlankByte(s[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string field;
        if (s[i] == '"') {
            for (++i; i < n; ++i) {
                if (s[i] != '"') {
                    field += s[i];
                } else if (i + 1 < n && s[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            // May take no characters when a comma stands here; the empty field is stored and the
            // comma consumed below, so the loop still moves on.
            while (i < n && s[i] != ',' && !isBlankByte(s[i]))
                field += s[i++];
        }
        fields.push_back(std::move(field));
        skipBlanks();
        if (i < n && s[i] == ',') {
            ++i;
            skipBlanks();
            if (i == n)
                fields.emplace_back(); // a trailing comma ends in an empty field
        }
    }
    return fields;
}

std::string joinCommaText(const std::vector<std::string> &fields)
{
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) {
        const std::string &f = fields[k];
        if (k > 0)
            out += ',';
        // An empty field is written as "" because a lone empty field would otherwise join to an
        // empty text, which splits back into no fields.
        bool quote = f.empty();
        for (char c : f)
            quote = quote || c == ',' || c == '"' || static_cast<unsigned char>(c) <= ' ';
        if (!quote) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// The section name must match exactly, apart from blanks around the header line. The number is
// compared as text, so node 7 does not match an entry written 07, and the first match wins.
std::vector<std::string> jointEntryFields(const JointData &data, std::string_view section, int number,
                                          MessageBoxes &show)
{
    if (data.unreadable)
        return {};
    const std::string header = "[" + std::string(section) + "]";
    const std::vector<std::string> &lines = data.trimmedLines;
    size_t at = 0;
    while (at < lines.size() && lines[at] != header)
        ++at;
    if (at == lines.size()) {
        show.error("Section " + header + " not found in file \"" + kJointDataFile + "\"");
        return {};
    }
    // The scan runs on to the end of the file: every node is expected in its own section.
    const std::string wanted = std::to_string(number);
    for (size_t i = at + 1; i < lines.size(); ++i) {
        const std::vector<std::string> &fields = data.lineFields[i];
        if (!fields.empty() && fields[0] == wanted)
            return fields;
    }
    show.error("Nr. " + wanted + " not found in section " + header);
    return {};
}

std::string findJointEntry(const JointData &data, std::string_view section, int number, MessageBoxes &show)
{
    return joinCommaText(jointEntryFields(data, section, number, show));
}

std::string jointEndCodes(const JointData &data, std::string_view section, std::span<const int> numbers,
                          MessageBoxes &show)
{
    std::string codes;
    for (int number : numbers) {
        std::vector<std::string> fields = jointEntryFields(data, section, number, show);
        // A node that was not found has no fields and is skipped like "-", so the other codes
        // survive: A1, "-" and B2 give "A1; B2".
        std::string code = fields.size() > 1 ? trim(fields[1]) : std::string();
        if (code.empty() || code == "-")
            continue;
        if (!codes.empty())
            codes += "; ";
        codes += code;
    }
    return codes;
}

std::string moduleSectionName(bool wideSpan, int wall, int frontEndDepth, int backEndDepth, int widthMetres)
{
    // For example, a narrow span with wall 1, front depth 0 and width 4 gives ZWP1-VF-4M; with any
    // other front depth the same opening gives ZWP1-HH-4M.
    bool normalEndWall = (wall == 1 && frontEndDepth == 0) || (wall == 3 && backEndDepth == 0);
    return std::string(wideSpan ? "ZWP2-" : "ZWP1-") + (normalEndWall ? "VF-" : "HH-") + std::to_string(widthMetres) +
           "M";
}

bool checkModuleIndex(int index, int openingCount, MessageBoxes &show)
{
    // Indexes count from 0, so with 3 openings 0 to 2 pass, and with none every index is refused.
    if (index >= 0 && index < openingCount)
        return true;
    show.error("Module nr. " + std::to_string(index) + " does not exists.");
    return false;
}

} // namespace zwp
