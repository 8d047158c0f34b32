// Acceptance: a drawing with every entity and composite is read back by an independent
// DXF library (ezdxf), which must find no structural or audit error and the entities the
// writer was asked for, on their layers.
#include "drawings/dxf_writer.h"

#include "ezdxf_reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zwp
{
namespace
{

using test::ezdxfAvailable;
using test::kPython;
using test::runCommand;

TEST(DxfAcceptance, EzdxfReadsAndAuditsEveryEntityKind)
{
    ASSERT_TRUE(ezdxfAvailable()) << kPython << " " << test::kEzdxfMissing;

    auto dir = std::filesystem::temp_directory_path() / ("zwp_dxf_acceptance_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "every entity.dxf").string();

    DxfWriter w;
    w.DxfBegin(file, 50);
    w.dimTextSide = true;
    // Layer "0": outlines, a title, a filled triangle.
    w.DxfLine(-500, 0, 7500, 0);
    w.DxfRectangle(-25, 0, 45, "0.0", 3000);
    const Point roof[] = {{0, 3000}, {2500, 3830}, {5000, 3000}};
    w.DxfPolyline(roof, "0.3", false);
    w.DxfText(0, 4500, "Első homlokzat", 0, 3);
    w.DxfAlignedText(0, 5300, 3500, 5300, 0, DxfHAlign::Centre, DxfVAlign::Baseline, 4, "Homlokzatok M=1:50");
    w.DxfSolid(0, 0, 100, 0, 100, 100);
    // Axis and hidden lines.
    w.dxfLayer = "PONTVONAL";
    w.DxfLine(-300, 1000, 5300, 1000);
    w.dxfLayer = "SZAGGATOTT";
    w.DxfRectangle(5000, 50, 4750, "0.0", 950);
    // Dimensions and levels, with a text in every side arrangement.
    w.dxfLayer = "KOTTA";
    w.sheetOriginX = 9000;
    w.DxfHorizontalDimension(0, 5000, -700, "", "5000");         // 3 lines, 2 ticks, 1 text
    w.DxfVerticalDimension(-700, 0, 3000, "", "homl.mag. 3000"); // 3 lines, 2 ticks, 1 text
    w.dimTextSide = false;
    w.DxfVerticalDimension(5700, 0, 300, "H=2100", "900"); // 3 lines, 2 ticks, 2 texts
    w.DxfLevelMarkAbove(6000, 3000, "+3.00");              // solid, polyline, 2 lines, text
    w.DxfLevelMarkBelow(2500, 3830, "+3.85");              // solid, polyline, 2 lines, text
    w.DxfLevelMarkAbove(6000, 0, "±0.00");                 // solid, polyline, 2 lines, text
    w.DxfEnd();

    auto [status, out] =
        runCommand(std::string(kPython) + " '" + ZWP_SOURCE_DIR "/tests/drawings/dxf_audit.py' '" + file + "'");
    ASSERT_EQ(status, 0) << "ezdxf refused the file or its audit found errors (see the test's error output)";
    nlohmann::json r = nlohmann::json::parse(out);

    EXPECT_EQ(r["version"], "AC1009");
    const nlohmann::json expectedCounts = {
        {"LINE", {{"0", 1}, {"PONTVONAL", 1}, {"KOTTA", 15}}},
        {"POLYLINE", {{"0", 2}, {"SZAGGATOTT", 1}, {"KOTTA", 9}}},
        {"TEXT", {{"0", 2}, {"KOTTA", 7}}},
        {"SOLID", {{"0", 1}, {"KOTTA", 3}}},
    };
    EXPECT_EQ(r["counts"], expectedCounts) << r["counts"].dump();

    // Layers with their colours and line types, as the header template defines them.
    EXPECT_EQ(r["layers"]["KOTTA"]["colour"], 1);
    EXPECT_EQ(r["layers"]["PONTVONAL"]["linetype"], "DASHDOT2");
    EXPECT_EQ(r["layers"]["SZAGGATOTT"]["linetype"], "DASHED2");
    EXPECT_EQ(r["layers"]["0"]["colour"], 7);

    int closedFour = 0, openTwo = 0;
    for (const auto &p : r["polylines"]) {
        closedFour += p["closed"] == true && p["vertices"] == 4;
        openTwo += p["closed"] == false && p["vertices"] == 2;
    }
    EXPECT_EQ(closedFour, 2); // the two rectangles
    EXPECT_EQ(openTwo, 6);    // the dimension ticks

    std::vector<std::string> texts;
    for (const auto &t : r["texts"])
        texts.push_back(t["text"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Első homlokzat"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "±0.00"), texts.end());
    for (const auto &t : r["texts"])
        if (t["text"] == "homl.mag. 3000") {
            EXPECT_DOUBLE_EQ(t["rotation"].get<double>(), 90.0);
            EXPECT_DOUBLE_EQ(t["height"].get<double>(), 1.6);
            EXPECT_EQ(t["halign"], 1);
            EXPECT_EQ(t["valign"], 3); // second text with dimTextSide true: top-aligned
        }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zwp
