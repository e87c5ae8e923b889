#include "tournaments/bracket.h"

#include "match/matchsimulator.h"
#include "squad/simulatorsquad.h"
#include "tournaments/tournamentrun.h"
#include "tournaments/tournamentserver.h"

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

// An online room as the device receives it: 16 seats and the scores through the run, then the
// local player's replay prepared and simulated to the room's score. Target: under 200 microseconds.
void BM_OnlineRoomToFixedScoreReplay(benchmark::State& state) {
    std::vector<Score> scores;
    for (int i = 0; i < Bracket::kScores; ++i)
        scores.push_back(Score{i % 3, (i + 1) % 3 == 0 ? 3 : 1, 0, 0});
    auto squad1 = std::make_shared<squad::SimulatorSquadImpl>(82, 1);
    auto squad2 = std::make_shared<squad::SimulatorSquadImpl>(80, 101);
    ActiveTournament t;
    t.num = 2;
    t.room = QStringLiteral("bench");
    TournamentRunHooks hooks;
    hooks.claimOnce = [](const QString&, const rewards::RewardList&) { return true; };
    for (auto _ : state) {
        TournamentRun run(t, QStringLiteral("player-15"), hooks);
        for (int i = 0; i < Bracket::kSeats; ++i) {
            auto p = std::make_shared<Participant>();
            p->uid = QStringLiteral("player-%1").arg(i);
            p->seed = 1000 + i;
            p->iosPlayer = true;
            run.playerAdded(i, p);
        }
        run.scoresArrived(scores);
        const auto replay = run.prepareReplay();
        match::MatchSimulator sim(squad1, squad2, replay->seed, replay->myUid, replay->opponentUid);
        benchmark::DoNotOptimize(sim.simulateWithFixedScore({replay->score.goals1, replay->score.goals2}));
    }
}
BENCHMARK(BM_OnlineRoomToFixedScoreReplay)->Unit(benchmark::kMicrosecond);

// The server scoring a full room of 16 with the shared match engine. Target: under 5 milliseconds.
void BM_ServerScoresFullRoom(benchmark::State& state) {
    std::vector<server::SeatStrength> seats;
    for (int i = 0; i < Bracket::kSeats; ++i)
        seats.push_back({"player-" + std::to_string(i), 70 + i % 9, 1000 + i});
    for (auto _ : state)
        benchmark::DoNotOptimize(server::scoreRoom(seats));
}
BENCHMARK(BM_ServerScoresFullRoom)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorv::tournaments
