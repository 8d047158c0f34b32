/*
 * Keeps the interface language in one process-wide variable; the setter stores any number, and
 * Text checks the range on use.
 */
#include "lang/language.h"

namespace zwp
{

namespace
{
int currentLanguage = 0;
}

int languageIndex() { return currentLanguage; }

void setLanguageIndex(int n) { currentLanguage = n; }

CodePage languageCodePage(int language) { return language == languageRussian ? CodePage::Cp1251 : CodePage::Cp1250; }

int LanguageCharset() { return currentLanguage == languageRussian ? 204 : 238; }

} // namespace zwp
