// Copying one file of the distribution: a file in the SZDD compressed format (as written
// by the old MS-DOS and Windows compression tool) is expanded, any other file copied as it
// is. The destination appears whole or not at all and keeps the source's permission bits.
#pragma once

#include <string>

namespace zwp
{

enum class CopyStatus { Copied, Expanded, SourceMissing, Failed };

// `error` receives a description on SourceMissing and Failed.
CopyStatus expandCopy(const std::string &source, const std::string &destination, std::string *error = nullptr);

// Whether a file starts with the SZDD signature.
bool isSzddFile(const std::string &path);

} // namespace zwp
