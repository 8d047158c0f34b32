/*
 * Flattens the bill of materials into one CSV text and can write it to disk. bomCsv puts out the
 * header line, then sends the structure, cladding and gutter listings through appendPart, which
 * spreads the cells of each part over the shared columns by a table of column numbers. Every field
 * ends up in appendField, so quoting is decided in one place.
 */
#include "bom/csv_export.h"

#include "base/files.h"
#include "bom/grid_lines.h"

#include <array>

namespace zwp
{

namespace
{

// The columns of both kinds of part; a part leaves the columns it lacks empty.
enum Column : int {
    ColPart,
    ColLine,
    ColCode,
    ColName,
    ColSection,
    ColWidth,
    ColLength,
    ColPieces,
    ColEndCodes,
    ColCoating,
    ColColour,
    ColM12,
    ColLD3T,
    ColLD6T,
    ColLD6TStar,
    ColUnitPrice,
    ColPrice,
    ColumnCount
};

using CsvLine = std::array<std::string, ColumnCount>;

// Titles pair with Column by position, so both lists must change together; one title too few would
// still compile and leave the last one empty.
const CsvLine kHeader{"part",    "line",   "code", "name", "section", "width",    "length",    "pieces", "endCodes",
                      "coating", "colour", "m12",  "ld3t", "ld6t",    "ld6tStar", "unitPrice", "price"};

const char *kindName(GridLineKind kind)
{
    switch (kind) {
    case GridLineKind::Caption:
        return "caption";
    case GridLineKind::Header:
        return "header";
    case GridLineKind::Subtotal:
        return "subtotal";
    case GridLineKind::Total:
        return "total";
    case GridLineKind::Item:
        break;
    }
    return "item";
}

void appendField(std::string &out, const std::string &field)
{
    // Inner quotes are doubled inside the wrapping pair: 2" pipe becomes "2"" pipe".
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendLine(std::string &out, const CsvLine &line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, line[i]);
    }
    out += "\r\n";
}

// Entry c is the CSV column that takes cell c of a line, so the order must follow the line's own
// cells: cell 2 is the section here but the width in the cladding table.
constexpr Column kStructureColumns[12] = {ColCode, ColName, ColSection, ColLength,   ColPieces,    ColEndCodes,
                                          ColM12,  ColLD3T, ColLD6T,    ColLD6TStar, ColUnitPrice, ColPrice};
constexpr Column kCladdingColumns[9] = {ColCode,    ColName,   ColWidth,     ColLength, ColPieces,
                                        ColCoating, ColColour, ColUnitPrice, ColPrice};

template <typename Cells, size_t N>
void appendPart(std::string &out, const char *part, const std::vector<Cells> &lines, const Column (&columns)[N])
{
    // The caption row is the CSV's own header line.
    for (size_t i = 1; i < lines.size(); ++i) {
        CsvLine line;
        line[ColPart] = part;
        // The index must count the caption, because row 0 is classed as Caption whatever it holds.
        line[ColLine] = kindName(gridLineKind(lines[i], i));
        for (size_t c = 0; c < N; ++c)
            line[columns[c]] = lines[i][c];
        appendLine(out, line);
    }
}

} // namespace

std::string bomCsv(const BillOfMaterials &bom)
{
    std::string out;
    appendLine(out, kHeader);
    appendPart(out, "structure", structureListing(bom.structure), kStructureColumns);
    appendPart(out, "cladding", claddingListing(bom.cladding), kCladdingColumns);
    appendPart(out, "gutter", gutterListing(bom.cladding), kCladdingColumns);
    return out;
}

bool exportCsv(const BillOfMaterials &bom, const std::string &path, std::string *error)
{
    return writeFileAtomic(path, bomCsv(bom), error);
}

} // namespace zwp
