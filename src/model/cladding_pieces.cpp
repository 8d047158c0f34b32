/*
 * Builds cladding pieces and cuts openings out of them. A piece stores a copy of its surface's
 * data, which surfaceOf turns back into a Surface when a cut needs new strips beside it. Both cuts
 * shorten the existing piece in place, append the remainder and the strips above and below the
 * opening, and mark those strips as not cuttable so later passes leave them alone. They differ in
 * how they select pieces and in where the top of a new edge comes from.
 */
#include "model/cladding_pieces.h"

namespace zwp
{

namespace
{

TOldalTrap makePiece(const Surface &surface, int x1, int y1, int x2, int t1, int t2, bool cuttable)
{
    TOldalTrap p;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.topStart = t1;
    p.topEnd = t2;
    p.wall = surface.wall;
    p.placement = surface.placement;
    p.layer = surface.layer;
    p.cuttable = cuttable ? 1 : 0;
    p.offset = surface.offset;
    p.label = surface.label;
    p.group = surface.group;
    return p;
}

Surface surfaceOf(const TOldalTrap &piece)
{
    // The values are positional and must follow the field order of Surface.
    return Surface{piece.label, piece.group, piece.placement, piece.wall, piece.layer, piece.offset};
}

// Each pass either changes a piece so that it no longer meets the opening or leaves it;
// a pass without change ends the cut. The bound only guards against a logic fault.
constexpr int kMaxCutPasses = 64;

} // namespace

bool addRectangle(std::vector<TOldalTrap> &pieces, const Surface &surface, int x1, int y1, int x2, int y2,
                  bool cuttable)
{
    // A rectangle without height is refused, and the cuts rely on it: a door with its sill at 0
    // gets no strip below. addTrapezoid is looser and accepts a top level with the bottom.
    if (x1 >= x2 || y1 >= y2)
        return false;
    pieces.push_back(makePiece(surface, x1, y1, x2, y2, y2, cuttable));
    return true;
}

bool addTrapezoid(std::vector<TOldalTrap> &pieces, const Surface &surface, int x1, int y1, int x2, int t1, int t2,
                  bool cuttable)
{
    if (x1 >= x2 || t1 < y1 || t2 < y1)
        return false;
    pieces.push_back(makePiece(surface, x1, y1, x2, t1, t2, cuttable));
    return true;
}

bool isSoundPiece(const TOldalTrap &piece)
{
    return piece.x1 < piece.x2 && piece.topStart >= piece.y1 && piece.topEnd >= piece.y1;
}

// A piece from 0 to 12000 with an opening from 2150 to 3050, lintel 2100, sill 900 and wall top
// 3000 becomes 0 to 2150 and 3050 to 12000, plus strips from 2100 to 3000 and from 0 to 900. An
// opening that touches or crosses a piece's edge leaves that piece whole.
int splitAroundOpening(std::vector<TOldalTrap> &pieces, int wall, const Hole &hole, int wallTop)
{
    int splits = 0;
    for (int pass = 0; pass < kMaxCutPasses; ++pass) {
        bool split = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Copied because push_back may move the vector, and because the remainder needs the
            // original x2 after pieces[i] has been shortened.
            const TOldalTrap piece = pieces[i];
            if (!piece.cuttable || piece.wall != wall || !(piece.x1 < hole.xl && hole.xr < piece.x2))
                continue;
            pieces[i].x2 = hole.xl;
            TOldalTrap rest = piece;
            rest.x1 = hole.xr;
            pieces.push_back(rest);
            const Surface surface = surfaceOf(piece);
            addRectangle(pieces, surface, hole.xl, hole.lintel, hole.xr, wallTop, false);
            if (hole.parapet != 0)
                addRectangle(pieces, surface, hole.xl, 0, hole.xr, hole.parapet, false);
            split = true;
            ++splits;
        }
        if (!split)
            break;
    }
    return splits;
}

int cutOpening(std::vector<TOldalTrap> &pieces, uint8_t placement, uint8_t layer, const Hole &hole, const TopLine &top)
{
    const int xl = hole.xl;
    const int xr = hole.xr;
    const int h = hole.lintel;
    const int p = hole.parapet;
    int changes = 0;
    for (int pass = 0; pass < kMaxCutPasses; ++pass) {
        bool changed = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const TOldalTrap &candidate = pieces[i];
            if (!candidate.cuttable || candidate.placement != placement || candidate.layer != layer)
                continue;
            const int x1 = candidate.x1;
            const int x2 = candidate.x2;
            if (x2 <= xl || x1 >= xr)
                continue; // beside the opening: none of the cases applies
            // A copy: adding pieces below may move the vector.
            const TOldalTrap piece = candidate;
            const Surface surface = surfaceOf(piece);
            // The opening lies inside the piece. Both new edges take their height from `top`,
            // since the old end heights belong to other x positions.
            if (x1 < xl && xr < x2) {
                pieces[i].x2 = xl;
                pieces[i].topEnd = top(xl);
                TOldalTrap rest = piece;
                rest.x1 = xr;
                rest.topStart = top(xr);
                if (isSoundPiece(rest))
                    pieces.push_back(rest);
                addTrapezoid(pieces, surface, xl, h, xr, top(xl), top(xr), false);
                addRectangle(pieces, surface, xl, 0, xr, p, false);
            } else if (x1 >= xl && x1 < xr && xr < x2) {
                pieces[i].x1 = xr;
                pieces[i].topStart = top(xr);
                addTrapezoid(pieces, surface, x1, h, xr, top(x1), top(xr), false);
                addRectangle(pieces, surface, x1, 0, xr, p, false);
            } else if (x1 < xl && xl < x2 && xr >= x2) {
                pieces[i].x2 = xl;
                pieces[i].topEnd = top(xl);
                addTrapezoid(pieces, surface, xl, h, x2, top(xl), top(x2), false);
                addRectangle(pieces, surface, xl, 0, x2, p, false);
            } else if (x1 >= xl && xr >= x2) {
                pieces[i].y1 = h;
                pieces[i].cuttable = 0;
                addRectangle(pieces, surface, x1, 0, x2, p, false);
            } else {
                continue;
            }
            changed = true;
            ++changes;
            // A piece left without area (the opening reaching above its top) is dropped.
            if (!isSoundPiece(pieces[i])) {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                // Steps back so that the piece moved into this slot is not skipped. At i = 0 the
                // unsigned index wraps round and the loop's ++i brings it back to 0.
                --i;
            }
        }
        if (!changed)
            break;
    }
    return changes;
}

} // namespace zwp
