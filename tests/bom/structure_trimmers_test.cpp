// Trimmers of wide side-wall openings, frames of one-metre openings, marked fields and
// the bracing rows.
#include "base/numeric.h"
#include "structure_expect.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>

using namespace zwp;
using namespace zwp::test;

namespace
{

// Places openings, field marks and bracing in a building and checks the rows and prices they lead
// to. Openings go in through place, which recalculates the model before the run reads it, whereas
// marks and bracing are written straight into the model. Rows are then cut out by key range and
// compared as a whole table, so an extra row fails as well as a missing one. Keys in the 40s
// belong to one side wall, those in the 50s to the other, and the 30s hold bracing and stiffeners.
// The Hungarian names require the language set before each test.
class StructureTrimmers : public ::testing::Test
{
  protected:
    void SetUp() override { setLanguageIndex(1); }

    // The rows whose key lies in [from, to].
    std::vector<tSor> rowsWithKeys(int from, int to) const
    {
        // Both ends of the range count. The rows are copied in their original order, so expectRows
        // can still check the sorting.
        std::vector<tSor> found;
        for (const tSor &row : run.bom.structure.bomRows)
            if (row.key >= from && row.key <= to)
                found.push_back(row);
        return found;
    }

    // The longitudinal stiffeners and their joiners (the straps of the bracing share the group).
    std::vector<tSor> stiffenerRows() const
    {
        // Keys 34 and 35 are the stiffeners and 39 their joiners; a plain range from 34 to 39
        // would also bring in the straps at 36.
        std::vector<tSor> found;
        for (const tSor &row : run.bom.structure.bomRows)
            if (row.key == 34 || row.key == 35 || row.key == 39)
                found.push_back(row);
        return found;
    }

    // Looks a code up in the price book the run uses, so expected sums follow the shipped list
    // instead of fixed amounts.
    double price(const std::string &code) { return lookupPrice(run.prices, code, noMessageBoxes()); }

    BomRun run;
};

} // namespace

TEST_F(StructureTrimmers, FourMetreDoorInASideWall)
{
    Design d = designOf({.width = 6.0, .length = 10.0});
    // With 100 mm left over on both sides, 3800 mm fills fields 3 to 6. These lie between frames 2
    // and 6, so three frames in between lose their columns and get stubs, which is why KAPC07 has
    // 3 pieces.
    place(d, {openingOf(d, kSideWall, 3, 7, Kind::Door, 3800, 2100)});
    ASSERT_TRUE(run.run(d));
    // 4000 less the second flange of C200-2.0 (74), cut to a multiple of 5.
    expectRows(
        rowsWithKeys(43, 49),
        {
            {43, "KivGF", "[2] Kiváltó gerenda, felül (1)(1)", "C200-2.5", "3925", 2, "OL-OG 200/8", "", "", "16", ""},
            {49, "", "sablon, kiv.o.-kiv.ger.(1)", "SAB21", "", 1, "OL-OG 200/8", "", "", "", ""},
            {43, "KivMF", "[2] Kiváltás merevítés, felül (1)(1)", "C200-1.5", "3625", 1, "OL-OG 200/8", "", "", "8",
             "18"},
            {47, "", "[2] Clip, kiv.ger.", "CLIP07", "", 9, "", "", "", "18", ""},
            {43, "KTOK", "[4] kaputok (4)(5)", "C200-1.5", "2110", 2, "ot20-3", "", "", "", ""},
            {45, "", "Oszloptalp, kaputok (5)", "OT 20/3", "", 2, "ot20-3", "", "", "6", ""},
            {46, "", "heveder, kaputok (4)", "HEV08", "", 4, "", "", "", "", "16"},
            // The trimmer columns at frames 2 and 6 and the stubs between them.
            {45, "", "Oszloptalp, kettőzötto.(3)", "OT 20/3", "", 2, "ot20-3", "", "", "6", ""},
            {47, "", "[1] Clip, kiv.o", "CLIP01", "", 24, "", "", "", "96", ""},
            {45, "", "Oszloptalp, kiv.o.(3)", "OT 15/3", "", 4, "OL-OT 150/6", "8", "", "12", ""},
            {48, "KAPC07", "Kapcsolóelem, kiv.felül (2)", "C150-1.5", "350", 3, "OL-G 200/6", "", "", "18", ""},
        });
    // Everything of the opening is grouped under wall 2.
    EXPECT_TRUE(rowsWithKeys(50, 59).empty());
    const tSor &template_ = *rowsNamed(run.bom.structure.bomRows, "sablon, kiv.o.-kiv.ger.(1)").at(0);
    // The template has an end code like the beams but is priced at 0.
    EXPECT_EQ(template_.cell[CellUnitPrice], "0");
    EXPECT_EQ(template_.cell[CellPrice], "0.00");
}

TEST_F(StructureTrimmers, GateWithDoubledJambsOnTheOtherSideWall)
{
    Design d = designOf({.width = 6.0, .length = 10.0});
    // 300 mm remain on each side of the 2400 mm gate within its three fields. This distance from
    // the frames is what makes the jambs type 12.
    place(d, {openingOf(d, kOtherSideWall, 4, 7, Kind::Gate, 2400, 2000, 0, 300)});
    ASSERT_TRUE(run.run(d));
    const tmodul &gate = d.model.openings.at(0);
    ASSERT_EQ(gate.member1.type, 12); // the jambs stand well inside their fields
    ASSERT_EQ(gate.member2.type, 12);
    // The jamb length comes from the model, so the test checks how the row is formed and not how
    // the length was found.
    const int length = gate.member1.upper - gate.member1.lower;
    std::vector<const tSor *> jambs = rowsWithCode(run.bom.structure.bomRows, "KTOK");
    ASSERT_EQ(jambs.size(), 1u);
    EXPECT_EQ(jambs[0]->key, 53);
    // Two jambs, each doubled, make 4 pieces in one row.
    EXPECT_EQ(jambs[0]->cell[CellPieces], "4");
    EXPECT_EQ(jambs[0]->cell[CellLength], std::to_string(length));
    // The screws joining a pair are counted once per pair: a 2000 mm jamb would need
    // fasteners(2000, 2) = 10, and both pairs together 20.
    EXPECT_EQ(jambs[0]->cell[CellLD6TStar], std::to_string(2 * fasteners(length, 2)));
    // Three fields: a trimmer of C200-2.0.
    EXPECT_EQ(rowsWithCode(run.bom.structure.bomRows, "KivGF").at(0)->cell[CellSection], "C200-2.0");
}

TEST_F(StructureTrimmers, WindowTrimmerWithItsSillBeamAndJambs)
{
    Design d = designOf({.width = 7.0, .length = 10.0});
    place(d, {openingOf(d, kSideWall, 3, 5, Kind::Window, 1800, 1200, 900)});
    ASSERT_TRUE(run.run(d));
    const tmodul &w = d.model.openings.at(0);
    // The jamb length depends on trimmer and sill positions, so it is read from the recalculated
    // model.
    const std::string jamb = std::to_string(w.member1.upper - w.member1.lower);
    // 250 mm frames: c = 6; V = 2000 − 74.
    expectRows(
        rowsWithKeys(43, 44),
        {
            {43, "KivGF", "[2] Kiváltó gerenda, felül (1)(1)", "C200-2.0", "1925", 2, "OL-OG 200/8", "", "", "16", ""},
            {43, "KivMF", "[2] Kiváltás merevítés, felül (1)(1)", "C250-1.5", "1625", 1, "OL-OG 200/8", "", "", "8",
             "10"},
            {43, "KivGA", "[5] alsó parapetgerenda (6)(6)", "C250-1.5", "1625", 1, "OL-AG 100/6", "", "", "", ""},
            {43, "ATOK", "[6] ablaktok (9)(10)", "C250-1.5", jamb, 2, "", "", "", "", ""},
        });
    std::vector<const tSor *> piece = rowsWithCode(run.bom.structure.bomRows, "KAPC04");
    ASSERT_EQ(piece.size(), 1u);
    EXPECT_EQ(piece[0]->cell[CellName], "Kapcsolóelem, parapetger.(6)");
    EXPECT_EQ(piece[0]->key, 48);
    EXPECT_EQ(piece[0]->cell[CellPieces], "4");
    // Upper and lower clips have the same section and key but different names, so they must stay
    // separate rows. Two clips with c = 6 screws each give 12.
    for (const char *name : {"clip, ablaktok felül (9)", "clip, ablaktok alul (10)"}) {
        std::vector<const tSor *> clips = rowsNamed(run.bom.structure.bomRows, name);
        ASSERT_EQ(clips.size(), 1u) << name;
        EXPECT_EQ(clips[0]->cell[CellSection], "CLIP25/6");
        EXPECT_EQ(clips[0]->cell[CellPieces], "2");
        EXPECT_EQ(clips[0]->cell[CellLD6T], "12");
        EXPECT_EQ(clips[0]->key, 47);
    }
    // The stub column under the sill: its piece, foot and strap.
    std::vector<const tSor *> lower = rowsWithCode(run.bom.structure.bomRows, "CsOA");
    ASSERT_EQ(lower.size(), 1u);
    // 900 - 120 = 780. The piece stands under the sill, so its length follows the parapet and not
    // the opening height.
    EXPECT_EQ(lower[0]->cell[CellLength], "780"); // parapet − 120
    EXPECT_EQ(lower[0]->cell[CellEndCodes], "ot25-5   OL-AG 250/8");
    EXPECT_EQ(rowsNamed(run.bom.structure.bomRows, "Heveder, csonkao.alul (7)").at(0)->cell[CellSection], "HEV01");
    EXPECT_EQ(rowsNamed(run.bom.structure.bomRows, "Oszloptalp, csonkao.(8)").at(0)->key, 45);
}

TEST_F(StructureTrimmers, OneMetreOpeningsGetFramesInsteadOfTrimmers)
{
    Design d = designOf({.width = 6.0, .length = 8.0});
    // One opening per wall, each a single field wide, so every set of keys and both profile series
    // are covered in one run.
    place(d, {openingOf(d, kOtherSideWall, 3, 4, Kind::Window, 900, 1000, 1000, 50),
              openingOf(d, kSideWall, 5, 6, Kind::Door, 900, 2100, 0, 50),
              openingOf(d, kFrontWall, 2, 3, Kind::Window, 900, 1000, 1000, 50),
              openingOf(d, kBackWall, 3, 4, Kind::Door, 900, 2000, 0, 50)});
    ASSERT_TRUE(run.run(d));
    EXPECT_TRUE(rowsWithCode(run.bom.structure.bomRows, "KivGF").empty());
    // On the side walls a window has two horizontals and four connectors; a door has one
    // horizontal, two connectors and two feet, since nothing closes it at the floor. Verticals are
    // the opening height plus 20 for windows and plus 10 for doors.
    expectRows(rowsWithKeys(40, 59),
               {
                   {50, "NK4", "Függ. ablakkeret", "203/50-1.5", "1020", 2, "", "", "", "", ""},
                   {50, "NK4", "Vízsz. ajtó/ablakkeret", "203/50-1.5", "925", 2, "", "", "", "", ""},
                   {58, "NR1", "Kapcsolóelem", "65/105-1.5", "135", 4, "", "", "", "16", ""},
                   {40, "NK4", "Függ. ajtókeret", "203/50-1.5", "2110", 2, "", "", "", "", ""},
                   {40, "NK4", "Vízsz. ajtó/ablakkeret", "203/50-1.5", "925", 1, "", "", "", "", ""},
                   {48, "NR1", "Kapcsolóelem", "65/105-1.5", "135", 2, "", "", "", "8", ""},
                   {45, "", "Oszloptalp, ajtókeret", "OT 20/3", "", 2, "", "", "", "6", ""},
               });
    // The keys of the end walls also hold their other members, so the frame parts are filtered out
    // by code and by the name of the foot before comparing.
    std::vector<tSor> end = rowsWithKeys(21, 29);
    std::vector<tSor> frames;
    for (const tSor &row : end)
        if (row.cell[CellCode] == "NK2" || row.cell[CellCode] == "FR" || row.cell[CellName] == "Oszloptalp, ajtókeret")
            frames.push_back(row);
    expectRows(frames, {
                           {21, "NK2", "Függ. ablakkeret", "103/50-1.5", "1020", 2, "", "", "", "", ""},
                           // Rows of one group merge: the back wall's door joins the front wall's rows.
                           {21, "NK2", "Vízsz. ajtó/ablakkeret", "103/50-1.5", "950", 3, "", "", "", "", ""},
                           {25, "FR", "Kapcsolóelem", "65/100-1.5", "50", 6, "", "", "", "24", ""},
                           {25, "NK2", "Függ. ajtókeret", "103/50-1.5", "2010", 2, "", "", "", "", ""},
                           {26, "", "Oszloptalp, ajtókeret", "OT 10/2", "", 2, "", "", "", "4", ""},
                       });
    EXPECT_EQ(run.bom.counts.windowCount, 2);
    EXPECT_EQ(run.bom.counts.doorCount, 2);
    EXPECT_EQ(run.bom.counts.gateCount, 0);
    EXPECT_EQ(run.bom.frameOpeningsPrice, 0); // placed openings are priced in their rows
}

TEST_F(StructureTrimmers, MarkedFieldsChangeOnlyFramePricesAndCounts)
{
    Design d = designOf({.width = 5.0, .length = 8.0});
    ASSERT_TRUE(run.run(d));
    // This must be a copy: the second run fills the same bill, and a reference would compare the
    // new rows with themselves.
    const std::vector<tSor> before = run.bom.structure.bomRows;
    ASSERT_EQ(d.model.studs[0].size(), 6u); // five fields on the front end wall

    // The first character stands for field 1; '1' marks a window and '2' a door. This wall has a
    // window in field 2 and a door in field 3.
    d.model.fieldMarksOf(kSideWall) = "01200000000000000000";
    d.model.fieldMarksOf(kOtherSideWall) = "00000001100000000000";                 // field 9 lies beyond the length
    d.model.fieldMarksOf(kFrontWall) = "0100010000000000000000000000000000000000"; // field 6: beyond the five fields
    ASSERT_TRUE(run.run(d));

    // The sizes must be equal before the loop, which indexes both vectors with the same counter.
    ASSERT_EQ(run.bom.structure.bomRows.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(run.bom.structure.bomRows[i].cell, before[i].cell) << i;
    // Windows are those in field 2 of the side wall, field 8 of the other side wall and field 2 of
    // the front wall. Marks beyond the building are not counted.
    EXPECT_EQ(run.bom.counts.windowCount, 3);
    EXPECT_EQ(run.bom.counts.doorCount, 1);

    const double s = price("SD3"), frame = price("203/50-1.5"), connector = price("65/105-1.5");
    const double endFrame = price("103/50-1.5"), endConnector = price("65/100-1.5");
    // Side walls: one door (2 verticals, 1 horizontal, 2 connectors), two windows.
    const double door = 2 * frame * 2.05 + 8 * s + 1 * frame * 0.925 + 4 * s + 2 * connector * 0.135;
    double window = 4 * frame * 0.9 + 16 * s + 4 * frame * 0.925 + 16 * s + 2 * 4 * connector * 0.135;
    // Front end wall: one window in the profile set of the end walls.
    window += 2 * endFrame * 0.9 + 8 * s + 2 * endFrame * 0.95 + 8 * s + 2 * 2 * endConnector * 0.05;
    EXPECT_NEAR(run.bom.framePrices.doorFramesPrice, door, 1e-6);
    EXPECT_NEAR(run.bom.framePrices.windowFramesPrice, window, 1e-6);
    EXPECT_EQ(run.bom.framePrices.gateFramesPrice, 0);
    EXPECT_NEAR(run.bom.frameOpeningsPrice, door + window, 1e-6);
    // Marked openings leave the rows alone, so their frame price is taken off the structure total
    // to get the net price.
    EXPECT_NEAR(run.bom.structureNetPrice, run.bom.structure.structureTotal - door - window, 1e-6);
}

TEST_F(StructureTrimmers, BracingRowsByKindAngleAndPlate)
{
    // The kind chooses the name, and for kinds 0 and 1 the angle chooses between MHSZ at key 31
    // and MSZ at key 32. The case of 89.95 shows that an almost right angle counts as 90. For the
    // strapped kinds, plate length and building width lead to the end code and strap.
    struct Case {
        double width;
        uint8_t kind;
        double angle;
        int plateLength;
        const char *code;
        int key;
        const char *name;
        const char *ends;
        const char *strap; // nullptr: no strap row
    } cases[] = {
        {6.0, 0, 90, 0, "MHSZ", 31, "hosszmerevítő, NYSZ elöl", "MHSZ 100/2", nullptr},
        {6.0, 0, 89.95, 0, "MHSZ", 31, "hosszmerevítő, NYSZ elöl", "MHSZ 100/2", nullptr},
        {6.0, 0, 45, 0, "MSZ", 32, "merevítő, NYSZ elöl", "MSZ 100/2", nullptr},
        {6.0, 1, 17.5, 0, "MSZ", 32, "merevítő, NYSZ hátul", "MSZ 100/2", nullptr},
        {6.0, 1, 90, 0, "MHSZ", 31, "hosszmerevítő, NYSZ hátul", "MHSZ 100/2", nullptr},
        {6.0, 4, 30, 350, "SZR", 30, "szélrács, NYSZ elöl", "MG 70/6", "HEV20"},
        {7.0, 3, 30, 350, "SZR", 30, "szélrács, NYSZ hátul", "MO 100/6", "HEV14"},
        {7.0, 9, 30, 500, "SZR", 30, "szélrács, hátul", "MG 100/6", "HEV15"},
        {7.0, 6, 30, 350, "SZR", 30, "szélrács, elöl", "MO 100/6", "HEV14"},
        {7.0, 12, 30, 350, "HK", 33, "hosszkötés, elöl", "MO 100/6", "HEV14"},
        {7.0, 13, 30, 500, "HK", 33, "hosszkötés, hátul", "MG 100/6", "HEV15"},
        {7.0, 14, 30, 350, "SZR", 30, "szélrács, középen", "MO 100/6", "HEV14"},
        {7.0, 17, 30, 350, "HK", 33, "hosszkötés, középen", "MO 100/6", "HEV14"},
        {7.0, 18, 30, 350, "SZR", 30, "kiv. merevítés, oldalfal #1", "MO 100/6", "HEV14"},
        {7.0, 19, 30, 350, "SZR", 30, "kiv. merevítés, oldalfal #2", "MO 100/6", "HEV14"},
    };
    for (const Case &c : cases) {
        Design d = designOf({.width = c.width, .length = 5.0});
        tRacs2 member;
        member.kind = c.kind;
        member.angle = c.angle;
        // The length is rounded up to a multiple of 5, so 1172.1 becomes 1175; rounding to the
        // nearest would give 1170.
        member.length = 1172.1;
        member.profile = "C100-1.5";
        member.plateLength = c.plateLength;
        // Two equal members must merge into one row of 2 pieces. They are set after designOf has
        // recalculated, and the run takes them as they are.
        d.model.bracing = {member, member};
        ASSERT_TRUE(run.run(d));
        // Kinds at keys 31 and 32 take 4 LD6T per member. The others leave that cell empty and get
        // two straps per member instead, with 6 LD6T* each: 4 straps and 24 screws.
        std::vector<ExpectedRow> expected = {
            {c.key, c.code, c.name, "C100-1.5", "1175", 2, c.ends, "", "", c.key == 31 || c.key == 32 ? "8" : "", ""}};
        if (c.strap)
            expected.push_back({36, "", c.key == 33 ? "heveder, hosszkötés" : "heveder, szélrács", c.strap, "", 4,
                                c.ends, "", "", "", "24"});
        // The range ends at 33 so that the stiffeners at 34 and above, which every building here
        // has, do not count as unexpected.
        expectRows(rowsWithKeys(30, 33), {expected.front()});
        std::vector<tSor> straps = rowsWithKeys(36, 36);
        if (c.strap)
            expectRows(straps, {expected.back()});
        else
            EXPECT_TRUE(straps.empty()) << int(c.kind);
    }
}

TEST_F(StructureTrimmers, BracingKindsBeyondNineteenAddNothing)
{
    Design d = designOf({.length = 5.0});
    tRacs2 member;
    // The first kind past the last named one. It has a valid length and profile, so only the kind
    // can be the reason for the missing rows.
    member.kind = 20;
    member.length = 1000;
    member.profile = "C70-1.5";
    d.model.bracing = {member};
    ASSERT_TRUE(run.run(d));
    EXPECT_TRUE(rowsWithKeys(30, 33).empty());
    EXPECT_TRUE(rowsWithKeys(36, 36).empty());
}

TEST_F(StructureTrimmers, LongitudinalStiffenerSegments)
{
    // Three lines run along the building, each split into pieces 50 mm short of their span. 13 m
    // is split 5 + 5 + 3, giving 6 pieces of 4950, 3 of 2950 and two joiners per line. Each piece
    // takes 2 screws at every frame it crosses except at a joint: over 13 m the 5 m pieces take 10
    // and 8, so three lines need 54.
    struct Case {
        double length;
        std::vector<ExpectedRow> rows;
    } cases[] = {
        {12.0,
         {{34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "5950", 6, "MH 100/2", "", "", "72", ""},
          {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=110", "300", 3, "", "", "", "18", ""}}},
        {13.0,
         {{34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "4950", 6, "MH 100/2", "", "", "54", ""},
          {34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "2950", 3, "MH 100/2", "", "", "18", ""},
          {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=110", "300", 6, "", "", "", "36", ""}}},
        {7.0,
         {{34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "3950", 3, "MH 100/2", "", "", "24", ""},
          {34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "2950", 3, "MH 100/2", "", "", "18", ""},
          {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=110", "300", 3, "", "", "", "18", ""}}},
        // Below 7 m one piece over the whole length and no joiner.
        {6.0, {{34, "eH", "hosszmerevítés, váll/taréj", "C70-1.5", "6000", 3, "MH 100/2", "", "", "42", ""}}},
    };
    for (const Case &c : cases) {
        Design d = designOf({.width = 6.0, .length = c.length});
        ASSERT_TRUE(run.run(d));
        expectRows(stiffenerRows(), c.rows);
    }
}

TEST_F(StructureTrimmers, BeamStiffenersOfWideBuildingsFollowTheFramesFacing)
{
    // 13 m long, open back bay of 3 m: frames 10 ... 13 face the front.
    Design d = designOf({.width = 10.0, .length = 13.0, .back = 2, .overhang = "300"});
    ASSERT_TRUE(run.run(d));
    // The expected lengths below depend on frame 10 facing the front, so this is checked first;
    // otherwise a changed layout would look like a wrong length.
    ASSERT_TRUE(d.model.frames.at(10).lastSide);
    // A piece spanning 5 m is 4950 before the facing is applied: 4950 + 180 = 5130 and 4950 - 180
    // = 4770, while + 90 - 90 leaves 2950 unchanged. Three shoulder and ridge lines and two beam
    // lines with two joints each need 10 joiners.
    expectRows(stiffenerRows(),
               {
                   {34, "eH", "hosszmerevítés, váll/taréj", "C100-1.0", "4950", 6, "MH 100/2", "", "", "54", ""},
                   {34, "eH", "hosszmerevítés, váll/taréj", "C100-1.0", "2950", 3, "MH 100/2", "", "", "18", ""},
                   // [0, 5]: +90 +90; [5, 10]: −90 −90 (frame 10 faces the front); [10, 13]: +90 −90.
                   {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "5130", 2, "", "", "", "20", ""},
                   {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "4770", 2, "", "", "", "16", ""},
                   {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "2950", 2, "", "", "", "12", ""},
                   {39, "eHT", "toldóelem, hosszmerevítés", "te. ksz=167", "300", 10, "", "", "", "60", ""},
               });
}

TEST_F(StructureTrimmers, WideShortBuildingsGetTwoStiffenerRowsOverTheWholeLength)
{
    Design d = designOf({.width = 12.0, .length = 5.0, .overhang = "300"});
    ASSERT_TRUE(run.run(d));
    // At 5 m nothing is split, so there is no joiner row and no 50 mm deduction. Six frames with 2
    // screws each give 12 per piece, hence 36 for three pieces and 24 for two.
    expectRows(stiffenerRows(),
               {
                   {34, "eH", "hosszmerevítés, váll/taréj", "C100-1.0", "5000", 3, "MH 100/2", "", "", "36", ""},
                   {35, "eH", "hosszmerevítés, gerendán", "C100-1.0", "5000", 2, "", "", "", "24", ""},
               });
}
