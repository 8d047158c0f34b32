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

// `widthAt(size)` is the width the caption takes at a character height. The designed
// height where it fits `room`, else the largest down to `least` that fits, else `least`
// with the caption cut.
CaptionFit fitCaption(int designed, int least, int room, const std::function<int(int)> &widthAt);

} // namespace zwp::screen
