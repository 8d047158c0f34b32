// The edit fields' own error texts, one set per message language.
#pragma once

#include <string_view>

namespace zwp
{

// Message language of a field. The labelled field also knows Czech.
enum class TLanguage { nyAngol, nySved, nyNorveg, nyDan, nyMagyar, nyCseh };

enum class FieldMessage { NotANumber, MustBeGreater, MustBeGreaterOrEqual, MustBeLess, MustBeLessOrEqual };

// The limit messages end where the formatted limit follows.
std::string_view fieldMessage(TLanguage language, FieldMessage message);

// English and Hungarian name the rejected text in apostrophes before the message; the other
// languages show their message alone.
bool quotesRejectedText(TLanguage language);

} // namespace zwp
