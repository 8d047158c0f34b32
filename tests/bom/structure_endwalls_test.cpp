// Guiding rails, eaves stiffeners, purlins and the members of the end walls with their
// joint parts.
#include "base/numeric.h"
#include "lang/texts.h"
#include "structure_expect.h"
#include "structure_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zwp;
using namespace zwp::test;

namespace
{

class StructureEndWalls : public ::testing::Test
{
  protected:
    void SetUp() override { setLanguageIndex(1); }

    // Copies the matching rows in the order of the bill, so the result stays usable after a
    // further run.
    std::vector<tSor> rowsWhere(const std::function<bool(const tSor &)> &keep) const
    {
        std::vector<tSor> found;
        for (const tSor &row : run.bom.structure.bomRows)
            if (keep(row))
                found.push_back(row);
        return found;
    }

    // The name must match in full, so the rails of one wall are never mixed with those of another.
    std::vector<tSor> railsOf(const std::string &wall) const
    {
        return rowsWhere([&](const tSor &r) { return r.cell[CellName] == "Vezetősín, " + wall; });
    }

    BomRun run;
};

// Makes a stud that starts at 100 and has the given length, so a length of 1040 puts its top at
// 1140. The opening is the number under which the stud's module is looked up.
Tfalvaz stud(uint8_t kind, int length, int count = 1, int opening = 0)
{
    Tfalvaz s;
    s.kind = kind;
    s.bottom = 100;
    s.top = 100 + length;
    s.count = count;
    s.profile = "C100-1.5";
    s.opening = opening;
    return s;
}

} // namespace

TEST_F(StructureEndWalls, SevenMetreSideWallRailIsCutIntoEqualPiecesWithAFullRest)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    ASSERT_TRUE(run.run(d));
    // 3 x 2000 + 1000 = 7000. A 2000 piece takes 4 screws and the 1000 piece takes 3, which gives
    // 12 and 3 on the merged rows.
    expectRows(railsOf("OL #1"), {{100, "V", "Vezetősín, OL #1", "50/50-1.5", "2000", 3, "", "", "12", "", ""},
                                  {100, "V", "Vezetősín, OL #1", "50/50-1.5", "1000", 1, "", "", "3", "", ""}});
}

TEST_F(StructureEndWalls, ADoorSplitsTheRailAndAWindowDoesNot)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    // The door starts 50 into its field and is 900 wide, so it takes 2050 to 2950 out of the rail.
    // The window stands on a sill of 1000, and the rail below it runs through, so wall 2 matches a
    // wall without openings.
    place(d, {openingOf(d, kSideWall, 3, 4, Kind::Door, 900, 2100, 0, 50),
              openingOf(d, kOtherSideWall, 3, 4, Kind::Window, 900, 1000, 1000, 50)});
    ASSERT_TRUE(run.run(d));
    // 0 ... 2050 and 2950 ... 7000: 4050 in two pieces of 1500 and a rest of 1050.
    expectRows(railsOf("OL #1"), {{100, "V", "Vezetősín, OL #1", "50/50-1.5", "2050", 1, "", "", "4", "", ""},
                                  {100, "V", "Vezetősín, OL #1", "50/50-1.5", "1500", 2, "", "", "6", "", ""},
                                  {100, "V", "Vezetősín, OL #1", "50/50-1.5", "1050", 1, "", "", "3", "", ""}});
    expectRows(railsOf("OL #2"), {{100, "V", "Vezetősín, OL #2", "50/50-1.5", "2000", 3, "", "", "12", "", ""},
                                  {100, "V", "Vezetősín, OL #2", "50/50-1.5", "1000", 1, "", "", "3", "", ""}});
}

TEST_F(StructureEndWalls, RailsOfEndBaysStopAtTheFrames)
{
    // 8 m wide (250 mm frames, flange 74), 10 m long, front recessed by 2 m, back open 2 m.
    Design d = designOf({.width = 8.0, .length = 10.0, .front = 5, .back = 1});
    ASSERT_TRUE(run.run(d));
    // End walls: 250 ... 7750 = 7500: three pieces of 2500.
    expectRows(railsOf("OR #1"), {{100, "V", "Vezetősín, OR #1", "75/50/2", "2500", 3, "", "", "12", "", ""}});
    expectRows(railsOf("OR #2"), {{100, "V", "Vezetősín, OR #2", "75/50/2", "2500", 3, "", "", "12", "", ""}});
    // Wall 2: 2000 − 37 ... 10000 − 2000 + 37 = 6074; pieces of 3000 down to 2600 would
    // leave a rest below 900, so two of 2500 and 1074.
    expectRows(railsOf("OL #1"), {{100, "V", "Vezetősín, OL #1", "75/50/2", "2500", 2, "", "", "8", "", ""},
                                  {100, "V", "Vezetősín, OL #1", "75/50/2", "1074", 1, "", "", "3", "", ""}});
    // The bays at both ends shorten the two side walls alike, so wall 4 gets the same rails as
    // wall 2.
    expectRows(railsOf("OL #2"), {{100, "V", "Vezetősín, OL #2", "75/50/2", "2500", 2, "", "", "8", "", ""},
                                  {100, "V", "Vezetősín, OL #2", "75/50/2", "1074", 1, "", "", "3", "", ""}});
}

TEST_F(StructureEndWalls, EightMetresGiveOneTwoMetreAndTwoThreeMetreSets)
{
    Design d = designOf({.width = 7.0, .length = 8.0});
    ASSERT_TRUE(run.run(d));
    const int purlins = static_cast<int>(d.model.purlins.size());
    // With no purlins the expected piece counts below would all be 0 and would prove nothing.
    ASSERT_GT(purlins, 0);
    const std::vector<tSor> rows = rowsWhere([](const tSor &r) { return r.key == 20 || r.key == 102; });
    // The 8 m are made up as 2 + 3 + 3, and each side of the building needs its own set, hence 2
    // short and 4 long stiffeners. Each length is the set length plus 50 for stiffeners and plus
    // 100 for purlins. The stiffener screws come to 6 for a 2 m piece and 9 for a 3 m piece. The
    // last factor of the purlin screws is the length in metres plus one: 8 + 1 = 9.
    expectRows(rows, {
                         {102, "EM3-2", "Ereszmerevítő felül", "150/100-2", "2050", 2, "", "", "12", "", ""},
                         {102, "EM3-3", "Ereszmerevítő felül", "150/100-2", "3050", 4, "", "", "36", "", ""},
                         {102, "EM2-2", "Ereszmerevítő alul", "50/50-2", "2050", 2, "", "", "12", "", ""},
                         {102, "EM2-3", "Ereszmerevítő alul", "50/50-2", "3050", 4, "", "", "36", "", ""},
                         // The screws of all purlins stand on the first purlin row.
                         {20, "SAC2", "Szelemen", "BL-0.7", "2100", 2 * purlins, "", "",
                          std::to_string(4 * purlins * 9), "", ""},
                         {20, "SAC3", "Szelemen", "BL-0.7", "3100", 4 * purlins, "", "", "", "", ""},
                     });
    for (const tSor &row : rows) {
        const double unit = std::stod(row.cell[CellUnitPrice]);
        const double length = std::stod(row.cell[CellLength]);
        // The unit price is per metre and the length is in millimetres, hence the division by
        // 1000. The check starts from the printed unit price, so the row must agree with the
        // figures the reader sees.
        EXPECT_EQ(row.cell[CellPrice], format0_00(unit * length / 1000 * std::stod(row.cell[CellPieces])))
            << row.cell[CellCode];
    }
}

TEST_F(StructureEndWalls, WithoutEavesNoBottomStiffener)
{
    Design d = designOf({.width = 5.0, .length = 9.0, .eavesOverhang = false, .roof = 2});
    ASSERT_TRUE(run.run(d));
    const std::vector<tSor> rows = rowsWhere([](const tSor &r) { return r.key == 20 || r.key == 102; });
    const int purlins = static_cast<int>(d.model.purlins.size());
    // Nine metres are three sets of 3 m, so both sides together need 6 stiffeners with 6 x 9 = 54
    // screws. The purlin screws use 9 + 1 = 10 as their last factor.
    expectRows(rows, {
                         {102, "EM1-3", "Ereszmerevítő felül", "100/100-2", "3050", 6, "", "", "54", "", ""},
                         {20, "SBC3", "Szelemen", "BL-0.6", "3100", 6 * purlins, "", "",
                          std::to_string(4 * purlins * 10), "", ""},
                     });
}

TEST_F(StructureEndWalls, StudRowsByKind)
{
    Design d = designOf({.width = 6.0, .length = 8.0});
    tmodul opening = openingOf(d, kFrontWall, 2, 4, Kind::Door, 1800, 2100);
    // Gives the header beam a section other than the studs' C100-1.5, so that the filter on the
    // section below leaves it out of the stud rows.
    opening.headerProfile = "C100-2.0";
    d.model.openings = {opening};
    // One stud of each kind, each of its own length so that none merge.
    d.model.studs[0].clear();
    // Kind 4 is entered with two studs to show that the count reaches the pieces and the screws.
    for (uint8_t kind = 0; kind <= 17; ++kind)
        d.model.studs[0].push_back(stud(kind, 1000 + 10 * kind, kind == 4 ? 2 : 1));
    // The back wall must stay empty, because its base key is 24, the same key that the clips of
    // the front wall get (21 + 3).
    d.model.studs[1].clear();
    ASSERT_TRUE(run.run(d));

    const std::string suffix = ", OR #1";
    auto len = [](int kind) { return std::to_string(1000 + 10 * kind); };
    const std::vector<tSor> studs =
        rowsWhere([](const tSor &r) { return r.key == 21 && r.cell[CellSection] == "C100-1.5"; });
    // Kinds that share a name still make separate rows, because their lengths differ. Kinds 4 and
    // 12 are the ones with a fastener count worked out from their length, 1040 and 1120. Kind 4
    // adds 4 to it, which is 2 for each of its two studs, just as kinds 5 and 17 show 2 for one
    // stud.
    expectRows(
        studs,
        {
            {21, "FalvO", "[1] ált.falvázo. (1)(2)" + suffix, "C100-1.5", len(0), 1, "FF 100/2; FT 100/2", "", "", "4",
             ""},
            {21, "FalvO", "[1] ált.falvázo. (1)(2)" + suffix, "C100-1.5", len(3), 1, "FF 100/2; FT 100/2", "", "", "4",
             ""},
            {21, "FalvO", "[7] alsó csonka f.o. (9)(10)" + suffix, "C100-1.5", len(8), 1, "CA 100/1; CF 100/1", "", "",
             "", ""},
            {21, "FalvKO", "[2] kiváltó o. (5), kiv. OR #1", "C100-1.5", len(4), 2, "KO 100/2", "", "",
             std::to_string(fasteners(1040, 2) + 4), ""},
            {21, "FalvKO", "[2] kiváltó o. (5), kiv. OR #1", "C100-1.5", len(5), 1, "KO 100/2", "", "", "2", ""},
            {21, "FalvKO", "[2] kiváltó o. (5), kiv. OR #1", "C100-1.5", len(17), 1, "KO 100/2", "", "", "2", ""},
            {21, "FalvKO", "[2] kiváltó o. (5), kiv. OR #1", "C100-1.5", len(9), 1, "KO 100/2", "", "", "", ""},
            {21, "FalvK", "[4] felső csonka f.o. (1)(4)" + suffix, "C100-1.5", len(2), 1, "FF 100/2; FK 100/2", "", "",
             "4", ""},
            {21, "FalvK", "[4] felső csonka f.o. (1)(4)" + suffix, "C100-1.5", len(6), 1, "FF 100/2; FK 100/2", "", "",
             "4", ""},
            {21, "FalvK", "[4] felső csonka f.o. (1)(4)" + suffix, "C100-1.5", len(7), 1, "FF 100/2; FK 100/2", "", "",
             "4", ""},
            {21, "FalvK", "[4] felső csonka f.o. (1)(4)" + suffix, "C100-1.5", len(11), 1, "FF 100/2; FK 100/2", "", "",
             "4", ""},
            {21, "ATOK", "[8] ablaktok (11)(12)" + suffix, "C100-1.5", len(13), 1, "AT 100/2; AL 100/2", "", "", "",
             ""},
            {21, "ATOK-U", "[8] ablaktok (11)(12)" + suffix, "C100-1.5", len(16), 1, "AT 100/2; AL 100/2", "", "", "",
             ""},
            {21, "KTOK-U", "[5] kaputok (6)(7)" + suffix, "C100-1.5", len(15), 1, "KT 100/2; KL 100/2", "", "", "", ""},
            {21, "KTOK", "[5] kaputok (6)(7)" + suffix, "C100-1.5", len(12), 1, "KT 100/2; KL 100/2", "", "", "",
             std::to_string(fasteners(1120, 2))},
            {21, "KTOK", "[5] kaputok (6)(7)" + suffix, "C100-1.5", len(14), 1, "KT 100/2; KL 100/2", "", "", "", ""},
        });
    // Parts: the feet of the plain studs (node 2), sill studs (node 9) and jambs (node 7);
    // the clips of the cripple studs (node 4) and jambs (nodes 6, 11, 12). Kind 9 takes
    // only the end codes of its node, never its part.
    const std::vector<tSor> parts = rowsWhere([](const tSor &r) { return r.key >= 22 && r.key <= 24; });
    // Gives the pieces of the first part row with this name, or "none", so that a missing row
    // shows up as a readable difference. The names have a space before the comma because the wall
    // suffix itself starts with the comma.
    auto pieces = [&](const std::string &name) {
        for (const tSor &r : parts)
            if (r.cell[CellName] == name)
                return r.cell[CellPieces];
        return std::string("none");
    };
    // The counts follow from the kinds: 0 and 3 are the two plain studs, 8 is the one sill stud,
    // and 12, 14 and 15 are the three door jambs.
    EXPECT_EQ(pieces("oszloptalp (2) , OR #1"), "2");
    EXPECT_EQ(pieces("oszloptalp (9) , OR #1"), "1");
    EXPECT_EQ(pieces("oszloptalp (7) , OR #1"), "3");
    EXPECT_EQ(pieces("clip (4) , OR #1"), "4");
    // Three door jambs with two clips each make 6, whereas the four cripple studs above (kinds 2,
    // 6, 7 and 11) take one clip each.
    EXPECT_EQ(pieces("clip (6) , OR #1"), "6");
    EXPECT_EQ(pieces("clip (11) , OR #1"), "2");
    EXPECT_EQ(pieces("clip (12) , OR #1"), "2");
    // Kinds 1 and 10 add nothing at all.
    EXPECT_TRUE(rowsWhere([&](const tSor &r) {
                    // Keys 20 to 29 cover the members and their parts, so this looks for the
                    // lengths 1010 and 1100 in all of them.
                    return r.key / 10 == 2 && (r.cell[CellLength] == len(1) || r.cell[CellLength] == len(10));
                }).empty());
}

TEST_F(StructureEndWalls, EndWallsOfEndBaysAreNamedAfterTheBay)
{
    Design d = designOf({.width = 6.0, .length = 10.0, .front = 4, .back = 2});
    ASSERT_TRUE(run.run(d));
    EXPECT_FALSE(rowsNamed(run.bom.structure.bomRows, "[1] ált.falvázo. (1)(2), H-OR #1").empty());
    EXPECT_FALSE(rowsNamed(run.bom.structure.bomRows, "[1] ált.falvázo. (1)(2), H-OR #2").empty());
    // The name with the bay replaces the plain one, so the same studs must not be listed a second
    // time as OR #1.
    EXPECT_TRUE(rowsNamed(run.bom.structure.bomRows, "[1] ált.falvázo. (1)(2), OR #1").empty());
    // The stud heads of set-back end walls take the joint of the HH sections.
    EXPECT_EQ(rowsNamed(run.bom.structure.bomRows, "[1] ált.falvázo. (1)(2), H-OR #1").front()->cell[CellEndCodes],
              "FH 100/2; FT 100/2");
    // Node 1 of these sections also brings a connector, which shows that the parts and not just
    // the end codes come from the HH data.
    EXPECT_FALSE(rowsNamed(run.bom.structure.bomRows, "kapcsolóelem (1) , H-OR #1").empty());
}

TEST_F(StructureEndWalls, WideEndWallOpeningsByModule)
{
    struct Case {
        double width;
        int front;  // variant item: 0 normal, 4 recessed by 1 m
        int wall;   // 1 or 3
        int fields; // the module width
        bool window;
        const char *section; // the module's section
        const char *clip;    // nullptr: no clip row
        int clipPieces;
        std::string c8, c9;    // screws of the beam
        const char *stiffener; // nullptr: none
        int stiffenerLength;
        int sillLength; // 0: no sill beam (not a window)
    } cases[] = {
        {6.0, 0, 1, 4, false, "ZWP1-VF-4M", "CLIP03", fasteners(3900, 2), "", std::to_string(fasteners(3900, 8)),
         nullptr, 0, 0},
        {6.0, 0, 3, 5, true, "ZWP1-VF-5M", "CLIP03", fasteners(4900, 1), std::to_string(fasteners(4900, 2)),
         std::to_string(fasteners(4900, 2)), "C100-2.0", 4900, 4900},
        {6.0, 4, 1, 4, false, "ZWP1-HH-4M", "CLIP03", fasteners(3900, 2), "", std::to_string(fasteners(3900, 4)),
         nullptr, 0, 0},
        {6.0, 4, 1, 3, true, "ZWP1-HH-3M", "CLIP03", fasteners(2900, 2), "", std::to_string(fasteners(2900, 8)),
         nullptr, 0, 2900},
        {6.0, 0, 1, 2, false, "ZWP1-VF-2M", nullptr, 0, "", "", nullptr, 0, 0},
        {11.0, 0, 1, 4, false, "ZWP2-VF-4M", nullptr, 0, std::to_string(fasteners(3900, 2)),
         std::to_string(fasteners(3900, 2)), "U150-1.5", 3900, 0},
        {11.0, 0, 3, 5, true, "ZWP2-VF-5M", "CLIP07", fasteners(4900, 1), std::to_string(fasteners(4900, 2)),
         std::to_string(fasteners(4900, 2)), "C150-2.0", 4600, 4600},
        {11.0, 4, 1, 4, false, "ZWP2-HH-4M", "CLIP07", fasteners(3900, 1), std::to_string(fasteners(3900, 2)),
         std::to_string(fasteners(3900, 2)), "U150-1.5", 3900, 0},
        {11.0, 4, 1, 2, false, "ZWP2-HH-2M", "CLIP03", fasteners(1900, 1), "", std::to_string(fasteners(1900, 4)),
         nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        Design d = designOf({.width = c.width, .length = 10.0, .front = c.front, .overhang = "300"});
        // The opening is 200 narrower than its module and the header 100 narrower: 4 fields give
        // an opening of 3800 and a header of 3900. That header length is the one used in the
        // expected fastener counts.
        tmodul o = openingOf(d, c.wall, 2, 2 + c.fields, c.window ? Kind::Window : Kind::Door, c.fields * 1000 - 200,
                             1200, c.window ? 900 : 0);
        o.headerProfile = "C150-2.0";
        o.secondProfile = "C100-1.5";
        o.profileCount = 2;
        o.headerLength = c.fields * 1000 - 100;
        d.model.openings = {o};
        // Without studs, the rows under the wall's key come from the opening alone. This also
        // keeps clips of the front wall, which have key 24, out of the rows of the back wall.
        d.model.studs[0].clear();
        d.model.studs[1].clear();
        ASSERT_TRUE(run.run(d));
        // The two end walls have separate base keys, 21 for the front and 24 for the back, and the
        // kind of a part is added to them.
        const int a = c.wall == 1 ? 21 : 24;
        // Only the front is recessed in these cases, so the back wall keeps its plain name and its
        // VF section.
        const std::string setBack = c.wall == 1 && c.front != 0 ? "H-" : "";
        const std::string suffix = ", " + setBack + (c.wall == 1 ? "OR #1" : "OR #2");
        const std::string t = std::to_string(o.headerLength);

        // The end code depends on the design in two places: 150 instead of 100 above 10 m of
        // width, and /4 instead of /2 from 4 fields on. For 11 m and 5 fields it is KG 150/4.
        std::vector<ExpectedRow> expected = {
            {a, "FGer", "[3] kiv. gerenda (3)(3)" + suffix, "C150-2.0", t, 2,
             "KG " + std::string(c.width > 10 ? "150" : "100") + (c.fields >= 4 ? "/4" : "/2"), "", "", c.c8, c.c9}};
        const std::string ends = expected[0].ends;
        // The stiffener repeats the end code of the header. Its profile and length depend on the
        // module, so 5 fields in ZWP2 give 4600 although the header is 4900 long.
        if (c.stiffener)
            expected.push_back({a, "FGerM", "[3] kiv.ger.mer. (3)(3)" + suffix, c.stiffener,
                                std::to_string(c.stiffenerLength), 1, ends, "", "", "", ""});
        // The sill beam takes the opening's second profile, and its end code is /2 for every
        // module width.
        if (c.sillLength)
            expected.push_back({a, "AGer", "[6] alsó par.ger. (8)(8)" + suffix, "C100-1.5",
                                std::to_string(c.sillLength), 1,
                                std::string("PG ") + (c.width > 10 ? "150" : "100") + "/2", "", "", "", ""});
        // The filter takes every row with the wall's key, so a stiffener or sill beam that should
        // not be there fails the case as well. Rows left over from the case before would do the
        // same, so each run has to start with an empty bill.
        expectRows(rowsWhere([a](const tSor &r) { return r.key == a; }), expected);

        const std::vector<tSor> clips = rowsWhere([](const tSor &r) { return r.cell[CellName] == "[3] clip"; });
        if (c.clip) {
            // The clip key is the base key plus 3: 24 on the front wall and 27 on the back wall.
            // Its name carries no wall, unlike that of the strap below.
            expectRows(clips, {{a + 3, "", "[3] clip", c.clip, "", c.clipPieces, "", "", "", "", ""}});
        } else {
            EXPECT_TRUE(clips.empty()) << c.section;
        }
        // The header's strap comes from node 3 of the module's section.
        EXPECT_EQ(rowsNamed(run.bom.structure.bomRows, "heveder (3) " + suffix).size(), 1u) << c.section;
        // The call to front() is reached only when the check has failed and the list is not empty,
        // because gtest evaluates the streamed text only on failure.
        EXPECT_TRUE(run.messages.shown.empty()) << c.section << ": " << run.messages.shown.front();
    }
}

TEST_F(StructureEndWalls, MissingJointDataIsReportedOnceAndTheLookupsFailQuietly)
{
    const std::string dir = std::string(ZWP_STAGE_DIR) + "/no-such-folder";
    run.joints = loadJointData(dir, run.messages.sink());
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(run.messages.shown[0], Text(TextRow::MissingFile) + dir + "/OR-CSP.txt");
    // Removes the report about the missing file, so that the check after the run sees only what
    // the run itself shows.
    run.messages.shown.clear();

    Design d = designOf({.width = 5.0, .length = 7.0});
    ASSERT_TRUE(run.run(d));
    // The lookups of the studs' parts and end codes find nothing, without a box each.
    EXPECT_TRUE(run.messages.shown.empty());
    std::vector<const tSor *> studs = rowsNamed(run.bom.structure.bomRows, "[1] ált.falvázo. (1)(2), OR #1");
    // Two lengths of plain studs remain, and the size is asserted because the next lines read the
    // first of them.
    ASSERT_EQ(studs.size(), 2u);
    EXPECT_EQ(studs[0]->cell[CellEndCodes], "");
    EXPECT_EQ(studs[0]->cell[CellLD6T], "");
    EXPECT_TRUE(rowsNamed(run.bom.structure.bomRows, "oszloptalp (2) , OR #1").empty());
}

TEST_F(StructureEndWalls, AStudOfAnUnknownOpeningIsReported)
{
    Design d = designOf({.width = 5.0, .length = 7.0});
    // A stud of kind 8 takes its end codes from the module of its opening. Number 3 cannot be
    // found, as the openings are cleared below.
    d.model.studs[0] = {stud(8, 800, 1, 3)};
    d.model.studs[1].clear();
    d.model.openings.clear();
    ASSERT_TRUE(run.run(d));
    // Asserted, because front() on an empty list would be undefined. Only the first message is
    // compared, so further ones are allowed.
    ASSERT_FALSE(run.messages.shown.empty());
    EXPECT_EQ(run.messages.shown.front(), "Module nr. 3 does not exists.");
    // The row still stands, without end codes.
    std::vector<const tSor *> rows = rowsNamed(run.bom.structure.bomRows, "[7] alsó csonka f.o. (9)(10), OR #1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->cell[CellEndCodes], "");
}
