/*
 * Turns the listings of a bill of materials into an .xlsx workbook through libxlsxwriter.
 * exportWorkbook loads the library, fills the sheets in a temporary file, closes the workbook and
 * only then passes the finished bytes on to the target path. Both kinds of sheet go through
 * writeSheet, which takes their differences as a Layout and a formula callback. While it walks the
 * lines, Sections gathers the rows and sums for the subtotals and the total. All sheets share one
 * Formats cache, which is valid only until the workbook is closed.
 */
#include "bom/xlsx_export.h"

#include "base/files.h"
#include "bom/grid_lines.h"
#include "bom/xlsx_library.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unistd.h>

namespace zwp
{

namespace
{

// The loaded spreadsheet library; exportWorkbook loads it before anything calls this.
const XlsxLibrary &lxw() { return *xlsxLibrary(); }

// Used for unit prices and item prices: 1234.5 shows as 1,234.50.
constexpr const char *kDecimalFormat = "#,##0.00";
// Used for quantities, subtotals and the total. It rounds only what is shown; the cell keeps its
// decimals.
constexpr const char *kIntegerFormat = "#,##0";

// Fill colours, RGB.
enum class Fill : uint32_t {
    // Stands for no fill at all, so black cannot be used as a fill colour.
    None = 0,
    Silver = 0xC0C0C0,
    Aqua = 0x00FFFF,
    Yellow = 0xFFFF00,
    Lime = 0x00FF00,
};

enum class Align { Default, Left, Centre };

// One workbook format per combination used; libxlsxwriter owns them.
class Formats
{
  public:
    explicit Formats(lxw_workbook *wb) : wb_(wb) {}

    // Returns the cached format for the combination or builds it on first use. Without the cache
    // every cell would add a format of its own to the workbook. An empty `number` and
    // Align::Default leave the library's defaults.
    lxw_format *get(Fill fill, const std::string &number, Align align)
    {
        const auto key = std::make_tuple(static_cast<uint32_t>(fill), number, static_cast<int>(align));
        auto it = cache_.find(key);
        if (it != cache_.end())
            return it->second;
        lxw_format *f = lxw().workbook_add_format(wb_);
        if (fill != Fill::None) {
            lxw().format_set_pattern(f, LXW_PATTERN_SOLID);
            lxw().format_set_bg_color(f, static_cast<lxw_color_t>(fill));
        }
        if (!number.empty())
            lxw().format_set_num_format(f, number.c_str());
        if (align == Align::Left)
            lxw().format_set_align(f, LXW_ALIGN_LEFT);
        else if (align == Align::Centre)
            lxw().format_set_align(f, LXW_ALIGN_CENTER);
        cache_.emplace(key, f);
        return f;
    }

  private:
    lxw_workbook *wb_;
    std::map<std::tuple<uint32_t, std::string, int>, lxw_format *> cache_;
};

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx, so "TPÖ"
// counts 3 although it takes 4 bytes.
size_t characters(const std::string &utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Gives an A1-style reference such as L12 from a single column letter and a 1-based row.
std::string cellRef(char column, size_t sheetRow) { return column + std::to_string(sheetRow); }

// Sheet names may not hold []:*?/\ and are at most 31 characters long.
std::string sheetName(const std::string &name)
{
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < name.size();) {
        size_t n = 1;
        // Takes in the continuation bytes that follow, so the limit of 31 counts whole characters
        // and never cuts one in half.
        while (i + n < name.size() && (static_cast<unsigned char>(name[i + n]) & 0xC0) == 0x80)
            ++n;
        if (count == 31)
            break;
        std::string ch = name.substr(i, n);
        if (ch.size() == 1 && std::string_view("[]:*?/\\").find(ch[0]) != std::string_view::npos)
            ch = "-";
        out += ch;
        ++count;
        i += n;
    }
    // An empty name cannot serve as a sheet name, so a fixed one replaces it.
    return out.empty() ? std::string("Sheet") : out;
}

Fill fillOf(GridLineKind kind)
{
    switch (kind) {
    case GridLineKind::Caption:
        return Fill::Silver;
    case GridLineKind::Header:
        return Fill::Aqua;
    case GridLineKind::Subtotal:
        return Fill::Yellow;
    case GridLineKind::Total:
        return Fill::Lime;
    case GridLineKind::Item:
        break;
    }
    return Fill::None;
}

// One worksheet with the shared formats. Rows and columns passed to its methods are 0-based, while
// the references inside formulas are 1-based. The Formats object must outlive it.
struct Sheet {
    lxw_worksheet *ws = nullptr;
    Formats &formats;
    // When false, formulas are stored with a result of 0 instead of the program's price.
    bool cached = true;

    void text(size_t row, int col, const std::string &s, Fill fill, Align align)
    {
        lxw_format *f = formats.get(fill, "", align);
        // An empty text is written as a blank cell with a format, so that the line's fill runs on
        // without gaps.
        if (s.empty())
            lxw().worksheet_write_blank(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), f);
        else
            lxw().worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), s.c_str(), f);
    }

    // The value as a number in `number` format; a text that is not a number stays text.
    void numberOrText(size_t row, int col, const std::string &s, Fill fill, const std::string &number)
    {
        if (std::optional<double> v = cellNumber(s))
            lxw().worksheet_write_number(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), *v,
                                         formats.get(fill, number, Align::Default));
        else
            text(row, col, s, fill, Align::Default);
    }

    void formula(size_t row, int col, const std::string &f, Fill fill, const std::string &number, double result)
    {
        lxw().worksheet_write_formula_num(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), f.c_str(),
                                          formats.get(fill, number, Align::Default), cached ? result : 0);
    }

    void captions(std::span<const std::string> cells)
    {
        for (size_t c = 0; c < cells.size(); ++c)
            text(0, static_cast<int>(c), cells[c], Fill::Silver, Align::Centre);
    }

    // Sets each column to its longest text plus 2, captions and total line included. It measures
    // the listing's own text, not the formatted numbers, and needs at least `columns` cells in
    // every line.
    template <typename Lines> void widths(const Lines &lines, size_t columns)
    {
        for (size_t c = 0; c < columns; ++c) {
            size_t longest = 0;
            for (const auto &line : lines)
                longest = std::max(longest, characters(line[c]));
            lxw().worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       static_cast<double>(longest + 2), nullptr);
        }
    }
};

// Remembers where a section's lines start and collects the subtotal cells for the total.
// A section runs from its first header to its subtotal, whatever headers lie between.
struct Sections {
    // 1-based sheet row just below the section's first header.
    size_t start = 0;
    bool open = false;
    double sum = 0;      // the program's prices of the open section
    double totalSum = 0; // of the closed sections
    // Grows into a sum of subtotal cells such as =L9+L15; a length of 1 means that no section has
    // been closed yet.
    std::string total = "=";

    // A header inside an open section is ignored, so the range keeps its start and the sum is not
    // reset.
    void header(size_t sheetRow)
    {
        if (!open) {
            start = sheetRow + 1;
            open = true;
            sum = 0;
        }
    }
    // Returns the subtotal's formula and books the section into the total. A header in row 2 and a
    // subtotal in row 9 give =SUM(L3:L8). It resets `sum`, so a caller that needs the value must
    // read it first.
    std::string close(char column, size_t sheetRow)
    {
        const std::string f = "=SUM(" + cellRef(column, start) + ":" + cellRef(column, sheetRow - 1) + ")";
        total += (total.size() > 1 ? "+" : "") + cellRef(column, sheetRow);
        totalSum += sum;
        open = false;
        sum = 0;
        return f;
    }
    // Without a closed section a bare "=" would be no formula, so the total becomes =0.
    std::string totalFormula() const { return total.size() > 1 ? total : "=0"; }
};

// A cell that holds no number counts as 0, so the cached sums can include every item.
double priceOf(const std::string &cell) { return cellNumber(cell).value_or(0); }

// A length or count: a number, or a number and its unit ("12 fm") shown with the unit.
void writeQuantity(Sheet &sheet, size_t row, int col, const std::string &s, Fill fill)
{
    if (cellNumber(s)) {
        sheet.numberOrText(row, col, s, fill, kIntegerFormat);
        return;
    }
    const size_t blank = s.find(' ');
    if (blank != std::string::npos) {
        if (std::optional<double> v = cellNumber(s.substr(0, blank))) {
            std::string unit = s.substr(blank + 1);
            // The unit goes inside a quoted part of the number format, which a quote of its own
            // would end early. "12 fm" becomes the number 12 with the format #,##0" fm", so
            // formulas can still calculate with it.
            unit.erase(std::remove(unit.begin(), unit.end(), '"'), unit.end());
            const std::string format = std::string(kIntegerFormat) + "\" " + unit + "\"";
            lxw().worksheet_write_number(sheet.ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), *v,
                                         sheet.formats.get(fill, format, Align::Default));
            return;
        }
    }
    sheet.text(row, col, s, fill, Align::Default);
}

// Where a sheet's columns stand: lengths and pieces are columns 3 and 4 in both kinds.
struct Layout {
    int columns;
    int unitPrice;
    int price;
    char priceLetter;
};

// The item formulas name these two columns by letter, D and E, so moving them means changing those
// formulas too.
constexpr int kLengthColumn = 3;
constexpr int kPiecesColumn = 4;
constexpr int kNameColumn = 1;

// Writes the lines of one part: captions, then every line with its section's fill and
// the price as a formula (`formulaOf` gives an item's, empty when it has none), the
// sections' sums and, on the last line, the total of the sums.
template <typename Cells, typename FormulaOf>
void writeSheet(Sheet &sheet, const std::vector<Cells> &lines, const Layout &layout, FormulaOf formulaOf)
{
    if (lines.empty())
        return;
    sheet.captions(lines.front());
    Sections sections;
    const size_t last = lines.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        const Cells &cells = lines[i];
        const size_t r = i + 1; // sheet row, 1-based
        const GridLineKind kind = gridLineKind(cells, i);
        // A line classed as a total before the last one is coloured like an item, as the total's
        // fill is kept for the closing line.
        const Fill fill = fillOf(kind == GridLineKind::Total ? GridLineKind::Item : kind);
        if (kind == GridLineKind::Header)
            sections.header(r);
        for (int c = 0; c < layout.columns; ++c) {
            const std::string &s = cells[c];
            if (c == layout.price) {
                // Only items with a unit price get a formula; an item without one keeps its listed
                // price as a plain value.
                const std::string f = kind == GridLineKind::Item && !cells[layout.unitPrice].empty()
                                          ? formulaOf(cells, std::to_string(r))
                                          : std::string();
                if (!f.empty()) {
                    sheet.formula(i, c, f, fill, kDecimalFormat, priceOf(s));
                } else if (kind == GridLineKind::Subtotal) {
                    // Read before close() resets it. Both are arguments of the same call, whose
                    // order of evaluation is not fixed, so the value cannot be taken there.
                    const double sum = sections.sum;
                    sheet.formula(i, c, sections.close(layout.priceLetter, r), fill, kIntegerFormat, sum);
                } else {
                    sheet.numberOrText(i, c, s, fill, kDecimalFormat);
                }
                // Adds the listed price even when the cell holds a formula, so that the cached
                // subtotal matches the program's own figures.
                if (kind == GridLineKind::Item)
                    sections.sum += priceOf(s);
            } else if (c == layout.unitPrice) {
                sheet.numberOrText(i, c, s, fill, kDecimalFormat);
            } else if (c == kLengthColumn || c == kPiecesColumn) {
                writeQuantity(sheet, i, c, s, fill);
            } else {
                sheet.text(i, c, s, fill, c == kNameColumn ? Align::Left : Align::Centre);
            }
        }
    }
    // The total adds the subtotal cells, not the whole column, which would count each item twice.
    // Apart from the name, the other cells are left blank and only coloured.
    for (int c = 0; c < layout.columns; ++c) {
        if (c == kNameColumn)
            sheet.text(last, c, lines[last][c], Fill::Lime, Align::Left);
        else if (c == layout.price)
            sheet.formula(last, c, sections.totalFormula(), Fill::Lime, kIntegerFormat, sections.totalSum);
        else
            sheet.text(last, c, "", Fill::Lime, Align::Default);
    }
    sheet.widths(lines, static_cast<size_t>(layout.columns));
}

// Length times pieces times unit price stands in columns D, E and K. Lengths are in millimetres
// and prices per metre, hence the 1000: 2500 long, 4 pieces at 3 gives 30. Without a length the
// pieces alone are priced, and without pieces there is no formula.
void writeStructureSheet(Sheet &sheet, const std::vector<BomCells> &lines)
{
    writeSheet(sheet, lines, Layout{12, CellUnitPrice, CellPrice, 'L'}, [](const BomCells &c, const std::string &r) {
        if (c[CellPieces].empty())
            return std::string();
        if (!c[CellLength].empty())
            return "=D" + r + "*E" + r + "*K" + r + "/1000";
        return "=E" + r + "*K" + r;
    });
}

// Rolls and seals are priced by their running metres, underlay rolls by the roll.
bool pricedByMetre(const std::string &code)
{
    static const char *const codes[] = {"ISOL", "PE", "LPO", "TBA", "TPL2", "TPS2", "LPTPU", "LPTPÖ"};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool pricedByRoll(const std::string &code) { return code == "LAF25" || code == "LAF35" || code == "LAF50"; }

// On the claddings sheet sheets and flashings are priced by length and pieces; rolls and
// seals by their running metres; underlay rolls, screws and gutter parts by the piece.
void writeCladdingSheet(Sheet &sheet, const std::vector<CladdingCells> &lines, bool claddings)
{
    writeSheet(sheet, lines, Layout{9, 7, 8, 'I'}, [claddings](const CladdingCells &c, const std::string &r) {
        const bool length = !c[kLengthColumn].empty();
        const bool pieces = !c[kPiecesColumn].empty();
        // The codes are tested before the cells: a roll listed with both length and pieces would
        // otherwise be taken for a sheet and have its metres divided by 1000.
        if (pricedByMetre(c[0]))
            return "=D" + r + "*H" + r;
        if (pricedByRoll(c[0]))
            return "=E" + r + "*H" + r;
        // Here the length is in millimetres: 6000 long, 10 pieces at 5 gives 300.
        if (claddings && length && pieces)
            return "=D" + r + "*E" + r + "*H" + r + "/1000";
        if (pieces)
            return "=E" + r + "*H" + r;
        if (length)
            return "=D" + r + "*H" + r;
        return std::string();
    });
}

// A private temporary file for the library to write to.
std::optional<std::string> temporaryPath()
{
    std::string name = (std::filesystem::temp_directory_path() / "zwp-xlsx-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return std::nullopt;
    // Only the name is needed, because the library opens the file again by its path.
    close(fd);
    return name;
}

} // namespace

bool exportWorkbook(const BillOfMaterials &bom, const std::string &path, std::string *error, const XlsxOptions &options)
{
    auto fail = [&](const std::string &message) {
        if (error)
            *error = message;
        return false;
    };
    const std::optional<std::string> temp = temporaryPath();
    if (!temp)
        return fail("cannot create a temporary file for " + path);
    // Deletes the temporary file on every way out from here on, success included.
    struct Remove {
        std::string path;
        ~Remove() { std::remove(path.c_str()); }
    } removeTemp{*temp};

    std::string unloaded;
    // This must come before the first lxw(), which dereferences the library pointer without a
    // check.
    if (!xlsxLibrary(&unloaded))
        return fail(unloaded);
    lxw_workbook *wb = lxw().workbook_new(temp->c_str());
    if (!wb)
        return fail("cannot start the workbook " + path);
    Formats formats(wb);
    {
        Sheet structure{lxw().workbook_add_worksheet(wb, sheetName(Text(TextRow::NavSteelStructure)).c_str()), formats,
                        options.cachedResults};
        Sheet claddings{lxw().workbook_add_worksheet(wb, sheetName(Text(TextRow::NavCladdings)).c_str()), formats,
                        options.cachedResults};
        if (!structure.ws || !claddings.ws) {
            // Closing is also what frees the workbook, so it is needed on this path even though
            // the result is thrown away.
            lxw().workbook_close(wb);
            return fail("cannot add the sheets of " + path);
        }
        writeStructureSheet(structure, structureListing(bom.structure));
        writeCladdingSheet(claddings, claddingListing(bom.cladding), true);
        if (bom.cladding.gutterShown) {
            Sheet gutter{lxw().workbook_add_worksheet(wb, sheetName(Translate("Ereszcsatorna")).c_str()), formats,
                         options.cachedResults};
            if (gutter.ws)
                writeCladdingSheet(gutter, gutterListing(bom.cladding), false);
        }
        // Makes the structure sheet the one shown when the workbook is opened.
        lxw().worksheet_activate(structure.ws);
    }
    // Closing writes the file and frees the workbook with its sheets and formats, so none of them
    // may be used afterwards. This is why the sheets live in the inner block.
    const lxw_error result = lxw().workbook_close(wb);
    if (result != LXW_NO_ERROR)
        return fail(std::string("cannot write the workbook ") + path + ": " + lxw().lxw_strerror(result));
    const std::optional<std::string> bytes = readFile(*temp);
    if (!bytes)
        return fail("cannot read back the workbook written for " + path);
    // The target path is first touched here, so a failure in any earlier step leaves an existing
    // file there as it was.
    return writeFileAtomic(path, *bytes, error);
}

} // namespace zwp
