// Qt's own texts (the buttons of message boxes, the file dialogs) in the chosen language.
#pragma once

namespace zwp::ui
{

// Installs Qt's translation of `language` (1..7) in place of the one installed before.
// Romanian has no Qt translation and keeps Qt's English texts.
void installToolkitTexts(int language);

} // namespace zwp::ui
