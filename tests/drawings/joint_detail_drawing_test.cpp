// The envelope detail drawings: every balloon names a row of the sheet's parts list and
// every row has its balloon; the sheets' ribs put a pan where the screws go.
#include "drawings/joint_names.h"

#include "canvas/recording_canvas.h"
#include "parts.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zwp::sheets
{
namespace
{

// Builds the smallest family the sheets are drawn from, with one profile shared by columns and
// rafters. For a wide frame the profile name ignores depth and is "C300-2.5", so callers pass 300
// to keep frameDepth in step; a narrow frame of depth 200 gives "C200-1.5".
Family familyOf(bool wide, bool insulated, bool trapezoid, bool withEaves, int depth)
{
    Family f;
    f.design.wide = wide;
    f.design.insulated = insulated;
    f.design.trapezoidRoof = trapezoid;
    f.design.withEaves = withEaves;
    f.design.overhangText = wide ? "300" : "250";
    f.design.frameDepth = depth;
    const std::string profile = "C" + std::to_string(wide ? 300 : depth) + (wide ? "-2.5" : "-1.5");
    f.sizes.columnProfile = f.sizes.rafterProfile = profile;
    f.sizes.g = wide ? 12 : 8;
    f.columnProfiles = {profile};
    f.rafterProfiles = {profile};
    return f;
}

// How often each small whole number is written on the sheet: the table's item column
// and the balloons are the only texts that are a number below 20.
std::map<int, int> itemNumbers(const RecordingCanvas &canvas)
{
    std::map<int, int> out;
    for (const DrawCall *c : canvas.callsOf(DrawKind::Text)) {
        // Admits only one or two digits, so dimensions such as "300" and labels with letters drop
        // out, and stoi cannot throw on what remains.
        if (c->text.empty() || c->text.size() > 2 || c->text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int n = std::stoi(c->text);
        if (n >= 1 && n < 20)
            ++out[n];
    }
    return out;
}

// Draws the sheets for all eight combinations of width, insulation and roof sheeting. An item
// number must occur exactly twice, once in the list and once in a balloon, so a missing partner
// shows as 1 and a repeated balloon as 3 or more.
TEST(JointDetailDrawing, EveryBalloonHasItsPartsListRowAndEveryRowItsBalloon)
{
    const int buttons[] = {kJointEaves,
                           kJointApex,
                           kJointGable,
                           kJointBase,
                           kJointBaseSecond,
                           kJointCorner,
                           kJointWindowVertical,
                           kJointWindowVerticalSecond,
                           kJointWindowHorizontal,
                           kJointWindowHorizontalSecond,
                           kJointGateVertical,
                           kJointGateHorizontal,
                           kJointTwinWindowSecond,
                           kJointTwinWindow,
                           kJointWideGateVertical,
                           kJointWideGateHorizontal};
    int checked = 0;
    for (bool wide : {false, true})
        for (bool insulated : {false, true})
            for (bool trapezoid : {false, true}) {
                const Family f = familyOf(wide, insulated, trapezoid, true, wide ? 300 : 200);
                for (int button : buttons) {
                    const std::string name = jointPictureName(button, f.design);
                    if (name.empty())
                        continue;
                    RecordingCanvas canvas(1123, 794);
                    Paper paper(canvas, 1123 / kSheetWidth, Lang::Both);
                    drawJoint(paper, button, name, f);
                    const std::map<int, int> numbers = itemNumbers(canvas);
                    // Without a minimum, a sheet with no numbers at all would pass, because the
                    // loop below would have nothing to compare.
                    ASSERT_GE(numbers.size(), 4u) << name;
                    int expected = 1;
                    // The map runs in ascending order, so counting along with it finds gaps: with
                    // items 1, 2 and 4 the third step compares 4 with 3.
                    for (const auto &[n, count] : numbers) {
                        EXPECT_EQ(n, expected++) << name << ": item numbers with a gap";
                        EXPECT_EQ(count, 2) << name << ": item " << n << " is not once in the list, once in a balloon";
                    }
                    ++checked;
                }
            }
    // Eight families times 16 buttons give at most 128 sheets, less those without a picture name.
    // The bound keeps the test from passing when most names come back empty.
    EXPECT_GT(checked, 100);
}

// Draws a 900 mm sheet for each kind of sheeting and pan position, then reads the profile height
// back from the polyline. Canvas y grows downwards, so the pans lie at y = 100 and the ribs rise
// to smaller values.
TEST(JointDetailDrawing, SheetPanLiesWhereAsked)
{
    // 1 px a millimetre, the model at 1:1 with its y = 0 at paper y = 100.
    for (Sheeting kind : {Sheeting::Wall, Sheeting::Trapezoid, Sheeting::Tile})
        for (double panAt : {0.0, 80.0, 250.0}) {
            RecordingCanvas canvas(1000, 200);
            Paper paper(canvas, 1, Lang::Both);
            const View v{{0, 100}, 1};
            drawSheetAcross(paper, v, {0, 0}, {900, 0}, kind, panAt);
            const auto lines = canvas.callsOf(DrawKind::Polyline);
            ASSERT_EQ(lines.size(), 1u);
            const std::vector<Point> &pts = lines[0]->points;
            // Starts at the pan level, so a profile drawn flat leaves it at 100 and fails the rib
            // height check.
            int ribTop = 100;
            for (Point p : pts)
                ribTop = std::min(ribTop, p.y);
            EXPECT_EQ(ribTop, 100 - static_cast<int>(ribHeight(kind))) << int(kind);
            // The profile's height at the pan and a little either side of it.
            for (double x : {panAt - 10, panAt, panAt + 10}) {
                // With the pan at 0 the left sample would be at -10, before the start of the
                // sheet.
                if (x < 0)
                    continue;
                for (size_t i = 1; i < pts.size(); ++i)
                    if (pts[i - 1].x <= x && x <= pts[i].x && pts[i].x > pts[i - 1].x) {
                        const double f = (x - pts[i - 1].x) / (pts[i].x - pts[i - 1].x);
                        // Interpolates between the segment's ends: for points at x 70 and 90, both
                        // at y 100, the sample at 80 has f = 0.5 and height 100. The tolerance of
                        // 1.5 pixels leaves room for corners rounded to whole pixels, and is far
                        // less than a step onto a rib.
                        EXPECT_NEAR(pts[i - 1].y + f * (pts[i].y - pts[i - 1].y), 100, 1.5)
                            << "kind " << int(kind) << ", pan at " << panAt << ", x " << x;
                        break;
                    }
            }
        }
}

} // namespace
} // namespace zwp::sheets
