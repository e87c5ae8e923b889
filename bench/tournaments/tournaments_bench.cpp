#include "tournaments/bracket.h"

#include <benchmark/benchmark.h>

namespace zorv::tournaments {
namespace {

// A full room of 16 seated, its 15 scores applied, and the score of the local player's replay
// taken: what a device does when the room's scores arrive. Target: under 200 microseconds.
void BM_BracketFromFullRoom(benchmark::State& state) {
    std::vector<ParticipantPtr> seats;
    for (int i = 0; i < Bracket::kSeats; ++i) {
        auto p = std::make_shared<Participant>();
        p->uid = QStringLiteral("player-%1").arg(i);
        p->name = QStringLiteral("Team %1").arg(i);
        seats.push_back(p);
    }
    const auto scores = OfflineRun::drawScores(7);
    for (auto _ : state) {
        Bracket bracket(TournamentStatus::WAIT_FOR_PLAYERS, QStringLiteral("player-15"));
        for (int i = 0; i < Bracket::kSeats; ++i)
            bracket.playerAdded(i, seats[static_cast<size_t>(i)]);
        benchmark::DoNotOptimize(bracket.applyScores(scores));
        benchmark::DoNotOptimize(bracket.replayScore());
    }
}
BENCHMARK(BM_BracketFromFullRoom)->Unit(benchmark::kMicrosecond);

// The offline run as its screen creates it: 16 generated teams and 15 drawn scores.
void BM_OfflineRunCreation(benchmark::State& state) {
    OfflineRun::Deps deps;
    deps.random = [](std::int64_t bound) { return bound / 2; };
    deps.scoreSeed = 11;
    for (auto _ : state) {
        OfflineRun run(QStringLiteral("bench"), TournamentStatus::READY_TO_ADD, deps);
        benchmark::DoNotOptimize(run.bracket().winner());
    }
}
BENCHMARK(BM_OfflineRunCreation)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorv::tournaments
