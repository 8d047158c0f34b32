// The price quotation: one page, its background picture with the design, the prices and
// the issuer and customer fields written at the form's positions.
#pragma once

#include "canvas/canvas.h"
#include "documents/document_inputs.h"
#include "documents/page_common.h"

#include <string>

namespace zwp
{

// Fills the quotation in the current language onto `canvas`. False, with the error
// box shown and nothing drawn, when no background picture could be loaded.
bool fillQuotation(Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, MessageBoxes &boxes);

} // namespace zwp
