// Plan symbols of the steel channels: the section outline at its true size.
#include "drawings/plan_views.h"

#include "model/profiles.h"

#include <string>

namespace zwp
{

namespace
{

struct Channel {
    int c, F2, l;
    const char *width; // deeper sections draw with the heavier pen
};

// The name handed to the parser differs in depth alone, so one depth gives one outline. A depth of
// 150 still draws with "0.2", 151 with "0.3".
Channel channel(int depth)
{
    const ProfileDims d = parseProfile("C" + std::to_string(depth) + "-1.0");
    return {d.depth, d.flange2, d.lip, d.depth > 150 ? "0.3" : "0.2"};
}

} // namespace

void openChannelY(DxfWriter &w, int depth, int a, int b, int u, int v)
{
    const Channel ch = channel(depth);
    // Integer halving: a flange of 47 gives 23, so the symbol is 46 across. The web is drawn at a
    // + F, which puts the open side towards smaller x for u = +1.
    const int F = u * (ch.F2 / 2);
    const Point p[] = {{a - F, b}, {a + F, b}, {a + F, b - v * ch.c}, {a - F, b - v * ch.c}};
    w.DxfPolyline(p, ch.width, false);
}

void lippedChannelY(DxfWriter &w, int depth, int a, int b, int u, int v)
{
    const Channel ch = channel(depth);
    const int F = u * (ch.F2 / 2);
    const Point p[] = {
        {a - F, b - v * ch.l},         {a - F, b}, {a + F, b}, {a + F, b - v * ch.c}, {a - F, b - v * ch.c},
        {a - F, b - v * (ch.c - ch.l)}};
    w.DxfPolyline(p, ch.width, false);
}

void lippedChannelX(DxfWriter &w, int depth, int a, int b, int u, int v)
{
    // The signs swap roles here: u leads the depth away from a, towards greater x for +1, and v
    // picks the side of the web.
    const Channel ch = channel(depth);
    const int G = v * (ch.F2 / 2);
    const Point p[] = {
        {a + u * ch.l, b - G},         {a, b - G}, {a, b + G}, {a + u * ch.c, b + G}, {a + u * ch.c, b - G},
        {a + u * (ch.c - ch.l), b - G}};
    w.DxfPolyline(p, ch.width, false);
}

} // namespace zwp
