// Captions painted onto fixed-size pictures (navigation, title, tabs, headings): the
// character height that lets a caption fit its picture.
#pragma once

#include <functional>

namespace zwp::screen
{

struct CaptionFit {
    int size = 0;
    bool cut = false; // even at the least size too wide: shown shortened
    bool operator==(const CaptionFit &) const = default;
};

// The blank buttons (navigation, title, tabs) end in a chevron drawn in their last
// kChevronRoom - 1 pixels; headings have none, and a caption keeps kCaptionMargin from
// their right edge as it does from the left.
inline constexpr int kChevronRoom = 12;
inline constexpr int kCaptionMargin = 2;
// How far a caption may reach on a picture `width` wide.
constexpr int captionRoom(int width, bool chevron) { return width - (chevron ? kChevronRoom : kCaptionMargin); }

// `widthAt(size)` is the width the caption takes at a character height. The designed
// height where it fits `room`, else the largest down to `least` that fits, else `least`
// with the caption cut.
CaptionFit fitCaption(int designed, int least, int room, const std::function<int(int)> &widthAt);

} // namespace zwp::screen
