// The order form: one page with the customer and delivery fields, the dimensions and
// options, the colour and coating of every cladding and flashing group, the gutter, the
// total price and the sketch of the elevations.
#pragma once

#include "canvas/canvas.h"
#include "documents/document_inputs.h"
#include "documents/page_common.h"

#include <string>

namespace zwp
{

// Fills the order form in the current language onto `canvas`. False, with the error
// box shown and nothing drawn, when no background picture could be loaded.
bool fillOrder(Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, MessageBoxes &boxes);

} // namespace zwp
