#include "base/codepage.h"
#include "base/files.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

constexpr int dictionaryLines = 2000;

// A program directory holding an English dictionary of 2,000 accented Hungarian keys.
const std::string &benchDir()
{
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / "zwp-translate-bench").string();
        std::filesystem::create_directories(d);
        std::string bytes;
        for (int i = 0; i < dictionaryLines; ++i)
            bytes += zwp::fromUtf8("Főtartó keretek elemei " + std::to_string(i) + "=Main frame members " +
                                       std::to_string(i) + "\r\n",
                                   zwp::CodePage::Cp1250);
        zwp::writeFileAtomic(zwp::joinPath(d, zwp::dictionaryFileName(2)), bytes);
        return d;
    }();
    return dir;
}

void load()
{
    zwp::setLanguageIndex(2);
    zwp::resetDictionary();
    zwp::LoadDictionary(benchDir());
}

void BM_LoadDictionary(benchmark::State &state)
{
    for (auto _ : state)
        load();
}
BENCHMARK(BM_LoadDictionary);

// The key stands near the end of the file and is written in other letter case.
void BM_TranslateHitNearTheEnd(benchmark::State &state)
{
    load();
    const std::string key = "FŐTARTÓ KERETEK ELEMEI " + std::to_string(dictionaryLines - 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(zwp::Translate(key));
}
BENCHMARK(BM_TranslateHitNearTheEnd);

// Every call meets a new text, which is looked up in vain and appended.
void BM_TranslateMiss(benchmark::State &state)
{
    load();
    long n = 0;
    for (auto _ : state) {
        if (++n % 4096 == 0) {
            state.PauseTiming();
            load();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(zwp::Translate("Hiányzó szöveg " + std::to_string(n)));
    }
}
BENCHMARK(BM_TranslateMiss);

} // namespace
