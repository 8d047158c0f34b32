// The cosine ease of every animated move of the main window.
#pragma once

#include <optional>

namespace zwp::screen
{

// The value at `tick` of a move from `start` at tick `b` to `target` at tick `d`, rounded
// to whole pixels; nothing outside [b, d], where the control keeps what it has.
std::optional<int> easeAt(int start, int target, int b, int d, int tick);

// The unrounded ease, for values that are not pixels.
double easeFraction(int b, int d, int tick);

} // namespace zwp::screen
