/*
 * Computes the frame dimensions from span, eaves height and panel and writes them into the model.
 * It is one pass in which later values build on earlier ones: the frame class gives the depth, the
 * depth gives the column head drop, and that gives the beam and post levels. Moving a step up can
 * therefore make it read a value left from the previous calculation.
 */
#include "model/frame_dimensions.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>

namespace zwp
{

namespace
{

using LD = long double;

// The frame class by span: depth, width along the building (cm), flange width, ridge joint.
struct FrameClass {
    int depth, classA, classB;
    double ridgeJoint;
};

// Span-specific corrections of the tie-rod level and the gable strut pieces, keyed by
// round(width × 10); measured on built frames, not derived.
int quarterSpanCorrection(int w10)
{
    switch (w10) {
    case 100:
        return -50;
    case 120:
        return 10;
    case 125:
        return 50;
    case 130:
        return 100;
    case 150:
        return -10;
    default:
        return 0;
    }
}

int apexStrutCorrection(int w10)
{
    switch (w10) {
    case 100:
        return -190;
    case 105:
        return -170;
    case 110:
        return -290;
    case 115:
        return -420;
    case 120:
    case 125:
        return -500;
    case 130:
        return -480;
    default:
        return 0;
    }
}

int toInt(int64_t v) { return static_cast<int>(v); }
int roundInt(LD v) { return toInt(roundHalfEven(static_cast<double>(v))); }
int ceil5Int(LD v) { return toInt(ceil5(static_cast<double>(v))); }

} // namespace

// Item 2 is an open bay 3 m deep and item 5 a recessed one 2 m deep; an item outside 1 to 7 gives
// 0.
int endWallDepth(int item)
{
    if (item >= 1 && item <= 3)
        return item + 1;
    if (item >= 4 && item <= 7)
        return item - 3;
    return 0;
}

bool isOpenVariant(int item) { return item >= 1 && item <= 3; }
bool isRecessedVariant(int item) { return item >= 4 && item <= 7; }

// The remainder places the field lines so that the ridge falls midway between two of them: 6.0 m
// gives 2500, so 500, and the field from 2500 to 3500 has the ridge at 3000.
int endFieldOffsetFor(double widthM) { return toInt(roundHalfEven(widthM * 500 - 500)) % 1000; }

void dimensionFrames(BuildingModel &m, const Panel &p)
{
    const LD pitch = kRoofPitchRadL;
    const LD S = std::sin(pitch), C = std::cos(pitch), T = std::tan(pitch);
    const LD W = m.buildingWidth, E = m.eavesHeight;
    const int w10 = roundInt(W * 10);
    const int w1000 = roundInt(W * 1000);
    const int e1000 = roundInt(E * 1000);

    // Variants and choices.
    m.endFieldOffset = endFieldOffsetFor(m.buildingWidth);
    m.insulated = p.radio[kInsulated].checked;
    const int front = p.elol.itemIndex, back = p.hatul.itemIndex;
    m.frontEndDepth = endWallDepth(front);
    m.backEndDepth = endWallDepth(back);
    m.frontOpen = isOpenVariant(front);
    m.backOpen = isOpenVariant(back);
    m.frontRecessed = isRecessedVariant(front);
    m.backRecessed = isRecessedVariant(back);
    m.endBayClad = p.burkolt.checked;

    // Frame class. Widths between the classes never occur (multiples of 0.5 m); such a
    // width keeps the class it had.
    static constexpr FrameClass kClasses[] = {
        {150, 4, 48, 300}, {200, 7, 74, 400}, {250, 7, 74, 500}, {300, 10, 90, 600}};
    // Null means no class matched; frameDepth and the other class fields then stay as they were,
    // and the formulas below use them.
    const FrameClass *cls = nullptr;
    if (W < 4.1L)
        cls = &kClasses[0];
    if (W > 4.4L && W < 6.1L)
        cls = &kClasses[1];
    if (W > 6.4L && W < 8.1L)
        cls = &kClasses[2];
    if (W > 8.4L)
        cls = &kClasses[3];
    if (cls) {
        m.frameDepth = cls->depth;
        m.frameClassA = cls->classA;
        m.frameClassB = cls->classB;
        m.ridgeJointLength = cls->ridgeJoint;
    }
    const LD d = m.frameDepth;

    // Tie rods, hangers and the heights of the open-bay beams.
    m.purlinPair[1] = m.frameDepth / 10;
    // The correction goes in before the rounding to 5 mm, so the level stays a multiple of 5: 3012
    // gives 602 and then 3010.
    int g = roundInt(roofRise(W * 250) + E * 1000) + quarterSpanCorrection(w10);
    m.quarterSpanLevel = roundInt(g / 5.0L) * 5;
    m.innerRidgeLevel = roundInt(roofRise(W * 500) + E * 1000 - d / C - S * d);
    // The width under the roof at this level: each side loses the rise above the eaves divided by
    // the tangent of the pitch.
    m.quarterSpanDistance = ceil5Int(roundInt(W * 1000 - 2 * (m.quarterSpanLevel - E * 1000) / T));
    m.apexStrutHeight = ceil5Int(roofRise(W * 500) + E * 1000 - T * (d + 150) - m.quarterSpanLevel);
    const int strutPiece = ceil5Int(d / S + 150);
    m.apexStrutSpan = m.quarterSpanDistance - 2 * strutPiece + 300;
    m.apexStrutOffset = strutPiece + apexStrutCorrection(w10);
    m.trimmerDepth = w10 < 100 ? 200 : 250;
    m.trimmerDepthCm = m.trimmerDepth / 10;
    const int k = w1000 < 6500 ? 70 : 100;
    // The max() keeps this term from going negative: with k at 100, a T * d of 60 adds 40, while
    // one of 120 adds nothing.
    m.columnHeadDrop = ceil5Int(d / C + std::max(0, k - roundInt(T * d))) + 110;
    m.eavesBeamBottom = e1000 - m.columnHeadDrop - m.trimmerDepth;
    m.postTopLevel = e1000 - m.columnHeadDrop + 105;
    m.spanLessEdges = w1000 - 20;

    // Eaves.
    const std::string overhang = p.ereszcombo.text();
    // An empty box counts as 250 mm. The value is stored whether or not the panel has eaves, but
    // enters the rafter only if it has.
    m.eavesOverhang = overhang.empty() ? 250.0 : overhangNumber(overhang);
    m.purlinClass = w1000 < 10000 ? 10 : 15;
    m.purlinPair[0] = m.purlinClass * 10;
    m.ridgeJointDrop = static_cast<double>((S * m.ridgeJointLength / 2 + d / C) / 10);

    // Rafter length and the shape of its eaves end.
    const LD o = m.eavesOverhang;
    const bool eaves = p.withEaves();
    LD L;
    if (W < 9.9L) {
        L = roundInt(W * 1000 / 2 / C + 50 - T * (d + 15.86L));
        if (eaves) {
            m.eavesDetailA = static_cast<double>((S * (T * 150 + o) + C * d) / 10);
            m.eavesDetailB = static_cast<double>((C * o - S * (d - 150)) / 10);
            L += o;
        } else {
            m.eavesDetailA = static_cast<double>((S * T * 150 + C * d) / 10);
            m.eavesDetailB = static_cast<double>(S * (150 - d) / 10);
        }
    } else if (eaves) {
        m.eavesDetailB = static_cast<double>((C * o - S * d) / 10);
        m.eavesDetailA = static_cast<double>((C * d + S * o) / 10);
        L = W * 500 / C - T * d + o;
    } else {
        m.eavesDetailB = 0;
        m.eavesDetailA = static_cast<double>(d / C / 10);
        L = W * 500 / C;
    }
    // Cuts the length down to a multiple of 5 mm and converts to centimetres: 5287 mm becomes 5285
    // and then 528.5.
    m.rafterLengthCm = roundHalfEven(static_cast<double>(truncToInt(static_cast<double>(L / 5)) * 5)) / 10.0;
}

} // namespace zwp
