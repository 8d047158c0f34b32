#include "canvas/canvas.h"

#include "base/strings.h"

#include <cstdlib>

namespace zwp
{

int pointSizeToPixels(int points, int dpi)
{
    long n = static_cast<long>(points) * dpi;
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

} // namespace zwp
