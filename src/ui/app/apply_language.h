// ApplyLanguage: the one-time language pass after the start screen. It loads the
// dictionary, then gives every window its captions in the chosen language, refills the
// translated lists and paints the caption pictures.
#pragma once

namespace zwp::ui
{

struct Windows;

void ApplyLanguage(Windows &windows);

} // namespace zwp::ui
