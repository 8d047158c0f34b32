// The structure rows of the three example designs, worked out by hand from the derived
// model (frames, studs, openings, bracing members) and pinned here.
#include "base/numeric.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"
#include "structure_expect.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Returns the design by value, built with a PanelEnv that lives only as long as the call. The
// project comes from the examples directory of the source tree, so the build has to define
// ZWP_SOURCE_DIR. A failed load is reported with the file name, yet the design is still returned
// and the caller goes on with it.
Design loadExample(const std::string &name)
{
    PanelEnv env;
    Design d;
    NewDesign(d, env);
    // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest return without a value and
    // cannot stand in a function that returns a Design.
    EXPECT_TRUE(LoadProject(d, std::string(ZWP_SOURCE_DIR) + "/examples/" + name, env)) << name;
    return d;
}

// The fastener rows that close the table: packs of 50 of every screw the table holds.
void addScrewRows(std::vector<ExpectedRow> &rows)
{
    // Ties the printed code of a screw to the ExpectedRow member that holds its count. The pointer
    // to member lets one loop add up four different columns; the entries below also set the order
    // of the closing rows.
    struct Screw {
        const char *code;
        std::string ExpectedRow::*cell;
    };
    const Screw screws[] = {{"M12", &ExpectedRow::m12},
                            {"LD3T", &ExpectedRow::ld3t},
                            {"LD6T", &ExpectedRow::ld6t},
                            {"LD6T*", &ExpectedRow::ld6tStar}};
    // The new rows are gathered apart, so rows is not changed while its columns are being summed.
    // Run this once per table: a second call would append the same closing rows again.
    std::vector<ExpectedRow> added;
    for (const Screw &s : screws) {
        const int64_t sum = sumOf(rows, s.cell);
        // Only M12 loses its row when nothing uses it. The other three keep theirs at a sum of
        // zero, with (0 + 49) / 50 = 0 packs. The std::string makes this a comparison of text and
        // not of pointers.
        if (std::string(s.code) == "M12" && sum == 0)
            continue;
        // Adding 49 before the integer division rounds up to whole packs. The second screw column
        // of Plain5x7 adds up to 290, and 339 / 50 gives 6; the last column of WholeWidth3x3 adds
        // up to 52, which takes 2 packs; an exact 100 stays at 2. The screw cells of a closing row
        // are left empty, so it adds nothing to the columns itself.
        added.push_back({110, s.code, std::string(s.code) + " horganyzott csav.", "", "",
                         static_cast<int>((sum + 49) / 50), "", "", "", "", ""});
    }
    rows.insert(rows.end(), added.begin(), added.end());
}

// Compares the whole structure table of an example with rows written out in the test. A row holds
// its number, code, text, material, length, pieces, joints and four screw counts; the number
// without its last digit is the group, so 36 is in group 3 and 102 in group 10. GoogleTest makes a
// new fixture for each test, so run starts fresh and can still be read after check, as the last
// test does.
class ExampleBom : public ::testing::Test
{
  protected:
    // The expected texts are Hungarian, so language index 1 has to be set before the table is
    // built.
    void SetUp() override { setLanguageIndex(1); }

    // Takes the expected rows by value because it appends the closing screw rows to its own copy;
    // the tests list the structure rows only. Besides the rows it demands that no message was
    // shown and no code lacked a price, so a right table that comes with a warning still fails.
    void check(const std::string &file, std::vector<ExpectedRow> expected)
    {
        Design d = loadExample(file);
        // Without a finished run there is no table to compare, so check stops here. ASSERT leaves
        // only check and not the test that called it, so statements after the call still run.
        ASSERT_TRUE(run.run(d));
        // The packs are worked out from the expected cells and not from the built table. One wrong
        // screw count can therefore show twice: in its own row and, if the sum crosses a multiple
        // of 50, in the closing row.
        addScrewRows(expected);
        expectRows(run.bom.structure.bomRows, expected);
        // GoogleTest evaluates the streamed text only on failure, so front() is not called on an
        // empty list. The next line relies on the same.
        EXPECT_TRUE(run.messages.shown.empty()) << run.messages.shown.front();
        EXPECT_TRUE(run.prices.missingPriceCodes.empty()) << run.prices.missingPriceCodes.front();
    }

    BomRun run;
};

} // namespace

// Sixteen columns, sixteen beams and eight ridge pieces make eight frames: one for each metre of
// the 7 m length and one to close it. The screws per piece equal the number after the dash in the
// joint text: 192 / 16 = 12 for os20-12, 48 / 16 = 3 for ot20-3 and 72 / 8 = 9 for t20-9. Change
// the two together.
TEST_F(ExampleBom, Plain5x7)
{
    const std::string wall = "[1] ált.falvázo. (1)(2)";
    // The pieces can be checked against the building. A purlin line is one 1100 and two 3100
    // pieces for 7 m; ten lines on eight frames with two screws at each crossing give 160, all on
    // the first purlin row. The rails of a side wall add up to 3 * 2000 + 1000 = 7000, those of an
    // end wall to 2 * 2500 = 5000. Each of the three stiffener lines is 3950 + 2950 with one
    // joint, hence three eHT pieces.
    check("plain-5x7.ZWP",
          {
              {10, "O", "Oszlop", "C200-2.0", "2990", 16, "ot20-3   os20-12", "", "", "192", ""},
              {15, "", "Oszloptalp, ált.", "OT 20/3", "", 16, "ot20-3", "", "", "48", ""},
              {11, "G", "Gerenda", "C200-1.5", "2860", 16, "os20-12   t20-9", "", "", "", ""},
              {11, "T", "Gerenda-taréj összekötőelem", "C200-1.5", "400", 8, "t20-9", "", "", "72", ""},
              {20, "SAC1", "Szelemen", "BL-0.7", "1100", 10, "", "", "160", "", ""},
              {20, "SAC3", "Szelemen", "BL-0.7", "3100", 20, "", "", "", "", ""},
              {21, "FalvO", wall + ", OR #1", "C100-1.5", "3300", 2, "FF 100/2; FT 100/2", "", "", "8", ""},
              {21, "FalvO", wall + ", OR #1", "C100-1.5", "3635", 2, "FF 100/2; FT 100/2", "", "", "8", ""},
              {22, "", "oszloptalp (2) , OR #1", "OT 10/2", "", 4, "FT 100/2", "", "", "16", ""},
              {25, "FalvO", wall + ", OR #2", "C100-1.5", "3300", 2, "FF 100/2; FT 100/2", "", "", "8", ""},
              {25, "FalvO", wall + ", OR #2", "C100-1.5", "3635", 2, "FF 100/2; FT 100/2", "", "", "8", ""},
              {26, "", "oszloptalp (2) , OR #2", "OT 10/2", "", 4, "FT 100/2", "", "", "16", ""},
              {30, "SZR", "szélrács, elöl", "C70-1.5", "1625", 2, "MG 70/6", "", "", "", ""},
              {30, "SZR", "szélrács, hátul", "C70-1.5", "1550", 2, "MG 70/6", "", "", "", ""},
              {33, "HK", "hosszkötés, elöl", "C70-1.5", "2040", 2, "MG 70/6", "", "", "", ""},
              {33, "HK", "hosszkötés, hátul", "C70-1.5", "2040", 2, "MG 70/6", "", "", "", ""},
              {36, "", "heveder, szélrács", "HEV20", "", 8, "MG 70/6", "", "", "", "48"},
              {36, "", "heveder, hosszkötés", "HEV20", "", 8, "MG 70/6", "", "", "", "48"},
              {34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "3950", 3, "MH 100/2", "", "", "24", ""},
              {34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "2950", 3, "MH 100/2", "", "", "18", ""},
              {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=110", "300", 3, "", "", "", "18", ""},
              {100, "V", "Vezetősín, OR #1", "50/50-1.5", "2500", 2, "", "", "8", "", ""},
              {100, "V", "Vezetősín, OL #1", "50/50-1.5", "2000", 3, "", "", "12", "", ""},
              {100, "V", "Vezetősín, OL #1", "50/50-1.5", "1000", 1, "", "", "3", "", ""},
              {100, "V", "Vezetősín, OR #2", "50/50-1.5", "2500", 2, "", "", "8", "", ""},
              {100, "V", "Vezetősín, OL #2", "50/50-1.5", "2000", 3, "", "", "12", "", ""},
              {100, "V", "Vezetősín, OL #2", "50/50-1.5", "1000", 1, "", "", "3", "", ""},
              {102, "EM1-1", "Ereszmerevítő felül", "100/100-2", "1050", 2, "", "", "6", "", ""},
              {102, "EM1-3", "Ereszmerevítő felül", "100/100-2", "3050", 4, "", "", "36", "", ""},
              {102, "EM2-1", "Ereszmerevítő alul", "50/50-2", "1050", 2, "", "", "6", "", ""},
              {102, "EM2-3", "Ereszmerevítő alul", "50/50-2", "3050", 4, "", "", "36", "", ""},
          });
}

// A 3 m square building whose front opening takes the whole width. The front wall keeps only two
// 240 rails, and the 3000 - 480 = 2520 left between them is the length of the FGer beam; the other
// three walls have one 3000 rail each. Eight columns and four ridge pieces make four frames.
TEST_F(ExampleBom, WholeWidth3x3)
{
    // In all three designs the rail screws fit two per piece and one more for each full metre: 240
    // takes 2, 3000 takes 5, and 1800 in the insulated design takes 3. Straps follow the bracing
    // members, two for each: the two SZR members need 4 straps with 6 screws each, 24 in all, and
    // the two HK members need the same.
    check("whole-width-3x3.ZWP",
          {
              {10, "O", "Oszlop", "C150-1.5", "2490", 8, "ot15-3   os15-12", "", "", "96", ""},
              {15, "", "Oszloptalp, ált.", "OT 15/3", "", 8, "ot15-3", "", "", "24", ""},
              {11, "G", "Gerenda", "C150-1.2", "1575", 8, "os15-12   t15-9", "", "", "", ""},
              {11, "T", "Gerenda-taréj összekötőelem", "C150-1.2", "300", 4, "t15-9", "", "", "36", ""},
              {20, "SBC3", "Szelemen", "BL-0.6", "3100", 10, "", "", "80", "", ""},
              {21, "FalvKO", "[2] kiváltó o. (5), kiv. OR #1", "C100-2.0", "2540", 2, "KO 100/2", "", "", "4", ""},
              {21, "FalvK", "[4] felső csonka f.o. (1)(4), OR #1", "C100-2.0", "775", 2, "FF 100/2; FK 100/2", "", "",
               "8", ""},
              {24, "", "clip (4) , OR #1", "CLIP10", "", 2, "FK 100/2", "", "", "8", ""},
              {21, "KTOK-U", "[5] kaputok (6)(7), OR #1", "U100-1.5", "2010", 2, "KT 100/2; KL 100/2", "", "", "", ""},
              {24, "", "clip (6) , OR #1", "CLIP10", "", 4, "KT 100/2", "", "", "8", ""},
              {22, "", "oszloptalp (7) , OR #1", "OT 10/2", "", 2, "KL 100/2", "", "", "8", ""},
              {23, "", "heveder (3) , OR #1", "HEV05", "", 2, "KG 100/2", "", "", "8", "4"},
              {21, "FGer", "[3] kiv. gerenda (3)(3), OR #1", "C100-2.0", "2520", 1, "KG 100/2", "", "", "", ""},
              {25, "FalvO", "[1] ált.falvázo. (1)(2), OR #2", "C100-1.5", "2800", 2, "FF 100/2; FT 100/2", "", "", "8",
               ""},
              {26, "", "oszloptalp (2) , OR #2", "OT 10/2", "", 2, "FT 100/2", "", "", "8", ""},
              {30, "SZR", "szélrács, elöl", "C70-1.5", "1040", 2, "MG 70/6", "", "", "", ""},
              {33, "HK", "hosszkötés, elöl", "C70-1.5", "2035", 2, "MG 70/6", "", "", "", ""},
              {36, "", "heveder, szélrács", "HEV20", "", 4, "MG 70/6", "", "", "", "24"},
              {36, "", "heveder, hosszkötés", "HEV20", "", 4, "MG 70/6", "", "", "", "24"},
              {34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "3000", 3, "MH 100/2", "", "", "24", ""},
              {100, "V", "Vezetősín, OR #1", "50/50-1.5", "240", 2, "", "", "4", "", ""},
              {100, "V", "Vezetősín, OL #1", "50/50-1.5", "3000", 1, "", "", "5", "", ""},
              {100, "V", "Vezetősín, OR #2", "50/50-1.5", "3000", 1, "", "", "5", "", ""},
              {100, "V", "Vezetősín, OL #2", "50/50-1.5", "3000", 1, "", "", "5", "", ""},
              {102, "EM1-3", "Ereszmerevítő felül", "100/100-2", "3050", 2, "", "", "18", "", ""},
          });
}

// Seventeen ridge pieces mean 17 frames, so 34 beams and 34 column places: 22 single columns, 6
// doubled ones and 6 stubs above openings. A doubled column is listed as two pieces on one foot,
// which is why 4 and 8 pieces go with 2 and 4 feet. A change to the side wall openings moves
// places between these kinds, but the total has to stay 34.
TEST_F(ExampleBom, Insulated10_5x16WithOpenFrontBay)
{
    // Joints of a full-height C300 column, at the foot and at the beam. Despite the name it serves
    // the single columns of group 1 as well as the doubled ones of groups 4 and 6.
    const std::string gate = "OT 300/6   OG 300/12-18";
    // Wall suffixes of the end-wall rows. They start with a comma and no blank, so texts with a
    // blank before the comma, or with kiv. before the wall, are written out in full.
    const std::string hOr1 = ", H-OR #1", or2 = ", OR #2";
    // Sums that have to agree when a row changes. Purlins: 16 lines on 17 frames with two screws
    // at each crossing give 544. Straps: 26 SZR members with MO 100/6 take 52 HEV14, the 5 with MG
    // 100/6 take 10 HEV15, and the 12 HK members take 24. Stiffeners: 2 * 5950 + 3950 and 6130 +
    // 5950 + 3770 both make a line of 15850; three lines of the first kind and two of the second,
    // with two joints each, need the ten eHT pieces.
    check(
        "insulated-10.5x16.ZWP",
        {
            // Group 1: templates, CL pieces, plain frames with their tie rods and hangers, rafters.
            {19, "", "sablon, oszlop-gerenda", "SAB23", "", 1, "OG 300/12-18", "", "", "", ""},
            {10, "", "CL merevítőelem", "CL300-1.5", "800", 68, "OG 300/12-18", "", "", "", ""},
            {10, "O", "Oszlop", "C300-2.5", "3490", 22, gate, "264", "", "", ""},
            {15, "", "Oszloptalp, ált.", "OT 30/6", "", 22, "OT 300/6", "", "", "132", ""},
            {14, "V", "Vonórúd, as: 4370 mm", "C100-1.5", "5265", 12, "GV300/4-18", "", "", "96", ""},
            {19, "", "sablon", "SAB27", "", 12, "GV300/4-18", "", "", "", ""},
            {14, "FÜ", "Függesztőrúd", "C100-1.5", "725", 12, "GV 100/4   GFÜ 100/2", "", "", "24", ""},
            {18, "KAPC02", "Kapcsolóelem, függesztőrúd", "C100-1.5", "240", 12, "GV 100/4", "", "", "48", ""},
            {14, "VO", "Vonórúd, oromfali", "C100-1.5", "3355", 2, "GV300/8-18", "", "", "16", ""},
            {19, "", "sablon", "SAB25", "", 2, "GV300/8-18", "", "", "", ""},
            {18, "KAPC01", "Kapcsolóelem, vonórúd", "C100-1.5", "935", 4, "GV300/8-18", "", "", "16", ""},
            {11, "G", "Gerenda", "C300-2.5", "5730", 34, "OG 300/12-18   GG 300/12-18", "", "", "", ""},
            {11, "T", "Gerenda-taréj összekötőelem", "C300-2.5", "600", 17, "GG 300/12-18", "", "", "204", ""},
            // Group 2: purlins, end-wall studs with their joint parts, the wide end-wall openings.
            {20, "SAC1", "Szelemen", "BL-0.7", "1100", 16, "", "", "544", "", ""},
            {20, "SAC3", "Szelemen", "BL-0.7", "3100", 80, "", "", "", "", ""},
            {21, "FalvO", "[1] ált.falvázo. (1)(2)" + hOr1, "C150-1.5", "3715", 2, "FH 150/2; FT 150/2", "", "", "",
             ""},
            {21, "FalvO", "[1] ált.falvázo. (1)(2)" + hOr1, "C150-1.5", "4050", 2, "FH 150/2; FT 150/2", "", "", "",
             ""},
            {21, "FalvO", "[1] ált.falvázo. (1)(2)" + hOr1, "C150-1.5", "4380", 2, "FH 150/2; FT 150/2", "", "", "",
             ""},
            {25, "", "kapcsolóelem (1) , H-OR #1", "KAPC08", "", 8, "FH 150/2", "", "", "32", ""},
            {22, "", "oszloptalp (2) , H-OR #1", "OT 15/2", "", 6, "FT 150/2", "", "", "24", ""},
            {25, "FalvO", "[1] ált.falvázo. (1)(2)" + or2, "C150-1.5", "3715", 2, "FF 150/2; FT 150/2", "", "", "8",
             ""},
            {25, "FalvO", "[1] ált.falvázo. (1)(2)" + or2, "C150-1.5", "4050", 2, "FF 150/2; FT 150/2", "", "", "8",
             ""},
            {25, "FalvO", "[1] ált.falvázo. (1)(2)" + or2, "C150-1.5", "5045", 1, "FF 150/2; FT 150/2", "", "", "4",
             ""},
            {25, "FalvO", "[1] ált.falvázo. (1)(2)" + or2, "C150-1.5", "4715", 1, "FF 150/2; FT 150/2", "", "", "4",
             ""},
            {25, "FalvO", "[1] ált.falvázo. (1)(2)" + or2, "C150-1.5", "4380", 1, "FF 150/2; FT 150/2", "", "", "4",
             ""},
            {26, "", "oszloptalp (2) , OR #2", "OT 15/2", "", 7, "FT 150/2", "", "", "28", ""},
            {25, "FalvO", "[7] alsó csonka f.o. (9)(10)" + or2, "C150-1.5", "840", 1, "CA 150/1; CF 150/1", "", "", "",
             ""},
            {26, "", "oszloptalp (9) , OR #2", "OT 15/2", "", 1, "CA 150/1", "", "", "2", ""},
            {21, "FalvKO", "[2] kiváltó o. (5), kiv. H-OR #1", "C150-1.5", "4715", 4, "KO 150/2", "", "", "52", ""},
            {25, "FalvKO", "[2] kiváltó o. (5), kiv. OR #2", "C150-1.5", "4380", 2, "KO 150/2", "", "", "24", ""},
            {25, "FalvKO", "[2] kiváltó o. (5), kiv. OR #2", "C150-1.5", "5045", 2, "KO 150/2", "", "", "28", ""},
            {21, "FalvK", "[4] felső csonka f.o. (1)(4)" + hOr1, "C150-1.5", "1970", 2, "FH 150/2; FK 150/2", "", "",
             "", ""},
            {24, "", "clip (4) , H-OR #1", "CLIP15", "", 2, "FK 150/2", "", "", "8", ""},
            {25, "FalvK", "[4] felső csonka f.o. (1)(4)" + or2, "C150-1.5", "2555", 1, "FF 150/2; FK 150/2", "", "",
             "4", ""},
            {28, "", "clip (4) , OR #2", "CLIP15", "", 1, "FK 150/2", "", "", "4", ""},
            {21, "KTOK", "[5] kaputok (6)(7)" + hOr1, "C150-1.5", "2975", 4, "KT 150/2; KL 150/2", "", "", "", "28"},
            {24, "", "clip (6) , H-OR #1", "CLIP15", "", 4, "KT 150/2", "", "", "8", ""},
            {22, "", "oszloptalp (7) , H-OR #1", "OT 15/4", "", 2, "KL 150/2", "", "", "8", ""},
            {25, "ATOK", "[8] ablaktok (11)(12)" + or2, "C150-1.5", "1220", 2, "AT 150/2; AL 150/2", "", "", "", ""},
            {28, "", "clip (11) , OR #2", "CLIP15", "", 2, "AT 150/2", "", "", "4", ""},
            {28, "", "clip (12) , OR #2", "CLIP15", "", 2, "AL 150/2", "", "", "4", "4"},
            {23, "", "heveder (3) , H-OR #1", "HEV06", "", 2, "KG 150/2", "", "", "8", "4"},
            {24, "", "[3] clip", "CLIP03", "", 7, "", "", "", "", ""},
            {21, "FGer", "[3] kiv. gerenda (3)(3)" + hOr1, "C150-2.0", "2900", 2, "KG 150/2", "", "", "", "28"},
            {26, "", "heveder (3) , OR #2", "HEV06", "", 2, "KG 150/2", "", "", "8", "4"},
            {24, "FGer", "[3] kiv. gerenda (3)(3)" + or2, "C150-2.0", "1900", 1, "KG 150/2", "", "", "", ""},
            {27, "", "clip (8) , OR #2", "CLIP15", "", 2, "PG 150/2", "", "", "4", "2"},
            {24, "AGer", "[6] alsó par.ger. (8)(8)" + or2, "C150-1.5", "1900", 1, "PG 150/2", "", "", "", ""},
            // One-metre door of the back end wall.
            {25, "NK2", "Függ. ajtókeret", "103/50-1.5", "1910", 2, "", "", "", "", ""},
            {25, "NK2", "Vízsz. ajtó/ablakkeret", "103/50-1.5", "950", 1, "", "", "", "", ""},
            {29, "FR", "Kapcsolóelem", "65/100-1.5", "50", 2, "", "", "", "8", ""},
            {26, "", "Oszloptalp, ajtókeret", "OT 15/4", "", 2, "", "", "", "8", ""},
            // Group 3: bracing and longitudinal stiffeners.
            {30, "SZR", "szélrács, elöl", "C100-1.5", "1175", 6, "MO 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, elöl", "C100-1.5", "1115", 2, "MO 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, hátul", "C100-1.5", "1655", 1, "MG 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, hátul", "C100-1.5", "860", 2, "MO 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, hátul", "C100-1.5", "1660", 2, "MG 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, középen", "C100-1.5", "1600", 4, "MO 100/6", "", "", "", ""},
            {30, "SZR", "kiv. merevítés, oldalfal #1", "C100-1.5", "1600", 10, "MO 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, NYSZ elöl", "C100-1.5", "2305", 2, "MG 100/6", "", "", "", ""},
            {30, "SZR", "szélrács, NYSZ elöl", "C100-1.5", "1000", 2, "MO 100/6", "", "", "", ""},
            {33, "HK", "hosszkötés, elöl", "C100-1.5", "1435", 4, "MO 100/6", "", "", "", ""},
            {33, "HK", "hosszkötés, hátul", "C100-1.5", "1370", 4, "MO 100/6", "", "", "", ""},
            {33, "HK", "hosszkötés, középen", "C100-1.5", "1435", 4, "MO 100/6", "", "", "", ""},
            {31, "MHSZ", "hosszmerevítő, NYSZ elöl", "C100-1.5", "2895", 2, "MHSZ 100/2", "", "", "8", ""},
            {32, "MSZ", "merevítő, NYSZ elöl", "C100-1.5", "3125", 2, "MSZ 100/2", "", "", "8", ""},
            {32, "MSZ", "merevítő, NYSZ elöl", "C100-1.5", "2985", 1, "MSZ 100/2", "", "", "4", ""},
            {36, "", "heveder, szélrács", "HEV14", "", 52, "MO 100/6", "", "", "", "312"},
            {36, "", "heveder, szélrács", "HEV15", "", 10, "MG 100/6", "", "", "", "60"},
            {36, "", "heveder, hosszkötés", "HEV14", "", 24, "MO 100/6", "", "", "", "144"},
            {34, "eH", "hosszmerevítés, váll/taréj", "C100-1.0", "5950", 6, "MH 100/2", "", "", "66", ""},
            {34, "eH", "hosszmerevítés, váll/taréj", "C100-1.0", "3950", 3, "MH 100/2", "", "", "24", ""},
            {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "6130", 2, "", "", "", "24", ""},
            {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "5950", 2, "", "", "", "20", ""},
            {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "3770", 2, "", "", "", "16", ""},
            {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=167", "300", 10, "", "", "", "60", ""},
            // Group 4: the gate of wall 2 (three fields) with its trimmer columns, the door of wall 2.
            {45, "", "Oszloptalp, kettőzötto.(3)", "OT 30/6", "", 2, "OT 300/6", "", "", "12", ""},
            {40, "O", "[1] Kettőzött oszlop (3)", "C300-2.5", "3490", 4, gate, "24", "", "", "32"},
            {41, "KivO", "[1] Kiváltó oszlop (3)", "C150-1.5", "3200", 4, "OL-OG 250/8", "", "", "16", "16"},
            {47, "", "[1] Clip, kiv.o", "CLIP01", "", 32, "", "", "", "128", ""},
            {45, "", "Oszloptalp, kiv.o.(3)", "OT 15/3", "", 4, "OL-OT 150/6", "8", "", "12", ""},
            {41, "CsOF", "[3] Csonkaoszlop, felül (2)", "C300-2.5", "575", 2, "OL-G 250/6   OG 300/12-18", "24", "", "",
             ""},
            {48, "KAPC03", "Kapcsolóelem, kiv.felül (2)", "C150-1.5", "400", 2, "OL-G 250/6", "", "", "12", ""},
            {43, "KivGF", "[2] Kiváltó gerenda, felül (1)(1)", "C250-2.0", "2910", 2, "OL-OG 250/8", "", "", "16", ""},
            {49, "", "sablon, kiv.o.-kiv.ger.(1)", "SAB28", "", 1, "OL-OG 250/8", "", "", "", ""},
            {43, "KivMF", "[2] Kiváltás merevítés, felül (1)(1)", "C300-2.5", "2610", 1, "OL-OG 250/8", "", "", "8",
             "14"},
            {47, "", "[2] Clip, kiv.ger.", "CLIP07", "", 7, "", "", "", "14", ""},
            {43, "KTOK", "[4] kaputok (4)(5)", "C300-1.5", "2675", 2, "OT 300/6", "", "", "", ""},
            {45, "", "Oszloptalp, kaputok (5)", "OT 30/6", "", 2, "OT 300/6", "", "", "12", ""},
            {46, "", "heveder, kaputok (4)", "HEV08", "", 4, "", "", "", "", "16"},
            {40, "NK6", "Függ. ajtókeret", "303/50-1.5", "2110", 2, "", "", "", "", ""},
            {40, "NK6", "Vízsz. ajtó/ablakkeret", "303/50-1.5", "900", 1, "", "", "", "", ""},
            {48, "NR2", "Kapcsolóelem", "70/120-1.5", "150", 2, "", "", "", "8", ""},
            {45, "", "Oszloptalp, ajtókeret", "OT 30/6", "", 2, "", "", "", "12", ""},
            // Group 5: the two one-metre windows of wall 4.
            {50, "NK6", "Függ. ablakkeret", "303/50-1.5", "1020", 4, "", "", "", "", ""},
            {50, "NK6", "Vízsz. ajtó/ablakkeret", "303/50-1.5", "900", 4, "", "", "", "", ""},
            {58, "NR2", "Kapcsolóelem", "70/120-1.5", "150", 8, "", "", "", "32", ""},
            // Group 6: the open front bay: its frames, hangers, tie rods and trimmer.
            {65, "", "Oszloptalp, ált.", "OT 30/6", "", 4, "OT 300/6", "", "", "24", ""},
            {60, "O", "[1] Kettőzött oszlop (3)", "C300-2.5", "3490", 8, gate, "48", "", "", "64"},
            {61, "KivO", "[1] Kiváltó oszlop (3)", "C150-1.5", "3060", 8, "OL-OG 250/8", "", "", "32", "32"},
            {67, "", "[1] Clip, kiv.o", "CLIP01", "", 64, "", "", "", "256", ""},
            {65, "", "Oszloptalp, kiv.o.(3)", "OT 15/3", "", 8, "OL-OT 150/6", "16", "", "24", ""},
            {61, "CsOF", "[3] Csonkaoszlop, felül (2)", "C300-2.5", "430", 4, "OL-G 250/6   OG 300/12-18", "48", "", "",
             ""},
            {68, "KAPC03", "Kapcsolóelem, kiv.felül (2)", "C150-1.5", "400", 4, "OL-G 250/6", "", "", "24", ""},
            {64, "VNYSZ", "Vonórúd, NYSZ", "C100-1.5", "10480", 3, "OV 300/5", "", "", "30", ""},
            {69, "", "sablon", "SAB25", "", 4, "OV 300/5", "", "", "", ""},
            {64, "FÜNYSZ", "Függesztőrúd, NYSZ", "C100-1.5", "1680", 4, "GV 100/2   GFÜ 100/2", "", "", "16", ""},
            {64, "VONYSZ", "Vonórúd, NYSZ oromfali", "C100-1.5", "10480", 1, "", "", "", "20", ""},
            {63, "KivG(e)", "[2] Kiváltó gerenda (1)(1)", "C250-2.0", "2800", 4, "OL-OG 250/8", "", "", "32", ""},
            {69, "", "sablon, kiv.o.-kiv.ger.(1)", "SAB28", "", 1, "OL-OG 250/8", "", "", "", ""},
            {63, "KivM(e)", "[2] Kiváltás merevítés (1)(1)", "C300-2.5", "2500", 2, "OL-OG 250/8", "", "", "16", "12"},
            {67, "", "[2] Clip, kiv.ger.", "CLIP07", "", 7, "", "", "", "14", ""},
            // Group 10: guiding rails and eaves stiffeners.
            {100, "V", "Vezetősín, OR #1", "75/50/2", "1300", 4, "", "", "12", "", ""},
            {100, "V", "Vezetősín, OR #1", "75/50/2", "1050", 2, "", "", "6", "", ""},
            {100, "V", "Vezetősín, OL #1", "75/50/2", "2295", 1, "", "", "4", "", ""},
            {100, "V", "Vezetősín, OL #1", "75/50/2", "2300", 1, "", "", "4", "", ""},
            {100, "V", "Vezetősín, OL #1", "75/50/2", "2000", 2, "", "", "8", "", ""},
            {100, "V", "Vezetősín, OL #1", "75/50/2", "1050", 1, "", "", "3", "", ""},
            {100, "V", "Vezetősín, OR #2", "75/50/2", "2600", 3, "", "", "12", "", ""},
            {100, "V", "Vezetősín, OR #2", "75/50/2", "1800", 1, "", "", "3", "", ""},
            {100, "V", "Vezetősín, OL #2", "75/50/2", "2400", 5, "", "", "20", "", ""},
            {100, "V", "Vezetősín, OL #2", "75/50/2", "1045", 1, "", "", "3", "", ""},
            {102, "EM-F-1", "Ereszmerevítő felül", "210-1.5", "1050", 2, "", "", "6", "", ""},
            {102, "EM-F-3", "Ereszmerevítő felül", "210-1.5", "3050", 10, "", "", "90", "", ""},
            {102, "EM-F-1", "Ereszmerevítő alul", "110-1.5", "1050", 2, "", "", "6", "", ""},
            {102, "EM-F-3", "Ereszmerevítő alul", "110-1.5", "3050", 10, "", "", "90", "", ""},
        });
    // The two gates are the openings with KTOK rows, in H-OR #1 and in group 4. The open front bay
    // of group 6 has similar trimmer columns and beams but no KTOK row, and it does not count as a
    // gate.
    EXPECT_EQ(run.bom.counts.gateCount, 2);
    EXPECT_EQ(run.bom.counts.doorCount, 2);
    // Two windows are the one-metre ones of wall 4; the third is the wider one in OR #2, seen in
    // the ATOK and AGer rows. A one-metre window has two cross pieces where a door has one, hence
    // four uprights and four cross pieces for the pair.
    EXPECT_EQ(run.bom.counts.windowCount, 3);
}
