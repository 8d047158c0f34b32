// A dictionary file (lang<N>.lng) of any bytes, read as a Windows-1250 language and as
// Russian: it saves and reads back to the same lines, a lookup gives the same text every
// time, and a text the file translates adds no line.
#include "fuzz_support.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <unordered_map>

using namespace zwp;
using zwp::fuzz::require;

namespace
{

constexpr size_t kMaxLookups = 48;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &dir = fuzz::scratchDir();
    for (int language : {2, 5}) {
        setLanguageIndex(language);
        require(writeFileAtomic(joinPath(dir, dictionaryFileName(language)), std::string(fuzz::bytesOf(data, size))),
                "the dictionary file can be written");
        resetDictionary();
        require(LoadDictionary(dir), "a dictionary file loads");
        const std::vector<std::string> lines = dictionaryLines();

        require(SaveDictionary(dir), "a dictionary saves");
        resetDictionary();
        require(LoadDictionary(dir) && dictionaryLines() == lines, "a saved dictionary reads back to its lines");

        // The first line of each key (letter case aside) is the one a lookup uses.
        std::unordered_map<std::string, size_t> first;
        for (size_t i = 0; i < lines.size() && first.size() < kMaxLookups; ++i) {
            const std::string key = toUtf8(lines[i].substr(0, lines[i].find('=')), CodePage::Cp1250);
            if (!first.try_emplace(foldCase(key), i).second)
                continue;
            const size_t eq = lines[i].find('=');
            const bool translated = eq != std::string::npos && eq + 1 < lines[i].size();
            const size_t before = dictionaryLines().size();
            const std::string text = Translate(key);
            require(Translate(key) == text, "a lookup gives the same text every time");
            if (translated && key.size() > 1)
                require(dictionaryLines().size() == before, "a text the file translates adds no line");
        }
    }
    setLanguageIndex(1);
    return 0;
}
