// Start-up costs of the evolutions: building and checking the whole built-in catalogue, and
// rebuilding the evolved values of every card of a club with 200 stored evolutions.
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionutils.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace zorv;

void silenceControlSum() {
    // Switches off info messages of every logging category, so that writing log lines is not
    // measured. Both benchmarks call it before they build a manager.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
}

void BuildAndValidateCatalogue(benchmark::State& state) {
    silenceControlSum();
    for (auto _ : state) {
        evolutions::EvolutionsManager manager;
        benchmark::DoNotOptimize(manager.items.size());
    }
}
BENCHMARK(BuildAndValidateCatalogue)->Unit(benchmark::kMillisecond);

void RebuildClubOf200Evolutions(benchmark::State& state) {
    silenceControlSum();
    evolutions::EvolutionsManager manager;
    std::vector<std::int64_t> ids;
    // Training camps are left out. The list must not end up empty, because the rows below take
    // their index modulo its size.
    for (const auto& [id, group] : manager.items)
        if (!group->trainingCamp) ids.push_back(id);
    // Sorting makes row i get the same evolution whatever order the manager's items are walked in.
    std::sort(ids.begin(), ids.end());
    evolutions::EvolutionProgressMap progress;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> club;
    // 200 rows over 100 cards: two evolutions each, all levels claimed.
    for (int i = 0; i < 200; ++i) {
        // Integer division pairs the rows: 0 and 1 go to card 1, 2 and 3 to card 2, and 198 and
        // 199 to card 100. The card is created only on the first row of its pair.
        const std::int64_t inventoryId = 1 + i / 2;
        if (!club.count(inventoryId)) {
            auto card = std::make_shared<cards::Card>();
            card->id = inventoryId;
            card->overall = 70;
            card->position = QStringLiteral("ST");
            for (auto s : {cards::Stat::Pace, cards::Stat::Shooting, cards::Stat::Passing,
                           cards::Stat::Dribbling, cards::Stat::Defending, cards::Stat::Physical})
                card->vals.set(s, 65);
            auto owned = std::make_shared<packs::InventoryCard>(card);
            owned->inventoryId = inventoryId;
            club[inventoryId] = owned;
        }
        const auto id = ids[static_cast<size_t>(i) % ids.size()];
        progress.set(id, evolutions::EvolutionProgress{inventoryId, 99, 0, 0, 0});
    }
    // Asks count first because operator[] on the map would insert an empty entry for an unknown
    // id; such an id gives null instead.
    const evolutions::OwnedCardLookup lookup = [&](std::int64_t id) {
        return club.count(id) ? club[id] : nullptr;
    };
    for (auto _ : state) {
        // Each pass must start from cards without evolved values, otherwise later passes would run
        // over the results of the one before. Clearing the 100 cards is counted in the time.
        for (auto& [id, card] : club)
            card->clearEvolution();
        benchmark::DoNotOptimize(evolutions::EvolutionUtils::syncEvolutions(manager, progress, lookup));
    }
}
BENCHMARK(RebuildClubOf200Evolutions)->Unit(benchmark::kMicrosecond);

} // namespace
