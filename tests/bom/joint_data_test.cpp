/*
 * Checks how joint hardware is read from a sectioned text file and how its entries are found. The
 * text becomes lines, a lookup finds a section header and then a node number, and the entry comes
 * back as comma text that the splitter can take apart again. Section names for the lookup are
 * built separately from the span, wall, end bays and module width. Failures return an empty text
 * or false and leave a message in the sink, which the tests read back in order.
 */
#include "base/files.h"
#include "bom/joint_data.h"
#include "bom_test_support.h"
#include "lang/language.h"

#include <gtest/gtest.h>

using namespace zwp;
using zwp::test::Messages;
using zwp::test::TempDir;

namespace
{

// The untidy parts are deliberate: blanks around a header and after commas, a trailing comma that
// leaves the last field empty, dashes for unused fields, and a blank line between sections. Node 1
// occurs in both sections with different codes, so a lookup in the wrong section would show.
const char *const kFixture = "; joint hardware\r\n"
                             "  [ZWP1-VF-4M]  \r\n"
                             "1, \"OL-G 150/4\", 2xHEV08, 4LD6+2LD6*\r\n"
                             "2,-,-,8LD6\r\n"
                             "3,\"OV 150/2\",SAB25,\r\n"
                             "\r\n"
                             "[ZWP1-HH-3M]\r\n"
                             "1,ZZ,OT 15/3,6LD6\r\n"
                             "7,later,KAPC03,2LD6\r\n";

// Each test gets its own parsed data and an empty message list, so message counts start from zero.
// The language is fixed because the missing-file message is compared in Hungarian.
class JointDataTest : public ::testing::Test
{
  protected:
    void SetUp() override { setLanguageIndex(1); }
    JointData data = jointDataFromText(kFixture);
    Messages messages;
};

} // namespace

// Blanks around a field are dropped, and inside quotes a doubled quote stands for one. A trailing
// comma yields one more empty field, whereas an empty or blank line yields no fields at all.
TEST(CommaText, SplitsLikeTheDataFileWritesIt)
{
    struct Case {
        const char *line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"1,OL-G,2xHEV08,4LD6+2LD6*", {"1", "OL-G", "2xHEV08", "4LD6+2LD6*"}},
        {"  1 , a ,b  ", {"1", "a", "b"}},
        {"1,OL-G 150/4,x", {"1", "OL-G", "150/4", "x"}}, // an unquoted blank ends the field
        {"1,\"OL-G 150/4\",x", {"1", "OL-G 150/4", "x"}},
        {"\"a \"\"q\"\" b\",c", {"a \"q\" b", "c"}},
        {"1,,3", {"1", "", "3"}},
        {"1,2,", {"1", "2", ""}},
        {"\"\",x", {"", "x"}},
        {"", {}},
        {"   ", {}},
        {"[ZWP1-VF-4M]", {"[ZWP1-VF-4M]"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitCommaText(c.line), c.fields) << c.line;
}

TEST(CommaText, JoinReadsBackFieldForField)
{
    const std::vector<std::vector<std::string>> rows = {
        {"1", "OL-G 150/4", "2xOT 15/4", "4LD6+2LD6*"},
        {"2", "", "-", "say \"hi\", twice"},
        {"3", "ő,ű", "", ""},
    };
    for (const auto &fields : rows)
        EXPECT_EQ(splitCommaText(joinCommaText(fields)), fields);
    // The round trip alone would also pass if every field were quoted. This pins down that quotes
    // are added only where they are needed, here for the blank.
    EXPECT_EQ(joinCommaText({"1", "OL-G 150/4", "-"}), "1,\"OL-G 150/4\",-");
}

// The entry is not the raw line but its fields joined anew: the blanks after the commas are gone,
// and the empty last field of node 3 is written as a pair of quotes.
TEST_F(JointDataTest, FindsTheNodeOfAnExactSection)
{
    EXPECT_EQ(findJointEntry(data, "ZWP1-VF-4M", 1, messages.sink()), "1,\"OL-G 150/4\",2xHEV08,4LD6+2LD6*");
    EXPECT_EQ(findJointEntry(data, "ZWP1-VF-4M", 3, messages.sink()), "3,\"OV 150/2\",SAB25,\"\"");
    EXPECT_TRUE(messages.shown.empty());
}

// The second name is only the beginning of an existing header, so a prefix match would wrongly
// find it.
TEST_F(JointDataTest, SectionHeadersMatchExactly)
{
    EXPECT_EQ(findJointEntry(data, "zwp1-vf-4m", 1, messages.sink()), "");
    EXPECT_EQ(findJointEntry(data, "ZWP1-VF-4", 1, messages.sink()), "");
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Section [zwp1-vf-4m] not found in file \"OR-CSP.txt\"",
                                                        "Section [ZWP1-VF-4] not found in file \"OR-CSP.txt\""}));
}

TEST_F(JointDataTest, MissingNodeIsReportedAndTheScanRunsToTheEnd)
{
    EXPECT_EQ(findJointEntry(data, "ZWP1-HH-3M", 9, messages.sink()), "");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Nr. 9 not found in section [ZWP1-HH-3M]"});
    // Node 7 is not in [ZWP1-VF-4M], but the lookup does not stop at the next header.
    EXPECT_EQ(findJointEntry(data, "ZWP1-VF-4M", 7, messages.sink()), "7,later,KAPC03,2LD6");
}

// Codes follow the order of the nodes asked for, and repeats are kept. A skipped node leaves no
// separator behind. A node that is not found is reported once and the remaining ones are still
// collected: 5 gives the message, 1 gives "ZZ".
TEST_F(JointDataTest, EndCodesSkipDashesAndEmptyFields)
{
    const int nodes[] = {2, 1, 3, 1};
    EXPECT_EQ(jointEndCodes(data, "ZWP1-VF-4M", nodes, messages.sink()), "OL-G 150/4; OV 150/2; OL-G 150/4");
    const int none[] = {2};
    EXPECT_EQ(jointEndCodes(data, "ZWP1-VF-4M", none, messages.sink()), "");
    const int missing[] = {5, 1};
    EXPECT_EQ(jointEndCodes(data, "ZWP1-HH-3M", missing, messages.sink()), "ZZ");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(JointDataTest, MissingFileIsReportedOnceAndLookupsFailSoft)
{
    TempDir dir;
    JointData none = loadJointData(dir.str(), messages.sink());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The slash binds tighter than the plus, so the full path is built first and then appended to
    // the message text.
    EXPECT_EQ(messages.shown[0], "Hiányzó fájl:" + dir / "OR-CSP.txt");
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(findJointEntry(none, "ZWP1-VF-4M", 1, messages.sink()), "");
    // The loaded data remembers that its file was missing, which keeps each later lookup from
    // adding a message of its own.
    EXPECT_EQ(messages.shown.size(), 1u); // the missing file was the message
    // An empty but readable file still reports what it lacks.
    EXPECT_EQ(findJointEntry(jointDataFromText(""), "ZWP1-VF-4M", 1, messages.sink()), "");
    EXPECT_EQ(messages.shown.back(), "Section [ZWP1-VF-4M] not found in file \"OR-CSP.txt\"");
}

TEST_F(JointDataTest, LoadsWindows1250Text)
{
    TempDir dir;
    // The bytes F5 and FB are ő and ű in Windows-1250, and the lookup returns them as UTF-8. Plain
    // line feeds are used here, where the fixture has carriage returns too.
    ASSERT_TRUE(writeFileAtomic(dir / "OR-CSP.txt", "[A]\n1,\xF5\xFB,-,2LD6\n"));
    JointData loaded = loadJointData(dir.str(), messages.sink());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(findJointEntry(loaded, "A", 1, messages.sink()), "1,őű,-,2LD6");
}

// The end bay that counts depends on the wall: wall 1 looks at the front and wall 3 at the back,
// so wall 3 with front 2 and back 0 still gives VF. Wall 2 gives HH without any end bay.
TEST(ModuleSection, NamesFollowSpanWallAndEndWallDepth)
{
    struct Case {
        bool wide;
        int wall, front, back, width;
        const char *name;
    };
    const Case cases[] = {
        {false, 1, 0, 0, 4, "ZWP1-VF-4M"}, {true, 1, 0, 0, 5, "ZWP2-VF-5M"}, {false, 1, 2, 0, 3, "ZWP1-HH-3M"},
        {false, 3, 2, 0, 4, "ZWP1-VF-4M"}, {true, 3, 0, 1, 2, "ZWP2-HH-2M"}, {false, 2, 0, 0, 4, "ZWP1-HH-4M"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(moduleSectionName(c.wide, c.wall, c.front, c.back, c.width), c.name);
}

// Indexes count from zero, so with two openings 0 and 1 pass and 2 is already outside. The message
// shows the index as it was passed, and valid ones leave no message.
TEST(ModuleSection, IndexOutsideTheOpeningsIsReported)
{
    Messages messages;
    EXPECT_TRUE(checkModuleIndex(0, 2, messages.sink()));
    EXPECT_TRUE(checkModuleIndex(1, 2, messages.sink()));
    EXPECT_FALSE(checkModuleIndex(2, 2, messages.sink()));
    EXPECT_FALSE(checkModuleIndex(-1, 2, messages.sink()));
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Module nr. 2 does not exists.", "Module nr. -1 does not exists."}));
}
