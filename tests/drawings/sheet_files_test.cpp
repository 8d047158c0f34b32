// Every statics sheet and joint picture the name rules can ask for, for every design a
// user can enter, is in the runnable tree's data folder and loads.
#include "drawings/document_sheet.h"
#include "drawings/joint_names.h"
#include "drawings/sheet_names.h"

#include "base/files.h"
#include "canvas/qt/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "model/panel_handlers.h"
#include "model/profiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zwp
{
namespace
{

const std::string kDataDir = std::string(ZWP_STAGE_DIR) + "/data";

// A design entered through the panel's handlers, as a user would.
Design entered(double width, double eaves, bool insulated, int roof, bool withEaves, int overhang, int front)
{
    Design d;
    const PanelEnv env;
    NewDesign(d, env);
    // Each value is put in the panel's field before its handler runs. The width goes first because
    // the eaves heights the panel allows depend on it.
    d.panel.szel1 = width;
    szel1Entered(d, env);
    d.panel.mag = eaves;
    magEntered(d, env);
    d.panel.szel2 = 12;
    szel2Entered(d, env);
    radioClicked(d, env, insulated ? kInsulated : kUninsulated);
    // Roof 0 presses no button and keeps the roof the design already has, so that state is covered
    // as well.
    if (roof > 0)
        radioClicked(d, env, roof == 1 ? kTrapezoidRoof : kTileRoof);
    radioClicked(d, env, withEaves ? kEaves : kNoEaves);
    selectItem(d, env, PanelBox::EavesOverhang, overhang);
    selectItem(d, env, PanelBox::FrontVariant, front);
    // Comes last so that the frame is chosen from the finished entries; namedFiles reads its type
    // code for the statics sheets.
    SelectFrameSizes(d.model);
    return d;
}

// Runs through 6048 designs: 21 widths, 4 eaves heights and 72 combinations of the other choices.
// Many ask for the same pictures, and the set keeps each path once, so every file is loaded a
// single time.
std::set<std::string> namedFiles()
{
    std::set<std::string> paths;
    for (int tenths = 30; tenths <= 130; tenths += 5)
        for (int e = 25; e <= 40; e += 5)
            for (bool insulated : {false, true})
                for (int roof : {0, 1, 2})
                    for (bool withEaves : {true, false})
                        for (int overhang : {0, 1})
                            for (int front : {0, 2, 5}) {
                                const Design d =
                                    entered(tenths / 10.0, e / 10.0, insulated, roof, withEaves, overhang, front);
                                const JointDesign jd = jointDesignOf(d);
                                for (int b = 1; b <= kJointButtonCount; ++b) {
                                    // The button number first goes through the refresh rule for
                                    // wide or narrow frames. An empty name has to be caught here,
                                    // as joined to the folder it would no longer look empty.
                                    const std::string name = jointPictureName(jointButtonAfterRefresh(b, jd.wide), jd);
                                    EXPECT_FALSE(name.empty()) << b;
                                    paths.insert(joinPath(kDataDir, name));
                                }
                                // The language 1 is only a filler; the loop below passes its own
                                // language and takes just the span and the frame type from here.
                                const SheetDesign sd{1, d.model.wideSpan, d.model.frameSizes.frameTypeCode};
                                for (int language = 1; language <= 7; ++language)
                                    for (int sheet = 1; sheet <= 4; ++sheet)
                                        paths.insert(staticsSheetPath(sheet, {language, sd.wideSpan, sd.frameTypeCode},
                                                                      kDataDir, fileExists));
                            }
    return paths;
}

TEST(SheetFiles, EveryNamedPictureExistsAndLoads)
{
    const std::set<std::string> paths = namedFiles();
    // 4 design-basis sheets, 14 wide frame types x 4, 16 narrow ones x 2, and the joints.
    EXPECT_GT(paths.size(), 200u);
    // One known name from several families of pictures, so that a rule that stops producing a
    // family is noticed even when the total stays high enough.
    EXPECT_TRUE(paths.count(kDataDir + "/HKE20TR.bmp"));
    EXPECT_TRUE(paths.count(kDataDir + "/E-HN-30-CS.wmf"));
    EXPECT_TRUE(paths.count(kDataDir + "/OG 300-12-18.wmf"));
    EXPECT_TRUE(paths.count(kDataDir + "/stat-1-ENG.wmf"));
    EXPECT_TRUE(paths.count(kDataDir + "/SF1052104018-3-ENG.wmf"));
    for (const std::string &path : paths) {
        // Stops at the first missing file, before the loader is tried on it.
        ASSERT_TRUE(fileExists(path)) << path;
        // Drawing calls are recorded instead of painted, which is enough to see that a sheet
        // brought at least one text or picture.
        RecordingCanvas picture;
        std::string message;
        EXPECT_TRUE(LoadDocumentSheet(picture, path, [&](const std::string &m) { message = m; })) << message;
        EXPECT_GT(picture.callsOf(DrawKind::Text).size() + picture.callsOf(DrawKind::LoadPicture).size(), 0u) << path;
    }
}

// A few of them drawn for real: a metafile sheet becomes an A4 page at 384 dpi with the
// drawing on it, a bitmap keeps its 300 dpi page.
TEST(SheetFiles, SampleSheetsArePagesWithADrawing)
{
    // A4 is 297 by 210 mm: at 384 dpi about 4490 by 3175 pixels, at 300 dpi 3508 by 2480. The
    // comparison allows four pixels for rounding.
    struct Case {
        const char *name;
        int width, height;
    } cases[] = {{"stat-1.wmf", 4490, 3176},
                 {"GV 300-8-18.wmf", 4490, 3176},
                 {"HKE20TR.bmp", 3508, 2480},
                 {"S5006030_1.bmp", 3508, 2480}};
    for (const Case &c : cases) {
        QtCanvas picture;
        ASSERT_TRUE(LoadDocumentSheet(picture, joinPath(kDataDir, c.name), {})) << c.name;
        EXPECT_NEAR(picture.width(), c.width, 4) << c.name;
        EXPECT_NEAR(picture.height(), c.height, 4) << c.name;
        // Every seventh pixel both ways is looked at, about 291,000 on a metafile page. More than
        // 2000 that are not white means a real drawing and not a few stray dots.
        int ink = 0;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                ink += picture.pixel(x, y) == kWhite ? 0 : 1;
        EXPECT_GT(ink, 2000) << c.name;
        // The corner outside the frame stays blank paper.
        EXPECT_EQ(picture.pixel(10, 10), kWhite) << c.name;
    }
}

// The design-basis sheets' units and "about" signs survive the metafile's character sets.
TEST(SheetFiles, DesignBasisSheetsShowTheirSigns)
{
    for (const char *name : {"stat-1.wmf", "stat-1-ENG.wmf", "stat-2.wmf"}) {
        RecordingCanvas picture;
        ASSERT_TRUE(LoadDocumentSheet(picture, joinPath(kDataDir, name), {})) << name;
        // The texts are joined because a sign may stand in any of the calls, alone or within a
        // longer text.
        std::string all;
        for (const DrawCall *t : picture.callsOf(DrawKind::Text)) {
            // A question mark is the usual substitute for a character that could not be converted,
            // so none may appear.
            EXPECT_EQ(t->text.find('?'), std::string::npos) << name << ": " << t->text;
            all += t->text;
        }
        EXPECT_NE(all.find("²"), std::string::npos) << name;
        // The "about" sign is expected on both language forms of the first sheet, while the second
        // has to show only the squared sign.
        if (std::string(name).starts_with("stat-1")) {
            EXPECT_NE(all.find("≈"), std::string::npos) << name;
        }
    }
}

TEST(SheetFiles, BlankSheetsHaveThePreviewSize)
{
    // A4 at 150 dpi, once landscape and once portrait. The sizes are compared exactly, as these
    // bitmaps are loaded straight into the canvas.
    for (auto [name, w, h] : {std::tuple{"plain_la.bmp", 1754, 1240}, std::tuple{"plain_po.bmp", 1240, 1754}}) {
        QtCanvas sheet;
        ASSERT_TRUE(sheet.loadPicture(joinPath(kDataDir, name))) << name;
        EXPECT_EQ(sheet.width(), w);
        EXPECT_EQ(sheet.height(), h);
        EXPECT_EQ(sheet.pixel(w / 2, h / 2), kWhite);
    }
}

} // namespace
} // namespace zwp
