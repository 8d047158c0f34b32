// Designs for the model tests: end bays clad and no roof covering chosen unless a test
// says otherwise.
#pragma once

#include "support/design_builder.h"

namespace zwp::test
{

inline Design designOf(const Building &b) { return buildDesign(b, {.clad = true, .roof = 0}); }

} // namespace zwp::test
