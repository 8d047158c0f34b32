// The statics sheets and joint pictures shown in the document preview.
#pragma once

#include "canvas/canvas.h"

#include <functional>
#include <string>
#include <string_view>

namespace zwp
{

// How many times its own size a metafile sheet is drawn, so that it prints sharply.
inline constexpr int kMetafileSheetScale = 4;

// Whether a file is loaded as a metafile: its name ends in "wmf" or "emf".
bool isMetafileName(std::string_view path);

// Loads a sheet into the document picture: a metafile at four times its size on white,
// any other file as a bitmap. A missing or unreadable file leaves the picture as it was,
// gives `onError` the "missing file" text of the current language directly followed by
// the path, and returns false.
bool LoadDocumentSheet(Canvas &picture, const std::string &path,
                       const std::function<void(const std::string &)> &onError);

} // namespace zwp
