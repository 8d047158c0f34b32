// The running program's state: start-up, price lists, the File menu's operations, the
// one owner of the recalculation hooks and the page inputs, on the shipped data of the
// runnable tree and a settings store of the test's own.
#include "base/files.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/panel_handlers.h"
#include "project/data_dirs.h"
#include "project/session.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace zwp;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

const std::string kStage = ZWP_STAGE_DIR;
const std::string kExamples = std::string(ZWP_SOURCE_DIR) + "/examples/";

// Shared ground for the session tests. Sessions are local to the tests and end before the fixture
// does, while the settings directory and the message log stay. A second Session built from setup()
// therefore finds what the first one stored, just as at the next start of the program.
class SessionTest : public ::testing::Test
{
  protected:
    // The language index is global to the process and some tests change it, so each test sets it
    // again.
    void SetUp() override { setLanguageIndex(1); }

    // Price lists are looked for under programDir and joint data under dataDir, so a test can take
    // away one and keep the other. An empty dataDir makes the session find the directory from its
    // settings.
    SessionSetup setup(const std::string &dataDir = kStage + "/data") const
    {
        SessionSetup s;
        s.programDir = kStage;
        s.dataDir = dataDir;
        s.registryDir = dir / "registry";
        s.writeMissingPrices = false;
        return s;
    }

    // A session started as the program starts: joint data, price lists, a price list,
    // a new design.
    void start(Session &s)
    {
        // A failed ASSERT here leaves only start(), not the calling test. The price lists must be
        // listed before one can be selected, and the new design comes last so that it is priced
        // from the selected list.
        ASSERT_TRUE(s.loadJointData());
        s.listPriceLists();
        ASSERT_TRUE(s.selectPriceListAtStart());
        s.newDesign();
    }

    test::TempDir dir;
    // Takes the place of message boxes: the sessions write to it and the tests read which texts
    // the user would have seen.
    MessageLog boxes;
};

TEST_F(SessionTest, StartsUntitledWithTheFirstPriceListAndIssuerData)
{
    {
        // The inner block ends this session before the next one begins, so the issuer data can
        // reach the second one only through the settings store.
        Session first(boxes, setup());
        ASSERT_TRUE(first.storeIssuer({"Acél Kft.", "Győr", "+36 1", "+36 2"}));
    }
    Session s(boxes, setup());
    start(s);
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes.texts());
    EXPECT_EQ(s.prices().selectedIndex, 0);
    EXPECT_TRUE(s.untitled());
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(s.fileName(), "Névnélküli");
    EXPECT_EQ(s.designName(), "Névnélküli");
    EXPECT_EQ(s.windowTitle(), "Vartek-ZWPSoft v2.0 - Névnélküli (" + s.prices().loadedTitle + ")");
    const DocumentFields &f = s.design().documents;
    EXPECT_EQ(f.quotation[0], "Acél Kft.");
    EXPECT_EQ(f.quotation[3], "+36 2");
    EXPECT_FALSE(f.quotation[10].empty()); // valid until
    EXPECT_FALSE(f.quotation[11].empty()); // today
    EXPECT_NE(f.quotation[10], f.quotation[11]);

    // With false the new design starts without the stored issuer data, which is still in the
    // store.
    s.newDesign(false);
    EXPECT_EQ(s.design().documents.quotation[0], "");
}

TEST_F(SessionTest, TheChosenPriceListIsSelectedAtTheNextStart)
{
    // Declared outside the block because the title is needed after the session that supplied it is
    // gone.
    std::string second;
    {
        Session s(boxes, setup());
        start(s);
        ASSERT_GE(s.prices().priceListTitles.size(), 2u);
        second = s.prices().priceListTitles[1];
        ASSERT_TRUE(s.choosePriceList(second));
        ASSERT_TRUE(s.storePriceChoice());
    }
    Session s(boxes, setup());
    start(s);
    EXPECT_EQ(s.prices().selectedPriceTitle, second);
    EXPECT_EQ(s.prices().selectedIndex, 1);
}

TEST_F(SessionTest, WithoutPriceListsNothingIsPricedAndTheBoxSaysSo)
{
    SessionSetup empty = setup();
    // Only programDir is moved to the empty directory, so the missing price lists are the single
    // thing wrong. Selecting at start reports this in a box and returns false, while naming a file
    // that does not exist throws.
    empty.programDir = dir.str();
    Session bare(boxes, empty);
    bare.listPriceLists();
    EXPECT_FALSE(bare.selectPriceListAtStart());
    EXPECT_THAT(boxes.texts(MessageKind::Error), ElementsAre(noPriceListMessage(dir.str())));
    EXPECT_THROW(bare.usePriceListFile(dir / "prices.none"), ProjectError);
}

TEST_F(SessionTest, MissingJointDataIsReportedAndRemembered)
{
    Session s(boxes, setup(dir.str()));
    EXPECT_FALSE(s.loadJointData());
    const std::string path = dir / "OR-CSP.txt";
    // ElementsAre with one entry demands exactly one message, although the directory is completely
    // empty.
    EXPECT_THAT(boxes.texts(MessageKind::Error), ElementsAre("Hiányzó fájl:" + path));
    EXPECT_THAT(s.missingFiles(), ElementsAre(path));
}

TEST_F(SessionTest, OpenSaveAndSaveAsKeepTheFileName)
{
    Session s(boxes, setup());
    start(s);
    EXPECT_FALSE(s.save()); // untitled: the caller asks for a name

    ASSERT_TRUE(s.openProject(kExamples + "plain-5x7.ZWP"));
    EXPECT_EQ(s.fileName(), kExamples + "plain-5x7.ZWP");
    EXPECT_EQ(s.designName(), "plain-5x7");
    EXPECT_TRUE(s.modified()); // the handlers run while loading set the flag
    EXPECT_GT(s.bom().grandTotal, 0);

    const std::string copy = dir / "copy.ZWP";
    // Writing the panel field alone does not change the model. The handler carries the value over,
    // recalculates and sets the modified flag, as after an entry by the user.
    s.design().panel.szel2 = 9;
    szel2Entered(s.design(), s.panelEnv());
    EXPECT_TRUE(s.modified());
    ASSERT_TRUE(s.saveAs(copy));
    EXPECT_EQ(s.fileName(), copy);
    EXPECT_FALSE(s.modified());
    EXPECT_TRUE(s.save());

    // Not a project: the design stays as it was.
    const std::string text = dir / "note.ZWP";
    ASSERT_TRUE(writeFileAtomic(text, "hello\r\n"));
    // A file of another kind is refused by the return value alone; the log is still empty a few
    // lines down.
    EXPECT_FALSE(s.openProject(text));
    EXPECT_EQ(s.fileName(), copy);
    EXPECT_EQ(s.design().model.buildingLength, 9);
    EXPECT_TRUE(boxes.empty());

    // A failed save keeps the name and the modified flag.
    s.design().panel.szel2 = 10;
    szel2Entered(s.design(), s.panelEnv());
    EXPECT_FALSE(s.saveAs(dir / "no/x.ZWP"));
    EXPECT_EQ(s.fileName(), copy);
    EXPECT_TRUE(s.modified());
    EXPECT_THAT(boxes.texts(MessageKind::Error),
                ElementsAre("Hiba történt mentéskor! A projekt nem került rögzítésre."));

    Session again(boxes, setup());
    start(again);
    ASSERT_TRUE(again.openProject(copy));
    // The length is 9 and not 10, because the save that failed went to another path and left this
    // file as it was.
    EXPECT_EQ(again.design().model.buildingLength, 9);
}

TEST_F(SessionTest, AnOpenedDesignIsViewedFromItsOwnDistance)
{
    Session s(boxes, setup());
    start(s);
    std::vector<double> lengths;
    RecalcHooks view;
    // Notes the building length at the moment of each camera reset, which shows whether the reset
    // came before or after the file's values were in the model.
    view.resetCamera = [&](Design &d) { lengths.push_back(d.model.buildingLength); };
    s.setViewHooks(view);
    ASSERT_TRUE(s.openProject(kExamples + "insulated-10.5x16.ZWP"));
    // The empty design's reset comes first; the last one sees the loaded building.
    ASSERT_FALSE(lengths.empty());
    EXPECT_EQ(lengths.back(), 16);
}

TEST_F(SessionTest, PagesNameTheCoatingsInTheRunsLanguage)
{
    Session s(boxes, setup());
    start(s);
    ASSERT_TRUE(s.openProject(kExamples + "insulated-10.5x16.ZWP"));
    // The language changes after the project is loaded, so the English names can only come from a
    // lookup made when documentInputs is called. The dictionary is emptied before loading so that
    // no entries of the old language remain.
    setLanguageIndex(2);
    resetDictionary();
    ASSERT_TRUE(LoadDictionary(ZWP_STAGE_DIR));
    const DocumentInputs in = s.documentInputs();
    // Index and dictionary are global, and SetUp restores only the index, so both are put back
    // here before the checks.
    setLanguageIndex(1);
    resetDictionary();
    EXPECT_EQ(in.wall.coating, "Poliester");
    EXPECT_EQ(in.roof.coating, "Zentacoat 50");
    EXPECT_EQ(in.roof.colourCode, "434");
}

TEST_F(SessionTest, AFullRecalculationPricesBeforeTheViewsShowIt)
{
    Session s(boxes, setup());
    start(s);
    std::vector<std::string> calls;
    RecalcHooks view;
    view.paintPicture = [&](Design &) { calls.push_back("paint"); };
    // The total is read inside the view's hook. If the session called the view before its own
    // pricing, the text would not show the finished sum.
    view.buildBom = [&](Design &) { calls.push_back("bom " + std::to_string(s.bom().grandTotal)); };
    view.renderFrame = [&](Design &) { calls.push_back("render"); };
    s.setViewHooks(view);

    s.design().panel.szel1 = 6.5;
    szel1Entered(s.design(), s.panelEnv()); // a panel handler runs the session's hooks
    // Hooks that are not set are skipped, so a full run leaves exactly these three entries.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "paint");
    EXPECT_THAT(calls[1], testing::StartsWith("bom "));
    EXPECT_NE(calls[1], "bom 0");
    EXPECT_EQ(calls[2], "render");

    calls.clear();
    s.recalculate(true, false); // a hover: the picture only
    EXPECT_THAT(calls, ElementsAre("paint"));
}

TEST_F(SessionTest, PageInputsCarryTheBillOfMaterials)
{
    Session s(boxes, setup());
    start(s);
    ASSERT_TRUE(s.openProject(kExamples + "insulated-10.5x16.ZWP"));
    // The page inputs gather figures from several levels of the bill of materials; the cladding
    // sums come from its nested part.
    const DocumentInputs in = s.documentInputs();
    const BillOfMaterials &bom = s.bom();
    EXPECT_EQ(in.amounts.structureNetPrice, bom.structureNetPrice);
    EXPECT_EQ(in.amounts.roofCladdingPrice, bom.cladding.roofCladdingPrice);
    EXPECT_EQ(in.amounts.gutterTotal, bom.cladding.gutterTotal);
    EXPECT_EQ(in.counts.windowCount, bom.counts.windowCount);
    EXPECT_EQ(in.currencyText, currencyText(s.prices()));
    EXPECT_DOUBLE_EQ(in.width, 10.5);

    // A field holding just a space counts as blank and is filled again, while the customer's text
    // in field 5 must survive.
    s.design().documents.quotation[0] = " ";
    s.design().documents.quotation[5] = "Vevő";
    s.fillBlankDocumentFields();
    EXPECT_EQ(s.design().documents.quotation[0], s.freshDocumentFields().quotation[0]);
    EXPECT_EQ(s.design().documents.quotation[5], "Vevő");
}

TEST_F(SessionTest, TheDataDirectoryFollowsTheSettingsAndTheLanguage)
{
    SettingsStore store(dir / "registry");
    // The order of choice is the directory given by the caller, then the stored DataDir, then data
    // under the program directory.
    EXPECT_EQ(dataDirOf("/chosen", store, "/prog"), "/chosen");
    EXPECT_EQ(dataDirOf("", store, "/prog"), "/prog/data");
    ASSERT_TRUE(store.openKey(Hive::CurrentUser, kProgramKey, true));
    ASSERT_TRUE(store.writeString(Hive::CurrentUser, kProgramKey, "DataDir", dir / "data"));
    EXPECT_EQ(dataDirOf("", store, "/prog"), dir / "data");

    std::filesystem::create_directories(dir / "data2");
    // The language number is appended to the directory name if such a directory exists: data2
    // does, data3 does not, so language 3 stays with the plain one.
    EXPECT_EQ(languageDataDir(dir / "data", 2), dir / "data2");
    EXPECT_EQ(languageDataDir(dir / "data", 3), dir / "data");

    SessionSetup fromStore = setup("");
    Session s(boxes, fromStore);
    EXPECT_EQ(s.dataDir(), dir / "data");
    s.setLanguage(2);
    EXPECT_EQ(s.dataDir(), dir / "data2");
    EXPECT_EQ(s.fileName(), "Noname");
    // Going back gives data again, so the name is built from the base directory and not from the
    // one in use. The switch to language 2 also renamed the untitled design.
    s.setLanguage(1);
    EXPECT_EQ(s.dataDir(), dir / "data");
}

} // namespace
