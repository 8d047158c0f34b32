/*
 * Supplies what needs no particular drawing surface: point sizes in pixels, substitute font
 * families, and a fallback ellipse. The ellipse is turned into corner points and handed to the
 * surface's own polygon().
 */
#include "canvas/canvas.h"

#include "base/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace zwp
{

int pointSizeToPixels(int points, int dpi)
{
    long n = static_cast<long>(points) * dpi;
    // Integer division cuts towards zero, so the half of 72 must carry the sign of n: 10 pt at 96
    // dpi gives 996 / 72 = 13, and -10 pt gives -13.
    long half = n < 0 ? -36 : 36;
    return static_cast<int>((n + half) / 72);
}

std::string resolveFontFamily(std::string_view family)
{
    struct Substitute {
        const char *name, *installed;
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const Substitute &s : kSubstitutes)
        if (equalsIgnoreCase(family, s.name))
            return s.installed;
    return std::string(family);
}

void Canvas::ellipse(Point a, Point b, const Pen &pen, const Brush &brush)
{
    // Dividing by 2.0 keeps half pixels: corners at 0 and 5 have their centre at 2.5.
    const double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0;
    const double rx = std::abs(b.x - a.x) / 2.0, ry = std::abs(b.y - a.y) / 2.0;
    // Enough corners that no edge is longer than about two pixels.
    const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 3), 8, 720);
    std::vector<Point> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))),
                          static_cast<int>(std::lround(cy + ry * std::sin(t)))});
    }
    polygon(points, pen, brush);
}

} // namespace zwp
