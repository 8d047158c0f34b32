/*
 * Times zwp::formatGrouped with a space as separator, on a value that grows by one each pass.
 */
#include "base/numeric.h"

#include <benchmark/benchmark.h>

static void BM_FormatGrouped(benchmark::State &state)
{
    double v = 1234567.89;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zwp::formatGrouped(v, ' '));
        v += 1.0;
    }
}
BENCHMARK(BM_FormatGrouped);
