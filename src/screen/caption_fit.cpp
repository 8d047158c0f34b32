/*
 * Measures the caption from the designed height downwards and takes the first height that fits, so
 * `widthAt` runs once per height tried.
 */
#include "screen/caption_fit.h"

namespace zwp::screen
{

CaptionFit fitCaption(int designed, int least, int room, const std::function<int(int)> &widthAt)
{
    for (int size = designed; size >= least; --size)
        if (widthAt(size) <= room)
            return {size, false};
    return {least, true};
}

} // namespace zwp::screen
