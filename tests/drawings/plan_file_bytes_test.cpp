// The permission-plan files of the example designs and of the largest design the
// benchmarks measure, byte for byte as kept in data/plans: the writer may get faster, the
// files it writes or gives in memory stay the same. After an intended change of the
// drawing, run this test with ZWP_UPDATE_PLAN_FILES=1 to write the kept files anew, and
// read their difference.
#include "plan_fixture.h"

#include "../../bench/largest_design.h"
#include "lang/dictionary.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>

namespace zwp
{
namespace
{

const std::filesystem::path kKept = ZWP_SOURCE_DIR "/tests/drawings/data/plans";

Design example(const std::string &name)
{
    MessageLog messages;
    PanelEnv env;
    env.messages = &messages;
    Design d;
    NewDesign(d, env);
    const std::string path = ZWP_SOURCE_DIR "/examples/" + name;
    if (!LoadProject(d, path, env))
        ADD_FAILURE() << path << ": " << testing::PrintToString(messages.texts());
    return d;
}

// Where two files first differ, as line number and both lines.
std::string firstDifference(const std::string &kept, const std::string &written)
{
    size_t at = 0, line = 1;
    while (at < kept.size() && at < written.size() && kept[at] == written[at])
        line += kept[at++] == '\n';
    auto lineAt = [at](const std::string &s) {
        const size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t start = from == std::string::npos || at == 0 ? 0 : from + 1;
        return s.substr(start, s.find('\r', start) - start);
    };
    return "line " + std::to_string(line) + ": kept \"" + lineAt(kept) + "\", written \"" + lineAt(written) + "\"";
}

struct Case {
    std::string name;
    std::function<Design()> design;
    int scale;
};

class PlanFileBytes : public ::testing::TestWithParam<Case>
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
    }
};

TEST_P(PlanFileBytes, AsKept)
{
    const Case &c = GetParam();
    const Design d = c.design();
    const std::string written = (test::planScratchDir() / (c.name + ".dxf")).string();
    writePlanFile(d, written, c.scale);
    const std::string bytes = readFile(written).value_or("");
    ASSERT_GT(bytes.size(), 10000u);
    const std::string kept = (kKept / (c.name + ".dxf")).string();
    if (std::getenv("ZWP_UPDATE_PLAN_FILES")) {
        std::string error;
        ASSERT_TRUE(writeFileAtomic(kept, bytes, &error)) << error;
    }
    const std::string expected = readFile(kept).value_or("");
    ASSERT_FALSE(expected.empty()) << kept << " is missing";
    if (bytes != expected)
        FAIL() << c.name << " differs from " << kept << " at " << firstDifference(expected, bytes);
    EXPECT_TRUE(planFileBytes(d, c.scale) == bytes) << "the file in memory differs from the file written";
}

INSTANTIATE_TEST_SUITE_P(
    ExamplesAndLargest, PlanFileBytes,
    ::testing::Values(Case{"insulated-10.5x16-100", [] { return example("insulated-10.5x16.ZWP"); }, 100},
                      Case{"plain-5x7-50", [] { return example("plain-5x7.ZWP"); }, 50},
                      Case{"whole-width-3x3-25", [] { return example("whole-width-3x3.ZWP"); }, 25},
                      Case{"largest-100", [] { return bench::largestDesign(); }, 100}),
    [](const ::testing::TestParamInfo<Case> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace zwp
