// Chemistry of a full squad (asked on every edit and by every search candidate) and the best
// squad of a large club over every shipped formation.
#include "squad/bestsquad.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace zorv::squad;

// CB, CM and ST stand twice among the 15 entries, so each is drawn about twice as often as the
// other positions.
const QStringList kPositions = {"GK",  "RB", "CB", "CB", "LB", "CDM", "CM", "CM",
                                "CAM", "RM", "LM", "RW", "LW", "ST",  "ST"};

// A deterministic club: positions, clubs, leagues and nations spread by a small linear
// congruential sequence, so every run measures the same cards.
std::vector<SBCardImplPtr> makeClub(int size) {
    std::vector<SBCardImplPtr> out;
    std::uint64_t state = 12345;
    auto next = [&](std::uint64_t bound) {
        // The unsigned multiplication wraps at 64 bits by design. The shift drops the low 33 bits,
        // which repeat after short periods in such a sequence, before the remainder is taken.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % bound;
    };
    for (int i = 0; i < size; ++i) {
        SBCardImpl::Values v;
        v.cardId = 1000 + i;
        v.inventoryId = i + 1;
        // Ids come from a range three quarters the size of the club, so 2000 cards share at most
        // 1500 players and duplicates of a player are certain. The order of the next calls fixes
        // the cards: adding or moving one changes every value after it.
        v.playerId = 1 + static_cast<std::int64_t>(next(static_cast<std::uint64_t>(size) * 3 / 4));
        v.leagueId = 1 + static_cast<std::int64_t>(next(10));
        // A club id carries its league, so a club belongs to one league: league 3 has clubs 300 to
        // 317.
        v.clubId = v.leagueId * 100 + static_cast<std::int64_t>(next(18));
        v.nationId = 1 + static_cast<std::int64_t>(next(30));
        v.overall = 60 + static_cast<std::int64_t>(next(31));
        v.position = kPositions[static_cast<int>(next(static_cast<std::uint64_t>(kPositions.size())))];
        v.playerName = QStringLiteral("P%1").arg(i);
        v.pac = v.sho = v.pas = v.dri = v.def = v.phy = 70;
        out.push_back(SBCardImpl::init(v));
    }
    return out;
}

// The static owner keeps the returned reference valid for the whole process and loads the
// formations once.
const FormationDao& formations() {
    static const auto dao = FormationDao::loadShipped();
    return *dao;
}

void BM_TeamChemistryFullSquad(benchmark::State& state) {
    BestSquadFinderExecutor executor(formations());
    // The search only supplies a realistic squad and runs before the timing starts.
    auto squad = executor.findBestSquad(makeClub(2000));
    auto manager = ManagersDao::allManagers().front();
    squad->setManager(manager);
    for (auto _ : state)
        benchmark::DoNotOptimize(squad->teamChemistry());
}
BENCHMARK(BM_TeamChemistryFullSquad);

void BM_ScoreFullSquad(benchmark::State& state) {
    BestSquadFinderExecutor executor(formations());
    auto squad = executor.findBestSquad(makeClub(2000));
    for (auto _ : state)
        benchmark::DoNotOptimize(squad->overallWithChemistry());
}
BENCHMARK(BM_ScoreFullSquad);

void BM_BestSquadFromClub(benchmark::State& state) {
    // The club size comes from the Arg at registration, 5000 cards; building them is not timed.
    const auto club = makeClub(static_cast<int>(state.range(0)));
    BestSquadFinderExecutor executor(formations());
    for (auto _ : state)
        benchmark::DoNotOptimize(executor.findBestSquad(club));
}
BENCHMARK(BM_BestSquadFromClub)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
