// How numbers are written into drawing files. A point is the decimal separator whatever
// the user's locale.
#pragma once

#include <string>

namespace zwp
{

// At least one and at most four decimals: 50 → "50.0", 24.68 → "24.68", 0.28 → "0.28".
std::string formatDxfReal(double value);
// A model length in millimetres on a sheet of scale 1:scale, with the sheet origin added.
std::string formatDxfCoordinate(long long value, long long origin, int scale);
// Upper-case hexadecimal, at least four digits: 5001 → "1389", 65536 → "10000".
std::string formatDxfHandle(long long handle);
// A text size as the height written into the file: size × 0.8 with two decimals.
std::string formatDxfTextHeight(double size);

// The same appended to the text of a file being written.
void appendDxfReal(std::string &out, double value);
void appendDxfCoordinate(std::string &out, long long value, long long origin, int scale);
void appendDxfHandle(std::string &out, long long handle);
void appendDxfTextHeight(std::string &out, double size);

} // namespace zwp
