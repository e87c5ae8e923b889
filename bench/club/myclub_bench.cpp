// A club of 5,000 owned cards from the shipped catalogue: loading it from its table, opening the
// My Cards list on it, filtering it, the multi-sell statistics and the all-cards collection.

#include "cards/catalogue.h"
#include "club/clubcollectionsqml.h"
#include "club/clubqml.h"
#include "club/multisell.h"
#include "packs/cardservice.h"
#include "packs/packevents.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

constexpr int kOwnedCards = 5000;

struct BigClub {
    BigClub() {
        qputenv("ZORV_HOME", home.path().toUtf8());
        inventory = std::make_unique<packs::InventoryDao>(*catalogue.cardDao);
        service = std::make_unique<packs::CardService>(random, *catalogue.cardDao, state,
                                                       *catalogue.nationDao, *inventory, *catalogue.priceDao,
                                                       *catalogue.clubDao, *catalogue.leagueDao);
        const auto& all = catalogue.cardDao->cards();
        std::vector<packs::InventoryCardPtr> copies;
        for (int i = 0; i < kOwnedCards; ++i) // every card about once, the first few hundred twice
            copies.push_back(
                std::make_shared<packs::InventoryCard>(all[static_cast<size_t>(i * 3) % all.size()]));
        service->addCards(copies, true);
        services.cardService = service.get();
        services.cardDao = catalogue.cardDao.get();
        services.nationDao = catalogue.nationDao.get();
        services.leagueDao = catalogue.leagueDao.get();
        services.clubDao = catalogue.clubDao.get();
    }

    QTemporaryDir home;
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{1};
    std::unique_ptr<packs::InventoryDao> inventory;
    std::unique_ptr<packs::CardService> service;
    club::ClubServices services;
};

BigClub& club() {
    static BigClub instance;
    return instance;
}

// The club as start-up reads it: every row of the table, each resolved against the catalogue.
void BM_LoadClubFromTable(benchmark::State& state) {
    auto& c = club();
    for (auto _ : state) {
        c.service->reloadMyCards();
        benchmark::DoNotOptimize(c.service->myCards().size());
    }
    state.counters["cards"] = static_cast<double>(c.service->myCards().size());
}
BENCHMARK(BM_LoadClubFromTable)->Unit(benchmark::kMillisecond);

// What opening My Cards costs: the screen's state built and its first filter pass and sort.
void BM_OpenMyCards(benchmark::State& state) {
    auto& c = club();
    for (auto _ : state) {
        club::MyCardsModel model(c.services);
        model.refresh();
        benchmark::DoNotOptimize(model.cards()->count());
    }
}
BENCHMARK(BM_OpenMyCards)->Unit(benchmark::kMillisecond);

// A search typed into an open list, then the duplicates option sorted by pace.
void BM_FilterOpenList(benchmark::State& state) {
    auto& c = club();
    club::MyCardsModel model(c.services);
    for (auto _ : state) {
        model.search(QStringLiteral("an"));
        model.filters()->setCardName(QString());
        model.filters()->setDuplicates(true);
        model.filters()->selectSort(cards::GridSortType::PAC);
        model.refresh();
        model.filters()->setDuplicates(false);
        model.filters()->setGridSortType(std::nullopt);
        benchmark::DoNotOptimize(model.cards()->count());
    }
}
BENCHMARK(BM_FilterOpenList)->Unit(benchmark::kMillisecond);

void BM_MultiSellStatistics(benchmark::State& state) {
    auto& c = club();
    for (auto _ : state) {
        auto stats = club::MultiSellService(*c.service).computeStats();
        benchmark::DoNotOptimize(stats.data());
    }
}
BENCHMARK(BM_MultiSellStatistics)->Unit(benchmark::kMillisecond);

// Opening the all-cards collection on this club: owned copies counted, the whole catalogue sorted
// best first, and the missing list made.
void BM_OpenAllCardsCollection(benchmark::State& state) {
    auto& c = club();
    for (auto _ : state) {
        club::CardCollectionModel model(c.services);
        model.componentComplete();
        benchmark::DoNotOptimize(model.ownedCount());
    }
}
BENCHMARK(BM_OpenAllCardsCollection)->Unit(benchmark::kMillisecond);

} // namespace
