// lngdict TABLE OUTDIR: writes lang2.lng ... lang7.lng into OUTDIR from the UTF-8
// dictionary table (see lang/dictionary_table.h). Fails on any malformed row, so a text
// that a file could not hold never reaches the shipped dictionaries.
#include "base/files.h"
#include "lang/dictionary.h"
#include "lang/dictionary_table.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: lngdict TABLE OUTDIR\n";
        return 2;
    }
    const std::string table = argv[1], outDir = argv[2];
    std::optional<std::string> text = zwp::readFile(table);
    if (!text) {
        std::cerr << "lngdict: cannot read " << table << "\n";
        return 1;
    }
    std::string error;
    std::vector<zwp::DictionaryEntry> entries = zwp::parseDictionaryTable(*text, error);
    if (!error.empty()) {
        std::cerr << table << ": " << error << "\n";
        return 1;
    }
    for (int language = 2; language <= 7; ++language) {
        const std::string path = zwp::joinPath(outDir, zwp::dictionaryFileName(language));
        if (!zwp::writeFileAtomic(path, zwp::dictionaryFileBytes(entries, language), &error)) {
            std::cerr << "lngdict: " << path << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
