// One whole-match simulation (the work both devices of an online match do before the screen
// opens; the target is well under 50 microseconds), a level match that needs extra time, and a
// rebuilt fixed score.
#include "match/matchsimulator.h"
#include "squad/simulatorsquad.h"

#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

const match::SimulatorSquadPtr kFirst = std::make_shared<squad::SimulatorSquadImpl>(180);
const match::SimulatorSquadPtr kSecond = std::make_shared<squad::SimulatorSquadImpl2>(184);

void BM_SimulateMatch(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        match::MatchSimulator sim(kFirst, kSecond, seed++, QStringLiteral("A"), QStringLiteral("B"));
        benchmark::DoNotOptimize(sim.simulateMatch(true));
    }
}
BENCHMARK(BM_SimulateMatch);

void BM_SimulateMatchNoDraw(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        match::MatchSimulator sim(kFirst, kFirst, seed++, QStringLiteral("A"), QStringLiteral("B"));
        benchmark::DoNotOptimize(sim.simulateMatch(false));
    }
}
BENCHMARK(BM_SimulateMatchNoDraw);

void BM_SimulateFixedScore(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        match::MatchSimulator sim(kFirst, kSecond, seed++, QStringLiteral("A"), QStringLiteral("B"));
        benchmark::DoNotOptimize(sim.simulateWithFixedScore({3, 2}));
    }
}
BENCHMARK(BM_SimulateFixedScore);

} // namespace
