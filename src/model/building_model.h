// The building model: the user's dimensions copied in by the recalculation and every
// list derived from them. Rebuilt by Recalculate; no other step edits the inputs.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zwp
{

inline constexpr long double kRoofPitchDeg = 18.38L;
inline constexpr long double kRoofPitchRadL = 0.32079151651655777623L;
inline constexpr double kRoofPitchRad = static_cast<double>(kRoofPitchRadL);

// How far the roof rises over a horizontal run, in the run's unit: the ridge stands
// roofRise(width / 2) above the eaves.
inline long double roofRise(long double run) { return std::tan(kRoofPitchRadL) * run; }

// Walls: 1 front end wall, 2 side wall, 3 back end wall, 4 other side wall.
enum Wall : int { kFrontWall = 1, kSideWall = 2, kBackWall = 3, kOtherSideWall = 4 };

// A jamb member of a trimmed side-wall opening (words 22-25 / 26-29).
struct OpeningMember {
    int x = 0;
    int lower = 0;
    int upper = 0;
    uint8_t type = 0;

    bool operator==(const OpeningMember &) const = default;
};

// One wall opening (window, door or gate): the 30 words of the record, in order.
struct tmodul {
    int wall = 0;                                    // 0
    bool door = false, window = false, gate = false; // 1
    int first = 0;                                   // 2 first field
    int end = 0;                                     // 3 end field (exclusive)
    int fields = 0;                                  // 4 end - first
    int gateAllowance = 220;                         // 5
    int width = 0;                                   // 6 clear width
    int height = 0;                                  // 7 clear height
    int parapet = 0;                                 // 8 sill height, 0 unless window
    int lintel = 0;                                  // 9 top of the opening
    int left = 0;                                    // 10 from the left end of the first field
    int right = 0;                                   // 11 from the right end of the last field
    int maxWidth = 0;                                // 12
    int maxLintel = 0;                               // 13
    std::string headerProfile;                       // 14
    std::string secondProfile;                       // 15
    int profileCount = 0;                            // 16
    int secondValue = 0;                             // 17
    int xLeft = 0;                                   // 18 left edge along the wall
    int xRight = 0;                                  // 19 right edge
    int headerLength = 0;                            // 20
    int headerAllowance = 0;                         // 21
    OpeningMember member1;                           // 22-25 left jamb
    OpeningMember member2;                           // 26-29 right jamb

    // 1 window, 2 door, 3 gate (the type numbers of the joint data sections), 0 none.
    bool operator==(const tmodul &) const = default;
    int typeNumber() const { return window ? 1 : door ? 2 : gate ? 3 : 0; }
};

// One end-wall stud.
struct Tfalvaz {
    int x = 0;
    int bottom = 0;
    int top = 0;
    int half = 0; // -1 left half, +1 right half
    uint8_t kind = 0;
    int count = 1;
    std::string profile;
    int allowance = 50;
    int opening = -1;

    bool operator==(const Tfalvaz &) const = default;
};

// One main frame, index 0 (front) ... round(length) (back). [0] left (wall 2), [1] right (wall 4).
struct MainFrame {
    std::array<int, 2> columnLength{};
    std::array<int, 2> lowerColumnLength{};
    std::array<int, 2> columnType{1, 1};
    std::array<uint8_t, 2> columnInterrupted{};
    std::array<int, 2> headerLevel{};
    std::array<int, 2> beamSize{};
    bool runStart = false;
    bool runEnd = false;
    bool lastSide = false;
    bool inOpenBay = false;
    bool wideFrame = false;
    bool wideInnerFrame = false;
    bool endFrame = false;
    bool openBayBoundary = false;
    bool openBayInner = false;

    bool operator==(const MainFrame &) const = default;
};

// The way a frame faces along the building: -1 for a frame turned toward the front end
// (`lastSide`), else +1. Its column sections are turned by it in every view.
inline int frameSign(const MainFrame &f) { return f.lastSide ? -1 : 1; }

// One bracing member.
struct tRacs2 {
    double startV = 0;
    double startU = 0;
    double length = 0;
    double endAllowance = 0;
    double angle = 0;
    std::string profile;
    uint8_t kind = 0;
    uint8_t fitted = 0;
    int plateLength = 0;
    int platePosition = 0;

    bool operator==(const tRacs2 &) const = default;
};

// One flat cladding piece in the plane of its surface, mm.
struct TOldalTrap {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int topStart = 0;
    int topEnd = 0;
    int wall = 0;
    uint8_t placement = 0;
    uint8_t layer = 1;
    uint8_t cuttable = 1;
    int offset = 0;
    std::string label;
    int group = 0;

    bool operator==(const TOldalTrap &) const = default;
};

// The frame sections and joint codes chosen for the span; empty before the first
// bill-of-materials run.
struct FrameSizes {
    std::string columnProfile;
    std::string rafterProfile;
    int m = 0, g = 0, l = 0;
    std::string frameTypeCode;
    std::string columnBeamCode;
    std::string ridgeCode;
    std::string footCode;

    bool operator==(const FrameSizes &) const = default;
};

struct PreviousDimensions {
    long double eaves = 3.0L, width = 5.0L, length = 7.0L;
    int frontItem = 0, backItem = 0;

    bool operator==(const PreviousDimensions &) const = default;
};

inline constexpr int kMaxStuds = 100;
inline constexpr int kMaxPurlins = 40;

struct BuildingModel {
    // Dimensions, metres.
    double eavesHeight = 3.0;
    double buildingWidth = 5.0;
    double buildingLength = 7.0;
    double ridgeHeightCm = 0;
    bool wideSpan = false;

    // Frame dimensioning.
    int endFieldOffset = 0;
    int frontEndDepth = 0, backEndDepth = 0;
    bool frontOpen = false, backOpen = false;
    bool frontRecessed = false, backRecessed = false;
    bool endBayClad = false;
    bool insulated = false;
    int frameDepth = 0;
    int frameClassA = 0;
    int frameClassB = 0;
    double ridgeJointLength = 0;
    double eavesOverhang = 250;
    double ridgeJointDrop = 0;
    int purlinClass = 0;
    std::array<int, 2> purlinPair{}; // purlinClass × 10 and frameDepth / 10
    int quarterSpanLevel = 0;
    int innerRidgeLevel = 0;
    int quarterSpanDistance = 0;
    int apexStrutHeight = 0;
    int apexStrutOffset = 0;
    int apexStrutSpan = 0;
    int trimmerDepth = 0;
    int trimmerDepthCm = 0;
    int columnHeadDrop = 0;
    int eavesBeamBottom = 0;
    int postTopLevel = 0;
    int spanLessEdges = 0;
    double eavesDetailA = 0;
    double eavesDetailB = 0;
    double rafterLengthCm = 0;

    // Derived lists, rebuilt by every recalculation (the stud lists by full ones).
    std::vector<double> purlins; // cm along the rafter from its lower end
    std::vector<MainFrame> frames;
    std::array<std::vector<Tfalvaz>, 4> studs; // front, back, front infill, back infill
    std::vector<tRacs2> bracing;
    std::vector<TOldalTrap> cladding;

    // User data kept in the model.
    // Walls 1..4 at [0..3]; one byte a field, as in the project file: '0' none, '1' window,
    // '2' door (another byte marks nothing).
    std::array<std::string, 4> fieldMarks;
    std::vector<tmodul> openings;

    FrameSizes frameSizes;
    PreviousDimensions previousDimensions;
    bool modified = false;

    std::string &fieldMarksOf(int wall) { return fieldMarks[wall - 1]; }
    const std::string &fieldMarksOf(int wall) const { return fieldMarks[wall - 1]; }
};

// Field-mark capacities: side walls 20 characters, end walls 40.
inline constexpr int kSideMarks = 20;
inline constexpr int kEndMarks = 40;

} // namespace zwp
