// What the user's environment says about numbers and dates.
#pragma once

#include "controls/number_text.h"

namespace zwp
{

// The decimal and thousands separators of the environment's LC_NUMERIC.
NumberLocale userNumberLocale();

} // namespace zwp
