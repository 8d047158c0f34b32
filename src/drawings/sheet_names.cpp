/*
 * Builds file names from design values without opening a file. `sheetDesignOf` picks out what the
 * choice depends on, and `staticsSheetPath` turns that and a sheet number into a path, asking the
 * caller's `exists` just for the English versions of sheets 1 and 2. The DXF name is worked out
 * separately, from the project's file name alone.
 */
#include "drawings/sheet_names.h"

#include "base/files.h"
#include "model/design.h"

#include <cstddef>

namespace zwp
{

namespace
{

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset where the n-th character from the end starts (n >= 1), or npos when
// the text has fewer characters.
size_t startOfCharFromEnd(std::string_view s, int n)
{
    size_t i = s.size();
    for (int k = 0; k < n; ++k) {
        if (i == 0)
            return std::string_view::npos;
        --i;
        while (i > 0 && isUtf8Continuation(s[i]))
            --i;
    }
    return i;
}

} // namespace

SheetDesign sheetDesignOf(const Design &design, int languageIndex)
{
    return {languageIndex, design.model.wideSpan, design.model.frameSizes.frameTypeCode};
}

std::string staticsSheetPath(int sheet, const SheetDesign &design, const std::string &dataDir,
                             const FileExistsFn &exists)
{
    const bool hungarian = design.languageIndex == 1;
    switch (sheet) {
    case 1:
    case 2: {
        const std::string stem = "stat-" + std::to_string(sheet);
        if (!hungarian) {
            std::string english = joinPath(dataDir, stem + "-ENG.wmf");
            // An empty `exists` function counts as "not there", so the Hungarian file is taken.
            if (exists && exists(english))
                return english;
        }
        return joinPath(dataDir, stem + ".wmf");
    }
    case 3:
    case 4: {
        std::string suffix;
        // Wide spans give names such as "S4006035-3-ENG.wmf"; narrow ones give "S4006035_1.bmp"
        // for sheet 3 in every language.
        if (design.wideSpan)
            suffix = "-" + std::to_string(sheet) + (hungarian ? ".wmf" : "-ENG.wmf");
        else
            suffix = sheet == 3 ? "_1.bmp" : "_2.bmp";
        return joinPath(dataDir, design.frameTypeCode + suffix);
    }
    default:
        return {};
    }
}

std::string proposedDxfFileName(std::string_view projectFileName)
{
    const size_t fourth = startOfCharFromEnd(projectFileName, 4);
    // The dot itself is kept: "terv.zwp" becomes "terv.DXF", while "terv.zw" has 'v' in fourth
    // place and becomes "terv.zw.DXF".
    if (fourth != std::string_view::npos && projectFileName[fourth] == '.')
        return std::string(projectFileName.substr(0, fourth + 1)) + "DXF";
    return std::string(projectFileName) + ".DXF";
}

} // namespace zwp
