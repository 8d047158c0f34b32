// The dictionary table the shipped dictionaries are made from, of any text: a table the
// build accepts gives files in which the program finds every row's translation in every
// language, and adds nothing.
#include "fuzz_support.h"

#include "base/files.h"
#include "lang/dictionary.h"
#include "lang/dictionary_table.h"
#include "lang/language.h"

using namespace zwp;
using zwp::fuzz::require;

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string error;
    const std::vector<DictionaryEntry> entries = parseDictionaryTable(fuzz::bytesOf(data, size), error);
    if (!error.empty())
        return 0;
    const std::string &dir = fuzz::scratchDir();
    for (int language = 2; language <= languageCount; ++language) {
        setLanguageIndex(language);
        require(writeFileAtomic(joinPath(dir, dictionaryFileName(language)), dictionaryFileBytes(entries, language)),
                "the dictionary file can be written");
        resetDictionary();
        require(LoadDictionary(dir), "a made dictionary loads");
        const size_t lines = dictionaryLines().size();
        for (const DictionaryEntry &e : entries)
            require(Translate(e.texts[0]) == e.texts[language - 1], "every row translates to its text");
        require(dictionaryLines().size() == lines, "looking up the table's rows adds nothing");
    }
    setLanguageIndex(1);
    return 0;
}
