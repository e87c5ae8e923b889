// One finished match through the hub: the active season's objectives (season 7, the largest),
// its daily group and the evolution progress of every card under evolution.
#include "base/paths.h"
#include "base/userdefaults.h"
#include "evolutions/evolutiontypes.h"
#include "seasons/eventmanager.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace zorv;

namespace {

std::shared_ptr<squad::SquadBuilder> squadOf(const squad::SBFormationPtr& f) {
    auto s = std::make_shared<squad::SquadBuilder>(f, true);
    for (int slot = 0; slot < 11; ++slot) {
        squad::SBCardImpl::Values v;
        v.cardId = 1000 + slot;
        v.playerId = v.cardId;
        v.nationId = 7; // a Belgian eleven: season 7's nation groups check every starter
        v.leagueId = 1;
        v.clubId = 1;
        v.overall = 85;
        v.position = f->positionName(slot);
        v.playerName = QStringLiteral("P%1").arg(slot);
        s->setCard(slot, squad::SBCardImpl::init(v));
    }
    return s;
}

void BM_DispatchOneMatchEvent(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name};
    static QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("ZORV_HOME", home.path().toUtf8());
    base::UserDefaults defaults;
    seasons::setCurrentSeason(defaults, 7);
    seasons::SeasonsService catalogue;
    seasons::ObjectiveDispatcher dispatcher(defaults, catalogue, nullptr, [] { return std::int64_t{900}; });

    // Every evolution under way: forty evolving cards, each looked for among the starters.
    std::vector<std::pair<std::int64_t, std::int64_t>> evolving;
    for (int i = 0; i < 40; ++i)
        evolving.emplace_back(i, 2000 + i);
    std::int64_t points = 0;
    seasons::EventManager hub(dispatcher, {{}, {}, [&](const evolutions::EvolutionMatchEvent& e) {
                                               for (const auto& [inventoryId, cardId] : evolving)
                                                   points += e.startsCard(inventoryId, cardId) ? 1 : 0;
                                           }});

    squad::Formation record;
    record.name = QStringLiteral("4-3-3");
    record.positions = QStringList{"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"};
    record.links = std::map<QString, std::vector<int>>();
    squad::FormationDao formations({record});
    const auto squad = squadOf(formations.formation(QStringLiteral("4-3-3")));
    match::MatchSimulationResult result(1);
    result.goals1 = 0;
    result.goals2 = 2; // a lost, goalless online-draft match: every checker runs, nothing moves
    result.list = match::MinuteList{};

    hub.post(seasons::SeasonObjectiveMatchEvent(*squad, match::MatchType::DRAFT_ONLINE,
                                                result)); // builds the season's groups once
    for (auto _ : state) {
        hub.post(seasons::SeasonObjectiveMatchEvent(*squad, match::MatchType::DRAFT_ONLINE, result));
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_DispatchOneMatchEvent)->Unit(benchmark::kMicrosecond);

// The same with a won friendly of the Belgian eleven: the nation objectives count, so the event
// also writes their rows (one transaction).
void BM_DispatchOneCountingMatchEvent(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("ZORV_HOME", home.path().toUtf8());
    base::UserDefaults defaults;
    seasons::setCurrentSeason(defaults, 7);
    seasons::SeasonsService catalogue;
    seasons::ObjectiveDispatcher dispatcher(defaults, catalogue, nullptr, [] { return std::int64_t{900}; });
    seasons::EventManager hub(dispatcher);
    squad::Formation record;
    record.name = QStringLiteral("4-3-3");
    record.positions = QStringList{"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"};
    record.links = std::map<QString, std::vector<int>>();
    squad::FormationDao formations({record});
    const auto squad = squadOf(formations.formation(QStringLiteral("4-3-3")));
    match::MatchSimulationResult result(1);
    result.goals1 = 2;
    result.goals2 = 0;
    result.list = match::MinuteList{};
    hub.post(seasons::SeasonObjectiveMatchEvent(*squad, match::MatchType::FRIENDLY, result));
    for (auto _ : state)
        hub.post(seasons::SeasonObjectiveMatchEvent(*squad, match::MatchType::FRIENDLY, result));
}
BENCHMARK(BM_DispatchOneCountingMatchEvent)->Unit(benchmark::kMicrosecond);

} // namespace
