#include "cards/catalogue.h"
#include "squad/formation.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/cupengine.h"
#include "worldcup/cuprun.h"

#include <benchmark/benchmark.h>

using namespace zorv::worldcup;

namespace {

struct Names : NameLocalizer {
    QString name(std::int64_t id) const override { return QStringLiteral("Team %1").arg(id); }
    QString localizedName(std::int64_t id) const override { return name(id); }
    QString code(std::int64_t id) const override { return QString::number(id); }
};

struct MemorySerializer : ScoresSerializer {
    QList<qint64> scores, teams;
    void save(const QList<qint64>& s, const QList<qint64>& t, bool) override {
        scores = s;
        teams = t;
    }
    void clearAborted() override {}
};

CupManagerConfig config() {
    CupManagerConfig c;
    c.groups.emplace_back();
    c.overalls.emplace_back();
    for (int i = 1; i <= 36; ++i) {
        c.groups[0].push_back(i);
        c.overalls[0].push_back(70 + i % 15);
    }
    return c;
}

// A whole cup of 189 matches on the match engine: my team loses every league match, so the
// rest of the cup is simulated as the league ends.
void BM_SimulateWholeCup(benchmark::State& state) {
    Names names;
    StockSquadGenerator squads;
    const auto c = config();
    SimulatorCupEngine engine(squads, c);
    qint64 seed = 1;
    for (auto _ : state) {
        MemorySerializer serializer;
        UCLScoresManager cup(36, names, serializer, squads, engine, c, seed++);
        cup.startCup(squads.cardIds(36));
        while (cup.nextMatch())
            cup.recordMyMatch(0, 3, 0, 0, {});
        benchmark::DoNotOptimize(cup.finalMatch());
    }
}
BENCHMARK(BM_SimulateWholeCup)->Unit(benchmark::kMillisecond);

// Saving and restoring a finished cup with all its minute lists.
void BM_SaveAndRestoreFinishedCup(benchmark::State& state) {
    Names names;
    StockSquadGenerator squads;
    const auto c = config();
    SimulatorCupEngine engine(squads, c);
    MemorySerializer serializer;
    UCLScoresManager cup(36, names, serializer, squads, engine, c, 3);
    cup.startCup(squads.cardIds(36));
    while (cup.nextMatch())
        cup.recordMyMatch(0, 3, 0, 0, {});
    // Catalogue lookups are served from a prepared table, as the card catalogue would.
    std::map<std::int64_t, zorv::match::CardPtr> catalogue;
    for (const auto id : c.groups[0])
        for (const auto card : squads.cardIds(id))
            catalogue[card] = StockSquadGenerator::card(card);
    const CardLookup lookup = [&](std::int64_t id) {
        const auto it = catalogue.find(id);
        return it == catalogue.end() ? nullptr : it->second;
    };
    for (auto _ : state) {
        const auto scores = cup.scoresList();
        const auto teams = cup.teamsList();
        MemorySerializer quiet;
        UCLScoresManager copy(36, names, quiet, squads, engine, c, 3);
        copy.restore(lookup, scores, teams, false);
        benchmark::DoNotOptimize(copy.finalMatch());
    }
}
BENCHMARK(BM_SaveAndRestoreFinishedCup)->Unit(benchmark::kMillisecond);

// The same cup as the game plays it: the shipped clubs' catalogue squads (each rival's best
// eleven is found again for every match it plays), kept in memory.
void BM_SimulateWholeCupOnCatalogue(benchmark::State& state) {
    static const auto shipped = zorv::cards::ShippedCatalogue::load();
    static const auto formations = zorv::squad::FormationDao::loadShipped();
    const CupCatalogue catalogue{shipped.cardDao.get(), shipped.clubDao.get(), shipped.nationDao.get(),
                                 formations.get()};
    const auto& ucl = CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
    qint64 seed = 1;
    for (auto _ : state) {
        auto run = CupRun::create(catalogue, ucl, QString(), ucl.groups[0].back(), seed++);
        // Straight to the simulation: a bench pays no prizes into the game's database.
        while (run->cup().nextMatch())
            run->cup().recordMyMatch(0, 3, 0, 0, {});
        benchmark::DoNotOptimize(run->cup().finalMatch());
    }
}
BENCHMARK(BM_SimulateWholeCupOnCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
