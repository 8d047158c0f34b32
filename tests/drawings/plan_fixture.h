// Designs built as the panel and the wall-module dialog build them, and the permission
// plan of a design read back from its drawing file, for the plan tests.
#pragma once

#include "../model/design_fixture.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "drawings/plan.h"
#include "model/module_dialog.h"
#include "model/picture_controller.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zwp::test
{

// The model tests' building, with a trapezoidal roof unless a test picks another.
struct PlanBuilding : Building {
    PlanBuilding() { roof = 1; }
};

// The design with its field-mark strings at their full length, all unmarked.
inline Design planDesign(const Building &b)
{
    Design d = designOf(b);
    d.model.fieldMarks = {std::string(kEndMarks, '0'), std::string(kSideMarks, '0'), std::string(kEndMarks, '0'),
                          std::string(kSideMarks, '0')};
    return d;
}

// Drags over [first, end) of `wall` on the openings picture and accepts the dialog after
// `fill` typed its values. False when the placement rules refuse the fields.
inline bool placeOpening(Design &d, int wall, int first, int end, OpeningType type,
                         const std::function<void(ModuleDialog &)> &fill = {})
{
    bool shown = false;
    PictureCallbacks callbacks;
    callbacks.showDialog = [&](ModuleDialog &dialog) {
        shown = true;
        dialog.chooseType(type);
        if (fill)
            fill(dialog);
        dialog.ok();
    };
    const PanelEnv env;
    PictureController picture(d, callbacks, env);
    picture.hover(wall, first);
    picture.mouseDown();
    picture.hover(wall, end - 1);
    picture.mouseUp();
    return shown;
}

// One entity of the drawing file with its group codes in order; a polyline carries its
// vertices.
struct SheetEntity {
    std::string type, layer;
    std::vector<std::pair<int, std::string>> groups;
    std::vector<std::pair<double, double>> vertices;

    std::string text(int code) const
    {
        for (const auto &[c, v] : groups)
            if (c == code)
                return v;
        return {};
    }
    double number(int code) const { return std::atof(text(code).c_str()); }
};

// A per-process scratch folder, removed when the tests end.
inline std::filesystem::path planScratchPath()
{
    return std::filesystem::temp_directory_path() / ("zwp_plan_tests_" + std::to_string(getpid()));
}
struct PlanScratchCleanup {
    ~PlanScratchCleanup()
    {
        std::error_code ignored;
        std::filesystem::remove_all(planScratchPath(), ignored);
    }
};
inline PlanScratchCleanup planScratchCleanup;
inline std::filesystem::path planScratchDir()
{
    std::filesystem::create_directories(planScratchPath());
    return planScratchPath();
}

// The entities of a drawing file's ENTITIES section (texts in UTF-8).
inline std::vector<SheetEntity> readSheetEntities(const std::string &path)
{
    const std::string text = toUtf8(readFile(path).value_or(""), CodePage::Cp1250);
    std::vector<std::string> lines = splitTextLines(text);
    std::vector<SheetEntity> out;
    size_t i = 0;
    // Group codes of the header are right-aligned in three characters.
    while (i + 1 < lines.size() && !(std::atoi(lines[i].c_str()) == 2 && lines[i + 1] == "ENTITIES"))
        ++i;
    SheetEntity *polyline = nullptr;
    for (i += 2; i + 1 < lines.size(); i += 2) {
        const int code = std::atoi(lines[i].c_str());
        const std::string &value = lines[i + 1];
        if (code == 0) {
            if (value == "ENDSEC")
                break;
            if (value == "VERTEX" && polyline) {
                polyline->vertices.emplace_back();
                continue;
            }
            if (value == "SEQEND") {
                polyline = nullptr;
                continue;
            }
            out.push_back({value, "", {}, {}});
            polyline = value == "POLYLINE" ? &out.back() : nullptr;
            continue;
        }
        if (polyline && !polyline->vertices.empty()) {
            if (code == 10)
                polyline->vertices.back().first = std::atof(value.c_str());
            else if (code == 20)
                polyline->vertices.back().second = std::atof(value.c_str());
            continue;
        }
        if (code == 8)
            out.back().layer = value;
        out.back().groups.emplace_back(code, value);
    }
    return out;
}

// The plan of a design written at 1:scale and read back.
inline std::vector<SheetEntity> planEntities(const Design &design, int scale = 100)
{
    const std::string path = (planScratchDir() / "plan.dxf").string();
    writePlanFile(design, path, scale);
    return readSheetEntities(path);
}

inline int countOf(const std::vector<SheetEntity> &all, std::string_view type, std::string_view layer)
{
    int n = 0;
    for (const SheetEntity &e : all)
        n += e.type == type && e.layer == layer;
    return n;
}

inline std::vector<std::string> sheetTexts(const std::vector<SheetEntity> &all)
{
    std::vector<std::string> out;
    for (const SheetEntity &e : all)
        if (e.type == "TEXT")
            out.push_back(e.text(1));
    return out;
}

inline bool hasText(const std::vector<SheetEntity> &all, std::string_view text)
{
    for (const std::string &t : sheetTexts(all))
        if (t == text)
            return true;
    return false;
}

// Sum of the dimensioned lengths of the ground plan's chain whose dimension lines run at
// the paper coordinate `at` (vertical chains: x, horizontal ones: y). Each dimension line
// overhangs its ends by one paper millimetre. The section above the ground plan shares
// its x positions and is left out: it lies above the paper height `below`.
inline double chainLength(const std::vector<SheetEntity> &all, bool vertical, double at, double below = 1e9)
{
    double sum = 0;
    for (const SheetEntity &e : all) {
        if (e.type != "LINE" || e.layer != "KOTTA")
            continue;
        const double x1 = e.number(10), y1 = e.number(20), x2 = e.number(11), y2 = e.number(21);
        if (std::max(y1, y2) >= below)
            continue;
        if (vertical && std::abs(x1 - at) < 1e-6 && std::abs(x2 - at) < 1e-6)
            sum += std::abs(y2 - y1) - 2;
        else if (!vertical && std::abs(y1 - at) < 1e-6 && std::abs(y2 - at) < 1e-6)
            sum += std::abs(x2 - x1) - 2;
    }
    return sum;
}

inline bool hasClosedRectangle(const std::vector<SheetEntity> &all, std::string_view layer, double x1, double y1,
                               double x2, double y2)
{
    for (const SheetEntity &e : all) {
        if (e.type != "POLYLINE" || e.layer != layer || e.text(70) != "1" || e.vertices.size() != 4)
            continue;
        const auto &v = e.vertices;
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        if (near(v[0].first, x1) && near(v[0].second, y1) && near(v[2].first, x2) && near(v[2].second, y2))
            return true;
    }
    return false;
}

} // namespace zwp::test
