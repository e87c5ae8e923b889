/*
 * Times a single bounded draw from each of two generators, both started from 42 so that runs are
 * comparable.
 */
#include "base/javarandom.h"
#include "base/random.h"

#include <benchmark/benchmark.h>

using namespace zorv::base;

// The match simulation draws many times per simulated minute: the step must stay allocation-free.
static void BM_JavaRandomNextInt(benchmark::State& state) {
    std::uint64_t seed = javaRandomScramble(42);
    const auto bound = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(javaRandomNextInt(seed, bound));
}
// One power of two and two bounds that are not; all fit the 32-bit cast above.
BENCHMARK(BM_JavaRandomNextInt)->Arg(16)->Arg(100)->Arg(1'000'000'007);

static void BM_RandomNextInt(benchmark::State& state) {
    Random random(42);
    const qint64 bound = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.nextInt(bound));
}
// The two larger bounds exceed a signed 32-bit integer.
BENCHMARK(BM_RandomNextInt)->Arg(100)->Arg(3'000'000'000LL)->Arg(1LL << 40);
