// Acceptance of the permission plan over the example designs and a deterministic sample of
// every kind of building: each drawing file is read back by an independent DXF library
// (ezdxf, one process for all files) without errors, and holds what its design implies.
#include "plan_fixture.h"

#include "drawings/plan_values.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"

#include "ezdxf_reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <set>

namespace zwp
{
namespace
{

using test::ezdxfAvailable;
using test::kPython;
using test::runCommand;

using test::PlanBuilding;
using test::SheetEntity;

// The audit of every file, by file name.
std::map<std::string, nlohmann::json> auditAll(const std::vector<std::string> &files)
{
    // The drawings' names reach the audit script on its standard input, one per line, so a single
    // Python process serves however many files there are.
    const std::string list = (test::planScratchDir() / "files.txt").string();
    {
        // The inner block closes the stream before the command starts. Without it the last names
        // could still sit in the buffer and the script would read a short list.
        std::ofstream out(list);
        for (const std::string &f : files)
            out << f << "\n";
    }
    auto [status, out] =
        runCommand(std::string(kPython) + " '" + ZWP_SOURCE_DIR "/tests/drawings/plan_audit.py' < '" + list + "'");
    // A failed exit is recorded but does not end the function, so the lines that did arrive are
    // still returned. A file without a line is simply absent from the map, and auditSheets reports
    // it.
    EXPECT_EQ(status, 0);
    std::map<std::string, nlohmann::json> results;
    for (const std::string &line : splitTextLines(out)) {
        // Each output line is a complete JSON object. A line that does not parse throws, which
        // fails the test.
        nlohmann::json j = nlohmann::json::parse(line);
        // The key is the name as the script gives it back, and auditSheets looks it up by
        // Sheet::file, so the two must be spelled alike.
        results[j["file"].get<std::string>()] = j;
    }
    return results;
}

// Counts the characters other than '0' among the first limit ones. "0120" with limit 3 gives 2,
// and a limit beyond the end of the string is harmless.
int markCount(const std::string &marks, size_t limit)
{
    int n = 0;
    for (size_t i = 0; i < marks.size() && i < limit; ++i)
        n += marks[i] != '0';
    return n;
}

// One opening is enough, however many the wall has: the answer only decides how far out the wall's
// dimension chain is expected.
bool hasOpening(const BuildingModel &m, int wall)
{
    for (const tmodul &o : m.openings)
        if (o.wall == wall)
            return true;
    return false;
}

// A rectangle in sheet units whose edges count as inside, with a small tolerance for rounding in
// the file. It needs x1 <= x2 and y1 <= y2, otherwise it holds nothing.
struct Box {
    double x1, y1, x2, y2;
    bool holds(double x, double y) const
    {
        return x >= x1 - 1e-6 && x <= x2 + 1e-6 && y >= y1 - 1e-6 && y <= y2 + 1e-6;
    }
};

// What the sheet of a design must hold, checked on the entities read back.
::testing::AssertionResult sheetMatchesDesign(const Design &d, int scale, const std::vector<SheetEntity> &all)
{
    const BuildingModel &m = d.model;
    // The expected places come from planValues, so this function checks that the drawing follows
    // those values. The values themselves have their own tests.
    const PlanValues v = planValues(d);
    // As a double the scale keeps the fractions in the divisions below: 2842 mm at 1:100 is 28.42
    // on the sheet, not 28.
    const double s = scale;
    auto fail = [&]() { return ::testing::AssertionFailure() << "at 1:" << scale << ": "; };

    // Looking up a type or layer that never occurred adds a zero, so the comparisons below need no
    // check for missing entries.
    std::map<std::string, std::map<std::string, int>> counts;
    for (const SheetEntity &e : all)
        ++counts[e.type][e.layer];
    for (const auto &[type, layers] : counts)
        for (const auto &[layer, n] : layers)
            if (layer != "0" && layer != "KOTTA" && layer != "PONTVONAL" && layer != "SZAGGATOTT")
                return fail() << type << " on unknown layer " << layer;

    // One axis for each frame and one more for each end that has a depth. Eight frames with a
    // front depth only make 9.
    const int axes = static_cast<int>(m.frames.size()) + (v.frontDepth > 0) + (v.backDepth > 0);
    if (counts["LINE"]["PONTVONAL"] != axes || counts["POLYLINE"]["PONTVONAL"] != 0)
        return fail() << counts["LINE"]["PONTVONAL"] << " axis lines, expected " << axes;
    // On the end walls only marks between studs are drawn, and five studs leave four fields. The
    // test for an empty list matters because size() is unsigned: 0 - 1 would wrap to a huge limit
    // and count every mark.
    const int marks = markCount(m.fieldMarksOf(kSideWall), 99) + markCount(m.fieldMarksOf(kOtherSideWall), 99) +
                      markCount(m.fieldMarksOf(kFrontWall), m.studs[0].empty() ? 0 : m.studs[0].size() - 1) +
                      markCount(m.fieldMarksOf(kBackWall), m.studs[1].empty() ? 0 : m.studs[1].size() - 1);
    // Field marks have to be polylines, so a plain line on their layer is an error even when the
    // number of marks is right.
    if (counts["POLYLINE"]["SZAGGATOTT"] != marks || counts["LINE"]["SZAGGATOTT"])
        return fail() << counts["POLYLINE"]["SZAGGATOTT"] << " field marks, expected " << marks;
    // Four level marks belong to every building and a wide span adds a fifth.
    if (counts["SOLID"]["KOTTA"] != 4 + m.wideSpan || counts["SOLID"]["0"])
        return fail() << counts["SOLID"]["KOTTA"] << " level marks";

    int heights = 0, titles = 0, sheetTitles = 0;
    for (const SheetEntity &e : all)
        if (e.type == "TEXT") {
            heights += startsWith(e.text(1), "H=");
            // Text heights tell the two kinds of title apart. They are compared as the text in the
            // file, so a writer that put 2.4 for 2.40 would fail here.
            titles += e.text(40) == "2.40";
            sheetTitles += e.text(40) == "3.20";
        }
    // The opening heights follow the design, while the four titles and three sheet titles are the
    // same for every building.
    if (heights != static_cast<int>(m.openings.size()) || titles != 4 || sheetTitles != 3)
        return fail() << heights << " opening heights, " << titles << " titles, " << sheetTitles << " sheet titles";

    // The ground lines of the four elevations and the section.
    const double sectionX = v.N + v.O + v.A + 2000;
    // Each entry is start x, end x and level. The sets are sorted, so the order of drawing does
    // not matter. A building with N 5000, O 7000, P 14000 and Q 8000 at 1:100 has its first line
    // from -5 to 55 at level 140, and another below it at 80.
    std::multiset<std::array<double, 3>> grounds, expected{{-500 / s, (v.N + 500) / s, v.P / s},
                                                           {-500 / s, (v.N + 500) / s, v.Q / s},
                                                           {(v.N + 1500) / s, (v.N + v.O + 2500) / s, v.P / s},
                                                           {(v.N + 1500) / s, (v.N + v.O + 2500) / s, v.Q / s},
                                                           {(sectionX - 500) / s, (sectionX + v.N + 500) / s, v.P / s}};
    // A ground line is recognised by its width of 0.4 and its two vertices; any other polyline
    // with both would be counted as one.
    for (const SheetEntity &e : all)
        if (e.type == "POLYLINE" && e.text(40) == "0.4" && e.vertices.size() == 2)
            grounds.insert({e.vertices[0].first, e.vertices[1].first, e.vertices[0].second});
    // The sizes must agree first, because the loop below steps through both sets and only watches
    // for the end of one.
    if (grounds.size() != expected.size())
        return fail() << grounds.size() << " ground lines";
    for (auto a = grounds.begin(), b = expected.begin(); a != grounds.end(); ++a, ++b)
        for (int i = 0; i < 3; ++i)
            if (std::abs((*a)[i] - (*b)[i]) > 1e-6)
                return fail() << "ground line at " << (*a)[0] << ", " << (*a)[2] << " instead of " << (*b)[0] << ", "
                              << (*b)[2];

    // Every outline lies in the rectangle of its view, the rectangles the previews show.
    const std::array<Box, 3> views{
        Box{-1000 / s, (v.Q - 500) / s, (v.N + v.O + 3000) / s, (v.P + v.yM + 1000) / s},
        Box{(sectionX - 2000) / s, v.P / s, (sectionX + v.N + 3000) / s, (v.P + v.yM + 500) / s},
        Box{(sectionX - 5 * v.h) / s, 0, (sectionX - 5 * v.h + 8 * v.h + v.N) / s, (v.O + 2 * v.B) / s}};
    // One view is enough, but it has to hold the whole point: x from one rectangle and y from
    // another do not count.
    auto inAView = [&](double x, double y) {
        for (const Box &b : views)
            if (b.holds(x, y))
                return true;
        return false;
    };
    for (const SheetEntity &e : all) {
        // Dimensions and level marks are not outlines and may stand outside the rectangles.
        if (e.layer == "KOTTA")
            continue;
        std::vector<std::pair<double, double>> points = e.vertices;
        // A line keeps its ends in the groups 10/20 and 11/21 instead of in vertices, so they are
        // added to the copied list by hand.
        if (e.type == "LINE") {
            points.push_back({e.number(10), e.number(20)});
            points.push_back({e.number(11), e.number(21)});
        }
        for (auto [x, y] : points)
            if (!inAView(x, y))
                return fail() << e.type << " on " << e.layer << " outside the views at " << x << ", " << y;
    }

    // The dimension chains of the ground plan close on the walls' lengths.
    const double gx = sectionX / s, gy = v.B / s, h = v.h / s, top = v.P / s;
    // The chain with the wall's full length stands one step h outside the wall, or two steps when
    // the wall has an opening. The other three walls follow the same rule, each towards its own
    // side.
    const double side2 = gx + (v.N + v.h * (hasOpening(m, kSideWall) ? 2 : 1)) / s;
    const double side4 = gx - h * (hasOpening(m, kOtherSideWall) ? 2 : 1);
    const double front = gy - h * (hasOpening(m, kFrontWall) ? 2 : 1);
    const double back = gy + (v.O + v.h * (hasOpening(m, kBackWall) ? 2 : 1)) / s;
    // Side walls measure the building's length O, end walls its width N. A part missing from a
    // chain or drawn twice changes the sum.
    for (double at : {side2, side4})
        if (std::abs(test::chainLength(all, true, at, top) - v.O / s) > 1e-6)
            return fail() << "side-wall chain at " << at << " measures " << test::chainLength(all, true, at, top);
    for (double at : {front, back})
        if (std::abs(test::chainLength(all, false, at) - v.N / s) > 1e-6)
            return fail() << "end-wall chain at " << at << " measures " << test::chainLength(all, false, at);
    return ::testing::AssertionSuccess();
}

// The audit agrees with our own reading of the file, entity for entity.
::testing::AssertionResult auditMatches(const nlohmann::json &audit, const std::vector<SheetEntity> &all)
{
    // The null test has to come first, since indexing a constant null value throws instead of
    // giving a failure message.
    if (audit.is_null() || audit["status"] != 0)
        return ::testing::AssertionFailure() << "ezdxf: " << (audit.is_null() ? "no result" : audit["errors"].dump());
    // Starting as an object makes a sheet without entities compare as an empty object rather than
    // as null.
    nlohmann::json counts = nlohmann::json::object();
    for (const SheetEntity &e : all) {
        auto &n = counts[e.type][e.layer];
        // A key seen for the first time holds null, which is turned into 1 here.
        n = n.is_null() ? 1 : n.get<int>() + 1;
    }
    // AC1009 is the version mark of DXF R12. The counts are compared as whole objects, so a type
    // or layer known to one reader only fails too.
    if (audit["result"]["version"] != "AC1009" || audit["result"]["counts"] != counts)
        return ::testing::AssertionFailure()
               << "ezdxf counts " << audit["result"]["counts"].dump() << ", ours " << counts.dump();
    return ::testing::AssertionSuccess();
}

class PlanAcceptance : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so a machine without the
        // library reports a skip and not a failure.
        if (!ezdxfAvailable())
            GTEST_SKIP() << kPython << " cannot import ezdxf (Debian package python3-ezdxf)";
        // Set again before each test, so that a language chosen by an earlier test does not reach
        // the sheets.
        setLanguageIndex(1);
        resetDictionary();
    }
};

// What is kept of a drawing until the common audit. The design is gone by then, so its check is
// made at once and only the verdict is stored.
struct Sheet {
    std::string file;
    int scale;
    std::string what;
    std::vector<SheetEntity> entities;
    ::testing::AssertionResult matches = ::testing::AssertionSuccess();
};

// Writes the drawing, reads it back and checks it against the design. The name must be unique
// within a test: a second sheet of the same name would overwrite the file before the audit reads
// it.
Sheet writeSheet(const Design &d, int scale, const std::string &name, const std::string &what)
{
    const std::string file = (test::planScratchDir() / (name + ".dxf")).string();
    writePlanFile(d, file, scale);
    Sheet sheet{file, scale, what, test::readSheetEntities(file)};
    sheet.matches = sheetMatchesDesign(d, scale, sheet.entities);
    return sheet;
}

void auditSheets(const std::vector<Sheet> &sheets)
{
    std::vector<std::string> files;
    for (const Sheet &s : sheets)
        files.push_back(s.file);
    const auto audits = auditAll(files);
    int failures = 0;
    for (const Sheet &s : sheets) {
        EXPECT_TRUE(s.matches) << s.what;
        const auto it = audits.find(s.file);
        const auto accepted = auditMatches(it == audits.end() ? nlohmann::json() : it->second, s.entities);
        // Only the first ten rejected files get a message, but all are counted: twelve rejections
        // give ten messages and a final count of 12.
        if (!accepted && ++failures <= 10)
            ADD_FAILURE() << s.what << ": " << accepted.message();
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(PlanAcceptance, ExampleDesignsAtEveryScale)
{
    std::vector<Sheet> sheets;
    for (const auto &entry : std::filesystem::directory_iterator(ZWP_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".ZWP")
            continue;
        // The environment keeps a pointer to the log, so the log is declared first and outlives
        // it.
        MessageLog messages;
        PanelEnv env;
        env.messages = &messages;
        Design d;
        NewDesign(d, env);
        ASSERT_TRUE(LoadProject(d, entry.path().string(), env))
            << entry.path() << ": " << testing::PrintToString(messages.texts());
        for (int scale : {100, 50, 25})
            sheets.push_back(writeSheet(d, scale, entry.path().stem().string() + "-" + std::to_string(scale),
                                        entry.path().filename().string() + " 1:" + std::to_string(scale)));
    }
    // Nine sheets are three designs at three scales. Without this bound an empty folder would
    // pass.
    ASSERT_GE(sheets.size(), 9u) << "the example designs are missing";
    auditSheets(sheets);
}

// Eaves heights the panel allows for a width.
std::vector<double> eavesFor(int width10)
{
    // Widths are in tenths of a metre and the bounds are inclusive: 40 is 4.00 m and has two
    // heights, 45 already has three.
    if (width10 <= 40)
        return {2.5, 3.0};
    if (width10 <= 95)
        return {2.5, 3.0, 3.5};
    if (width10 <= 120)
        return {3.0, 3.5, 4.0};
    return {3.5, 4.0};
}

// Depth in metres that an end variant takes from the length: items 1 to 3 give 2 to 4 m, items
// from 4 on give 1 m and up, and 0 takes nothing.
int variantDepth(int item) { return item == 0 ? 0 : item <= 3 ? item + 1 : item - 3; }

// Every width with every front variant; the other choices vary with them so that each
// back variant, roof, eaves option, insulation, cladding, scale and kind of opening turns
// up many times.
TEST_F(PlanAcceptance, SampleOfEveryKindOfBuilding)
{
    std::vector<Sheet> sheets;
    int withOpenings = 0, withMarks = 0, wide = 0;
    for (int wi = 0; wi <= 20; ++wi)
        for (int front = 0; front < 8; ++front) {
            const int width10 = 30 + 5 * wi;
            const int k = wi + front;
            PlanBuilding b;
            b.width = width10 / 10.0;
            b.front = front;
            // As 3 and 8 have no common factor, the eight fronts of one width meet eight different
            // backs.
            b.back = (front * 3 + wi) % 8;
            int length = 3 + (wi * 7 + front * 5) % 18;
            // At least 3 m must remain between the two end parts. With wi 2 and front 1 the
            // formula gives 4 m, but both ends are 2 m deep, so the length becomes 7 m.
            length = std::max(length, variantDepth(b.front) + variantDepth(b.back) + 3);
            b.length = length;
            const std::vector<double> eaves = eavesFor(width10);
            b.eaves = eaves[k % eaves.size()];
            b.roof = 1 + k % 2;
            b.insulated = (wi / 2 + front) % 2;
            b.clad = (front + wi / 3) % 2 == 0;
            b.eavesOverhang = width10 >= 100 || k % 3 != 0;
            b.overhang = width10 >= 100 ? (k % 2 ? "500" : "300") : "250";
            const int scale = std::array{100, 50, 25}[(wi + 2 * front) % 3];
            Design d = test::planDesign(b);

            // Openings where the rules let them in: a trimmed run or a door on wall 2, a
            // window on wall 4, doors and windows on the end walls.
            const int near2 = d.model.frontEndDepth, near4 = d.model.backEndDepth;
            // Runs of 1, 2 and 3 fields take turns; a single field becomes a door and a longer run
            // a gate.
            const int run = 1 + k % 3;
            test::placeOpening(d, kSideWall, near2 + 2, near2 + 2 + run,
                               run > 1 ? OpeningType::Gate : OpeningType::Door);
            test::placeOpening(d, kOtherSideWall, near4 + 2, near4 + 3, OpeningType::Window);
            // The gate spans fields 2 to 7, so it is tried only from 8.00 m of width.
            if (width10 >= 80 && k % 4 == 0)
                test::placeOpening(d, kFrontWall, 2, 7, OpeningType::Gate);
            else
                test::placeOpening(d, kFrontWall, 2, 2 + 1 + k % 2, k % 2 ? OpeningType::Door : OpeningType::Window);
            test::placeOpening(d, kBackWall, 2, 3, OpeningType::Window);
            // Counts what the design really holds, since a placement may be turned down by the
            // rules.
            withOpenings += !d.model.openings.empty();

            // Field marks on every third design.
            if (k % 3 == 1) {
                // Odd fields go to one side wall and even ones to the other, and the two kinds
                // alternate on each: fields 1, 3, 5 get '1', '2', '1' and fields 2, 4, 6 get '2',
                // '1', '2'.
                for (int i = 1; i < length - 1; ++i)
                    d.model.fieldMarksOf(i % 2 ? kSideWall : kOtherSideWall)[i] = "12"[i % 4 / 2];
                d.model.fieldMarksOf(kFrontWall)[1] = '1';
                d.model.fieldMarksOf(kBackWall)[2] = '2';
                d.model.fieldMarksOf(kBackWall)[39] = '1'; // beyond the studs: not drawn
                ++withMarks;
            }
            wide += d.model.wideSpan;
            const std::string name = "sweep-" + std::to_string(wi) + "-" + std::to_string(front);
            sheets.push_back(writeSheet(d, scale, name,
                                        std::to_string(b.width) + " x " + std::to_string(length) + " front " +
                                            std::to_string(b.front) + " back " + std::to_string(b.back) +
                                            " 1:" + std::to_string(scale)));
        }
    // 21 widths by 8 fronts. The lower bounds after it keep the sample from quietly losing its
    // openings, marks or wide spans when the rules change.
    EXPECT_EQ(sheets.size(), 168u);
    EXPECT_GT(withOpenings, 150);
    EXPECT_GT(withMarks, 40);
    EXPECT_GT(wide, 50);
    auditSheets(sheets);
}

} // namespace
} // namespace zwp
