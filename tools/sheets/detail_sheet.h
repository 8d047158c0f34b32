// What every envelope detail sheet shares: the sheet with its title block and the parts
// list with the notes below it, position balloons, dimensions between model points.
#pragma once

#include "drawings/joint_names.h"
#include "parts.h"

#include <string>
#include <utility>
#include <vector>

namespace zwp::sheets
{

// A detail or joint sheet being drawn: its paper, the drawing's area and model view, and
// the parts list, its header first.
struct Detail {
    Paper &paper;
    Area area;
    View v;
    std::vector<std::vector<std::string>> parts;
    // A numbered row: the name in both languages and the further columns.
    void part(const std::string &hu, const std::string &en, const std::string &size)
    {
        parts.push_back({std::to_string(parts.size()), paper.tr(hu, en), size});
    }
    void part(const std::string &hu, const std::string &en, const std::string &section, const std::string &pcs)
    {
        parts.push_back({std::to_string(parts.size()), paper.tr(hu, en), section, pcs});
    }
};

// Starts a sheet titled and subtitled in both languages whose drawing covers a model box
// of w x h mm, lower-left corner (x0, y0), with the parts list's header.
Detail beginSheet(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
                  const std::string &subHu, const std::string &subEn, double x0, double y0, double w, double h,
                  std::vector<std::string> header);
// Draws the parts list `fromRight` mm in from the area's right edge; the y below it.
double partsList(Detail &d, double fromRight, const std::vector<double> &widths);

// An envelope detail sheet: the subtitle serves both languages.
Detail beginDetail(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
                   const std::string &sub, double x0, double y0, double w, double h);
// The parts list, the building's kind and the notes (Hungarian, English) beside the drawing.
void endDetail(Detail &d, bool insulated, const std::vector<std::pair<std::string, std::string>> &notes = {});

P on(const Detail &d, M m);
// A position number in a balloon at the model point `centre`, its leader to `at`.
void mark(Detail &d, int k, M at, M centre);
// Balloons in a column at x, each as near the height of its part as the spacing allows.
void balloonColumn(Detail &d, std::vector<std::pair<int, M>> marks, double x, double spacing);
// A dimension between two model points, `offset` paper mm to the left of a -> b.
void dim(Detail &d, M a, M b, double offset, double value);
// A level (or plumb) dimension whose line runs at `line` (a y for level ones, an x for
// plumb ones), with extension lines drawn from the two points.
void dimLevel(Detail &d, M a, M b, double line, double value);
void dimPlumb(Detail &d, M a, M b, double line, double value);

// The window, opening and gate details in plan or vertical section (openings.cpp).
void drawOpeningDetail(Paper &paper, int button, const std::string &name, const JointDesign &j,
                       const ProfileDims &member, const std::string &memberName, const std::string &ins);

} // namespace zwp::sheets
