// The process-wide language of the user interface.
#pragma once

namespace zwp
{

// Column of every text table: 1 Hungarian, 2 English, 3 Romanian, 4 Czech, 5 Russian,
// 6 Croatian, 7 Polish. 0 while no language has been chosen.
constexpr int languageCount = 7;
constexpr int languageRussian = 5;

int languageIndex();
void setLanguageIndex(int n);

// Character set of fonts that show translated text: 204 (Russian) or 238 (East European).
int LanguageCharset();

} // namespace zwp
