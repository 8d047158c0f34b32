// Line kinds, colours and cell texts of the bill-of-materials grids, and the full
// listings the exports write.
#include "bom/grid_lines.h"

#include "lang/language.h"

#include <gtest/gtest.h>

namespace zwp
{
namespace
{

// The language is a program-wide setting that other tests may change, so it is set before each
// test. The line kinds depend on it through the Hungarian names used below, such as "Összesen:".
class GridLines : public ::testing::Test
{
  protected:
    void SetUp() override { setLanguageIndex(1); }
};

// Sets just the four cells that tell the line kinds apart in these tests. The others stay empty
// unless a test fills them.
BomCells structureLine(std::string code, std::string name, std::string unit, std::string price)
{
    BomCells c;
    c[CellCode] = std::move(code);
    c[CellName] = std::move(name);
    c[CellUnitPrice] = std::move(unit);
    c[CellPrice] = std::move(price);
    return c;
}

// The cladding counterpart, addressed by plain column numbers: 7 is the unit price and 8 the
// price.
CladdingCells claddingLine(std::string code, std::string name, std::string unit, std::string price)
{
    CladdingCells c;
    c[0] = std::move(code);
    c[1] = std::move(name);
    c[7] = std::move(unit);
    c[8] = std::move(price);
    return c;
}

// The caption has all four cells filled, just like an item, so row 0 is what marks it. A name
// without a price is a header. Subtotals and totals have the same cells filled, code and unit
// price empty, and differ only by their name.
TEST_F(GridLines, StructureLineKinds)
{
    struct Case {
        BomCells cells;
        size_t row;
        GridLineKind kind;
    };
    const Case cases[] = {
        {structureLine("Kód", "Megnevezés", "Egységár", "Ár"), 0, GridLineKind::Caption},
        {structureLine("", "Főtartó keretek elemei", "", ""), 1, GridLineKind::Header},
        {structureLine("O", "Oszlop", "2830.00", "12345.60"), 2, GridLineKind::Item},
        {structureLine("", "Összesen:", "", "12346"), 3, GridLineKind::Subtotal},
        // The structure total has the look of a subtotal but is a total.
        {structureLine("", "Vázszerkezet összesen:", "", "12346"), 4, GridLineKind::Total},
        {structureLine("", "Mindösszesen:", "", "99"), 5, GridLineKind::Total},
        {structureLine("", "", "", "5"), 6, GridLineKind::Item}, // a price without a name
    };
    for (const Case &c : cases)
        EXPECT_EQ(gridLineKind(c.cells, c.row), c.kind) << c.cells[CellName];
}

// The cladding grids have two total names of their own, one for the cladding and one for the
// gutter. A name the grid does not know falls back to an item even when code and unit price are
// empty.
TEST_F(GridLines, CladdingLineKinds)
{
    struct Case {
        CladdingCells cells;
        size_t row;
        GridLineKind kind;
    };
    const Case cases[] = {
        {claddingLine("Kód", "Megnevezés", "Egységár", "Ár"), 0, GridLineKind::Caption},
        {claddingLine("", "Külső tetőburkolat", "", ""), 1, GridLineKind::Header},
        {claddingLine("LK", "Lábazat lezáró (külső)", "1480.00", "23680.00"), 2, GridLineKind::Item},
        {claddingLine("", "Összesen:", "", "23680"), 3, GridLineKind::Subtotal},
        {claddingLine("", "Burkolat összesen:", "", "99"), 4, GridLineKind::Total},
        {claddingLine("", "Ereszcsatorna összesen:", "", "99"), 5, GridLineKind::Total},
        // Only the structure grid knows the grand-total name.
        {claddingLine("", "Mindösszesen:", "", "99"), 6, GridLineKind::Item},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gridLineKind(c.cells, c.row), c.kind) << c.cells[1];
}

// These values hold blue in the highest byte and red in the lowest, the reverse of the usual RGB
// notation. Read as RGB, 0xFFFF00 would be yellow and 0x00FFFF aqua, so swapping the order would
// exchange the header and subtotal colours.
TEST_F(GridLines, LineColoursAreWindowsColourValues)
{
    EXPECT_EQ(lineBackground(GridLineKind::Header), 0xFFFF00u);   // aqua
    EXPECT_EQ(lineBackground(GridLineKind::Subtotal), 0x00FFFFu); // yellow
    EXPECT_EQ(lineBackground(GridLineKind::Total), 0x00FF00u);    // lime
    EXPECT_EQ(lineBackground(GridLineKind::Caption), 46174609u);
    EXPECT_EQ(lineBackground(GridLineKind::Item), 0xFFFFFFu);
}

// Grouping applies only when the whole text is an integer, with or without a minus sign: "-12345"
// becomes "-12.345" with a point as separator. A decimal part, a unit or a leading word leaves the
// text as it is. A plain "0" is shown as an empty cell.
TEST_F(GridLines, WholeNumbersGetDigitGroupsOtherTextsStay)
{
    struct Case {
        const char *text;
        char separator;
        const char *shown;
    };
    const Case cases[] = {
        {"1200000", ',', "1,200,000"},     {"1200000", ' ', "1 200 000"},
        {"1200000.50", ',', "1200000.50"}, {"999", ',', "999"},
        {"-12345", '.', "-12.345"},        {"0", ',', ""},
        {"12 fm", ',', "12 fm"},           {"", ',', ""},
        {"k.sz. 160", ',', "k.sz. 160"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(groupedCellText(c.text, c.separator), c.shown) << c.text;
}

// The row number matters as well as the cells: the same item passed as row 0 is laid out as a
// caption. The price here is a whole number on purpose, since one with decimals, like the unit
// price "2830.00", is not grouped.
TEST_F(GridLines, CellLookAlignsAndFormatsByColumn)
{
    const BomCells item = [] {
        BomCells c = structureLine("O", "Oszlop", "2830.00", "1234567");
        c[CellLength] = "3490";
        c[CellPieces] = "4";
        c[CellSection] = "C300-2.5";
        c[CellLD6T] = "24";
        return c;
    }();
    CellLook name = cellLook(BomGrid::Structure, item, 2, CellName, ',');
    EXPECT_EQ(name.align, CellAlign::Left);
    EXPECT_EQ(name.inset, 2);
    EXPECT_EQ(name.top, 3);
    EXPECT_EQ(name.background, kLineWhite);
    CellLook price = cellLook(BomGrid::Structure, item, 2, CellPrice, ',');
    EXPECT_EQ(price.align, CellAlign::Right);
    EXPECT_EQ(price.text, "1,234,567");
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 2, CellUnitPrice, ',').text, "2830.00");
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 2, CellSection, ',').align, CellAlign::Centre);
    // Screws per piece in the corner of the screw columns of items.
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 2, CellLD6T, ',').perPiece, "6");
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 2, CellM12, ',').perPiece, "");
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 2, CellPrice, ',').perPiece, "");
    // The caption row is centred throughout.
    EXPECT_EQ(cellLook(BomGrid::Structure, item, 0, CellName, ',').align, CellAlign::Centre);

    // The separator is a blank this time, which shows that it comes from the caller. The yellow
    // background follows from the subtotal name, not from the row number.
    const CladdingCells subtotal = claddingLine("", "Összesen:", "", "1200000");
    const CellLook sum = cellLook(BomGrid::Cladding, subtotal, 3, 8, ' ');
    EXPECT_EQ(sum.text, "1 200 000");
    EXPECT_EQ(sum.align, CellAlign::Right);
    EXPECT_EQ(sum.background, kLineYellow);
    // Grids 2 and 3 group the length and pieces too, and centre the colour column.
    CladdingCells sheet = claddingLine("RQX 20 Kt", "Tetőburkolat (külső)", "2890.00", "161931.20");
    // Column 3 is the length and 6 the colour. The item keeps its unit price, so it is still
    // classed as an item.
    sheet[3] = "3502";
    sheet[6] = "742 téglavörös";
    EXPECT_EQ(cellLook(BomGrid::Cladding, sheet, 2, 3, ',').text, "3,502");
    EXPECT_EQ(cellLook(BomGrid::Cladding, sheet, 2, 6, ',').align, CellAlign::Centre);
    EXPECT_EQ(cellLook(BomGrid::Cladding, sheet, 2, 5, ',').align, CellAlign::Centre);
}

// The answer depends on the line kind and the column together. A subtotal's name counts as the
// program's own text while the price in the same row does not, and an item's name does not either.
TEST_F(GridLines, TheProgramsOwnTextsAreShownWhole)
{
    struct Case {
        BomCells cells;
        size_t row;
        int column;
        bool whole;
    };
    const Case cases[] = {
        {structureLine("Kód", "Megnevezés", "Egységár", "Ár"), 0, CellUnitPrice, true},
        {structureLine("", "Főtartó keretek elemei", "", ""), 1, CellName, true},
        {structureLine("O", "Oszlop", "2830.00", "12345.60"), 2, CellName, false},
        {structureLine("", "Összesen:", "", "12346"), 3, CellName, true},
        {structureLine("", "Összesen:", "", "12346"), 3, CellPrice, false},
        {structureLine("", "Vázszerkezet összesen:", "", "12346"), 4, CellName, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownWhole(BomGrid::Structure, c.cells, c.row, c.column), c.whole) << c.row << " " << c.column;
}

TEST_F(GridLines, StructureListingPutsTheRowsUnderTheirGroups)
{
    StructureBom s;
    addBomRow(s, 11, structureLine("G", "Gerenda", "10.00", "100.00"), PriceBasis::Given, false);
    addBomRow(s, 110, structureLine("LD3T", "LD3T csavar", "5.00", "5.00"), PriceBasis::Given, false);
    addBomRow(s, 10, structureLine("O", "Oszlop", "10.00", "50.00"), PriceBasis::Given, false);
    s.grid1.push_back(structureLine("Kód", "Megnevezés", "Egységár", "Ár"));
    writeStructureGrid(s);
    const std::vector<BomCells> lines = structureListing(s);
    std::vector<std::string> names;
    for (const BomCells &l : lines)
        names.push_back(l[CellName]);
    const std::vector<std::string> expected{
        "Megnevezés", "Főtartó keretek elemei", "Oszlop", "Gerenda", "Összesen:", "Szerkezeti csavarok", "LD3T csavar",
        "Összesen:",  "Vázszerkezet összesen:"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(lines[4][CellPrice], "150");
    EXPECT_TRUE(structureListing(StructureBom{}).empty());
}

// The whole text must be a number made of digits, with an optional minus sign and decimal point.
// The standard conversions would be too generous: strtod accepts "1e3", "inf" and "nan", and reads
// 12 from the start of "12 fm". A sign or a point without digits is no number.
TEST_F(GridLines, CellNumbersArePlainDecimals)
{
    EXPECT_EQ(cellNumber("12"), 12.0);
    EXPECT_EQ(cellNumber("-3.50"), -3.5);
    EXPECT_EQ(cellNumber("2.00"), 2.0);
    for (const char *text : {"", "-", ".", "12 fm", "1e3", "inf", "nan", "1,5", "k.sz. 160"})
        EXPECT_FALSE(cellNumber(text).has_value()) << text;
}

} // namespace
} // namespace zwp
