// Placement rules of wall openings, the middle bracing field and the list edits.
#include "design_fixture.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/openings.h"
#include "openings_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zwp
{
namespace
{

using test::Building;
using test::designOf;
using test::doorRun;

// Language and dictionary are shared by the whole process, and HintsAreTranslated changes both.
// Each test therefore starts from language 1 with a reset dictionary, which makes the hints come
// out as the Hungarian literals below.
class OpeningsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
};

// Drags from field `from` to field `to` on `wall` and applies the rules.
bool select(Design &d, int wall, int from, int to)
{
    // Field numbers start at 1, so a 0 in pressedField means the button is up and a 0 in
    // hoverField means no field is hovered. CheckSelection leaves its results in selFirst, selLast
    // and hintText of the same picture.
    d.picture.hoverWall = wall;
    d.picture.pressedField = from;
    d.picture.hoverField = to;
    return CheckSelection(d.model, d.picture);
}

const char *kNeighbourHint = "Legalább 1 teli mező legyen kiváltás mellett!";
const char *kOppositeHint = "Túloldalt nem lehet kiváltás!";
const char *kBracingHint = "Középső merevítést nem lehetne elhelyezni!";
const char *kOuterFieldHint = "Első és utolsó 1m-es mezőbe nem rakható nyílászáró!";
const char *kEndNeighbourHint = "Legalább 1 mező legyen két kiváltás között!";
const char *kThreeMetreHint = "Az első és utolsó mezőbe nem rakható nyílászáró, csak a teljes 3M szélességbe!";

// from and to are both part of the drag, so 2..5 covers four fields. Openings and selFirst/selLast
// use a half-open range instead, where the same run is [2, 6).
struct SelectionCase {
    int wall, from, to;
    bool accepted;
    const char *hint;
};

// The cases run in order on one design and one picture. An accepted case after a rejected one thus
// also proves that the earlier hint was cleared.
void expectSelections(Design &d, const std::vector<SelectionCase> &cases)
{
    for (const SelectionCase &c : cases) {
        SCOPED_TRACE("wall " + std::to_string(c.wall) + " fields " + std::to_string(c.from) + ".." +
                     std::to_string(c.to));
        EXPECT_EQ(select(d, c.wall, c.from, c.to), c.accepted);
        EXPECT_EQ(d.picture.hintText, c.hint);
    }
}

TEST_F(OpeningsTest, SelectionRunsFromTheLowerToTheHigherField)
{
    // Dragging backwards from 5 to 3 has to give the same [3, 6) as dragging forwards. selLast is
    // one past the last selected field.
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.picture.hoverWall = kSideWall;
    d.picture.pressedField = 5;
    d.picture.hoverField = 3;
    EXPECT_TRUE(CheckSelection(d.model, d.picture));
    EXPECT_EQ(d.picture.selFirst, 3);
    EXPECT_EQ(d.picture.selLast, 6);
    d.picture.pressedField = 0; // button up: the hovered field alone
    EXPECT_TRUE(CheckSelection(d.model, d.picture));
    EXPECT_EQ(d.picture.selFirst, 3);
    EXPECT_EQ(d.picture.selLast, 4);
}

TEST_F(OpeningsTest, NoHoveredFieldIsRejectedSilently)
{
    // The planted "old" shows that the hint is emptied even when the check stops for lack of a
    // hovered wall. The second half has a wall but field 0, which is rejected as well.
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.picture.hintText = "old";
    d.picture.hoverWall = 0;
    d.picture.hoverField = 3;
    EXPECT_FALSE(CheckSelection(d.model, d.picture));
    EXPECT_EQ(d.picture.hintText, "");
    d.picture.hoverWall = kSideWall;
    d.picture.hoverField = 0;
    EXPECT_FALSE(CheckSelection(d.model, d.picture));
}

TEST_F(OpeningsTest, SideWallFieldsOfSevenMetreBuilding)
{
    // Fields 1 and 7 at the corners stay closed on both side walls, leaving 2..6. The run 2..6
    // lies wholly inside that range, so its rejection comes from the limit of four fields per
    // side-wall run.
    Design d = designOf({.width = 5.0, .length = 7.0});
    expectSelections(d, {
                            {kSideWall, 1, 1, false, ""},
                            {kSideWall, 2, 2, true, ""},
                            {kSideWall, 6, 6, true, ""},
                            {kSideWall, 7, 7, false, ""},
                            {kOtherSideWall, 1, 1, false, ""},
                            {kOtherSideWall, 6, 6, true, ""},
                            {kSideWall, 2, 5, true, ""},  // four fields
                            {kSideWall, 2, 6, false, ""}, // five fields
                        });
}

TEST_F(OpeningsTest, OpenAndRecessedBaysMoveTheFirstFreeField)
{
    // Front "nyitott szín 3": depth 3 at the start of wall 2 and the end of wall 4.
    Design d = designOf({.width = 5.0, .length = 8.0, .front = 2});
    // With 3 m open at the front, fields 1..3 of wall 2 are gone and field 4 becomes the closed
    // corner field, which leaves 5..7. Wall 4 is numbered from the other end: field f faces 9 - f,
    // so its free fields are 2..4.
    expectSelections(d, {
                            {kSideWall, 4, 4, false, ""},
                            {kSideWall, 5, 5, true, ""},
                            {kSideWall, 7, 7, true, ""},
                            {kSideWall, 8, 8, false, ""},
                            {kOtherSideWall, 2, 2, true, ""},
                            {kOtherSideWall, 4, 4, true, ""},
                            {kOtherSideWall, 5, 5, false, ""},
                        });
    // Back "hátrahúzott 2": depth 2 at the far end of wall 2.
    Design r = designOf({.width = 5.0, .length = 8.0, .back = 5});
    // Here the closed part of wall 2 ends at field 6, which is its corner field. On wall 4 the
    // same corner is 9 - 6 = 3, so the free fields start at 4.
    expectSelections(r, {
                            {kSideWall, 5, 5, true, ""},
                            {kSideWall, 6, 6, false, ""},
                            {kOtherSideWall, 3, 3, false, ""},
                            {kOtherSideWall, 4, 4, true, ""},
                        });
}

TEST_F(OpeningsTest, NeighbourOfATrimmedOpeningNeedsAFullField)
{
    // On a side wall two touching openings are refused as soon as one of them is wider than a
    // single field. The door [3, 4) is single, so field 4 alone may touch it but the run 4..5 may
    // not.
    Design d = designOf({.width = 5.0, .length = 7.0});
    d.model.openings.push_back(doorRun(kSideWall, 3, 4));
    expectSelections(d, {
                            {kSideWall, 4, 5, false, kNeighbourHint},
                            {kSideWall, 4, 4, true, ""},
                            {kSideWall, 2, 2, true, ""},
                            {kOtherSideWall, 4, 5, true, ""}, // the other wall is not a neighbour
                        });
    // Now the existing door [3, 5) is the wide one, so even the single fields 5 and 2 on either
    // side of it are refused. Field 6 leaves field 5 full and passes.
    d.model.openings[0] = doorRun(kSideWall, 3, 5);
    expectSelections(d, {
                            {kSideWall, 5, 5, false, kNeighbourHint},
                            {kSideWall, 2, 2, false, kNeighbourHint},
                            {kSideWall, 6, 6, true, ""},
                        });
}

TEST_F(OpeningsTest, NoTrimmedRunFacingATrimmedRun)
{
    // On a 10 m wall 4, [4, 7) faces fields 4..7 of wall 2.
    Design d = designOf({.width = 5.0, .length = 10.0});
    // On 10 m, field f of one wall faces 11 - f of the other, so the door's fields 4, 5 and 6 face
    // 7, 6 and 5. The run 2..4 stops just before them and 8..9 starts just after, while 2..5 and
    // 7..8 each share one field.
    d.model.openings.push_back(doorRun(kOtherSideWall, 4, 7));
    expectSelections(d, {
                            {kSideWall, 2, 4, true, ""},
                            {kSideWall, 2, 5, false, kOppositeHint},
                            {kSideWall, 7, 8, false, kOppositeHint},
                            {kSideWall, 8, 9, true, ""},
                            {kSideWall, 5, 5, true, ""}, // a single field needs no trimmer
                        });
    // The rule needs a multi-field run on both sides. A one-field door in field 4 faces field 7,
    // yet the run 5..7 is accepted.
    d.model.openings[0] = doorRun(kOtherSideWall, 4, 5);
    EXPECT_TRUE(select(d, kSideWall, 5, 7));
}

TEST_F(OpeningsTest, MiddleBracingMustStayPlaceable)
{
    // Openings are pushed straight into the model, which bypasses the placement rules; that is how
    // a six-field door gets onto a side wall here. Fields 6..11 face 17 - f, that is 11..6, so no
    // candidate is left and even the distant field 3 is refused.
    Design d = designOf({.width = 5.0, .length = 16.0});
    // Wall 4 fields 6..11 face every candidate of wall 2 (9, 8, 10, 7, 11, 6).
    d.model.openings.push_back(doorRun(kOtherSideWall, 6, 12));
    expectSelections(d, {{kSideWall, 3, 3, false, kBracingHint}});
    // A later hint replaces an earlier one: the neighbour rule fails first here.
    d.model.openings.push_back(doorRun(kSideWall, 2, 4));
    expectSelections(d, {{kSideWall, 4, 4, false, kBracingHint}});
}

TEST_F(OpeningsTest, EndWallsOfOddWholeMetreWidthKeepTheOuterFieldsFree)
{
    // A width of 5 m is odd and whole, so fields 1 and 5 are closed and a run touching either one,
    // such as 1..3, is refused too. At 5.5 m the same outer fields are allowed.
    Design five = designOf({.width = 5.0, .length = 7.0});
    expectSelections(five, {
                               {kFrontWall, 1, 1, false, kOuterFieldHint},
                               {kBackWall, 5, 5, false, kOuterFieldHint},
                               {kFrontWall, 1, 3, false, kOuterFieldHint},
                               {kFrontWall, 2, 4, true, ""},
                           });
    Design fiveHalf = designOf({.width = 5.5, .length = 7.0});
    expectSelections(fiveHalf, {
                                   {kFrontWall, 1, 1, true, ""},
                                   {kBackWall, 5, 5, true, ""},
                               });
}

TEST_F(OpeningsTest, EndWallRunsOfUpToFiveFields)
{
    // End walls take one field more than side walls: 1..5 passes and 1..6 does not. The even width
    // of 8 m keeps the outer-field rule out of the way, so field 1 may be used.
    Design d = designOf({.width = 8.0, .length = 7.0});
    expectSelections(d, {
                            {kFrontWall, 1, 5, true, ""},
                            {kFrontWall, 1, 6, false, ""},
                        });
}

TEST_F(OpeningsTest, TwoTrimmedEndWallRunsNeedAFieldBetween)
{
    // Unlike on side walls, both openings must span several fields before a gap is required. The
    // door [2, 4) ends where 4..5 begins, so that run is refused, but field 4 alone is not.
    Design d = designOf({.width = 8.0, .length = 7.0});
    d.model.openings.push_back(doorRun(kFrontWall, 2, 4));
    expectSelections(d, {
                            {kFrontWall, 4, 5, false, kEndNeighbourHint},
                            {kFrontWall, 4, 4, true, ""}, // a single field beside it is allowed
                            {kFrontWall, 5, 6, true, ""},
                            {kBackWall, 4, 5, true, ""},
                        });
    // The same selection touches from the other side: 4..5 is [4, 6) and this door starts at 6.
    d.model.openings[0] = doorRun(kFrontWall, 6, 8);
    expectSelections(d, {{kFrontWall, 4, 5, false, kEndNeighbourHint}});
    d.model.openings[0] = doorRun(kFrontWall, 3, 4); // single-field openings need no gap
    expectSelections(d, {{kFrontWall, 4, 5, true, ""}});
}

TEST_F(OpeningsTest, ThreeMetreEndWallTakesTheMiddleOrTheWholeWidth)
{
    // On a 3 m end wall the single middle field or all three fields are accepted. The runs 1..2
    // and 2..3 include the middle but still fail, because they take one outer field without the
    // other.
    Design d = designOf({.width = 3.0, .length = 7.0, .eaves = 2.5});
    expectSelections(d, {
                            {kFrontWall, 2, 2, true, ""},
                            {kFrontWall, 1, 3, true, ""},
                            {kBackWall, 1, 3, true, ""},
                            {kFrontWall, 1, 1, false, kThreeMetreHint},
                            {kFrontWall, 3, 3, false, kThreeMetreHint},
                            {kFrontWall, 1, 2, false, kThreeMetreHint},
                            {kFrontWall, 2, 3, false, kThreeMetreHint},
                        });
}

TEST_F(OpeningsTest, HintsAreTranslated)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that share the temporary directory from using each other's
    // dictionary.
    const fs::path dir = fs::temp_directory_path() / ("zwp_openings_hint_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // "Túloldalt nem lehet kiváltás!" in Windows-1250, as a dictionary holds it.
        std::ofstream f(dir / "lang2.lng", std::ios::binary);
        // A hex escape in a C++ string runs on through all following hex digits. It ends correctly
        // here because the next letters are l and s; a letter from a to f would become part of the
        // byte.
        f << "T\xfaloldalt nem lehet kiv\xe1lt\xe1s!=No trimmed opening opposite!\r\n";
    }
    // The language index is chosen before loading, and it matches the 2 in the name lang2.lng.
    setLanguageIndex(2);
    resetDictionary();
    ASSERT_TRUE(LoadDictionary(dir.string()));
    Design d = designOf({.width = 5.0, .length = 10.0});
    d.model.openings.push_back(doorRun(kOtherSideWall, 4, 7));
    EXPECT_FALSE(select(d, kSideWall, 2, 5));
    EXPECT_EQ(d.picture.hintText, "No trimmed opening opposite!");
    fs::remove_all(dir);
}

// front and back are variant indices, not depths: front 2 is the open bay of depth 3. first and
// end form a half-open selection on wall, with first 0 meaning none. expected is the field for the
// bracing, 0 if none is needed and -1 if no candidate is free.
struct BracingCase {
    double length;
    int front, back;
    std::vector<tmodul> openings;
    int first, end, wall;
    int expected;
};

TEST_F(OpeningsTest, MiddleBracingField)
{
    // With d the closed length and h = d / 2 rounded down, the candidates are h + 1, h, h + 2, h -
    // 1, h + 3 and, for even d, h - 2. On 16 m that gives 9, 8, 10, 7, 11, 6. The first one free
    // on both walls wins, so a door on [8, 10) blocks 9 and 8 and moves the bracing to 10.
    const std::vector<BracingCase> cases = {
        {12, 0, 0, {doorRun(kSideWall, 2, 12)}, 0, 0, 0, 0}, // up to 12 m none is needed
        {16, 0, 0, {}, 0, 0, 0, 9},
        {16, 0, 0, {doorRun(kSideWall, 8, 10)}, 0, 0, 0, 10},
        // [8, 10) on wall 2 and field 7 of wall 4 (facing 10): the bracing goes to 7.
        {16, 0, 0, {doorRun(kSideWall, 8, 10), doorRun(kOtherSideWall, 7, 8)}, 0, 0, 0, 7},
        {16, 0, 0, {doorRun(kSideWall, 7, 10), doorRun(kOtherSideWall, 7, 8)}, 0, 0, 0, 11},
        // Front open bay of depth 3: d = 13, candidates 7, 6, 8, 5, 9 shifted by 3.
        {16, 2, 0, {}, 0, 0, 0, 10},
        {16, 2, 0, {doorRun(kSideWall, 9, 12)}, 0, 0, 0, 8},
        // Odd d tries five candidates only; even d a sixth (h - 2).
        {13, 0, 0, {doorRun(kSideWall, 5, 10)}, 0, 0, 0, -1},
        {14, 0, 0, {doorRun(kSideWall, 6, 11)}, 0, 0, 0, 5},
        // The selection counts on its own wall only, and only when given.
        {16, 0, 0, {}, 9, 11, kSideWall, 8},
        {16, 0, 0, {}, 8, 9, kOtherSideWall, 8},
        {16, 0, 0, {}, 9, 11, kOtherSideWall, 9},
        {16, 0, 0, {}, 0, 11, kSideWall, 9},
    };
    for (const BracingCase &c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + " sel " + std::to_string(c.first) + ".." +
                     std::to_string(c.end) + " expect " + std::to_string(c.expected));
        Design d = designOf({.width = 5.0, .length = c.length, .front = c.front, .back = c.back});
        // Direct assignment allows runs that the selection rules would refuse, such as ten fields
        // in the 12 m case.
        d.model.openings = c.openings;
        EXPECT_EQ(MiddleBracingField(d.model, c.first, c.end, c.wall), c.expected);
    }
}

TEST_F(OpeningsTest, DeleteOpeningsKeepsTheOthersInOrder)
{
    BuildingModel m;
    // Each opening's first field is its list position plus 2, so the values left after a deletion
    // show which entries survived.
    for (int i = 0; i < 5; ++i)
        m.openings.push_back(doorRun(kSideWall, 2 + i, 3 + i));
    // Positions start at 0 and all refer to the list as it was before the call. Removing them one
    // by one from the front would shift the rest, and the 3 would then hit the opening at field 6
    // instead of the one at 5.
    DeleteOpenings(m, "1,3");
    ASSERT_EQ(m.openings.size(), 3u);
    EXPECT_EQ(m.openings[0].first, 2);
    EXPECT_EQ(m.openings[1].first, 4);
    EXPECT_EQ(m.openings[2].first, 6);
    // Spaces around a number are tolerated, while text, empty parts and positions outside the list
    // are ignored. Just position 2 counts here, which removes the opening at field 6.
    DeleteOpenings(m, " 2 ,x,9,,-1");
    ASSERT_EQ(m.openings.size(), 2u);
    EXPECT_EQ(m.openings[1].first, 4);
    DeleteOpenings(m, "");
    EXPECT_EQ(m.openings.size(), 2u);
}

TEST_F(OpeningsTest, OverlapIncludesARunInsideTheSelection)
{
    BuildingModel m;
    // The result holds list positions in ascending order, and both ranges are half-open. The
    // selection [3, 7) cuts [2, 4) and contains [5, 6), but does not reach [7, 9), which begins at
    // its excluded end. [8, 9) is the reverse case, a selection lying inside an opening.
    m.openings = {doorRun(kSideWall, 2, 4), doorRun(kSideWall, 5, 6), doorRun(kOtherSideWall, 3, 4),
                  doorRun(kSideWall, 7, 9)};
    EXPECT_EQ(overlappingOpenings(m, kSideWall, 3, 7), (std::vector<int>{0, 1}));
    EXPECT_EQ(overlappingOpenings(m, kSideWall, 4, 5), (std::vector<int>{}));
    EXPECT_EQ(overlappingOpenings(m, kSideWall, 8, 9), (std::vector<int>{3}));
    EXPECT_EQ(overlappingOpenings(m, kOtherSideWall, 1, 6), (std::vector<int>{2}));
}

} // namespace
} // namespace zwp
