// The example designs shipped in examples/ load, keep their bytes through a save, and
// hold the buildings they are named after.
#include "base/files.h"
#include "lang/language.h"
#include "model/project_file.h"
#include "model_equality.h"

#include <gtest/gtest.h>

using namespace zwp;

namespace
{

struct Loaded {
    Design design;
    std::string bytes;
};

Loaded loadExample(const std::string &name)
{
    setLanguageIndex(1);
    Loaded l;
    const std::string path = std::string(ZWP_SOURCE_DIR) + "/examples/" + name;
    PanelEnv env;
    MessageLog messages;
    env.messages = &messages;
    EXPECT_TRUE(CheckProjectFile(path, env)) << path;
    NewDesign(l.design, env);
    EXPECT_TRUE(LoadProject(l.design, path, env)) << path << ": " << testing::PrintToString(messages.texts());
    l.bytes = readFile(path).value_or("");
    return l;
}

} // namespace

TEST(Examples, SaveLoadSaveKeepsEveryByteAndTheModel)
{
    for (const char *name : {"plain-5x7.ZWP", "insulated-10.5x16.ZWP", "whole-width-3x3.ZWP"}) {
        SCOPED_TRACE(name);
        Loaded l = loadExample(name);
        const std::string saved = projectFileText(l.design);
        EXPECT_EQ(saved, l.bytes);

        Design again;
        PanelEnv env;
        NewDesign(again, env);
        ASSERT_TRUE(LoadProjectText(again, saved, env));
        EXPECT_EQ(projectFileText(again), saved);
        test::expectSameDerivedModel(again.model, l.design.model);
    }
}

TEST(Examples, PlainBuilding)
{
    const Design d = loadExample("plain-5x7.ZWP").design;
    const BuildingModel &m = d.model;
    EXPECT_EQ(m.buildingWidth, 5.0);
    EXPECT_EQ(m.buildingLength, 7.0);
    EXPECT_EQ(m.eavesHeight, 3.0);
    EXPECT_EQ(m.frameDepth, 200);
    EXPECT_EQ(m.frames.size(), 8u);
    EXPECT_EQ(m.purlins, (std::vector<double>{9.5, 76.5, 143.5, 210.5, 277.5}));
    EXPECT_TRUE(m.openings.empty());
    EXPECT_EQ(d.panel.tetoszin.text(), "742");
    EXPECT_EQ(d.panel.oldalszin.text(), "001");
    EXPECT_TRUE(d.panel.KellEresz.checked);
    EXPECT_EQ(d.panel.meret.text(), "125/87");
}

TEST(Examples, InsulatedWithOpeningsOnEveryWall)
{
    const Design d = loadExample("insulated-10.5x16.ZWP").design;
    const BuildingModel &m = d.model;
    EXPECT_EQ(m.buildingWidth, 10.5);
    EXPECT_EQ(m.buildingLength, 16.0);
    EXPECT_TRUE(m.insulated);
    EXPECT_TRUE(m.frontOpen);
    EXPECT_EQ(m.frontEndDepth, 3);
    EXPECT_TRUE(m.wideSpan);
    bool onWall[5] = {};
    for (const tmodul &o : m.openings)
        onWall[o.wall] = true;
    EXPECT_TRUE(onWall[1] && onWall[2] && onWall[3] && onWall[4]);
    EXPECT_EQ(m.openings.size(), 7u);
    // The front gate over three fields of a wide open front: the non-normal header row.
    const tmodul &gate = m.openings[0];
    EXPECT_TRUE(gate.gate);
    EXPECT_EQ(gate.headerProfile, "C150-2.0");
    EXPECT_EQ(gate.secondValue, 100);
    EXPECT_EQ(gate.profileCount, 2);
    // The side-wall gate's run is trimmed: frames 5 and 8 end it.
    EXPECT_TRUE(m.frames[5].runStart);
    EXPECT_TRUE(m.frames[8].runEnd);
    EXPECT_EQ(m.frames[6].columnInterrupted[0], 1);
}

TEST(Examples, WholeWidthOpening)
{
    const Design d = loadExample("whole-width-3x3.ZWP").design;
    const BuildingModel &m = d.model;
    ASSERT_EQ(m.openings.size(), 1u);
    const tmodul &o = m.openings[0];
    EXPECT_EQ(o.first, 1);
    EXPECT_EQ(o.end, 4);
    EXPECT_EQ(o.width, 2500);
    EXPECT_EQ(o.left, 250);
    EXPECT_EQ(o.right, 250);
    // Door jambs 10 mm further out: p2 = 250 − 25 − 10, word 18 = p2 + 25.
    EXPECT_EQ(o.xLeft, 240);
    EXPECT_EQ(o.xRight, 2760);
    // No plain grid studs: corners, kings, jambs and the two cripples only.
    for (const Tfalvaz &s : m.studs[0])
        EXPECT_NE(s.kind, 0);
    EXPECT_TRUE(d.panel.tileRoof());
    EXPECT_FALSE(d.panel.withEaves());
}
