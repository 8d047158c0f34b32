// The workbook export, opened and recalculated by a spreadsheet program (gnumeric's
// ssconvert): every formula gives the program's price; the sheets carry the names,
// colours, number formats and formulas of the bill of materials. And the CSV table.
#include "bom/xlsx_export.h"

#include "base/files.h"
#include "base/numeric.h"
#include "bom/csv_export.h"
#include "bom/grid_lines.h"
#include "bom/joint_data.h"
#include "bom_test_support.h"
#include "lang/language.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zwp::test
{
namespace
{

// A design of examples/ priced against a shipped list, as the program has it.
struct PricedExample {
    Design design;
    PriceBook prices;
    BillOfMaterials bom;
};

PricedExample priceExample(const std::string &file, const std::string &list)
{
    setLanguageIndex(1);
    PricedExample out;
    const PanelEnv env;
    NewDesign(out.design, env);
    EXPECT_TRUE(LoadProject(out.design, std::string(ZWP_SOURCE_DIR) + "/examples/" + file, env));
    PriceBook &book = out.prices;
    book.programDir = ZWP_STAGE_DIR;
    book.writeBackMissing = false;
    listPriceLists(book);
    for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2) {
        if (book.priceListIndex[i + 1] == list) {
            EXPECT_TRUE(selectPriceList(book, book.priceListIndex[i]));
        }
    }
    const JointData joints = loadJointData(std::string(ZWP_STAGE_DIR) + "/data", noMessageBoxes());
    BomServices services{book, joints, noMessageBoxes(), buildCladdingBom};
    EXPECT_TRUE(buildStructureBom(out.design, services, out.bom));
    return out;
}

std::vector<std::string> exampleFiles()
{
    std::vector<std::string> files;
    for (const auto &e : std::filesystem::directory_iterator(std::string(ZWP_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".ZWP")
            files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

using Table = std::vector<std::vector<std::string>>;

// RFC 4180 fields: commas, double quotes doubled inside quoted fields, CR LF or LF lines.
Table parseCsv(const std::string &text)
{
    Table table;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(std::move(field));
            field.clear();
            table.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any) {
        row.push_back(std::move(field));
        table.push_back(std::move(row));
    }
    return table;
}

// The sheets of `xlsx` after recalculation, one table each; raw values.
std::vector<Table> recalculatedSheets(const std::string &xlsx, const TempDir &dir)
{
    const std::string pattern = dir / "sheet_%n.csv";
    const std::string command = "ssconvert --recalc -S '" + xlsx + "' '" + pattern + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<Table> sheets;
    for (int n = 0;; ++n) {
        const std::optional<std::string> text = readFile(dir / ("sheet_" + std::to_string(n) + ".csv"));
        if (!text)
            break;
        sheets.push_back(parseCsv(*text));
    }
    return sheets;
}

double value(const std::vector<std::string> &row, size_t column)
{
    return column < row.size() && !row[column].empty() ? std::stod(row[column]) : 0.0;
}

// Compares a recalculated sheet with the lines it was written from. Items give the
// program's row price to the cent; a section's sum gives the program's sum, which for
// the structure adds the rows' cent-rounded prices (hence the rows' rounding as
// tolerance) and for the claddings their exact prices (so its rounding is the shown one).
template <typename Cells>
void expectSheetMatches(const Table &sheet, const std::vector<Cells> &lines, size_t nameColumn, size_t priceColumn,
                        bool exactSums)
{
    ASSERT_EQ(sheet.size(), lines.size());
    double section = 0, total = 0;
    int sectionItems = 0, allItems = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const Cells &line = lines[i];
        SCOPED_TRACE(line[nameColumn] + " (line " + std::to_string(i) + ")");
        ASSERT_GT(sheet[i].size(), priceColumn);
        EXPECT_EQ(sheet[i][nameColumn], line[nameColumn]);
        const double shown = cellNumber(line[priceColumn]).value_or(0);
        const double got = value(sheet[i], priceColumn);
        switch (gridLineKind(line, i)) {
        case GridLineKind::Item:
            EXPECT_NEAR(got, shown, 0.005 + 1e-9);
            section += shown;
            ++sectionItems;
            break;
        case GridLineKind::Subtotal:
            EXPECT_NEAR(got, section, 0.005 * sectionItems + 1e-6);
            if (exactSums) {
                EXPECT_EQ(roundHalfEven(got), static_cast<int64_t>(shown));
            }
            total += section;
            allItems += sectionItems;
            section = 0;
            sectionItems = 0;
            break;
        case GridLineKind::Total:
            EXPECT_NEAR(got, total, 0.005 * allItems + 1e-6);
            if (exactSums) {
                EXPECT_EQ(roundHalfEven(got), static_cast<int64_t>(shown));
            }
            break;
        default:
            EXPECT_TRUE(sheet[i][priceColumn].empty());
        }
    }
}

TEST(XlsxExport, RecalculatedFormulasGiveTheProgramsPricesForTheExamples)
{
    const std::vector<std::string> files = exampleFiles();
    ASSERT_GE(files.size(), 3u);
    for (const std::string &file : files) {
        for (const char *list : {"prices.huf", "prices.eur"}) {
            SCOPED_TRACE(file + " " + list);
            const PricedExample ex = priceExample(file, list);
            TempDir dir;
            const std::string xlsx = dir / "bom.xlsx";
            std::string error;
            // Without cached results a formula shows a price only once it is recalculated.
            ASSERT_TRUE(exportWorkbook(ex.bom, xlsx, &error, XlsxOptions{false})) << error;
            const std::vector<Table> sheets = recalculatedSheets(xlsx, dir);
            ASSERT_EQ(sheets.size(), ex.bom.cladding.gutterShown ? 3u : 2u);
            expectSheetMatches(sheets[0], structureListing(ex.bom.structure), CellName, CellPrice, false);
            expectSheetMatches(sheets[1], claddingListing(ex.bom.cladding), 1, 8, true);
            if (sheets.size() > 2)
                expectSheetMatches(sheets[2], gutterListing(ex.bom.cladding), 1, 8, true);
            // Lengths with a unit are numbers shown with their unit.
            bool roll = false;
            for (const auto &row : sheets[1])
                roll = roll || (!row.empty() && row[0] == "LPO" && cellNumber(row[3]).has_value());
            EXPECT_TRUE(roll);
        }
    }
}

// The XML of one part of the workbook, read with the zip module of the Python the
// build already needs.
std::string workbookPart(const std::string &xlsx, const std::string &part, const TempDir &dir)
{
    const std::string out = dir / "part.xml";
    const std::string command = "python3 -c \"import sys, zipfile; "
                                "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())\" '" +
                                xlsx + "' '" + part + "' > '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(out).value_or("");
}

TEST(XlsxExport, SheetsCarryNamesFormulasColoursAndFormats)
{
    const PricedExample ex = priceExample("plain-5x7.ZWP", "prices.huf");
    ASSERT_TRUE(ex.bom.cladding.gutterShown);
    TempDir dir;
    const std::string xlsx = dir / "bom.xlsx";
    ASSERT_TRUE(exportWorkbook(ex.bom, xlsx));

    const std::string workbook = workbookPart(xlsx, "xl/workbook.xml", dir);
    const size_t s1 = workbook.find("<sheet name=\"Vázszerkezet\"");
    const size_t s2 = workbook.find("<sheet name=\"Burkolat\"");
    const size_t s3 = workbook.find("<sheet name=\"Ereszcsatorna\"");
    ASSERT_NE(s1, std::string::npos);
    EXPECT_LT(s1, s2);
    EXPECT_LT(s2, s3);
    EXPECT_NE(s3, std::string::npos);

    // Sheet 2 starts with the roof: header on row 2, the sheets on row 3, their sum on 4.
    const std::string claddings = workbookPart(xlsx, "xl/worksheets/sheet2.xml", dir);
    EXPECT_NE(claddings.find("<f>D3*E3*H3/1000</f>"), std::string::npos);
    EXPECT_NE(claddings.find("<f>SUM(I3:I3)</f>"), std::string::npos);
    // Cached results for readers that do not recalculate: the roof sheets' price.
    const CladdingCells &roof = ex.bom.cladding.claddingRows[1];
    EXPECT_NE(claddings.find("<f>D3*E3*H3/1000</f><v>" + std::to_string(std::stoi(roof[8]))), std::string::npos);
    // The total sums the subtotals.
    std::string total = "<f>";
    for (size_t i = 1; i < ex.bom.cladding.claddingRows.size(); ++i)
        if (ex.bom.cladding.claddingRows[i - 1][1] == "Összesen:")
            total += (total.size() > 3 ? "+I" : "I") + std::to_string(i + 1);
    EXPECT_NE(claddings.find(total + "</f>"), std::string::npos) << total;

    const std::string structure = workbookPart(xlsx, "xl/worksheets/sheet1.xml", dir);
    EXPECT_NE(structure.find("*K"), std::string::npos);
    EXPECT_NE(structure.find("<f>SUM(L3:L"), std::string::npos);

    const std::string styles = workbookPart(xlsx, "xl/styles.xml", dir);
    for (const char *needle : {"formatCode=\"#,##0.00\"", "formatCode=\"#,##0\"", "formatCode=\"#,##0&quot; fm&quot;\"",
                               "rgb=\"FFC0C0C0\"", "rgb=\"FF00FFFF\"", "rgb=\"FFFFFF00\"", "rgb=\"FF00FF00\""})
        EXPECT_NE(styles.find(needle), std::string::npos) << needle;
    // Column widths: the longest text of the column and two more characters.
    size_t longest = 0;
    for (const CladdingCells &line : claddingListing(ex.bom.cladding)) {
        const std::string &name = line[1];
        longest = std::max<size_t>(longest, std::count_if(name.begin(), name.end(), [](char c) {
                                       return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                   }));
    }
    EXPECT_EQ(longest, 30u); // "Hőszigetelés, fólia, tömítések", in characters
    EXPECT_NE(claddings.find("<col min=\"2\" max=\"2\" width=\"" + std::to_string(longest + 2) + "."),
              std::string::npos);
}

TEST(XlsxExport, NoGutterSystemNoThirdSheet)
{
    const PricedExample ex = priceExample("whole-width-3x3.ZWP", "prices.huf");
    ASSERT_FALSE(ex.bom.cladding.gutterShown);
    TempDir dir;
    ASSERT_TRUE(exportWorkbook(ex.bom, dir / "bom.xlsx"));
    const std::string workbook = workbookPart(dir / "bom.xlsx", "xl/workbook.xml", dir);
    EXPECT_EQ(workbook.find("Ereszcsatorna"), std::string::npos);
    EXPECT_NE(workbook.find("Burkolat"), std::string::npos);
}

TEST(XlsxExport, UnwritablePlaceFailsAndLeavesTheOldFile)
{
    const PricedExample ex = priceExample("whole-width-3x3.ZWP", "prices.huf");
    TempDir dir;
    std::string error;
    EXPECT_FALSE(exportWorkbook(ex.bom, dir / "missing/bom.xlsx", &error));
    EXPECT_FALSE(error.empty());
    // A good export replaces an older file in one step.
    const std::string target = dir / "bom.xlsx";
    ASSERT_TRUE(writeFileAtomic(target, "old"));
    ASSERT_TRUE(exportWorkbook(ex.bom, target));
    EXPECT_EQ(readFile(target)->substr(0, 2), "PK");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

TEST(XlsxExport, CsvHoldsEveryLineOfTheThreeParts)
{
    const PricedExample ex = priceExample("plain-5x7.ZWP", "prices.huf");
    const Table table = parseCsv(bomCsv(ex.bom));
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table[0][0], "part");
    EXPECT_EQ(table[0].size(), 17u);
    const size_t structure = structureListing(ex.bom.structure).size() - 1;
    const size_t cladding = ex.bom.cladding.claddingRows.size();
    const size_t gutter = ex.bom.cladding.gutterRows.size();
    ASSERT_EQ(table.size(), 1 + structure + cladding + gutter);
    for (const auto &row : table)
        EXPECT_EQ(row.size(), 17u);
    // Each part in order, its lines with their kinds; names with commas are quoted.
    EXPECT_EQ(table[1][0], "structure");
    EXPECT_EQ(table[1][1], "header");
    EXPECT_EQ(table[structure][1], "total");
    EXPECT_EQ(table[structure + 1][0], "cladding");
    EXPECT_EQ(table[structure + 1][3], "Külső tetőburkolat");
    EXPECT_EQ(table[structure + 2][1], "item");
    EXPECT_EQ(table[structure + 2][10], ex.bom.cladding.claddingRows[1][6]); // colour
    EXPECT_EQ(table.back()[0], "gutter");
    EXPECT_EQ(table.back()[1], "total");
    EXPECT_EQ(table.back()[16], std::to_string(ex.bom.cladding.gutterTotalRounded));
    bool comma = false;
    for (const auto &row : table)
        comma = comma || row[3].find(',') != std::string::npos;
    EXPECT_TRUE(comma);

    TempDir dir;
    ASSERT_TRUE(exportCsv(ex.bom, dir / "bom.csv"));
    EXPECT_EQ(readFile(dir / "bom.csv"), bomCsv(ex.bom));
}

} // namespace
} // namespace zwp::test
