// How a document picture goes onto paper: the page's orientation, the paper it stands
// for, and where it lies on a printable area.
#pragma once

namespace zwp
{

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize &) const = default;
};

enum class PageOrientation { Portrait, Landscape };

// Landscape when the picture is wider than tall.
PageOrientation orientationOf(PixelSize picture);

struct PageRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const PageRect &) const = default;
};

// The picture as large as it fits into `area`, proportions kept, centred.
PageRect fittedInto(PageRect area, PixelSize picture);

inline constexpr double kA4ShortMm = 210;
inline constexpr double kA4LongMm = 297;

struct Paper {
    double widthMm = 0;
    double heightMm = 0;
    bool operator==(const Paper &) const = default;
};

// The paper a picture was drawn for: its pixel size at its own resolution. A picture
// without one (dotsPerInch <= 0) is an A4 sheet in its orientation.
Paper paperOf(PixelSize picture, double dotsPerInch);

} // namespace zwp
