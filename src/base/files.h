// Whole-file reading and the atomic writing every output of the program goes through.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zwp {

// Writes to a temporary file beside `path`, flushes it and renames it into place, so
// a failure never destroys the previous file. On failure returns false and, when
// `error` is given, a description.
bool writeFileAtomic(const std::string &path, std::string_view bytes, std::string *error = nullptr);

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string &path);

bool fileExists(const std::string &path);
// Makes a folder with every missing parent; true when it exists afterwards.
bool makeDirectories(const std::string &dir, std::string *error = nullptr);
bool directoryExists(const std::string &path);

// Joins a directory and a name with the platform's separator.
std::string joinPath(std::string_view dir, std::string_view name);

} // namespace zwp
