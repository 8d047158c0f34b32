// Opening records for the model tests, as the wall-module dialog leaves them.
#pragma once

#include "model/building_model.h"

namespace zwp::test
{

// 'd' door, 'w' window, 'g' gate on [first, end) of `wall`.
inline tmodul makeOpening(int wall, int first, int end, char type, int left, int width, int right, int lintel,
                          int parapet = 0)
{
    tmodul o;
    o.wall = wall;
    o.first = first;
    o.end = end;
    o.fields = end - first;
    o.door = type == 'd';
    o.window = type == 'w';
    o.gate = type == 'g';
    o.left = left;
    o.width = width;
    o.right = right;
    o.lintel = lintel;
    o.parapet = parapet;
    o.height = lintel - parapet;
    return o;
}

// A door 200 mm in from both ends of its run, 2 m high.
inline tmodul doorRun(int wall, int first, int end)
{
    return makeOpening(wall, first, end, 'd', 200, (end - first) * 1000 - 400, 200, 2000);
}

} // namespace zwp::test
