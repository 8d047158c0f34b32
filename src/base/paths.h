// Where the program finds itself and its data.
#pragma once

#include <string>

namespace zwp
{

// The directory of the running executable.
std::string executableDir();
// $ZWP_PROGRAM_DIR, else the directory of the running executable.
std::string programDir();
// `chosen` when given, else programDir().
std::string programDirOr(const std::string &chosen);
// The data directory when the registry names none: the program directory + "/data".
std::string defaultDataDir(const std::string &programDirectory);

} // namespace zwp
