// Which file each statics sheet of the plan documentation shows, and the DXF file name
// proposed for the current project. The sheets themselves are data files; only how
// they are named and chosen lives here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zwp
{

// Whether a file exists; tests put a fake in place of the file system.
using FileExistsFn = std::function<bool(const std::string &path)>;

// The design values the sheet choice depends on.
struct SheetDesign {
    int languageIndex = 1;     // 1 Hungarian, 2..7 the others
    bool wideSpan = false;     // width at least 10 m
    std::string frameTypeCode; // e.g. "S4006035"; empty before the first bill of materials
};

struct Design;
// The sheet choice of a design whose bill of materials has run, in a language.
SheetDesign sheetDesignOf(const Design &design, int languageIndex);

// The full path of statics sheet 1..4 in `dataDir`. Sheets 1 and 2 fall back to the
// Hungarian file when the English one is missing; sheets 3 and 4 are named after the
// frame type: metafiles per language for wide spans, one bitmap for narrow ones.
// An out-of-range sheet number gives an empty path.
std::string staticsSheetPath(int sheet, const SheetDesign &design, const std::string &dataDir,
                             const FileExistsFn &exists);

// The DXF name proposed for a project file: a three-letter extension is replaced by
// "DXF", any other name gets ".DXF" appended. Letters are counted as characters, so a
// name ending in accented letters is not cut in the middle of one.
std::string proposedDxfFileName(std::string_view projectFileName);

} // namespace zwp
