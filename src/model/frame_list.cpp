/*
 * Fills the list of main frames, one per metre with index 0 at the front, so a building of L
 * metres has L + 1. Each frame first gets full-height columns and default flags; then trimmed
 * side-wall openings, open end bays and recessed end bays overwrite them in that order, and the
 * later value stays. The dimensions, such as columnHeadDrop and trimmerDepth, must be in the model
 * beforehand.
 */
#include "model/frame_list.h"

#include "base/numeric.h"

#include <cmath>

namespace zwp
{

namespace
{

constexpr int kLeft = 0, kRight = 1;

bool inRange(const std::vector<MainFrame> &frames, int i) { return i >= 0 && i < static_cast<int>(frames.size()); }

// A trimmed opening of a side wall: stub columns over the run, doubled columns at its ends.
void markTrimmedRun(BuildingModel &m, const tmodul &o, int L, int e1000)
{
    const bool wall2 = o.wall == kSideWall;
    const int s = wall2 ? kLeft : kRight;
    // The other side wall counts its fields from the far end, so its run is mirrored. With L = 12,
    // first = 3 and end = 6, the run lies between frames 2 and 5 on one side and 7 and 10 on the
    // other; the frames strictly between become stubs.
    const int j = wall2 ? o.first - 1 : L - o.end + 1;
    const int k = wall2 ? o.end - 1 : L - o.first + 1;
    auto &f = m.frames;
    const int gateAllowance = o.gate ? o.gateAllowance : 10;
    for (int i = j + 1; i < k; ++i) {
        if (!inRange(f, i))
            continue;
        // What is left of the column above the trimmer: eaves 3000, lintel 2100, trimmer 200 and
        // allowance 10 leave 690.
        f[i].columnLength[s] = e1000 - o.lintel - m.trimmerDepth - gateAllowance;
        f[i].columnInterrupted[s] = 1;
        f[i].beamSize[s] = beamSizeClass(m);
        if (o.window)
            f[i].lowerColumnLength[s] = o.parapet - 120;
    }
    // Rounded up to whole 100 mm: a door lintel of 2150 with a 200 trimmer gives 2550, so 2600.
    const int header = static_cast<int>(
        ceilToInt((o.lintel + 2 * m.trimmerDepth + (o.gate ? o.gateAllowance - 10 : 0)) / 100.0) * 100);
    if (inRange(f, j)) {
        f[j].runStart = true;
        f[j].columnType[s] = 2;
        f[j].headerLevel[s] = header;
    }
    if (inRange(f, k)) {
        f[k].runEnd = true;
        f[k].columnType[s] = 2;
        f[k].headerLevel[s] = header;
    }
}

} // namespace

int beamSizeClass(const BuildingModel &m)
{
    if (m.wideSpan)
        return 400;
    switch (m.frameDepth) {
    case 150:
        return 300;
    case 200:
    case 250:
        return 350;
    default:
        return 400;
    }
}

void buildFrameList(BuildingModel &m)
{
    const int L = static_cast<int>(roundHalfEven(m.buildingLength));
    const int e1000 = static_cast<int>(roundHalfEven(m.eavesHeight * 1000));
    auto &f = m.frames;
    // A length of zero still gives one frame, which is front and back at once; a negative one
    // gives an empty list.
    f.assign(L >= 0 ? L + 1 : 0, MainFrame{});
    if (f.empty())
        return;
    const bool wide = m.buildingWidth > 9.9;
    for (int i = 0; i <= L; ++i) {
        MainFrame &r = f[i];
        r.columnLength = {e1000 - 10, e1000 - 10};
        r.lastSide = i == L;
        r.wideFrame = wide;
        r.endFrame = i == 0 || i == L;
        r.wideInnerFrame = wide && !r.endFrame;
    }

    for (const tmodul &o : m.openings)
        if ((o.wall == kSideWall || o.wall == kOtherSideWall) && o.fields > 1)
            markTrimmedRun(m, o, L, e1000);

    const int a = beamSizeClass(m);
    const int h = e1000 - m.columnHeadDrop - 10;

    // With a depth of 3, frames 0 to 2 lie in the bay, 1 and 2 are stubs, and frame 3 closes the
    // bay as an end frame.
    if (m.frontOpen) {
        const int depth = m.frontEndDepth;
        for (int s : {kLeft, kRight}) {
            f[0].columnType[s] = 2;
            f[0].headerLevel[s] = h;
        }
        f[0].runStart = true;
        f[0].wideInnerFrame = false;
        for (int i = 0; i <= depth - 1 && i <= L; ++i) {
            f[i].inOpenBay = true;
            f[i].wideFrame = false;
        }
        for (int i = 1; i <= depth - 1 && i <= L; ++i) {
            f[i].columnLength = {m.columnHeadDrop, m.columnHeadDrop};
            f[i].columnInterrupted = {1, 1};
            f[i].beamSize = {a, a};
            f[i].wideInnerFrame = false;
            f[i].openBayInner = true;
        }
        if (!m.endBayClad)
            f[0].openBayInner = true;
        if (inRange(f, depth)) {
            MainFrame &b = f[depth];
            b.columnType = {2, 2};
            b.headerLevel = {h, h};
            b.runEnd = true;
            b.endFrame = true;
            b.openBayBoundary = true;
            b.wideInnerFrame = false;
        }
    }

    if (m.backOpen) {
        const int depth = m.backEndDepth;
        MainFrame &last = f[L];
        last.columnType = {2, 2};
        last.headerLevel = {h, h};
        last.runEnd = true;
        last.lastSide = true;
        last.wideInnerFrame = false;
        // Mirror of the front: with L = 12 and a depth of 3, frames 10 to 12 lie in the bay, 10
        // and 11 are stubs and 9 is the boundary. Indexes below zero are skipped, as the bay may
        // be deeper than a short building.
        for (int i = L - depth + 1; i <= L; ++i)
            if (inRange(f, i)) {
                f[i].inOpenBay = true;
                f[i].wideFrame = false;
            }
        for (int i = L - depth + 1; i <= L - 1; ++i)
            if (inRange(f, i)) {
                f[i].columnLength = {m.columnHeadDrop, m.columnHeadDrop};
                f[i].columnInterrupted = {1, 1};
                f[i].beamSize = {a, a};
                f[i].wideInnerFrame = false;
                f[i].lastSide = true;
                f[i].openBayInner = true;
            }
        if (inRange(f, L - depth)) {
            MainFrame &b = f[L - depth];
            b.columnType = {2, 2};
            b.headerLevel = {h, h};
            b.runStart = true;
            b.lastSide = true;
            b.wideInnerFrame = false;
            b.endFrame = true;
            b.openBayBoundary = true;
        }
    }

    if (m.frontRecessed) {
        // The enclosed part ends at frontEndDepth, so the outermost frame counts as an end frame
        // only when the bay is clad.
        f[0].endFrame = m.endBayClad;
        // Set again because an open bay at the back may have cleared it: with L = 3 and a back
        // depth of 4, that bay reaches frame 0.
        f[0].wideFrame = wide;
        f[0].wideInnerFrame = f[0].wideInnerFrame && !m.endBayClad;
        if (inRange(f, m.frontEndDepth)) {
            f[m.frontEndDepth].endFrame = true;
            f[m.frontEndDepth].wideInnerFrame = false;
        }
    }

    if (m.backRecessed) {
        f[L].endFrame = m.endBayClad;
        f[L].wideFrame = wide;
        f[L].wideInnerFrame = f[L].wideInnerFrame && !m.endBayClad;
        f[L].lastSide = true;
        if (inRange(f, L - m.backEndDepth)) {
            MainFrame &b = f[L - m.backEndDepth];
            b.endFrame = true;
            b.wideInnerFrame = false;
            b.lastSide = true;
        }
    }
}

} // namespace zwp
