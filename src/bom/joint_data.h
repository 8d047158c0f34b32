// The joint reference data (OR-CSP.txt): sections of comma-text entries that give, per
// node of a wall member or opening module, its end code, its part and its screws.
#pragma once

#include "base/message_boxes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

inline constexpr const char *kJointDataFile = "OR-CSP.txt";

struct JointData {
    std::vector<std::string> lines; // UTF-8; empty when the file could not be read
    // Read once: a run looks up a node for every member and opening.
    std::vector<std::string> trimmedLines;
    std::vector<std::vector<std::string>> lineFields;
    // The file could not be read; that was reported, and lookups fail without a message.
    bool unreadable = false;
};

// Reads dataDir/OR-CSP.txt. A missing or unreadable file is reported once; every lookup
// then finds nothing without a message of its own (one box, not one per member).
JointData loadJointData(const std::string &dataDir, MessageBoxes &show);
JointData jointDataFromText(std::string_view utf8);

// Comma text: fields separated by commas; a field with blanks, commas or quotes is
// quoted ("" inside stands for one quote); an unquoted field ends at a blank or comma.
std::vector<std::string> splitCommaText(std::string_view line);
std::string joinCommaText(const std::vector<std::string> &fields);

// The fields of node `number` in section [section]; none, and reported, when the section
// or the node is missing.
std::vector<std::string> jointEntryFields(const JointData &data, std::string_view section, int number,
                                          MessageBoxes &show);
// The same entry re-joined as comma text; empty when missing.
std::string findJointEntry(const JointData &data, std::string_view section, int number, MessageBoxes &show);

// The end codes (field 2) of the given nodes, "-" and empty ones left out, joined by "; ".
std::string jointEndCodes(const JointData &data, std::string_view section, std::span<const int> numbers,
                          MessageBoxes &show);

// Section of an opening module: "ZWP1-"/"ZWP2-" by the span, "VF-" for an opening on a
// normal end wall (wall 1 with front depth 0, wall 3 with back depth 0) else "HH-",
// then the module width in whole metres and "M".
std::string moduleSectionName(bool wideSpan, int wall, int frontEndDepth, int backEndDepth, int widthMetres);
// False, with the message, when `index` names no opening of `openingCount`; the section
// name is then empty.
bool checkModuleIndex(int index, int openingCount, MessageBoxes &show);

} // namespace zwp
