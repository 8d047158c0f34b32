// Hand-built models and measures of cladding pieces shared by the cladding and bracing tests.
#pragma once

#include "model/building_model.h"

#include <map>
#include <vector>

namespace zwp::test
{

// A 5 x 7 m building, eaves 3 m, with the frame values its dimensioning gives.
inline BuildingModel model5x7()
{
    BuildingModel m;
    m.buildingWidth = 5.0;
    m.buildingLength = 7.0;
    m.eavesHeight = 3.0;
    m.frameDepth = 200;
    m.frameClassB = 74;
    m.purlinClass = 10;
    m.quarterSpanLevel = 3415;
    m.eavesBeamBottom = 2475;
    m.postTopLevel = 2780;
    m.trimmerDepth = 200;
    m.innerRidgeLevel = 3557;
    m.endFieldOffset = 0;
    return m;
}

// A 10.5 x 16 m building, eaves 3.5 m.
inline BuildingModel model10_5x16()
{
    BuildingModel m;
    m.buildingWidth = 10.5;
    m.buildingLength = 16.0;
    m.eavesHeight = 3.5;
    m.wideSpan = true;
    m.frameDepth = 300;
    m.frameClassB = 90;
    m.purlinClass = 15;
    m.quarterSpanLevel = 4370;
    m.eavesBeamBottom = 2820;
    m.postTopLevel = 3175;
    m.trimmerDepth = 250;
    m.innerRidgeLevel = 4834;
    m.endFieldOffset = 750;
    return m;
}

inline void setFront(BuildingModel &m, int depth, bool open)
{
    m.frontEndDepth = depth;
    m.frontOpen = open;
    m.frontRecessed = !open && depth > 0;
}

inline void setBack(BuildingModel &m, int depth, bool open)
{
    m.backEndDepth = depth;
    m.backOpen = open;
    m.backRecessed = !open && depth > 0;
}

// An opening as the wall-module dialog leaves it; end walls also get the field offset.
inline tmodul opening(int wall, char type, int first, int end, int width, int left, int lintel, int parapet = 0,
                      int endFieldOffset = 0)
{
    tmodul o;
    o.wall = wall;
    o.door = type == 'd';
    o.window = type == 'w';
    o.gate = type == 'g';
    o.first = first;
    o.end = end;
    o.fields = end - first;
    o.width = width;
    o.left = left;
    o.right = o.fields * 1000 - left - width;
    o.lintel = lintel;
    o.parapet = o.window ? parapet : 0;
    o.height = o.lintel - o.parapet;
    o.xLeft = first * 1000 + left - 1000 + (wall == kFrontWall || wall == kBackWall ? endFieldOffset : 0);
    o.xRight = o.xLeft + width;
    return o;
}

// Area of a piece as the bill of materials measures it, mm².
inline double pieceArea(const TOldalTrap &p)
{
    return static_cast<double>(p.topStart + p.topEnd - 2 * p.y1) * (p.x2 - p.x1) / 2;
}

inline std::map<int, double> areaByGroup(const std::vector<TOldalTrap> &pieces)
{
    std::map<int, double> areas;
    for (const TOldalTrap &p : pieces)
        areas[p.group] += pieceArea(p);
    return areas;
}

} // namespace zwp::test
