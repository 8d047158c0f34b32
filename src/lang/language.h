// The process-wide language of the user interface.
#pragma once

#include "base/codepage.h"

namespace zwp
{

// Column of every text table: 1 Hungarian, 2 English, 3 Romanian, 4 Czech, 5 Russian,
// 6 Croatian, 7 Polish. 0 while no language has been chosen.
constexpr int languageCount = 7;
constexpr int languageRussian = 5;

int languageIndex();
void setLanguageIndex(int n);

// Code page of a language's texts in files: Windows-1251 for Russian, else Windows-1250.
CodePage languageCodePage(int language);

// Character set of fonts that show translated text: 204 (Russian) or 238 (East European).
int LanguageCharset();

} // namespace zwp
