// Cladding pieces: adding rectangles and trapezoids to a surface, and cutting the
// openings out of the pieces that may still be cut.
#pragma once

#include "model/building_model.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zwp
{

// What every piece of one clad surface shares.
struct Surface {
    std::string label;
    int group = 0;
    uint8_t placement = 0;
    int wall = 0;
    uint8_t layer = 1;
    int offset = 0;
};

// An opening as the cut sees it: its extent along the surface, its top and its sill.
struct Hole {
    int xl = 0;
    int xr = 0;
    int lintel = 0;
    int parapet = 0;
};

// Top of the surface at x, used where a cut makes a new edge.
using TopLine = std::function<int(int x)>;

// Appends (x1, y1)-(x2, y2) when it has a width and its bottom lies below its top.
bool addRectangle(std::vector<TOldalTrap> &pieces, const Surface &surface, int x1, int y1, int x2, int y2,
                  bool cuttable = true);
// Appends the trapezoid x1..x2 from y1 with tops t1 (at x1) and t2 (at x2) when it has a
// width and neither top lies below its bottom.
bool addTrapezoid(std::vector<TOldalTrap> &pieces, const Surface &surface, int x1, int y1, int x2, int t1, int t2,
                  bool cuttable = true);

// True when the piece has a width and no top below its bottom.
bool isSoundPiece(const TOldalTrap &piece);

// Side walls: every cuttable piece of `wall` that holds the opening strictly inside is
// split around it; the strip above (up to `wallTop`) and the one below the sill are
// added as pieces that are not cut again. Returns the number of splits.
int splitAroundOpening(std::vector<TOldalTrap> &pieces, int wall, const Hole &hole, int wallTop);

// Gables and linings: cuts the opening out of every cuttable piece of the placement and
// layer, whichever way it overlaps. Returns the number of pieces changed.
int cutOpening(std::vector<TOldalTrap> &pieces, uint8_t placement, uint8_t layer, const Hole &hole, const TopLine &top);

} // namespace zwp
