// Every picture the program can ask for, found by asking the program's own file-name
// rules for every design class, and how each one is drawn.
#pragma once

#include "drawings/joint_names.h"
#include "model/building_model.h"
#include "paper.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zwp::sheets
{

// The designs one file name stands for: what its drawing may state.
struct Family {
    JointDesign design; // the first design class that asked for the name
    FrameSizes sizes;   // its frame sizes
    std::set<std::string> columnProfiles, rafterProfiles;
    std::set<std::string> spans;                 // "w / e" of the designs, for the statics sheets
    std::vector<std::pair<int, int>> widthEaves; // mm
};

struct Picture {
    std::string file; // name in the data folder
    bool metafile = false;
    Lang lang = Lang::Both;
    std::function<void(Paper &)> draw;
};

std::vector<Picture> allPictures();

// The drawings.
void drawDesignBasis(Paper &paper, int sheet);
void drawFrameSheet(Paper &paper, int sheet, const std::string &code, const Family &family);
void drawJoint(Paper &paper, int button, const std::string &name, const Family &family);

} // namespace zwp::sheets
