// The joint detail pictures: which of the 21 buttons are usable for the span, which
// button stands in for a disabled one, and the file each button shows for a design.
#pragma once

#include <string>

namespace zwp
{

struct Design;

inline constexpr int kJointButtonCount = 21;

// Button numbers, 1..21, in the order of the joints frame.
enum JointButton : int {
    kJointColumnBeam = 1,
    kJointRidge = 2,
    kJointColumnBase = 3,
    kJointEaves = 4,
    kJointApex = 5,
    kJointGable = 6,
    kJointBase = 7,
    kJointBaseSecond = 8,
    kJointCorner = 9,
    kJointWindowVertical = 10,
    kJointWindowVerticalSecond = 11,
    kJointWindowHorizontal = 12,
    kJointWindowHorizontalSecond = 13,
    kJointGateVertical = 14,
    kJointGateHorizontal = 15,
    kJointTwinWindowSecond = 16,
    kJointTwinWindow = 17,
    kJointTieRodGeneral = 18,
    kJointTieRodGable = 19,
    kJointWideGateVertical = 20,
    kJointWideGateHorizontal = 21,
};

// The design values the picture names are built from.
struct JointDesign {
    bool wide = false; // width at least 10 m
    bool insulated = false;
    bool trapezoidRoof = false; // otherwise the tile-effect names are used
    bool withEaves = false;
    std::string overhangText;   // the eaves overhang box as shown, e.g. "300"
    int frameDepth = 200;       // mm; its tenth is the frame class in the names
    std::string columnBeamCode; // frame corner joint code
    std::string ridgeCode;
    std::string footCode;
};

JointDesign jointDesignOf(const Design &design);

// Tie rods and the wide 5 m gate only on wide buildings; the second base and the
// second twin-window detail only on narrow ones; every other button always.
bool jointButtonEnabled(int button, bool wide);

// The button that is down after a refresh: a disabled button hands over to its
// neighbour (tie rods to the frame corner, 8 to 7, 16 to 17, 21 to 20).
int jointButtonAfterRefresh(int down, bool wide);

// The picture file name of a button, without a directory. Empty when the button shows
// nothing for this design (disabled, or out of range).
std::string jointPictureName(int button, const JointDesign &design);

// What the joints view remembers between refreshes.
struct JointView {
    int down = kJointColumnBeam;
    std::string lastShownPath; // cleared when another document takes the preview
};

// The click of a button: the path to load, or empty when nothing is to be loaded
// (no picture, or the same one is shown already). The caller records the path as shown
// only once it has loaded, so a missing file is tried again on the next click.
std::string jointPathToLoad(const JointView &view, int button, const JointDesign &design, const std::string &dataDir);

} // namespace zwp
